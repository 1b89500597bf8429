#pragma once

#include "engine/base/RefCounted.h"

#include <map>
#include <vector>

#include "battle/BattleUnit.h"

// The units of one fight in registration order and by battle id; it keeps each unit alive.
class BattleUnitManager {
public:
    BattleUnitManager() = default;
    ~BattleUnitManager() = default;
    BattleUnitManager(const BattleUnitManager&) = delete;
    BattleUnitManager& operator=(const BattleUnitManager&) = delete;

    // Ignored for a unit already registered.
    void addUnit(BattleUnit* unit);
    void removeUnit(BattleUnit* unit);
    // The unit of the battle id, or null.
    BattleUnit* findUnit(int bid) const;
    // The first registered unit, or null.
    BattleUnit* getUnit() const;
    std::vector<int> getAllUnit() const;
    int getUnitLength() const { return static_cast<int>(byId_.size()); }
    const std::vector<engine::Retained<BattleUnit>>& units() const { return units_; }
    void show() const {}

private:
    std::vector<engine::Retained<BattleUnit>> units_;
    std::map<int, BattleUnit*> byId_;
};
