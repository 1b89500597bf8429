// The golden picture of the recharge wheel once a draw has landed: twelve prize cells in a ring,
// the won ones dimmed, the highlight on the landed cell, the progress bar and the winners' lines.

#include "activities/LotteryLayer.h"
#include "chargelottery.pb.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace activitiestest;
using engine::Color4;
using testsupport::discPicture;
using testsupport::panelPicture;

// Supplies the wheel with pictures drawn in code, so the reference image depends on no game
// artwork.
class LotteryGoldenTest : public ActivitiesTest {
protected:
    LotteryGoldenTest() {
        const Color4 gold(200, 170, 100, 255), dark(40, 32, 28, 255);
        pictures.frame("com_layer_bg.png", panelPicture(980, 600, 3, Color4(60, 40, 28, 255), gold));
        pictures.frame("com_left_bg.png", panelPicture(460, 540, 2, Color4(80, 56, 38, 255), gold));
        pictures.frame("item_selected.png", panelPicture(100, 100, 5, Color4(0, 0, 0, 0), Color4(255, 220, 60, 255)));
        pictures.frame("lottery_btn_cj_n.png", discPicture(190, Color4(220, 80, 50, 255), 30));
        pictures.frame("lottery_btn_cj_s.png", discPicture(190, Color4(160, 50, 30, 255), 30));
        pictures.frame("lottery_btn_cz_n.png", panelPicture(160, 64, 3, Color4(200, 50, 40, 255), gold));
        pictures.frame("lottery_pro_bg.png", panelPicture(420, 30, 2, dark, gold));
        pictures.frame("lottery_pro_bar.png", panelPicture(412, 22, 1, Color4(240, 190, 60, 255), Color4(240, 190, 60, 255)));
        pictures.frame("bag_border2.png", panelPicture(90, 90, 4, Color4(0, 0, 0, 0), Color4(80, 190, 90, 255)));
        // Every prize gets its own colour and its own last argument, so two swapped cells change
        // the image. Gift 1 is (56, 120, 206) with 6, gift 12 is (232, 120, 52) with 28; all
        // channels stay within 255.
        for (int g = 1; g <= 12; ++g)
            pictures.file("ui/item/" + std::to_string(g) + ".png",
                          discPicture(80, Color4(40 + 16 * g, 120, 220 - 14 * g, 255), 4 + 2 * g));
        std::vector<std::vector<Cell>> prizes, goods;
        // Gift g gives g pieces of item 46000 + g and sits on slot g, so the ring reads in gift
        // order.
        for (int g = 1; g <= 12; ++g) {
            prizes.push_back({g, "1_" + std::to_string(46000 + g) + "_0_0_" + std::to_string(g), "", g});
            goods.push_back({46000 + g, g, "奖品" + std::to_string(g), 2});
        }
        loadTables({designTable(LotteryLayer::kRechargeTable, {{'a', I}, {'b', T}, {'c', T}, {'d', I}}, prizes),
                    designTable(LotteryLayer::kThresholdTable, {{'a', I}}, {{100}, {500}}),
                    designTable("401Item", {{'a', I}, {'b', I}, {'c', T}, {'n', I}}, goods)});
        texts({{"Lottery_1", "剩余次数:%d"}, {"Lottery_2", "活动时间:%s至%s"}});
    }
    // Built from the base fixture's assets before the constructor body runs, which already adds
    // frames to it.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(LotteryGoldenTest, RechargeWheelLanded) {
    connect();
    auto* screen = open<LotteryLayer>(LotteryLayer::kRechargeFunctionId);
    ASSERT_NE(nullptr, screen);
    game::GChargeLottery::Msg_390_1_ state;
    // 300 lies between the thresholds 100 and 500, so the progress bar is partly filled.
    state.set_yanbao(300);
    // One draw is needed, or the tap below would be turned down. Gift 2 counts as already won and
    // gives a dimmed cell besides the drawn one.
    state.set_chargecount(1);
    state.add_giftlist(2);
    for (const char* name : {"甲", "乙", "丙"}) {
        game::MBulletin* line = state.add_bulletin();
        line->set_rolename(name);
        line->set_goodid(3);
        line->set_buynum(3);
    }
    reply(390, 1, state);
    // The request has to go out first, as in play; the reply with gift 7 then starts the spin.
    tap(screen->drawButton());
    game::GChargeLottery::Msg_390_2_ draw;
    draw.set_giftid(7);
    draw.set_chargecount(0);
    reply(390, 2, draw);
    // Steps of 0.05 s for at most 20 s, so a wheel that never stops fails the next assertion
    // instead of hanging.
    for (int i = 0; i < 400 && screen->isScheduled("tick"); ++i)
        driver.advance(0.05f);
    ASSERT_FALSE(screen->isDrawing());
    // Gift 7 is on slot 7, and positions count from 0.
    EXPECT_EQ(6, screen->wheelPos());
    // The loading box would otherwise be able to cover the wheel in the picture.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    driver.advance(5.f); // the award tips fade
    testsupport::expectMatchesReference(testsupport::renderFrame(), "lottery_wheel.png");
}

} // namespace
