#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

class TeamPetObject;

// One member of a team: role, name, class, sex, level, formation place, online flag, fashion, the
// member's pet (an empty pet record when the member has none), times, values, wings and soul
// level. The record owns its pet record.
class TeamRoleObject : public XDataObject {
public:
    // Class, sex, level and online flag 1; every other number 0; empty name and a default pet.
    TeamRoleObject();
    explicit TeamRoleObject(const game::MTeamRole& message);
    ~TeamRoleObject() override;

    const char* getname() const { return name.c_str(); }

    std::int64_t rid = 0;
    std::string name;
    int job = 1;
    int sex = 1;
    int level = 1;
    int formationLocation = 0;
    int onlineStatus = 1;
    int fashionId = 0;
    TeamPetObject* teampet;
    std::int64_t readyTime = 0;
    std::int64_t applyTime = 0;
    int xiayiValue = 0;
    int wingLevel = 0;
    int strength = 0;
    int soulLevel = 0;
};
