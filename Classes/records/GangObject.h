#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

// One guild: id, name, master, level, ranking place, members, funds, declaration, the player's
// relation to it in list rows (1 to 4) and whether a leader reward waits.
class GangObject : public XDataObject {
public:
    // Id 0, empty strings, every number 0.
    GangObject() = default;
    // The default, then each field the message carries.
    explicit GangObject(const game::MFamilyObj& message);

    // Merges another record: the id only when the other's is not 0, the three strings always, each
    // number only when the other's is not 0 (a number the server lowers to 0 is set by the caller).
    void copyFrom(const GangObject* other);
    // Back to the default: id 0, empty strings, every number 0.
    void reset();

    const char* getName() const { return name.c_str(); }
    const char* getleader() const { return leader.c_str(); }
    const char* getMessage() const { return message.c_str(); }

    std::int64_t gangId = 0;
    std::string name;
    std::string leader;
    int level = 0;
    int rank = 0;
    int memberCount = 0;
    int riches = 0;
    std::string message;
    int joinState = 0;
    int leaderReward = 0;
};
