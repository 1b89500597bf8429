/*
 * Copies a delivered private message into a record, from which ChatObject can build a
 * private-channel line.
 */
#include "records/ChatPrivateObject.h"

ChatPrivateObject::ChatPrivateObject(const game::GChat::Msg_60_2_& message)
    : receiver(message.receiver()), sender(message.sender()), name(message.name()), chatData(message.chatdata()),
      magicLevel(message.magiclevel()), magicStatus(message.magicstatus()), job(message.job()) {}
