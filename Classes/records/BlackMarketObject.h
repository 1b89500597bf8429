#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <vector>

// One slot of the black market: its id, the stock and daily limit the server keeps (stored, not
// shown), the struck-through full price, the current price and the goods of the bundle in order.
class BlackMarketObject : public XDataObject {
public:
    struct Good {
        int sysId = 0;
        int num = 0;
    };

    BlackMarketObject() = default;
    explicit BlackMarketObject(const game::MBlackMarketData& message);

    int id = 0;
    int storageAmount = 0;
    int buyLimit = 0;
    int orignalPrice = 0;
    int currentPrice = 0;
    std::vector<Good> goods;
};
