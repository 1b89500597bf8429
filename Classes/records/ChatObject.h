#pragma once

#include "data/XDataObject.h"

#include "chat.pb.h"

#include <cstdint>
#include <string>

class ChatPrivateObject;

// One chat line of a channel: the sender's role id (0 for a system line), the channel (0 private,
// 1 all, 2 guild, 3 team, 4 loudspeaker), the sender's name, the text with its mark-up, the
// sender's magic level and status and class, and whether the client made the line from a notice.
class ChatObject : public XDataObject {
public:
    // The name of the sender of a system line.
    static constexpr const char* kSystemName = "系统";

    ChatObject() = default;
    // A line of a channel message.
    explicit ChatObject(const game::GChat::Msg_60_1_& message);
    // The private-channel line of a private message.
    explicit ChatObject(const ChatPrivateObject* message);
    // A system line: channel 1 for kind 3, 2 for kind 4, 0 for any other kind.
    ChatObject(int kind, const char* text);

    std::int64_t rid = 0;
    int type = 0;
    std::string name;
    std::string chatData;
    int magicLevel = 0;
    int magicStatus = 0;
    int job = 1;
    int system = 0;
};
