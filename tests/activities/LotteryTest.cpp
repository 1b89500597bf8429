// The recharge, consumption and lucky lotteries driven as the game opens them: replies through the
// real queue and dispatch tick, taps through the touch path, the wheel on the manual clock, the
// prize tables written with the config writer and read by the real loader.

#include "activities/LotteryLayer.h"
#include "activities/LuckLotteryLayer.h"
#include "chargelottery.pb.h"
#include "data/DesignRows.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ToggleMenuItem.h"
#include "records/BulletinObject.h"
#include "records/LotteryDataObject.h"
#include "records/RecordLists.h"
#include "records/RoleOneDayObject.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/XItemView.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace activitiestest;

// Twelve prizes: gift g (row g - 1) is item 40000 + g, shown on wheel slot `slots[g - 1]`.
std::vector<std::vector<Cell>> prizeRows(const std::vector<int>& slots, bool lucky) {
    std::vector<std::vector<Cell>> rows;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The item repeats after twelve rows while the count keeps rising: index 17 gives
        // "1_40006_0_0_18". Tables longer than twelve rows therefore need no further items.
        const std::string prize = "1_" + std::to_string(40001 + int(i % 12)) + "_0_0_" + std::to_string(i + 1);
        // The two tables differ in layout: the lucky one has a column more and keeps the prize in
        // its third cell, the other in its second. The slot is last in both.
        if (lucky)
            rows.push_back({int(i + 1), "", prize, "", slots[i]});
        else
            rows.push_back({int(i + 1), prize, "", slots[i]});
    }
    return rows;
}

std::vector<std::vector<Cell>> items() {
    std::vector<std::vector<Cell>> rows;
    for (int g = 1; g <= 12; ++g)
        rows.push_back({40000 + g, g, "奖品" + std::to_string(g), 2});
    return rows;
}

// Adds the entry inside the message's own field. The returned pointer belongs to that message and
// must not be deleted.
game::MBulletin* line(google::protobuf::RepeatedPtrField<game::MBulletin>* lines, const std::string& name, int gift,
                      int count) {
    game::MBulletin* entry = lines->Add();
    entry->set_rolename(name);
    entry->set_goodid(gift);
    entry->set_buynum(count);
    return entry;
}

// Fixture for both lottery screens, with tables whose gift numbers and slots differ, and helpers
// that answer requests and run the manual clock.
class LotteryTest : public ActivitiesTest {
protected:
    LotteryTest() {
        texts({{"Lottery_1", "剩余次数:%d"}, {"Lottery_2", "%s至%s"}, {"Lottery_3", "%s到%s"},
               {"Lottery_4", "正在抽奖"}, {"Lottery_5", "没有抽奖次数"}, {"LuckLottery_1", "初级"},
               {"LuckLottery_2", "中级"}, {"LuckLottery_3", "高级"}, {"LuckLottery_4", "抽一次"},
               {"LuckLottery_5", "抽十次"}, {"LuckLottery_6", "积分"}, {"LuckLottery_7", "暂未开放"},
               {"LuckLottery_8", "免费"}});
        frames({"item_selected.png", "lottery_btn_cj_n.png", "lottery_btn_cj_s.png", "lottery_btn_cz_n.png",
                "lottery_btn_cz_s.png", "lottery_btn_xf_s.png", "lucklottery_btn_cj_n.png",
                "lucklottery_btn_cj_s.png", "com_tab_n.png", "com_tab_s.png", "btn_circle_n.png",
                "btn_circle_s.png"});
        // Slots are a permutation: gift g sits on slot 13 - g.
        std::vector<int> slots;
        // g and 13 - g are never equal, so code that took the gift number for the slot would land
        // on the wrong cell. Gift 5 is on slot 8, which is position 7.
        for (int g = 1; g <= 12; ++g)
            slots.push_back(13 - g);
        std::vector<int> luckySlots;
        // Twenty-four rows with the slots 1 to 12 twice over, so a gift above 12 shares its slot
        // with one from the first dozen: gift 18 and gift 6 are both on slot 6.
        for (int i = 0; i < 24; ++i)
            luckySlots.push_back(i % 12 + 1);
        loadTables({designTable(LotteryLayer::kRechargeTable, {{'a', I}, {'b', T}, {'c', T}, {'d', I}},
                                prizeRows(slots, false)),
                    designTable(LotteryLayer::kThresholdTable, {{'a', I}}, {{100}, {500}, {1000}}),
                    designTable(LuckLotteryLayer::kPrizeTable, {{'a', I}, {'b', T}, {'d', T}, {'e', T}, {'f', I}},
                                prizeRows(luckySlots, true)),
                    designTable("401Item", {{'a', I}, {'b', I}, {'c', T}, {'n', I}}, items())});
    }

