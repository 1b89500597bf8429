#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

// Another player as the friend features see him: a friend, a blocked player, a request, a search
// result or a player nearby. `hasGang` tells whether the server named a guild.
class FriendObject : public XDataObject {
public:
    // Role 66, job 1, sex 1, online, on scene 13101, level 1; every other value 0, empty strings.
    FriendObject() = default;
    // Every field of the message; the guild name only when the message has one.
    explicit FriendObject(const game::MFriendData& message);

    FriendObject* copy() const;
    // Takes every value and both strings of the other record (the record keeps its identity).
    void copyFrom(const FriendObject* other);

    const char* getName() const { return name.c_str(); }
    const char* getGangName() const { return gangName.c_str(); }

    std::int64_t rid = 66;
    std::string name;
    int job = 1;
    int sex = 1;
    int online = 1;
    int sceneId = 13101;
    int level = 1;
    int intimacy = 0;
    int strength = 0;
    std::string gangName;
    bool hasGang = false;
    int magicLevel = 0;
    int magicStatus = 0;
    int newYearBless = 0;
};
