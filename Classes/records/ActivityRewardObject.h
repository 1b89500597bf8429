#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"

#include <string>

// A reward the player can claim: entry id, reward text, its parameters (an owned list of bare
// records, one text each) and the reward id.
class ActivityRewardObject : public XDataObject {
public:
    ActivityRewardObject();
    explicit ActivityRewardObject(const game::MActivityReward& message);
    ~ActivityRewardObject() override;

    int id = 0;
    std::string reward;
    XDataArray* paramValue;
    int rewardId = 0;
};
