#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// The rules of the formation grid shared by both formation pages: the nine cells and their
// position codes, the solo move (player and pet) and the team formation string of (100, 9).
namespace formation {

constexpr int kCellCount = 9;
// The solo grid keeps its third row (codes 30 to 39) locked.
constexpr int kSoloCells = 6;

// Cell i (row i / 3, column i % 3) has the code (row + 1) x 10 + 3 - column: 13, 12, 11, 23, ... 31.
int codeOfIndex(int index);
// The cell index of a code, (code / 10) x 3 - code % 10; an index outside the grid counts as 0.
int indexOfCode(int code);
// Whether the code lies in the locked third row of the solo grid.
bool isLockedSoloCode(int code);
// The place of cell i relative to the page's centre, from the first cell's place.
engine::Point cellPosition(int index, const engine::Point& first);

// The working codes of the player's figure and pet outside a team.
struct SoloCodes {
    int role = 0;
    int pet = 0;
};
// Moves the role (or the pet) onto the target: the other figure takes the mover's old cell when it
// stood on the target. False (the codes unchanged) when the target is in the locked row.
bool soloMove(SoloCodes& codes, bool movingRole, int target);

// One team member as the formation string writes it; `pet` is 0 when the member has no pet.
struct MemberCells {
    std::int64_t rid = 0;
    int role = 0;
    int pet = 0;
};
// The formation string after the figure on `source` was dropped on `target`: the member whose
// role or pet stood on the source first ("%lld_%d_%d"), then every other member in team order,
// each after a "|". The member whose role (else whose pet) stood on the target takes the source.
// Empty when no member stands on the source.
std::string teamFormation(const std::vector<MemberCells>& members, int source, int target);

} // namespace formation