    // Leaves the won gifts and the bulletin empty, so sending it after a fuller reply also checks
    // that the old gifts are replaced and not added to.
    static game::GChargeLottery::Msg_390_1_ state(int yuanbao, int draws) {
        game::GChargeLottery::Msg_390_1_ reply;
        reply.set_yanbao(yuanbao);
        reply.set_chargecount(draws);
        return reply;
    }
    void draw(int gift, int left) {
        game::GChargeLottery::Msg_390_2_ answer;
        answer.set_giftid(gift);
        answer.set_chargecount(left);
        reply(390, 2, answer);
    }
    // Runs the clock until the wheel stops (at most 20 s).
    template <class Screen> void runUntilIdle(Screen* screen) {
        // Stops as soon as the tick is unscheduled. If it never is, the loop ends anyway and the
        // caller's checks on the idle state fail.
        for (int i = 0; i < 400 && screen->isScheduled("tick"); ++i)
            driver.advance(0.05f);
    }
};

TEST_F(LotteryTest, ThresholdIsTheFirstAboveTheAmount) {
    struct Case {
        std::vector<int> thresholds;
        int amount, expected;
    };
    // An amount equal to a threshold has passed it: 100 asks for 500. Beyond the last one the
    // answer stays 500, and an empty table falls back to 100.
    for (const Case& c : {Case{{}, 50, 100}, Case{{100, 500}, 99, 100}, Case{{100, 500}, 100, 500},
                          Case{{100, 500}, 500, 500}, Case{{100, 500}, 9999, 500}, Case{{100, 500}, 0, 100}}) {
        // The table is written and loaded anew for each case, with the lambda called on the spot
        // to build as many rows as the case has thresholds.
        loadTables({designTable("阈值", {{'a', I}}, [&] {
            std::vector<std::vector<Cell>> r;
            for (int t : c.thresholds)
                r.push_back({t});
            return r;
        }())});
        EXPECT_EQ(c.expected, LotteryLayer::thresholdFor(design::table("阈值"), c.amount)) << c.amount;
    }
}

TEST_F(LotteryTest, RechargeWheelAsksShowsAndLands) {
    connect();
    auto* screen = open<LotteryLayer>(LotteryLayer::kRechargeFunctionId);
    ASSERT_NE(nullptr, screen);
    // Opening the screen is enough to ask for the state; no tap is involved.
    EXPECT_EQ(1u, sent(390, 1).size());

    // This local hides the fixture's method of the same name, hence this->reply below.
    game::GChargeLottery::Msg_390_1_ reply = state(300, 0);
    for (int i = 1; i <= 12; ++i)
        line(reply.mutable_bulletin(), "玩家" + std::to_string(i), 1, i);
    reply.add_giftlist(2);
    this->reply(390, 1, reply);
    EXPECT_NE(nullptr, byText("300/500"));
    EXPECT_NE(nullptr, byText("剩余次数:0"));
    // The first ten lines, in reverse reply order.
    LotteryDataObject* data = store()->chongzhiLotteryData;
    // Of twelve lines sent, 11 and 12 are dropped. The other ten are turned round, so index 0 is
    // 玩家10 and index 9 is 玩家1.
    ASSERT_EQ(10, data->bulletinArray->count());
    EXPECT_EQ("玩家10", recordlists::at<BulletinObject>(data->bulletinArray, 0)->roleName);
    EXPECT_EQ("玩家1", recordlists::at<BulletinObject>(data->bulletinArray, 9)->roleName);
    EXPECT_NE(nullptr, byText("奖品1 x 1"));

    // With no draws left, the tap ends in a tip and no request leaves the client.
    tap(screen->drawButton());
    EXPECT_TRUE(tipShown("没有抽奖次数"));
    EXPECT_EQ(0u, sent(390, 2).size());

    this->reply(390, 1, state(300, 2));
    tap(screen->drawButton());
    // The first tap is still waiting for its answer, so this one must not spend a second draw.
    tap(screen->drawButton());
    EXPECT_EQ(1u, sent(390, 2).size());
    EXPECT_TRUE(screen->isDrawing());
    // Leaving is refused from the request on, before the wheel has begun to turn.
    screen->quitSceneCallback();
    EXPECT_TRUE(tipShown("正在抽奖"));

    draw(5, 1); // gift 5 is on slot 8
    EXPECT_FALSE(screen->drawButton()->isEnabled());
    runUntilIdle(screen);
    EXPECT_FALSE(screen->isDrawing());
    EXPECT_TRUE(screen->drawButton()->isEnabled());
    // Slot 8 is position 7, and the highlight has to stand on exactly that point of the ring.
    EXPECT_EQ(7, screen->wheelPos());
    EXPECT_EQ(LotteryLayer::kPoints[7], screen->selectFrame()->position());
    EXPECT_NE(nullptr, byText("剩余次数:1"));
    EXPECT_EQ(1, store()->chongzhiLotteryData->giftList->count()); // the second state had none, then 5
}

