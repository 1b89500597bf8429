// The scripture pavilion and its card-flip reward: the floors from the battle record, challenges
// and sweeps with their lock, the bag check and the paid question, the abbot opening the next
// floor, the cards turned, thrown away, shuffled and drawn, and the reward closing itself.

#include "activities/CJGRewardLayer.h"
#include "activities/CangjinggeLayer.h"
#include "cangjingge.pb.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "records/BagObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleOneDayObject.h"
#include "role.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"
#include "world/NPCRole.h"

#include <gtest/gtest.h>

namespace {

using Award = std::pair<int, int>; // showGoodId, state

class PavilionTest : public testsupport::ScreenTest {
protected:
    PavilionTest() {
        texts({{"Cangjingge_1", "今日免费挑战:%d次"}, {"Cangjingge_2", "扫荡"}, {"Cangjingge_3", "背包已满"},
               {"Cangjingge_4", "花费%d元宝挑战?"}, {"Cangjingge_5", "扫荡成功"}, {"Cangjingge_6", "扫荡失败"},
               {"Arena_29", "挑战"}, {"GangActDonate_9", "确定"}, {"GangActDonate_10", "取消"},
               {"CJGReward_1", "弃牌"}, {"CJGReward_3", "请抽取一张"}, {"CJGReward_4", "可弃"},
               {"CJGReward_5", "弃牌花费%d元宝?"}, {"CJGReward_7", "弃"}, {"CJGReward_8", "最多弃四张"},
               {"CJGReward_9", "获得%s"}, {"CJGReward_10", "第%d张弃牌需%d元宝"}, {"CJGReward_11", "已经抽过了"}});
        for (int f = 1; f <= 5; ++f) {
            frame("CJG_level" + std::to_string(f) + "_n.png", 120, 60);
            frame("CJG_level" + std::to_string(f) + "_s.png", 120, 60);
        }
        for (int r = 0; r <= 7; ++r)
            frame("CJG_reward_" + std::to_string(r) + ".png", 150, 200);
        frames({"CJG_point.png", "item_lock.png", "CJG_Ico_KP.png", "CJG_qipai.png", "funcbtn_btn_bg.png",
                "funcbtn_btn_bg_s.png", "CJG_shop_icon.png", "CJG_title.png", "CJG_tips_bg.png"});
        connect();
        freeCells(5);
        screenkit::store()->roleOneDayObject->canCangJingGeCount = 2;
    }
    static void freeCells(int count) {
        XDataArray* bag = screenkit::store()->bagDataArray;
        bag->removeAllObjects(true);
        for (int i = 0; i < count; ++i)
            bag->addObject(new BagObject());
    }
    // The battle record's pavilion part as the 20/19 push brings it.
    void record(const std::vector<std::array<int, 3>>& floors, const std::vector<Award>& awards = {}, int floor = 1) {
        game::GRole::Msg_20_19_ push;
        auto* battle = push.mutable_rolebattle();
        int layer = 1;
        for (const auto& states : floors) {
            auto* entry = battle->add_cangjinggedatalist();
            entry->set_layer(layer++);
            entry->set_wuseng(states[0]);
            entry->set_shouzuo(states[1]);
            entry->set_fangzhang(states[2]);
        }
        int index = 0;
        for (const auto& [shown, state] : awards) {
            auto* entry = battle->add_cangjinggeawardlist();
            entry->set_index(index++);
            entry->set_showgoodid(shown);
            entry->set_state(state);
        }
        battle->set_cangjinggefloor(floor);
        // A push without floors leaves the list as it is: no floors at all is a fresh record.
        if (floors.empty())
            screenkit::store()->roleBattleObject->cangJingGeDataList->removeAllObjects(true);
        reply(20, 19, push);
    }
    CangjinggeLayer* openPavilion() { return open<CangjinggeLayer>(); }
    CJGRewardLayer* reward() { return testsupport::firstNodeOfType<CJGRewardLayer>(scene()); }
    YesNoDialog* dialog() { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
    game::GCangJingGe::Msg_280_1 lastChallenge() {
        game::GCangJingGe::Msg_280_1 body;
        auto asked = sent(280, 1);
        EXPECT_FALSE(asked.empty());
        if (!asked.empty())
            body.ParseFromString(asked.back().body);
        return body;
    }
    void answer(int result) {
        game::GCangJingGe::Msg_280_1_ message;
        message.set_result(result);
        reply(280, 1, message);
    }
    static std::vector<Award> sixCards(int state = 3) {
        return {{46150, state}, {46151, state}, {46152, state}, {46153, state}, {46154, state}, {46155, state}};
    }
};

// Abbots 3, 2, 1, 0, 0: three floors open, floors 4 and 5 locked and not selectable; no record: none.
TEST_F(PavilionTest, UnlockedFloors) {
    struct Case {
        std::vector<std::array<int, 3>> floors;
        int unlocked;
    };
    for (const Case& c : {Case{{{2, 2, 3}, {2, 2, 2}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}}, 3},
                          Case{{{2, 2, 3}, {2, 2, 2}, {2, 2, 3}, {2, 2, 2}, {2, 2, 2}}, 5}, Case{{{1, 0, 0}}, 1},
                          Case{{}, 0}}) {
        SCOPED_TRACE(c.unlocked);
        record(c.floors);
        EXPECT_EQ(c.unlocked, CangjinggeLayer::countUnlockedFloors());
    }
    record({{2, 2, 3}, {3, 1, 2}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}});
    CangjinggeLayer* pavilion = openPavilion();
    ASSERT_NE(nullptr, pavilion);
    EXPECT_EQ(3, pavilion->unlockedFloors);
    EXPECT_NE(nullptr, byText("今日免费挑战:2次", pavilion));
    for (int floor = 4; floor <= 5; ++floor)
        EXPECT_FALSE(pavilion->floorButton(floor)->children().empty()) << "floor " << floor << " carries the lock";
    EXPECT_TRUE(pavilion->floorButton(3)->children().empty()) << "floor 3 is open";
    tap(pavilion->floorButton(4));
    EXPECT_EQ(1, pavilion->currentFloor);
    tap(pavilion->floorButton(2));
    EXPECT_EQ(2, pavilion->currentFloor);
    // Floor 2: the martial monk may be swept, the head monk challenged, the abbot is beaten.
    EXPECT_NE(nullptr, buttonWithText("扫荡", pavilion));
    EXPECT_NE(nullptr, buttonWithText("挑战", pavilion));
    EXPECT_EQ(2u, testsupport::nodesOfType<NPCRole>(pavilion).size());
}

