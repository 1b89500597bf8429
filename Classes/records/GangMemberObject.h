#pragma once

#include "data/XDataObject.h"

#include "family.pb.h"

#include <cstdint>
#include <string>

// One guild membership: the member's role, class, sex, post, level, contributions, online state,
// magic level and status, last login (server milliseconds) and this week's contribution.
class GangMemberObject : public XDataObject {
public:
    // Id 0, empty name, every number 0.
    GangMemberObject() = default;
    // The default, then each field the message carries.
    explicit GangMemberObject(const game::GFamily::MFamilyMember& message);

    // Merges another record: the name always; the role id, the last login and each number only
    // when the other's value is not 0.
    void copyFrom(const GangMemberObject* other);
    // Back to the default: id 0, empty name, every number 0.
    void reset();

    const char* getName() const { return name.c_str(); }

    std::int64_t rid = 0;
    std::string name;
    int job = 0;
    int sex = 0;
    int duty = 0;
    int level = 0;
    int contribute = 0;
    int totalContribute = 0;
    int onlineState = 0;
    int magicLevel = 0;
    int magicStatus = 0;
    std::int64_t lastLoginTime = 0;
    int weekContri = 0;
};
