/*
 * Builds a chat line from a channel message, a private message or a client notice. Only the notice
 * constructor sets system to 1.
 */
#include "records/ChatObject.h"

#include "engine/base/Log.h"
#include "records/ChatPrivateObject.h"

ChatObject::ChatObject(const game::GChat::Msg_60_1_& message)
    : rid(message.rid()), type(message.type()), name(message.name()), chatData(message.chatdata()),
      magicLevel(message.magiclevel()), magicStatus(message.magicstatus()), job(message.job()) {}

ChatObject::ChatObject(const ChatPrivateObject* message) {
    // Returning here leaves the in-class defaults: rid 0, empty texts and job 1.
    if (!message) {
        engine::log("ChatObject: no private message to make a line of");
        return;
    }
    rid = message->sender;
    type = 0;
    name = message->name;
    chatData = message->chatData;
    magicLevel = message->magicLevel;
    magicStatus = message->magicStatus;
    job = message->job;
}

// A null text becomes an empty string, because a std::string must not be built from null. job is 0
// here, not the default 1.
ChatObject::ChatObject(int kind, const char* text)
    : rid(0), type(kind == 3   ? 1
                   : kind == 4 ? 2
                               : 0),
      name(kSystemName), chatData(text ? text : ""), magicLevel(0), magicStatus(0), job(0), system(1) {}
