/*
 * Holds one integer per daily counter plus a list of black-market limits, and drives both message
 * paths from a single table. ROLE_ONE_DAY_COUNTERS takes the name of another macro and applies it
 * to each pair of member and accessor, so the full constructor can assign unconditionally while
 * copyFromMsg tests presence first. The list is outside that table and has its own code in both
 * paths. A record starts empty or from a whole message and can then be patched by partial ones.
 */
#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"

// The counters of the list below, each with the accessor name of its protocol field.
#define ROLE_ONE_DAY_COUNTERS(X)                                                                                       \
    X(petClearSkillCount, petclearskillcount)                                                                          \
    X(deliveryCount, deliverycount)                                                                                    \
    X(robDeliveryCount, robdeliverycount)                                                                              \
    X(deliverySpeedUpCount, deliveryspeedupcount)                                                                      \
    X(buyTiliCount, buytilicount)                                                                                      \
    X(tongTianCount, tongtiancount)                                                                                    \
    X(competeCount, competecount)                                                                                      \
    X(cangJingGeCount, cangjinggecount)                                                                                \
    X(wanAnCount, wanancount)                                                                                          \
    X(resetHeadCount, resetheadcount)                                                                                  \
    X(haveResetHeadCount, haveresetheadcount)                                                                          \
    X(canBuyCompeteCount, canbuycompetecount)                                                                          \
    X(buyCompeteCount, buycompetecount)                                                                                \
    X(canWanAnFreeReviveCount, canwananfreerevivecount)                                                                \
    X(canTongTianSkipCount, cantongtianskipcount)                                                                      \
    X(throughCount, throughcount)                                                                                      \
    X(xuanShangRefreshCount, xuanshangrefreshcount)                                                                    \
    X(xuanShangReceiveCount, xuanshangreceivecount)                                                                    \
    X(familyBlessCount, familyblesscount)                                                                              \
    X(familyLingQiCount, familylingqicount)                                                                            \
    X(familyFishingCount, familyfishingcount)                                                                          \
    X(familyBuyFishingCount, familybuyfishingcount)                                                                    \
    X(canGetSilverCount, cangetsilvercount)                                                                            \
    X(getSilverCount, getsilvercount)                                                                                  \
    X(canBuyWanAnCount, canbuywanancount)                                                                              \
    X(mysteryFreeRefreshCount, mysteryfreerefreshcount)                                                                \
    X(mutilCompeteCount, mutilcompetecount)                                                                            \
    X(canCangJingGeCount, cancangjinggecount)                                                                          \
    X(dairyMagicGift, dairymagicgift)                                                                                  \
    X(breakEggCount, breakeggcount)                                                                                    \
    X(cardCount, cardcount)                                                                                            \
    X(familyMeetingCount, familymeetingcount)                                                                          \
    X(luckyGiftCount, luckygiftcount)                                                                                  \
    X(familyTaskCount, familytaskcount)                                                                                \
    X(animalFeedCount, animalfeedcount)                                                                                \
    X(canBuyTiliCount, canbuytilicount)                                                                                \
    X(zhenBaoCount, zhenbaocount)                                                                                      \
    X(zhenBaoAddCount, zhenbaoaddcount)                                                                                \
    X(jiangHuXingTimes, jianghuxingtimes)                                                                              \
    X(jiangHuXingBuyTimes, jianghuxingbuytimes)                                                                        \
    X(friendMemoTimes, friendmemotimes)                                                                                \
    X(freeStepCount, freestepcount)                                                                                    \
    X(leftStepCount, leftstepcount)                                                                                    \
    X(leftKFCompeteCount, leftkfcompetecount)                                                                          \
    X(leftKFDeliveryCount, leftkfdeliverycount)                                                                        \
    X(leftKFDeliveryRobCount, leftkfdeliveryrobcount)                                                                  \
    X(kfDeliverySpeedUpCount, kfdeliveryspeedupcount)                                                                  \
    X(headdailyCount, headdailycount)

