#pragma once

#include "data/XDataObject.h"

#include "groupbuy.pb.h"

#include <string>

// One winner line of the group buy: the winner's name, the item or equipment won and the count.
class TuanGouObject : public XDataObject {
public:
    TuanGouObject() = default;
    explicit TuanGouObject(const game::GGroupBuy::MGroupBulletin& message);

    std::string roleName;
    int goodId = 0;
    int buyNum = 0;
};