TEST_F(PavilionTest, NoRecordsNoGuardians) {
    record({});
    CangjinggeLayer* pavilion = openPavilion();
    ASSERT_NE(nullptr, pavilion);
    EXPECT_EQ(0, pavilion->unlockedFloors);
    EXPECT_TRUE(testsupport::nodesOfType<NPCRole>(pavilion).empty());
    tap(pavilion->floorButton(2));
    EXPECT_EQ(1, pavilion->currentFloor);
}

// A challenge: no free bag cell stops it; with no free challenge the paid question of 10, and a
// press within 3 s does nothing; its yes sends the floor, the guardian and the kind.
TEST_F(PavilionTest, ChallengeChecksAndLock) {
    record({{1, 1, 1}});
    CangjinggeLayer* pavilion = openPavilion();
    ASSERT_NE(nullptr, pavilion);
    freeCells(0);
    engine::MenuItem* challenge = buttonWithText("挑战", pavilion);
    ASSERT_NE(nullptr, challenge);
    tap(challenge);
    EXPECT_TRUE(tipShown("背包已满"));
    EXPECT_TRUE(pavilion->menuLocked);
    driver.advance(3.1f);
    EXPECT_FALSE(pavilion->menuLocked);

    freeCells(3);
    screenkit::store()->roleOneDayObject->canCangJingGeCount = 0;
    tap(challenge);
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ("花费10元宝挑战?", dialog()->message());
    dialog()->closeDialog();
    driver.step();
    tap(challenge);
    EXPECT_EQ(nullptr, dialog()) << "locked for 3 s";
    driver.advance(3.1f);
    tap(challenge);
    ASSERT_NE(nullptr, dialog());
    freeCells(0);
    pavilion->dialogCallback(dialog());
    EXPECT_TRUE(tipShown("背包已满")) << "the bag is checked again at the yes";
    freeCells(1);
    tap(dialog()->yesButton());
    ASSERT_TRUE(connection().barrier());
    ASSERT_EQ(1u, sent(280, 1).size());
    const auto body = lastChallenge();
    EXPECT_EQ(1, body.floor());
    EXPECT_EQ(1, body.type());
    EXPECT_EQ(0, body.blitz());
}