TEST_F(LotteryTest, AReplyAfterTheFallbackStillSpinsWithTheButtonOff) {
    connect();
    auto* screen = open<LotteryLayer>(LotteryLayer::kRechargeFunctionId);
    ASSERT_NE(nullptr, screen);
    reply(390, 1, state(0, 3));
    tap(screen->drawButton());
    // After this wait without an answer the screen gives up showing a draw and enables the button
    // again, though the request is still open.
    driver.advance(3.2f);
    EXPECT_FALSE(screen->isDrawing());
    EXPECT_TRUE(screen->drawButton()->isEnabled());
    // The button is back, but the draw still waits for its answer: a press sends no second draw,
    // also once the loading box has given up.
    testsupport::outlastLoadingBox(driver, scene());
    tap(screen->drawButton());
    EXPECT_EQ(1u, sent(390, 2).size());

    // The late answer is still honoured: the wheel spins, the button goes off again, and gift 1
    // lands on slot 12, position 11.
    draw(1, 2);
    EXPECT_TRUE(screen->isDrawing());
    EXPECT_FALSE(screen->drawButton()->isEnabled());
    tap(screen->drawButton());
    EXPECT_EQ(1u, sent(390, 2).size());
    runUntilIdle(screen);
    EXPECT_EQ(11, screen->wheelPos());
}

