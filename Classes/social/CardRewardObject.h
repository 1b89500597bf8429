#pragma once

#include "data/XDataObject.h"

namespace game::GCard {
class MCardReward;
}

// The patterns one card hand forms, a flag each (1 formed), in the order of the hand message.
class CardRewardObject : public XDataObject {
public:
    // The rows of "jianghuPai" that show a pattern; `oneTwoThree` has none.
    static constexpr int kShownRows = 9;

    // No pattern: every flag 0 but `none`.
    CardRewardObject() = default;
    explicit CardRewardObject(const game::GCard::MCardReward& reward);

    // The flag that row of "jianghuPai" shows: rows 0 to 8 are fiveSame, fourSame, fiveSeries,
    // threeTwo, fourSeries, threeSame, twoTwoSame, twoSame and none; 0 for any other row.
    int flagOfRow(int row) const;

    int fiveSame = 0;
    int fourSame = 0;
    int fiveSeries = 0;
    int threeTwo = 0;
    int fourSeries = 0;
    int threeSame = 0;
    int oneTwoThree = 0;
    int twoTwoSame = 0;
    int twoSame = 0;
    int none = 1;
};
