#pragma once

#include "data/XDataObject.h"

#include "qifu.pb.h"

// One good of the points shop: its item id and its price in points.
class JifenShopObject : public XDataObject {
public:
    JifenShopObject() = default;
    explicit JifenShopObject(const game::GQiFu::MQiFuExchangeGoods& message);

    int goodId = 0;
    int goodPoint = 0;
};