// Beating the abbot of floor 2 with three floors open moves the cursor to floor 3 at the reply; a won
// fight's end opens the reward; a sweep opens it at once.
TEST_F(PavilionTest, AbbotAdvancesAndRewardsOpen) {
    record({{2, 2, 3}, {2, 2, 1}, {1, 1, 1}}, {}, 2);
    CangjinggeLayer* pavilion = openPavilion();
    ASSERT_NE(nullptr, pavilion);
    EXPECT_EQ(2, pavilion->currentFloor);
    EXPECT_EQ(2, pavilion->unlockedFloors);
    tap(buttonWithText("挑战", pavilion));
    ASSERT_TRUE(connection().barrier());
    EXPECT_EQ(3, lastChallenge().type());
    record({{2, 2, 3}, {2, 2, 3}, {1, 1, 1}}, {}, 2);
    answer(1);
    EXPECT_EQ(3, pavilion->unlockedFloors);
    EXPECT_EQ(3, pavilion->currentFloor);
    const float cursorY = pavilion->floorCursor->positionY() - pavilion->floorButton(3)->positionY();
    EXPECT_FLOAT_EQ(0.f, cursorY);

    tap(pavilion->floorButton(1));
    driver.advance(3.1f);
    tap(buttonWithText("扫荡", pavilion));
    ASSERT_TRUE(connection().barrier());
    EXPECT_EQ(1, lastChallenge().blitz());
    answer(1);
    EXPECT_TRUE(tipShown("扫荡成功"));
    ASSERT_NE(nullptr, reward());
    reward()->removeFromParent();

    game::GScene::Msg_70_8_ report;
    report.mutable_result()->set_result(1);
    reply(70, 8, report);
    EXPECT_EQ(1, pavilion->lastFightResult);
    record({{2, 2, 3}, {2, 2, 3}, {1, 1, 1}}, sixCards(), 3);
    engine::NotificationCenter::shared().post("FightEndNotification", engine::IntegerValue::create(7));
    EXPECT_EQ(nullptr, reward());
    engine::NotificationCenter::shared().post("FightEndNotification",
                                              engine::IntegerValue::create(CangjinggeLayer::kPavilionBattle));
    EXPECT_NE(nullptr, reward());
}

// Cards: four turned down, a fifth refused, one turned back allows another; the throw-away prices;
// with none turned the throw-away goes without a body.
TEST_F(PavilionTest, TurningAndThrowingAway) {
    record({{1, 1, 1}}, sixCards());
    CangjinggeLayer* pavilion = openPavilion();
    ASSERT_NE(nullptr, pavilion);
    CJGRewardLayer* cards = reward();
    ASSERT_NE(nullptr, cards) << "a reward shown and not drawn opens again";
    EXPECT_EQ(6, cards->cardCount());
    EXPECT_EQ(CJGRewardLayer::kChoosing, cards->phase);
    const int prices[] = {10, 25, 45, 95};
    for (int i = 0; i < 4; ++i) {
        tap(cards->card(i));
        driver.advance(0.5f);
        EXPECT_EQ(i + 1, cards->turnedDownCount);
        tap(buttonWithText("弃牌", cards));
        auto* question = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
        ASSERT_NE(nullptr, question);
        EXPECT_NE(std::string::npos, textBelow(question).find("弃牌花费" + std::to_string(prices[i]) + "元宝?"));
        question->closeDialog();
        driver.step();
    }
    tap(cards->card(4));
    driver.advance(0.5f);
    EXPECT_EQ(4, cards->turnedDownCount);
    EXPECT_TRUE(tipShown("最多弃四张"));
    tap(cards->card(0));
    driver.advance(0.5f);
    EXPECT_EQ(3, cards->turnedDownCount);
    tap(cards->card(4));
    driver.advance(0.5f);
    EXPECT_EQ(4, cards->turnedDownCount);
    cards->dialogCallback(nullptr);
    cards->dialogCallback(nullptr);
    ASSERT_TRUE(connection().barrier());
    auto thrown = sent(280, 6);
    ASSERT_EQ(1u, thrown.size()) << "a paid request goes once until its reply";
    game::GCangJingGe::Msg_280_6 body;
    ASSERT_TRUE(body.ParseFromString(thrown[0].body));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), std::vector<int>(body.discardindex().begin(), body.discardindex().end()));
}

