#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One skill slot of the pet: the slot number, the skill, how often it was washed, its star and the
// candidate skills of a washing (four places, 0 where there is none; candidates beyond four are not
// kept).
class PetSkillObject : public XDataObject {
public:
    static constexpr int kBackupSkillCount = 4;

    PetSkillObject() = default;
    explicit PetSkillObject(const game::MPetSkillDataObj& message);

    PetSkillObject* copy() const;
    void copyFrom(const PetSkillObject* other);

    int index = 0;
    int skillId = 0;
    int xilianSum = 0;
    int star = 0;
    int backupSkills[kBackupSkillCount] = {0, 0, 0, 0};
};
