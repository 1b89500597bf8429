#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>

// The player's team: its id, members (an owned list of TeamRoleObject, the leader first), kind
// (1 the Tongtian peak, 2 the Wan'an temple, 5 the guild war; 4 and 6 their second kinds), whether
// it has fallen on its floor (`statues` 1), entry and apply times, revival and win counts. A new
// team message always replaces the whole record.
class TeamDataObject : public XDataObject {
public:
    TeamDataObject();
    explicit TeamDataObject(const game::MTeamData& message);
    ~TeamDataObject() override;

    int teamId = 0;
    XDataArray* menberList;
    int type = 0;
    int statues = 0;
    std::int64_t familyEntryTime = 0;
    int reliveCount = 0;
    std::int64_t applyTime = 0;
    int winCount = 0;
};
