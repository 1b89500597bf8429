#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

// One pending friend blessing: the blessing friend, his level, the experience it gives, the
// blessing level and whether it came with a gift (not 0).
class FriendsBlessObject : public XDataObject {
public:
    FriendsBlessObject() = default;
    explicit FriendsBlessObject(const game::MBlessData& message);

    std::int64_t rid = 0;
    std::string name;
    int level = 0;
    std::int64_t exp = 0;
    int blessLevel = 0;
    int blessGift = 0;
};
