/*
 * Copies the flags of a hand message into plain fields and maps display rows to them.
 */
#include "social/CardRewardObject.h"

#include "card.pb.h"

CardRewardObject::CardRewardObject(const game::GCard::MCardReward& reward)
    : fiveSame(reward.fivesame()), fourSame(reward.foursame()), fiveSeries(reward.fiveseries()),
      threeTwo(reward.threetwo()), fourSeries(reward.fourseries()), threeSame(reward.threesame()),
      oneTwoThree(reward.onetwothree()), twoTwoSame(reward.twotwosame()), twoSame(reward.twosame()),
      none(reward.none()) {}

// The switch skips oneTwoThree, so from row 6 on the row number trails the field order: row 6
// gives twoTwoSame, the eighth field, not the seventh.
int CardRewardObject::flagOfRow(int row) const {
    switch (row) {
    case 0: return fiveSame;
    case 1: return fourSame;
    case 2: return fiveSeries;
    case 3: return threeTwo;
    case 4: return fourSeries;
    case 5: return threeSame;
    case 6: return twoTwoSame;
    case 7: return twoSame;
    case 8: return none;
    default: return 0;
    }
}