TEST_F(LotteryTest, AGiftWithoutACellRestoresTheIdleState) {
    connect();
    auto* screen = open<LotteryLayer>(LotteryLayer::kRechargeFunctionId);
    ASSERT_NE(nullptr, screen);
    // A bulletin of a gift outside the prize rows shows its name and no prize.
    game::GChargeLottery::Msg_390_1_ opening = state(0, 3);
    // A gift's row is its number minus one. For the lowest int that subtraction would overflow, so
    // the range has to be checked before the row is worked out.
    line(opening.mutable_bulletin(), "无名", std::numeric_limits<int>::min(), 1);
    reply(390, 1, opening);
    EXPECT_NE(nullptr, byText("无名"));
    // Gifts outside the prize rows, the server's lowest number among them.
    for (int gift : {40, 0, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(gift);
        // Each round needs a working button, so the second and third taps also show that the
        // refusal before them restored the idle state. The reply leaves 2 draws for the same
        // reason.
        tap(screen->drawButton());
        draw(gift, 2);
        EXPECT_FALSE(screen->isDrawing());
        EXPECT_TRUE(screen->drawButton()->isEnabled());
        EXPECT_FALSE(screen->isScheduled("tick"));
        EXPECT_TRUE(log.contains("LotteryLayer: gift " + std::to_string(gift) + " has no cell on the wheel"));
    }
    replyBytes(390, 1, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GChargeLottery::Msg_390_1_ error"));
}

TEST_F(LotteryTest, LuckyTenDrawsLandOneByOneWithTheirOwnLines) {
    connect();
    // Must be set before the screen opens: the cost label then reads 免费 at once, where the next
    // test, without it, gets x5.
    store()->roleOneDayObject->luckyGiftCount = 1;
    auto* screen = open<LuckLotteryLayer>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1u, sent(390, 7).size());
    EXPECT_EQ("免费", screen->costLabel()->string());

    game::GChargeLottery::Msg_390_7_ lines;
    // Ten old lines fill the list to its limit, so every new line has to push one out.
    for (int i = 1; i <= 10; ++i)
        line(lines.mutable_bulletin(), "旧" + std::to_string(i), 1, 1);
    reply(390, 7, lines);
    ASSERT_NE(nullptr, store()->luckLotteryDatas[0]);
    EXPECT_EQ(10, store()->luckLotteryDatas[0]->count());

    tap(dynamic_cast<engine::MenuItem*>(byTag(LuckLotteryLayer::kTenDrawTag, screen)));
    EXPECT_TRUE(screen->tenDrawMode());
    // Ten draws at 5 each; the free draw does not apply to this mode.
    EXPECT_EQ("x50", screen->costLabel()->string());
    tap(screen->drawButton());
    ASSERT_EQ(1u, sent(390, 6).size());
    game::GChargeLottery::Msg_390_6 request;
    ASSERT_TRUE(request.ParseFromString(sent(390, 6)[0].body));
    // The request counts levels from 1, so level 0 on the screen goes out as kind 1.
    EXPECT_EQ(1, request.kind());
    EXPECT_EQ(10, request.count());

    game::GChargeLottery::Msg_390_8_ own;
    own.set_kind(1);
    line(own.mutable_bulletin(), "我", 3, 1);
    line(own.mutable_bulletin(), "我", 4, 1);
    // The player's own lines arrive before the result but are held back. Each is added when its
    // gift lands, so the list does not give away the prizes early.
    reply(390, 8, own);
    game::GChargeLottery::Msg_390_6_ result;
    result.add_giftid(3);
    result.add_giftid(4);
    reply(390, 6, result);
    // Pending results follow the gifts in the reply, two here, and not the ten that were asked
    // for.
    EXPECT_EQ(2, screen->pendingCount());
    EXPECT_FALSE(screen->selectFrame()->isVisible());

    // Switching level while results land is refused.
    tap(dynamic_cast<engine::MenuItem*>(byTag(LuckLotteryLayer::kLevelTabTag + 1, screen)));
    EXPECT_TRUE(tipShown("正在抽奖"));
    EXPECT_EQ(0, screen->luckLevel());

    // A little more than the 0.8 s between landings, so exactly one result lands with each
    // advance.
    driver.advance(0.85f);
    EXPECT_EQ(1, screen->pendingCount());
    // Gift 3 is row 2 with slot 3, hence position 2.
    EXPECT_EQ(2, screen->wheelPos());
    XDataArray* shown = store()->luckLotteryDatas[0];
    // Still ten: the new line went to the end at index 9 and one old line made room.
    EXPECT_EQ(10, shown->count());
    EXPECT_EQ("我", recordlists::at<BulletinObject>(shown, 9)->roleName);
    EXPECT_EQ(3, recordlists::at<BulletinObject>(shown, 9)->goodId);
    driver.advance(0.85f);
    EXPECT_EQ(0, screen->pendingCount());
    EXPECT_EQ(4, recordlists::at<BulletinObject>(shown, 9)->goodId);
    EXPECT_TRUE(screen->drawButton()->isEnabled());
}

TEST_F(LotteryTest, LuckySingleDrawAndLevels) {
    connect();
    auto* screen = open<LuckLotteryLayer>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("x5", screen->costLabel()->string());
    reply(390, 7, game::GChargeLottery::Msg_390_7_());
    // A level that is not open yet gives a tip and leaves the current level as it was.
    tap(dynamic_cast<engine::MenuItem*>(byTag(LuckLotteryLayer::kLevelTabTag + 2, screen)));
    EXPECT_TRUE(tipShown("暂未开放"));
    EXPECT_EQ(0, screen->luckLevel());
    tap(dynamic_cast<engine::MenuItem*>(byTag(LuckLotteryLayer::kLevelTabTag + 1, screen)));
    EXPECT_EQ(1, screen->luckLevel());
    EXPECT_EQ("x10", screen->costLabel()->string());
    // The second request is for the newly chosen level, whose lines are loaded on the switch; the
    // refused tab sent none.
    ASSERT_EQ(2u, sent(390, 7).size());
    reply(390, 7, game::GChargeLottery::Msg_390_7_());

    tap(screen->drawButton());
    game::GChargeLottery::Msg_390_6_ result;
    result.add_giftid(18); // row 17: slot 6
    reply(390, 6, result);
    EXPECT_TRUE(screen->selectFrame()->isVisible());
    // Waits on the pending count, which drops to 0 when the single result has landed.
    for (int i = 0; i < 400 && screen->pendingCount() > 0; ++i)
        driver.advance(0.05f);
    // Row 17 gives 17 % 12 + 1 = 6, so the wheel stops at position 5.
    EXPECT_EQ(5, screen->wheelPos());
    // The single draw slows down to 0.5 s per tick at most; the small margin covers the rounding
    // of repeated float additions.
    EXPECT_LE(screen->tickInterval(), 0.5f + 1e-4f);
    EXPECT_TRUE(screen->drawButton()->isEnabled());
}

} // namespace
