/*
 * Answers the questions of the forging pages from the design tables and the player's records:
 * which pieces qualify, what a step needs and costs, and how likely it is to succeed. It changes
 * no game state; lists and stacks are handed out as copies, while findByUnitId returns the live
 * record. Many lookups turn a missing row into zero, a not-found flag or the caller's current id,
 * so pages can draw without a special case.
 */
#include "character/ForgingRules.h"

#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"

#include <cmath>
#include <string>

namespace forge {

namespace {

constexpr int kCapLevel = 10;
constexpr int kFirstBreakthroughCap = 15;
constexpr int kTopLevel = 20;
constexpr int kFullChance = 100;

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

XDataDictionary* strengthRow(int key) {
    return design::findRow(design::table(kStrengthTable), "a", key);
}

// Takes id and count from the first record of the cell. Without a row or record the current id
// comes back with a need of 0, so the page keeps its last material.
Material firstRecord(XDataDictionary* row, const char* column, int currentId) {
    Material material{currentId, 0};
    if (!row)
        return material;
    const auto records = pack::records(design::cellText(row, column));
    if (records.empty())
        return material;
    material.id = int(pack::field(records.front(), 0));
    material.needed = int(pack::field(records.front(), 1));
    return material;
}

// Element n of a cell of integers separated by "_"; 0 outside.
int element(const std::string& cell, int n) {
    // For the cell "10_20_30", n = 1 gives 20 and n = 3 gives 0.
    if (n < 0)
        return 0;
    std::size_t start = 0;
    for (int i = 0; start <= cell.size(); ++i) {
        const std::size_t end = cell.find('_', start);
        if (i == n)
            return std::atoi(cell.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str());
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return 0;
}

} // namespace

// A full last page is followed by an empty one: 15 entries give 1 page, 16 give 2. No entries, or
// a negative count, still give 1.
int pageCount(int entries) {
    return (entries < 0 ? 0 : entries) / kCellsPerPage + 1;
}

Cell cellCentre(int cell) {
    const engine::Point centre = pack::gridCellCentre(cell);
    return {centre.x, centre.y};
}

// Maps 0 to "a", 25 to "z", 26 to "aa" and 51 to "az"; other indices give an empty string. The
// pointers stay valid because the static vector doesn't change once it is built.
const char* columnKey(int index) {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (char c = 'a'; c <= 'z'; ++c)
            all.emplace_back(1, c);
        for (char c = 'a'; c <= 'z'; ++c)
            all.push_back(std::string("a") + c);
        return all;
    }();
    return index >= 0 && index < int(keys.size()) ? keys[std::size_t(index)].c_str() : "";
}

// The list is emptied first and stays empty until both the bag and the equipment data have
// arrived. Worn pieces come before those in the bag, which also holds other items and therefore
// needs the equipment check. The context is passed through to keep untouched.
void fillCandidatesWith(XDataArray* out, bool (*keep)(const BagObject&, const void*), const void* context) {
    recordlists::clear(out);
    GlobalDataHelper* state = store();
    if (!out || !state->isGetBagData || !state->isGetEquipData)
        return;
    for (int i = 0; i < state->equipDataArray->count(); ++i) {
        const BagObject* worn = recordlists::at<BagObject>(state->equipDataArray, i);
        if (worn && worn->sysId > 0 && keep(*worn, context))
            out->addObject(worn->copy());
    }
    for (int i = 0; i < state->bagDataArray->count(); ++i) {
        const BagObject* record = recordlists::at<BagObject>(state->bagDataArray, i);
        if (record && record->sysId > 0 && pack::isEquipment(record->sysId) && keep(*record, context))
            out->addObject(record->copy());
    }
}

// Searches the worn pieces, then the bag. Unit id 0 stands for no piece. The result belongs to the
// game state, so use it at once and keep the id rather than the pointer.
BagObject* findByUnitId(std::int64_t unitId) {
    if (unitId == 0)
        return nullptr;
    GlobalDataHelper* state = store();
    for (XDataArray* list : {state->equipDataArray, state->bagDataArray})
        for (int i = 0; list && i < list->count(); ++i)
            if (BagObject* record = recordlists::at<BagObject>(list, i); record && record->sysId > 0 &&
                                                                          record->unitId == unitId)
                return record;
    return nullptr;
}

// Copies the first matching stack and sets its num to the sum over the bag: stacks of 20 and 5
// give 25. The unit id is that of the first stack. Null means that the player has none.
std::unique_ptr<BagObject> ownedStack(int sysId) {
    std::unique_ptr<BagObject> stack;
    if (sysId <= 0)
        return stack;
    int sum = 0;
    XDataArray* bag = store()->bagDataArray;
    for (int i = 0; bag && i < bag->count(); ++i) {
        const BagObject* record = recordlists::at<BagObject>(bag, i);
        if (!record || record->sysId != sysId)
            continue;
        if (!stack)
            stack.reset(record->copy());
        sum += record->num;
    }
    if (stack)
        stack->num = sum;
    return stack;
}

Caps breakthroughCaps() {
    XDataArray* table = design::table(kBreakthroughTable);
    return {design::cellInt(design::findRow(table, "a", 1), "d"), design::cellInt(design::findRow(table, "a", 2), "d")};
}

// Levels up to 9 need no breakthrough. With caps of 15 and 20, level 12 passes after one
// breakthrough, level 16 needs two, and level 10 without one fails.
bool canStrengthen(int level, int breakthrough, const Caps& caps) {
    return level <= 9 || (level < caps.afterFirst && breakthrough > 0) || (level < caps.afterSecond && breakthrough > 1);
}

// The caps are tied to the breakthrough count, so level 10 with one breakthrough is no cap.
bool atStrengthenCap(int level, int breakthrough) {
    return (level == kCapLevel && breakthrough == 0) || (level == kFirstBreakthroughCap && breakthrough == 1);
}

// Reads the row of the next level and looks for the record whose first field equals the progress
// exactly; its third field is the chance. A listed 100 is returned as such at level 10 and as 0 at
// other levels.
int strengthenChance(int level, int progress) {
    XDataDictionary* row = strengthRow(level + 1);
    if (!row)
        return 0;
    for (const auto& record : pack::records(design::cellText(row, "b"))) {
        if (int(pack::field(record, 0)) != progress)
            continue;
        const int chance = int(pack::field(record, 2));
        return chance == kFullChance && level != kCapLevel ? 0 : chance;
    }
    return 0;
}

Material strengthenStone(int level, int currentStone) {
    return firstRecord(strengthRow(level + 1), "p", currentStone);
}

Material perfectCharm(int level, int currentCharm) {
    XDataDictionary* row = strengthRow(level);
    if (row)
        engine::log("wanmei:%s", design::cellText(row, "o").c_str());
    return firstRecord(row, "o", currentCharm);
}

int stoneQualityById(int stoneId) {
    switch (stoneId) {
    case 46011:
        return 2;
    case 46012:
        return 3;
    case 46013:
        return 4;
    case 49166:
        return 5;
    default:
        return 0;
    }
}

// One row covers ten equipment levels: 1 to 10 use row 0, 11 to 20 row 1. Levels below 1 have no
// row.
XDataDictionary* costRow(int equipLevel) {
    XDataArray* table = design::table(kCostTable);
    if (!table || equipLevel < 1)
        return nullptr;
    return dynamic_cast<XDataDictionary*>(table->objectAtIndex((equipLevel - 1) / 10));
}

// A piece at a cap or at level 20 costs 0. Up to level 9 the level picks the column and the
// piece's column j the element: level 0 with j = 4 reads element 3 of column "b". After a
// breakthrough column "s" is used with one element per level, so level 10 reads element 1 and
// level 12 element 3.
int strengthenCost(int sysId, int level, int breakthrough) {
    if (atStrengthenCap(level, breakthrough) || level == kTopLevel)
        return 0;
    XDataDictionary* equipment = pack::equipRow(sysId);
    XDataDictionary* row = costRow(design::cellInt(equipment, "d"));
    const bool broken = level > 9 && breakthrough > 0;
    const char* column = broken ? "s" : columnKey(level + 1);
    engine::log("xlsKeys[bagObj->eaObject->strengthLevel+1 = %s", column);
    const int n = broken ? level - 9 : design::cellInt(equipment, "j") - 1;
    const int cost = row ? element(design::cellText(row, column), n) : 0;
    engine::log("cost = %d", cost);
    return cost;
}

// A vip level counts only while at least 1000 units of its time remain; a magic level above 0 is
// enough by itself.
bool paysDiscountPrice(const RoleObject& role, std::int64_t serverNow) {
    return (role.vipLevel > 0 && role.vipTime - serverNow > 999) || role.magicLevel > 0;
}

// A missing item row gives -1, which sets it apart from a price of 0.
int goldPrice(int itemId) {
    XDataDictionary* row = pack::itemRow(itemId);
    if (!row)
        return -1;
    return design::cellInt(row, paysDiscountPrice(*store()->mainRoleObject, store()->serverTime) ? "af" : "ac");
}

bool canBeTransferSource(int level) {
    return level >= 1;
}

// The source has to be ahead of the target, by level or, at equal levels, by breakthrough. Two
// equal pieces are therefore refused.
bool canBeTransferTarget(int sourceLevel, int sourceBreakthrough, int targetLevel, int targetBreakthrough) {
    return targetLevel < sourceLevel || (targetLevel == sourceLevel && targetBreakthrough < sourceBreakthrough);
}

// Source level 1 uses row 0. A source at level 10 with one breakthrough has b and c replaced after
// the row is read, while silver and gold keep the table's values.
TransferTerms transferTerms(int sourceLevel, int sourceBreakthrough) {
    TransferTerms terms;
    XDataArray* table = design::table(kTransferTable);
    XDataDictionary* row =
        table && sourceLevel >= 1 ? dynamic_cast<XDataDictionary*>(table->objectAtIndex(sourceLevel - 1)) : nullptr;
    if (row) {
        terms.b = design::cellInt(row, "b");
        terms.c = design::cellInt(row, "c");
        terms.silverBase = design::cellInt(row, "d");
        terms.gold = design::cellInt(row, "e");
    }
    if (sourceBreakthrough == 1 && sourceLevel == kCapLevel) {
        terms.b = 100;
        terms.c = -1;
    }
    return terms;
}

// Each quality step up multiplies the price by 1.5 and each step down divides it, rounded up: 1000
// becomes 1500 one step up and 667 one step down. The small subtraction keeps a rounding error
// just above a whole number from adding 1.
int transferSilver(int silverBase, int sourceQuality, int targetQuality) {
    return int(std::ceil(double(silverBase) * std::pow(1.5, targetQuality - sourceQuality) - 1e-9));
}

bool canAdvance(int sysId) {
    XDataDictionary* row = pack::equipRow(sysId);
    return row && design::cellInt(row, "d") > 29 && design::cellInt(row, "j") > 3 && design::cellInt(row, "k") > 0;
}

// Searches by column b, the quality. Callers should check found, since a missing row leaves the
// other fields at their defaults.
AdvanceRow advanceRow(int quality) {
    AdvanceRow result;
    XDataDictionary* row = design::findRow(design::table(kAdvanceTable), "b", quality);
    if (!row)
        return result;
    result.found = true;
    result.stoneId = design::cellInt(row, "d");
    result.needed = design::cellInt(row, "e");
    result.silver = design::cellInt(row, "f");
    return result;
}

} // namespace forge
