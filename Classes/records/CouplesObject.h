#pragma once

#include "data/XDataObject.h"

#include "marry.pb.h"
#include "object.pb.h"

#include <cstdint>
#include <string>

// The player's marriage partner: role id (0 when not married), name, the ring's item id, the
// couple's intimacy, the partner's class and sex.
class CouplesObject : public XDataObject {
public:
    CouplesObject() = default;

    // The partner push: each field it carries replaces the held one.
    void copyFromMsg(const game::GMarry::Msg_270_14_& message);
    // The partner of the login data: each field it carries replaces the held one.
    void copyFromMsg(const game::MPartnerData& message);

    std::int64_t rid = 0;
    std::string name;
    int ringId = 0;
    int intimacy = 0;
    int job = 0;
    int sex = 0;
};
