/*
 * Copies the goods id and amount from the server's message.
 */
#include "records/AwardObject.h"

AwardObject::AwardObject(const game::MAwardData& message) : goodId(message.goodid()), amount(message.amount()) {}
