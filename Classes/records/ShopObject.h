#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One good of a shop page: its place in the shop (the key a purchase sends; 0 cannot be bought),
// its item or equipment id, the money type, the normal and the charged price (in the yuanbao shop
// the VIP price) and the hot badge.
class ShopObject : public XDataObject {
public:
    ShopObject() = default;
    explicit ShopObject(const game::MStoreGood& message);

    ShopObject* copy() const;
    void copyFrom(const ShopObject* other);

    int sortId = 0;
    int goodId = 0;
    int moneyType = 0;
    int originPrice = 0;
    int realityPrice = 0;
    int hotType = 0;
};
