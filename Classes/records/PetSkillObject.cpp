/*
 * Builds and duplicates skill slots, keeping the candidate skills in a fixed array inside the
 * record.
 */
#include "records/PetSkillObject.h"

#include "engine/base/Log.h"

PetSkillObject::PetSkillObject(const game::MPetSkillDataObj& message)
    : index(message.index()), skillId(message.skillid()), xilianSum(message.xiliansum()), star(message.star()) {
    const int count = message.backupskillarr_size();
    // Only reports the surplus; the loop below does the cutting. With six candidates the first
    // four are kept, with two the last two places stay 0.
    if (count > kBackupSkillCount)
        engine::log("PetSkillObject: skill %d has %d backup skills, %d kept", skillId, count, kBackupSkillCount);
    for (int i = 0; i < count && i < kBackupSkillCount; ++i)
        backupSkills[i] = message.backupskillarr(i);
}

PetSkillObject* PetSkillObject::copy() const {
    auto* result = new PetSkillObject();
    result->copyFrom(this);
    return result;
}

void PetSkillObject::copyFrom(const PetSkillObject* other) {
    if (!other) {
        engine::log("PetSkillObject::copyFrom: no record to copy from");
        return;
    }
    index = other->index;
    skillId = other->skillId;
    xilianSum = other->xilianSum;
    star = other->star;
    // Copied one by one, as C++ arrays cannot be assigned.
    for (int i = 0; i < kBackupSkillCount; ++i)
        backupSkills[i] = other->backupSkills[i];
}
