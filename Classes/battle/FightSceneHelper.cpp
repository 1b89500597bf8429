/*
 * Answers each skill question by finding the table row for the id and returning one column of it,
 * or a fixed default when there is no row. Most lookups go through record(), which gives null for
 * skill 0 even if the table holds such a row, so the normal attack takes their defaults. The
 * choreography and step-time lookups ask the table directly and deal with id 0 in their own way.
 */
#include "battle/FightSceneHelper.h"

namespace {
constexpr int kDefaultHitEffect = 30001;
constexpr int kMeleeChoreography = 1;
} // namespace

std::string FightSceneHelper::skillID_to_name(int skillId) const {
    const SkillUnitData* row = record(skillId);
    return row ? row->name : std::string();
}

int FightSceneHelper::skillID_to_job(int skillId) const {
    const SkillUnitData* row = record(skillId);
    return row ? row->ownerKind : 0;
}

int FightSceneHelper::skillID_to_Rang(int skillId) const {
    // The normal attack dispatches by its own row, like any id.
    const SkillUnitData* row = skillData_.find(skillId);
    return row ? row->choreography : kMeleeChoreography;
}

int FightSceneHelper::skillID_to_releaseSWF(int skillId) const {
    const SkillUnitData* row = record(skillId);
    return row ? row->releaseEffect : 0;
}

int FightSceneHelper::skillID_to_effectSWF(int skillId) const {
    const SkillUnitData* row = record(skillId);
    return row ? row->hitEffect : kDefaultHitEffect;
}

int FightSceneHelper::skillID_to_action(int skillId) const {
    const SkillUnitData* row = record(skillId);
    return row ? row->attackAnimation : 0;
}

int FightSceneHelper::skillID_to_music(int skillId) const {
    const SkillUnitData* row = record(skillId);
    return row ? row->soundId : 0;
}

// A stepTenths of 25 gives 2.5 seconds; dividing by a float keeps the fraction. The 3.0 stands for
// a missing row only: a row whose stepTenths is 0 gives 0 seconds.
float FightSceneHelper::mainStepDelayTime(int skillId) const {
    if (skillId == 0)
        return 2.0f;
    const SkillUnitData* row = skillData_.find(skillId);
    return row ? static_cast<float>(row->stepTenths) / 10.0f : 3.0f;
}
