#pragma once

#include <cstdint>

// The one step every change of the player's guild takes: founding (120, 1), joining (120, 3) and
// leaving or dissolving (120, 4). It keeps the store's guild records and the main interface's
// function rows in line with the role's guild id; the screens that received the reply add their
// tips and windows.
namespace gangchange {

// The function ids of the guild window's menu bar, the info page first.
constexpr int kGuildWindowFunctions[] = {1510, 1540, 1520, 1560};

// The player founded or joined the guild `gangId`: the role's guild id is set, what was fetched
// for an earlier guild is forgotten, and the main interface rebuilds its function rows.
void joined(std::int64_t gangId);

// The player left or dissolved the guild: the store holds no guild (the role's guild id 0, the
// guild and membership records at their defaults, no post, the fetched data forgotten) and the
// main interface rebuilds its function rows.
void left();

// Opens the guild window: the function layer over `kGuildWindowFunctions`, on its info page, added
// to the game scene with the function layer's tag and z.
void openGuildWindow();

} // namespace gangchange
