#pragma once

#include "data/XDataObject.h"

#include <cstdint>
#include <string>

namespace game {
class MLingQiObj;
}

// One spirit seat of a seat list: its holder (role id 0 for a free seat), the holder's name,
// combat power and guild, and what the player may do with it (1 the player's own seat, 2 a seat
// the player may take). The seat number is its place in the list.
class LingQiObject : public XDataObject {
public:
    static constexpr int kOwnSeat = 1;
    static constexpr int kTakeableSeat = 2;

    LingQiObject() = default;
    explicit LingQiObject(const game::MLingQiObj& message);

    std::int64_t rid = 0;
    std::string roleName;
    int strength = 0;
    std::string gangName;
    int indexState = 0;
};
