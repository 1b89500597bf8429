/*
 * Builds a blessing record straight from its message, with absent fields taking the message's
 * defaults.
 */
#include "records/FriendsBlessObject.h"

FriendsBlessObject::FriendsBlessObject(const game::MBlessData& message)
    : rid(message.rid()), name(message.name()), level(message.level()), exp(message.exp()),
      blessLevel(message.blesslevel()), blessGift(message.blessgift()) {}
