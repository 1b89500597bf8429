#pragma once

#include "data/XDataObject.h"

#include "family.pb.h"

// One good of the guild shop: its item or equipment id, its unit price in guild contribution and
// how many of it the player may still buy.
class GangShopObject : public XDataObject {
public:
    GangShopObject() = default;
    explicit GangShopObject(const game::GFamily::MGoodData& message);

    int goodId = 0;
    int bangGong = 0;
    int goodNub = 0;
};