// The role's counters of the current day, under the names of the protocol's daily object, and the
// daily buy limits of the black-market offers (bare records whose int value is the limit of the
// offer at that position). The record owns the list and its records.
class RoleOneDayObject : public XDataObject {
public:
    // Every counter 0 and an empty list.
    RoleOneDayObject();
    // Every counter of the message, set or not, and one record per black-market limit.
    explicit RoleOneDayObject(const game::MRoleOneDay& message);
    // Empties the list before deleting it; the counters are plain integers and need no cleanup.
    ~RoleOneDayObject() override;

    // Partial update: each counter only when the message carries it; the black-market list is
    // replaced only when the message's list has entries.
    void copyFromMsg(const game::MRoleOneDay& message);

    // Each counter below starts at 0 through its initializer and gets its message value through
    // its row in ROLE_ONE_DAY_COUNTERS. A counter added here without a row would compile but stay
    // 0 in both message paths; a row without a member would not compile.
    int petClearSkillCount = 0;
    // With 2 held here, a partial update without deliverycount leaves 2, while one that carries
    // the field with value 0 sets 0. Presence decides, not the value.
    int deliveryCount = 0;
    int robDeliveryCount = 0;
    int deliverySpeedUpCount = 0;
    int buyTiliCount = 0;
    int tongTianCount = 0;
    int competeCount = 0;
    int cangJingGeCount = 0;
    int wanAnCount = 0;
    int resetHeadCount = 0;
    int haveResetHeadCount = 0;
    // This and buyCompeteCount are separate fields with separate presence tests: an update that
    // carries only one of them leaves the other as it was. Nothing in this class compares or
    // clamps the two.
    int canBuyCompeteCount = 0;
    int buyCompeteCount = 0;
    int canWanAnFreeReviveCount = 0;
    int canTongTianSkipCount = 0;
    int throughCount = 0;
    int xuanShangRefreshCount = 0;
    int xuanShangReceiveCount = 0;
    int familyBlessCount = 0;
    int familyLingQiCount = 0;
    int familyFishingCount = 0;
    int familyBuyFishingCount = 0;
    // Stored beside getSilverCount without any arithmetic: with 3 here and 1 there, an update
    // carrying only getsilvercount 2 gives 3 and 2. This value is not lowered to match.
    int canGetSilverCount = 0;
    int getSilverCount = 0;
    int canBuyWanAnCount = 0;
    int mysteryFreeRefreshCount = 0;
    // The spelling agrees with the accessor mutilcompetecount. Renaming the member means changing
    // the first column of its row too; the second column must keep the name that protobuf
    // generates.
    int mutilCompeteCount = 0;
    int canCangJingGeCount = 0;
    // An ordinary row of the table despite the different ending of its name, with the same
    // presence rule as the counters around it.
    int dairyMagicGift = 0;
    // Not a row of the table, because a repeated field has a size instead of a has_ test. It has
    // no initializer here: the default constructor allocates it and the message constructor
    // delegates to that one. Position carries the meaning, so limits 5, 0, 3 make three records
    // and the 0 must keep its place. An update with entries clears the old records, so do not hold
    // on to one across copyFromMsg.
    XDataArray* blackMarketBuyLimitArray;
    int breakEggCount = 0;
    int cardCount = 0;
    int familyMeetingCount = 0;
    int luckyGiftCount = 0;
    int familyTaskCount = 0;
    int animalFeedCount = 0;
    int canBuyTiliCount = 0;
    int zhenBaoCount = 0;
    int zhenBaoAddCount = 0;
    int jiangHuXingTimes = 0;
    int jiangHuXingBuyTimes = 0;
    int friendMemoTimes = 0;
    int freeStepCount = 0;
    int leftStepCount = 0;
    // The KF counters have rows of their own; an update of leftkfdeliverycount, for example, does
    // not touch deliveryCount.
    int leftKFCompeteCount = 0;
    int leftKFDeliveryCount = 0;
    int leftKFDeliveryRobCount = 0;
    int kfDeliverySpeedUpCount = 0;
    // Its row closes the macro and is the one without a trailing backslash. A row added after it
    // needs a backslash on this one, or the new row falls outside the macro.
    int headdailyCount = 0;
};
