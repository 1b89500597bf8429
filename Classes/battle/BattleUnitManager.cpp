/*
 * Keeps a fight's units alive in units_ and finds them by id through byId_, whose raw pointers
 * rely on that ownership.
 */
#include "battle/BattleUnitManager.h"

#include "battle/BattleUnit.h"

#include <algorithm>

void BattleUnitManager::addUnit(BattleUnit* unit) {
    if (!unit)
        return;
    for (const auto& held : units_)
        if (held.get() == unit)
            return;
    units_.emplace_back(unit);
    // The map key is read here, so initData has to run first. On a repeated bid the earlier unit
    // keeps the entry.
    byId_.emplace(unit->bid(), unit);
}

void BattleUnitManager::removeUnit(BattleUnit* unit) {
    auto found = std::find_if(units_.begin(), units_.end(), [unit](const auto& held) { return held.get() == unit; });
    if (found == units_.end())
        return;
    auto mapped = byId_.find(unit->bid());
    // A unit whose bid maps to another one must not remove that entry.
    if (mapped != byId_.end() && mapped->second == unit)
        byId_.erase(mapped);
    units_.erase(found);
}

BattleUnit* BattleUnitManager::findUnit(int bid) const {
    auto found = byId_.find(bid);
    return found == byId_.end() ? nullptr : found->second;
}

BattleUnit* BattleUnitManager::getUnit() const {
    return units_.empty() ? nullptr : units_.front().get();
}

std::vector<int> BattleUnitManager::getAllUnit() const {
    std::vector<int> ids;
    for (const auto& held : units_)
        ids.push_back(held->bid());
    return ids;
}
