#pragma once

#include "battle/SkillData.h"

#include <string>

// Answers the fight scene's questions about skills from the skill table, with fixed defaults for
// the normal attack (skill 0) and for skills the table lacks.
class FightSceneHelper {
public:
    // Loads the skill table.
    FightSceneHelper() = default;

    std::string skillID_to_name(int skillId) const;
    int skillID_to_job(int skillId) const;
    // The choreography; 1 (melee) for a skill the table lacks.
    int skillID_to_Rang(int skillId) const;
    int skillID_to_releaseSWF(int skillId) const;
    // The hit effect; 30001 for the normal attack and for a skill the table lacks.
    int skillID_to_effectSWF(int skillId) const;
    int skillID_to_action(int skillId) const;
    int skillID_to_music(int skillId) const;
    // Seconds a step of the skill lasts: 2.0 for the normal attack, 3.0 for a skill the table lacks.
    float mainStepDelayTime(int skillId) const;

    void initThisLine(int) {}
    void describetion(int) {}

    const SkillData& skills() const { return skillData_; }

private:
    // The record, except for the normal attack, which always takes the defaults.
    const SkillUnitData* record(int skillId) const { return skillId == 0 ? nullptr : skillData_.find(skillId); }

    SkillData skillData_;
};
