#pragma once

#include <cstdint>
#include <string>

// The windows that the game's scripts hold, opened by calling their script function. The caller
// uses no result: a function the scripts lack is logged by the call and nothing else happens.
namespace scriptwindows {

// The flower screen for a player: the couple's intimacy, the receiver's class, sex, id and name.
void openFlowerSendLayer(int intimacy, int job, int sex, std::int64_t roleId, const std::string& name);
// The proposal screen for a player: the marriage level asked for, the player's id and name.
void openMarriedAskLayer(int level, std::int64_t roleId, const std::string& name);
// The guild beast's feeding screen.
void openFeedAnimalLayer();
// The cross-server points shop, with the player's cross-server points.
void openKuafuShopLayer(int points);
// The team screen of a team kind (TeamType).
void openTeamLayer(int teamType);
// The guild-war team screen; whether the player leads the team.
void openGangWarLayer(bool leader);

} // namespace scriptwindows
