#pragma once

#include "data/XDataObject.h"

#include "chat.pb.h"

#include <cstdint>
#include <string>

// One private message as the server delivered it: addressee, sender, the sender's name, the text,
// the sender's magic level and status and class.
class ChatPrivateObject : public XDataObject {
public:
    ChatPrivateObject() = default;
    explicit ChatPrivateObject(const game::GChat::Msg_60_2_& message);

    std::int64_t receiver = 0;
    std::int64_t sender = 0;
    std::string name;
    std::string chatData;
    int magicLevel = 0;
    int magicStatus = 0;
    int job = 1;
};
