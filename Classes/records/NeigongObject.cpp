/*
 * Fills an inner-power entry from its message, keeping the full id.
 */
#include "records/NeigongObject.h"

NeigongObject::NeigongObject(const game::MNeiGong& message) : neigongId(message.neigongid()), exp(message.exp()) {}
