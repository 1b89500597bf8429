#pragma once

#include "data/XDataObject.h"

#include <cstdint>
#include <string>

namespace game {
class MDeliveryDataObj;
}

// One escort cart on the road, built from its message (a cross-server cart arrives in the same
// form, its robbery count in `state`). `rid` is the owner's role id and names the cart.
class DartListObject : public XDataObject {
public:
    DartListObject() = default;
    explicit DartListObject(const game::MDeliveryDataObj& message);

    const char* getRoleName() const { return roleName.c_str(); }

    std::int64_t rid = 0;
    std::string roleName;
    std::int64_t arrivalTime = 0;
    int roleLevel = 0;
    int strength = 0;
    int type = 0;
    int insurance = 0;
    int state = 0;
    int winExpReward = 0;
    int winBindSilverReward = 0;
    int expReward = 0;
    int bindSilverReward = 0;
};
