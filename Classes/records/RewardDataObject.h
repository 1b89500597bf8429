#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One timed reward entry: the goods, their amount and the stage it belongs to.
class RewardDataObject : public XDataObject {
public:
    RewardDataObject() = default;
    explicit RewardDataObject(const game::MAwardData& message);

    int goodId = 0;
    int amount = 0;
    int stage = 0;
};
