#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "chargelottery.pb.h"

// The state of one wheel lottery (recharge or spending): whether a reply filled it, the amount
// recharged or spent, the draws left, the recent winners (an owned list of BulletinObject, at most
// ten, newest last) and the prizes already won (an owned list of bare records holding gift ids).
class LotteryDataObject : public XDataObject {
public:
    static constexpr int kMaxBulletins = 10;

    LotteryDataObject();
    // From the lottery reply: the first ten winner lines, each put in front of the list (so they
    // stand in reverse reply order), and one record per prize won.
    explicit LotteryDataObject(const game::GChargeLottery::Msg_390_1_& message);
    ~LotteryDataObject() override;

    bool hasData = false;
    int yuanbao = 0;
    int chargeCount = 0;
    XDataArray* bulletinArray;
    XDataArray* giftList;
};
