#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <string>

// One row of a list of open teams: id, name, level and member count (full at 3).
class TeamObject : public XDataObject {
public:
    TeamObject() = default;
    explicit TeamObject(const game::MTeamSimple& message);

    int teamId = 0;
    std::string name;
    int level = 0;
    int memberCount = 0;
};