// No card turned: the throw-away goes without a body; the shuffle locks input, then a draw, the
// second refused, and the screen closes with 280/3 and an emptied award list.
TEST_F(PavilionTest, ShuffleDrawAndClose) {
    record({{1, 1, 1}}, sixCards());
    CangjinggeLayer* pavilion = openPavilion();
    ASSERT_NE(nullptr, pavilion);
    CJGRewardLayer* cards = reward();
    ASSERT_NE(nullptr, cards);
    tap(buttonWithText("弃牌", cards));
    ASSERT_TRUE(connection().barrier());
    auto thrown = sent(280, 6);
    ASSERT_EQ(1u, thrown.size());
    EXPECT_TRUE(thrown[0].body.empty());
    replyBytes(280, 6, "");
    EXPECT_EQ(CJGRewardLayer::kDrawing, cards->phase);
    EXPECT_TRUE(cards->inputLocked);
    tap(cards->card(2));
    ASSERT_TRUE(connection().barrier());
    EXPECT_TRUE(sent(280, 2).empty()) << "input is locked while the cards shuffle";
    driver.advance(1.5f);
    EXPECT_FALSE(cards->inputLocked);
    tap(cards->card(2));
    ASSERT_TRUE(connection().barrier());
    // Another card once the loading box has given up: the draw still waits for its answer.
    testsupport::outlastLoadingBox(driver, scene());
    tap(cards->card(3));
    ASSERT_TRUE(connection().barrier());
    ASSERT_EQ(1u, sent(280, 2).size());
    EXPECT_EQ(2, cards->selectedCard) << "the card of the waiting draw";
    // The drawn item's name shows in the tip as it is, mark-up characters and all.
    const std::string hostile = "<a>&</cgreX>b";
    testsupport::loadDesignTables(assets, {testsupport::designTable("401Item",
                                                                    {{'a', configwriter::kIntegerColumn},
                                                                     {'b', configwriter::kIntegerColumn},
                                                                     {'c', configwriter::kTextColumn},
                                                                     {'n', configwriter::kIntegerColumn}},
                                                                    {{46153, 1, hostile, 2}})});
    game::GCangJingGe::Msg_280_2_ drawn;
    drawn.mutable_lottery()->set_goodid(46153);
    reply(280, 2, drawn);
    EXPECT_TRUE(tipShown("获得" + hostile));
    EXPECT_EQ(CJGRewardLayer::kDrawn, cards->phase);
    tap(cards->card(3));
    EXPECT_TRUE(tipShown("已经抽过了"));
    ASSERT_TRUE(connection().barrier());
    EXPECT_EQ(1u, sent(280, 2).size());
    EXPECT_TRUE(sent(280, 3).empty());
    driver.advance(1.6f);
    ASSERT_TRUE(connection().barrier());
    EXPECT_EQ(1u, sent(280, 3).size());
    EXPECT_EQ(0, screenkit::store()->roleBattleObject->cangJingGeAwardList->count());
    EXPECT_EQ(nullptr, reward());
}

// Opening with no card in state 3 starts drawing, all face down; seven entries make six cards;
// pictures are clamped to 0 to 7.
TEST_F(PavilionTest, OpeningInTheDrawingPhaseAndPictures) {
    std::vector<Award> seven = sixCards(0);
    seven.emplace_back(46156, 1);
    record({{1, 1, 1}}, seven);
    CangjinggeLayer* pavilion = openPavilion();
    ASSERT_NE(nullptr, pavilion);
    CJGRewardLayer* cards = reward();
    ASSERT_NE(nullptr, cards);
    EXPECT_EQ(6, cards->cardCount());
    EXPECT_EQ(CJGRewardLayer::kDrawing, cards->phase);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(0, cards->cardFaceUp[i]);
    ASSERT_NE(nullptr, buttonWithText("弃牌", cards));
    EXPECT_FALSE(buttonWithText("弃牌", cards)->parent()->isVisible()) << "hidden in the drawing phase";
    EXPECT_EQ("CJG_reward_7.png", CJGRewardLayer::rewardFrame(46160));
    EXPECT_EQ("CJG_reward_0.png", CJGRewardLayer::rewardFrame(46000));
    EXPECT_EQ("CJG_reward_3.png", CJGRewardLayer::rewardFrame(46153));
}

} // namespace
