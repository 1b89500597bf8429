#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

// The pet of a team member: its id, name, level, model and place in the formation.
class TeamPetObject : public XDataObject {
public:
    TeamPetObject() = default;
    explicit TeamPetObject(const game::MTeamPet& message);

    const char* getname() const { return name.c_str(); }

    std::int64_t rid = 0;
    std::string name;
    int level = 0;
    int model = 0;
    int formationLocation = 0;
};
