#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

// One listing of the player market: its id, the item or equipment id and name, the total price of
// the listing, the count, the server-clock millisecond at which it ends and its currency (16
// yuanbao, 18 silver); `onSell` and `type` are carried but not shown.
class MarketObject : public XDataObject {
public:
    MarketObject() = default;
    explicit MarketObject(const game::MMarketGood& message);

    std::int64_t id = 0;
    int goodId = 0;
    std::string name;
    int cost = 0;
    int amount = 0;
    std::int64_t stopTime = 0;
    int moneyType = 0;
    int onSell = 0;
    int type = 0;
};
