#pragma once

#include "data/XDataObject.h"

#include "head.pb.h"

#include <string>

// The reward of one floor swept on the sect-master ladder: the floor, insight, mind art, experience
// (with its rate in percent) and the item records "id_count" joined by ",".
class HeadRewardObject : public XDataObject {
public:
    HeadRewardObject() = default;
    explicit HeadRewardObject(const game::MHead::MHeadReward& message);

    int floor = 0;
    int yueLi = 0;
    int xinFa = 0;
    int exp = 0;
    std::string itemReward;
    int bagFull = 0;
    int expValue = 0;
    int expItemId = 0;
};

// The same reward in the other record form; a new one stands on floor 1.
class HeadReward : public XDataObject {
public:
    HeadReward() = default;
    explicit HeadReward(const game::MHead::MHeadReward& message);

    int floor = 1;
    int yueLi = 0;
    int xinFa = 0;
    int exp = 0;
    std::string itemReward;
    int bagFull = 0;
    int expValue = 0;
    int expItemId = 0;
};
