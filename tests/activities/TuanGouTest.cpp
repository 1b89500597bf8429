// The group buy's prize wheel and purchase dialog, as the scripts place them: replies through the
// real queue and dispatch tick, taps through the touch path, the tables through the real loader.

#include "activities/TuanGouLotteryLayer.h"
#include "activities/TuanGouTipLayer.h"
#include "data/DesignRows.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "groupbuy.pb.h"
#include "records/TuanGouObject.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"
#include "ui/XYesNoTipDialog.h"

#include <gtest/gtest.h>

namespace {

using namespace activitiestest;

class TuanGouTest : public ActivitiesTest {
protected:
    // The buy popup of good 40001 paid in that money kind, in a node of its own inside a popup on
    // the scene, as the lottery holds it; the popup is kept so that its removal can be seen.
    struct HeldTip {
        engine::Retained<engine::Node> popup;
        TuanGouTipLayer* dialog = nullptr;
    };
    HeldTip openTip(int moneyKind) {
        HeldTip tip;
        tip.dialog = TuanGouTipLayer::create(40001, 3, moneyKind, 0, 20);
        if (!tip.dialog)
            return tip;
        tip.popup.reset(engine::Node::create());
        engine::Node* holder = engine::Node::create();
        tip.popup->addChild(holder);
        holder->addChild(tip.dialog);
        scene()->addChild(tip.popup.get(), 30);
        driver.step();
        return tip;
    }

