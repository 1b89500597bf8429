#pragma once

#include "data/XDataObject.h"

#include "tower.pb.h"

#include <string>

// The reward of one floor cleared by a tower sweep: experience (with its rate in percent), silver,
// spirit energy and the item records "id_count" joined by ",".
class TowerRewardObject : public XDataObject {
public:
    TowerRewardObject() = default;
    explicit TowerRewardObject(const game::MTower::MTowerReward& message);

    int exp = 0;
    int silver = 0;
    std::string itemReward;
    int bagFull = 0;
    int expValue = 0;
    int expItemId = 0;
    int layer = 0;
    int lingQi = 0;
};
