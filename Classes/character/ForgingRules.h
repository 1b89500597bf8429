#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class BagObject;
class XDataArray;
class XDataDictionary;
class RoleObject;

// The decisions of the forging pages, apart from their screens: which pieces a page lists, the caps,
// chances, silver costs and gold prices its design tables give, and the owned count of a material.
namespace forge {

// The cost line under the pages' action button (centred at -380, -220): its caption and currency
// icon stand right of the button's picture, the amount at (-208, -235).
constexpr float kCostCaptionX = -285.f;
constexpr float kCostIconX = -232.f;

// Design tables.
constexpr const char* kStrengthTable = "903强化属性表";
constexpr const char* kBreakthroughTable = "装备突破";
constexpr const char* kCostTable = "forge_cost";
constexpr const char* kTransferTable = "强化转移费用表";
constexpr const char* kAdvanceTable = "装备进阶";

// Paged grids of the forging panel: 16 cells to a page, 4 by 4 of 110 points, pages 440 wide.
constexpr int kCellsPerPage = 16;
// (count / 16) + 1: a full last page is followed by an empty one, as the panel has always shown.
int pageCount(int entries);
struct Cell {
    float x;
    float y;
};
Cell cellCentre(int cell);

// The column key of a number: 0 "a", ..., 25 "z", 26 "aa", ..., 51 "az"; empty outside.
const char* columnKey(int index);

// The standard candidate list: once both the bag and the worn list have arrived, copies of the worn
// pieces in body order, then of the bag's equipment in grid order, each only when `keep` holds.
template <class Keep> void fillCandidates(XDataArray* out, Keep keep);
void fillCandidatesWith(XDataArray* out, bool (*keep)(const BagObject&, const void*), const void* context);

// The live record (worn or in the bag) with this unit id, or null. Read where used, never kept.
BagObject* findByUnitId(std::int64_t unitId);

// The owned count of a material: a copy of the first bag stack of the id with `num` the sum over
// all its stacks; null when the player has none.
std::unique_ptr<BagObject> ownedStack(int sysId);

// --- Strengthening ---
// The perfect charms; the strengthening page starts from the first.
constexpr int kPerfectCharmIds[] = {46071, 48006, 48007, 48008, 48009, 48010, 48011, 48012, 48013, 48014};
struct Caps {
    int afterFirst = 0;  // "d" of row a = 1 of the breakthrough table
    int afterSecond = 0; // "d" of row a = 2
};
Caps breakthroughCaps();
bool canStrengthen(int level, int breakthrough, const Caps& caps);
// Level 10 without a breakthrough, or 15 after the first.
bool atStrengthenCap(int level, int breakthrough);
// The chance in percent of the next attempt: field 2 of the first record of "b" (row level + 1)
// whose field 0 is the progress; 100 stands only at level 10, 0 without a row or record.
int strengthenChance(int level, int progress);
// An id and a count from the first record of a cell of a strengthening row; the id stays as given
// and the count is 0 without the row or record.
struct Material {
    int id = 0;
    int needed = 0;
};
// Stones from the row of level + 1 ("p"), charms from the row of the level itself ("o").
Material strengthenStone(int level, int currentStone);
Material perfectCharm(int level, int currentCharm);
// The frame quality of a strengthen stone the player does not own: 46011 2, 46012 3, 46013 4,
// 49166 5; 0 (leave the frame) for any other id.
int stoneQualityById(int stoneId);
// The "forge_cost" row of an equipment level: by position (level - 1) / 10; null outside the table.
XDataDictionary* costRow(int equipLevel);
// The silver of the next strengthening of a piece; 0 when capped, at level 20, or without a row or
// element.
int strengthenCost(int sysId, int level, int breakthrough);

// --- Gold ---
// Whether the player pays the discount price ("af"): a VIP period that ends more than 999 ms after
// the server clock with a VIP level above 0, or a diamond level above 0.
bool paysDiscountPrice(const RoleObject& role, std::int64_t serverNow);
// The gold price of one item; -1 when it has no "401Item" row (no offer is made).
int goldPrice(int itemId);

// --- Transfer ---
bool canBeTransferSource(int level);
bool canBeTransferTarget(int sourceLevel, int sourceBreakthrough, int targetLevel, int targetBreakthrough);
struct TransferTerms {
    int b = 0;
    int c = 0;
    int silverBase = 0;
    int gold = 0;
    bool broken() const { return b == 100 && c == -1; }
};
// The transfer row of the source level (by position level - 1); all 0 without one. A source at
// level 10 after its first breakthrough gets the terms 100 and -1.
TransferTerms transferTerms(int sourceLevel, int sourceBreakthrough);
// ceil(base x 1.5 ^ (target quality - source quality)).
int transferSilver(int silverBase, int sourceQuality, int targetQuality);

// --- Advancement ---
// The server checks the row's count; the page asks for this many stones whatever it says.
constexpr int kAdvanceStones = 10;
// Equipment level above 29, quality above 3 and an advanced form ("k" above 0).
bool canAdvance(int sysId);
struct AdvanceRow {
    bool found = false;
    int stoneId = 0;
    int needed = 0;
    int silver = 0;
};
AdvanceRow advanceRow(int quality);

template <class Keep> void fillCandidates(XDataArray* out, Keep keep) {
    fillCandidatesWith(
        out, [](const BagObject& record, const void* context) { return (*static_cast<const Keep*>(context))(record); },
        &keep);
}

} // namespace forge
