#pragma once

#include "engine/base/RefCounted.h"

#include <string>

// One row of the skill table: how a skill looks and how long its step lasts in a fight.
class SkillUnitData : public engine::RefCounted {
public:
    int skillId = 0;       // a
    int ownerKind = 0;     // b: 4 or less shows the name banner, 6 is a pet skill
    std::string name;      // c
    int choreography = 0;  // d
    int releaseEffect = 0; // e: played on the actor, 0 none
    int hitEffect = 0;     // f: played on the targets
    int columnG = 0;
    int attackAnimation = 0; // h: 0-3
    int columnI = 0;
    int stepTenths = 0; // j: step length in tenths of a second
    int columnK = 0;
    int soundId = 0; // l
    int columnM = 0;
};
