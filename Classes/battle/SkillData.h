#pragma once

#include "battle/SkillUnitData.h"
#include <memory>
#include <unordered_map>

class CSVParse;

// The skill table of the fight presentation, by skill id. A later row with the same id replaces
// an earlier one.
class SkillData {
public:
    // Loads the design table "FightSkill" (nothing when it is not loaded).
    SkillData();
    SkillData(const SkillData&) = delete;
    SkillData& operator=(const SkillData&) = delete;

    void initConfigData();
    // The same records from a parsed CSV table: rows from the third line on, columns 0 to 12.
    void initDictionary(const CSVParse& table);

    // The record of the skill, or null.
    SkillUnitData* find(int skillId) const;
    int count() const { return static_cast<int>(records_.size()); }

private:
    struct Releaser {
        void operator()(SkillUnitData* record) const { record->release(); }
    };
    std::unordered_map<int, std::unique_ptr<SkillUnitData, Releaser>> records_;
};
