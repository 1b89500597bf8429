#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One reward slot of a card draw: its position, the goods won and shown, its state and bind kind.
class LotteryObject : public XDataObject {
public:
    LotteryObject() = default;
    explicit LotteryObject(const game::MLotteryObj& message);

    int index = 0;
    int goodId = 0;
    int showGoodId = 0;
    int state = 0;
    int bindType = 0;
};
