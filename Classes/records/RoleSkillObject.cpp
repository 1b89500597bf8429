/*
 * Carries one skill from the message into a record and between records; copy() relies on copyFrom.
 */
#include "records/RoleSkillObject.h"

#include "engine/base/Log.h"

#include <cstdint>

// The experience is cut to its low 32 bits: 4294967301 (2^32 + 5) is stored as 5, and values from
// 2^31 to 2^32 - 1 come out negative.
RoleSkillObject::RoleSkillObject(const game::MSkill& message)
    : id(message.id()), skillLevel(message.skilllevel()), addLevel(message.addlevel()),
      curExp(static_cast<int>(static_cast<std::uint32_t>(message.curexp()))) {}

RoleSkillObject* RoleSkillObject::copy() const {
    auto* result = new RoleSkillObject();
    result->copyFrom(this);
    return result;
}

void RoleSkillObject::copyFrom(const RoleSkillObject* other) {
    if (!other) {
        engine::log("RoleSkillObject::copyFrom: no record to copy from");
        return;
    }
    id = other->id;
    skillLevel = other->skillLevel;
    addLevel = other->addLevel;
    curExp = other->curExp;
}