    TuanGouTest() {
        texts({{"TuanGouLotteryLayer_1", "抽奖"}, {"TuanGouLotteryLayer_2", "说明"}, {"TuanGouLotteryLayer_3", "次数不足"},
               {"TuanGouLotteryLayer_4", "剩余%d次"}, {"TuanGouLotteryLayer_5", "抽奖中"}, {"TuanGouTipLayer_1", "等级"},
               {"TuanGouTipLayer_2", "类型"}, {"TuanGouTipLayer_3", "描述"}, {"TuanGouTipLayer_4", "来源"},
               {"TuanGouTipLayer_5", "购买"}, {"TuanGouTipLayer_6", "花%d礼券购买?"}, {"appDefine_1", "花%d元宝购买?"}});
        frames({"item_selected.png", "lottery_btn_cj_n.png", "lottery_btn_cj_s.png", "btn_icon_minus.png",
                "btn_icon_plus.png"});
        screenkit::role()->sex = 2;
        // Gift ids 11..16: 11, 12 for everyone, 13 for sex 1, 14 for sex 2, 15 everyone (slot 0 is invalid).
        loadTables({designTable(TuanGouLotteryLayer::kPrizeTable, {{'a', I}, {'b', T}, {'d', I}, {'f', I}},
                                {{11, "1_40001_0_0_1", 3, 0},
                                 {12, "1_40002_0_0_2", 4, 0},
                                 {13, "1_40003_0_0_3", 5, 1},
                                 {14, "1_40004_0_0_4", 5, 2},
                                 {15, "1_40005_0_0_5", 0, 0}}),
                    designTable(TuanGouLotteryLayer::kThresholdTable, {{'a', I}}, {{100}, {300}}),
                    designTable("401Item", {{'a', I}, {'b', I}, {'c', T}, {'h', I}, {'n', I}, {'s', T}, {'t', T}, {'x', T}},
                                {{40001, 1, "宝石", 10, 3, "好东西", "0", "商城"},
                                 {40004, 4, "丹药", 20, 2, "补血", "药品", "0"}})});
    }
    TuanGouLotteryLayer* openWheel() {
        auto* wheel = TuanGouLotteryLayer::create();
        SceneManager::sharedSceneManager()->openFullScreenLayer(wheel, 0);
        driver.step();
        return wheel;
    }
    void drawResult(int gift, int left) {
        game::GGroupBuy::Msg_380_3_ result;
        result.set_giftid(gift);
        result.set_chargecount(left);
        reply(380, 3, result);
    }
};

TEST_F(TuanGouTest, ThresholdsCountTheEqualAmountAsReached) {
    struct Case {
        std::vector<int> thresholds;
        int amount, expected;
    };
    for (const Case& c : {Case{{}, 40, 100}, Case{{100, 300}, 100, 100}, Case{{100, 300}, 101, 300},
                          Case{{100, 300}, 900, 300}, Case{{0}, 0, 0}}) {
        std::vector<std::vector<Cell>> rows;
        for (int t : c.thresholds)
            rows.push_back({t});
        loadTables({designTable("门槛", {{'a', I}}, rows)});
        EXPECT_EQ(c.expected, TuanGouLotteryLayer::thresholdFor(design::table("门槛"), c.amount)) << c.amount;
    }
}

TEST_F(TuanGouTest, WheelShowsThePlayersRowsAndDrawsOnce) {
    connect();
    store()->tuanGouyuanbaoExp = 100;
    auto* winner = new TuanGouObject();
    winner->roleName = "甲";
    winner->goodId = 40001;
    winner->buyNum = 2;
    store()->tuanGouLotteryData->addObject(winner);
    TuanGouLotteryLayer* wheel = openWheel();
    EXPECT_EQ(1u, sent(380, 4).size());
    // Rows for everyone and for sex 2: gifts 11, 12, 14, 15.
    EXPECT_EQ(4, wheel->shownPrizeCount());
    EXPECT_FALSE(wheel->drawButton()->isEnabled());

    game::GGroupBuy::Msg_380_4_ state;
    state.set_chargecount(0);
    state.add_giftlist(12);
    reply(380, 4, state);
    EXPECT_NE(nullptr, byText("100/100"));
    EXPECT_NE(nullptr, byText("剩余0次"));
    EXPECT_NE(nullptr, byText("宝石 x 2"));
    tap(wheel->drawButton());
    EXPECT_TRUE(tipShown("次数不足"));

    state.set_chargecount(2);
    reply(380, 4, state);
    tap(wheel->drawButton());
    tap(wheel->drawButton());
    // Past the button's 3 s fallback and the loading box the draw still waits for its answer.
    testsupport::outlastLoadingBox(driver, scene());
    tap(wheel->drawButton());
    EXPECT_EQ(1u, sent(380, 3).size());

    drawResult(14, 1); // gift 14 is on slot 5
    EXPECT_FALSE(wheel->isIdle());
    wheel->quitSceneCallback();
    EXPECT_TRUE(tipShown("抽奖中"));
    for (int i = 0; i < 400 && !wheel->isIdle(); ++i)
        driver.advance(0.05f);
    EXPECT_TRUE(wheel->isIdle());
    EXPECT_EQ(4, wheel->wheelPos());
    EXPECT_EQ(1, store()->tuanGouGrouopBuyCount);
    EXPECT_TRUE(wheel->drawButton()->isEnabled());

    // A gift of the other sex or without a slot lands on no cell.
    tap(wheel->drawButton());
    drawResult(13, 0);
    EXPECT_TRUE(wheel->isIdle());
    EXPECT_TRUE(log.contains("TuanGouLotteryLayer: gift 13 has no cell on the wheel"));
    drawResult(15, 0);
    EXPECT_TRUE(wheel->isIdle());
}

TEST_F(TuanGouTest, PurchaseDialogQuantityTotalsAndConfirmation) {
    connect();
    struct Case {
        int moneyKind;
        const char* confirmation;
    };
    for (const Case& c : {Case{1, "花60元宝购买?"}, Case{2, "花60礼券购买?"}}) {
        const HeldTip tip = openTip(c.moneyKind);
        TuanGouTipLayer* dialog = tip.dialog;
        ASSERT_NE(nullptr, dialog);
        const engine::Retained<engine::Node>& popup = tip.popup;
        auto* minus = dynamic_cast<engine::MenuItem*>(byTag(TuanGouTipLayer::kMinusTag, dialog));
        auto* plus = dynamic_cast<engine::MenuItem*>(byTag(TuanGouTipLayer::kPlusTag, dialog));
        tap(minus);
        EXPECT_EQ(1, dialog->quantity());
        for (int i = 0; i < 4; ++i)
            tap(plus);
        EXPECT_EQ(3, dialog->quantity());
        EXPECT_NE(nullptr, byText("60", dialog));
        // The keypad: the field's text changes, then the notification.
        dialog->numberField()->setString("2");
        engine::NotificationCenter::shared().post(XNumberInputLayer::kNotification);
        EXPECT_NE(nullptr, byText("40", dialog));
        dialog->numberField()->setString("3");
        engine::NotificationCenter::shared().post(XNumberInputLayer::kNotification);

        tap(buttonWithText("购买", dialog));
        auto* confirm = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
        ASSERT_NE(nullptr, confirm);
        EXPECT_NE(std::string::npos, textBelow(confirm).find(c.confirmation));
        EXPECT_EQ(TuanGouTipLayer::kDialogKind, confirm->tipKind());
        engine::Retained<engine::Node> yes(confirm);
        dialog->dialogConfirmed(confirm);
        dialog->dialogConfirmed(confirm);
        tap(confirm->yesButton());
        // Once the loading box has given up, a yes still sends nothing more.
        testsupport::outlastLoadingBox(driver, scene());
        dialog->dialogConfirmed(yes.get());
        const auto requests = sent(380, 2);
        ASSERT_FALSE(requests.empty());
        game::GGroupBuy::Msg_380_2 request;
        ASSERT_TRUE(request.ParseFromString(requests.back().body));
        EXPECT_EQ(40001, request.goodsid());
        EXPECT_EQ(3, request.goodsnub());
        reply(380, 2, game::GGroupBuy::Msg_380_2_());
        EXPECT_EQ(nullptr, popup->parent());
    }
    EXPECT_EQ(2u, sent(380, 2).size());
    // Another money kind buys nothing.
    auto* other = TuanGouTipLayer::create(40001, 3, 5, 0, 20);
    scene()->addChild(other, 30);
    driver.step();
    tap(buttonWithText("购买", other));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<XYesNoTipDialog>(scene()));
}

// Once the loading box has gone, a press of the buy button with the confirmation on asks nothing
// and sends nothing until the purchase's answer; after it, the next press asks again.
TEST_F(TuanGouTest, ABuyPressPastTheLoadingBoxAsksNothingUntilTheAnswer) {
    connect();
    const HeldTip tip = openTip(1);
    TuanGouTipLayer* dialog = tip.dialog;
    ASSERT_NE(nullptr, dialog);
    const engine::Retained<engine::Node>& popup = tip.popup;
    auto confirmation = [&] { return testsupport::firstNodeOfType<XYesNoTipDialog>(scene()); };

    tap(buttonWithText("购买", dialog));
    ASSERT_NE(nullptr, confirmation());
    tap(confirmation()->yesButton());
    testsupport::outlastLoadingBox(driver, scene());
    ASSERT_EQ(nullptr, confirmation());
    tap(buttonWithText("购买", dialog));
    EXPECT_EQ(nullptr, confirmation());
    EXPECT_EQ(1u, sent(380, 2).size());

    reply(2, 1, testsupport::refusalNotice(380, 2));
    ASSERT_NE(nullptr, popup->parent());
    tap(buttonWithText("购买", dialog));
    EXPECT_NE(nullptr, confirmation());
}

} // namespace
