/*
 * Builds a team with its member list from the server message and frees both together.
 */
#include "records/TeamDataObject.h"

#include "records/RecordLists.h"
#include "records/TeamRoleObject.h"

TeamDataObject::TeamDataObject() : menberList(new XDataArray()) {}

TeamDataObject::TeamDataObject(const game::MTeamData& message)
    : teamId(message.teamid()), menberList(new XDataArray()), type(message.type()), statues(message.status()),
      familyEntryTime(message.familyentrytime()), reliveCount(message.relivecount()), applyTime(message.applytime()),
      winCount(message.wincount()) {
    recordlists::append<TeamRoleObject>(menberList, message.memberlist());
}

TeamDataObject::~TeamDataObject() {
    // The members are cleared while the array still exists, because their pointers are reached
    // only through it.
    recordlists::clear(menberList);
    delete menberList;
}
