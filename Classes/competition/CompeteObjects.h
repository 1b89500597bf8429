#pragma once

#include "data/XDataObject.h"

#include <cstdint>
#include <string>

namespace game::GCompete {
class MCompeteRole;
class MCompeteRecord;
class MCompeteFirstRecord;
} // namespace game::GCompete
namespace game::GKFCompete {
class MKFCompeteRole;
}

// What the arena screens keep between messages: opponents, fight records and the first-place news,
// each a field-by-field copy of its protocol object (an absent object copies as zeros and empty names).

// An arena opponent.
class CompeteRoleObject : public XDataObject {
public:
    explicit CompeteRoleObject(const game::GCompete::MCompeteRole& role);

    std::int64_t id = 0;
    std::string name;
    int order = 0;
    int level = 0;
    int strength = 0;
    int job = 0;
    int sex = 0;
    int magicLevel = 0;
    int magicStatus = 0;
    int fashionId = 0;
    int wingModel = 0;
    int soulLevel = 0;
};

// A cross-server arena opponent: the same fields, from the cross-server role.
class MKFCompeteRoleObject : public XDataObject {
public:
    explicit MKFCompeteRoleObject(const game::GKFCompete::MKFCompeteRole& role);

    std::int64_t id = 0;
    std::string name;
    int order = 0;
    int level = 0;
    int strength = 0;
    int job = 0;
    int sex = 0;
    int magicLevel = 0;
    int magicStatus = 0;
    int fashionId = 0;
    int wingModel = 0;
    int soulLevel = 0;
};

// One fight of the player: type 1 the player challenged, 2 the player was challenged.
class CompeteRecordObject : public XDataObject {
public:
    explicit CompeteRecordObject(const game::GCompete::MCompeteRecord& record);

    std::int64_t challgenTime = 0;
    std::string targetName;
    int orderStatus = 0;
    int order = 0;
    int type = 0;
    std::int64_t targetId = 0;
    int battleResult = 0;
    std::int64_t battleFileId = 0;
};

// The latest change of the first place.
class CompeteFirstRObject : public XDataObject {
public:
    explicit CompeteFirstRObject(const game::GCompete::MCompeteFirstRecord& record);

    std::int64_t challengeId = 0;
    std::string challengeName;
    std::int64_t targetId = 0;
    std::string targetName;
};
