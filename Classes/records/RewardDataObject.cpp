/*
 * Fills a reward entry from its protocol message, values unchanged.
 */
#include "records/RewardDataObject.h"

RewardDataObject::RewardDataObject(const game::MAwardData& message)
    : goodId(message.goodid()), amount(message.amount()), stage(message.stage()) {}
