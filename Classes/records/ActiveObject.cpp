/*
 * Copies the sort id and count out of the server's message.
 */
#include "records/ActiveObject.h"

ActiveObject::ActiveObject(const game::GAward::MActiveData& message)
    : sortId(message.sortid()), count(message.count()) {}
