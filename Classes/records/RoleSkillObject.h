#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One skill of the role: id, level, added levels and experience (the low 32 bits of the
// protocol's 64-bit value).
class RoleSkillObject : public XDataObject {
public:
    RoleSkillObject() = default;
    explicit RoleSkillObject(const game::MSkill& message);

    RoleSkillObject* copy() const;
    void copyFrom(const RoleSkillObject* other);

    int id = 0;
    int skillLevel = 0;
    int addLevel = 0;
    int curExp = 0;
};
