/*
 * Drives the ladder screen as a player and a server would: taps go in, prepared replies come back,
 * simulated time passes, and the tests read the requests sent, the labels shown and the node
 * positions. The fixture supplies the texts, sprite frames and design rows first. Progress lives
 * in the shared role record, so it is written there before the screen opens. A won floor follows a
 * fixed order: tap the sign, answer 210/1 with the new floor, then deliver the battle report and
 * the end of the fight.
 */
#include "competition/ZhangmenrenLayer.h"

#include "battle/FightScene.h"
#include "data/DesignRows.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceButton.h"
#include "head.pb.h"
#include "records/BagObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleOneDayObject.h"
#include "scene.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/FullScreenLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"
#include "world/MainRole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ZhangmenrenLayerTest : public testsupport::ScreenTest {
protected:
    ZhangmenrenLayerTest() {
        texts({{"ZhangmenrenLayer_9", "第%d层"},
               {"ZhangmenrenLayer_10", "无"},
               {"ZhangmenrenLayer_11", "全部通关"},
               {"ZhangmenrenLayer_12", "离开"},
               {"ZhangmenrenLayer_17", "花费%d重置"},
               {"ZhangmenrenLayer_18", "确定"},
               {"ZhangmenrenLayer_19", "取消"}});
        frames({"com_zhandou.png", "com_btn_qingjiao_n.png", "com_btn_qingjiao_s.png", "com_btn_qingjiao_d.png",
                "ZMR_plat.png", "ZMR_btn_n.png", "ZMR_btn_s.png", "fuben_qipao2.png"},
               60, 60);
        frames({"ZMR_infolayer.png"}, 420, 420);
        const std::string floors = std::string(ZhangmenrenLayer::kFloorTable);
        // Rows stop at floor 41, so 42 stands for the state after the last floor. Column "b" links
        // a floor to its NPC row: floor 3 points to 57003, whose name is 掌门3.
        for (int floor = 1; floor <= 41; ++floor) {
            testsupport::designRow(floors, {{"a", std::to_string(floor)},
                                            {"b", std::to_string(57000 + floor)},
                                            {"c", "100"},
                                            {"d", "说明"},
                                            {"e", "50"},
                                            {"f", "掌门"}});
            testsupport::designRow("NPC",
                                   {{"a", std::to_string(57000 + floor)}, {"b", "掌门" + std::to_string(floor)}});
        }
        screenkit::store()->bagDataArray->addObject(new BagObject());
    }
    static RoleBattleObject* progress() { return screenkit::store()->roleBattleObject; }
    // Closes whatever full-screen layer is open and runs one step before building the new ladder.
    // A test that calls this again has to go on with the returned pointer, because the earlier
    // ladder has been closed.
    ZhangmenrenLayer* openAt(int current, int best) {
        progress()->headCurrentLayer = current;
        progress()->headLayer = best;
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        return open<ZhangmenrenLayer>();
    }
    // Stands in for the server and the battle scene after a challenge. Battle type 2 is the
    // ladder's own; a report of type 1 is not stored. Time runs between the report and the end
    // notification, and again afterwards so that the climb is over before a caller reads
    // positions.
    void winFight() {
        game::GScene::Msg_70_8_ report;
        report.set_battletype(2);
        report.mutable_result()->set_result(1);
        reply(70, 8, report);
        driver.advance(2.f);
        engine::NotificationCenter::shared().post(FightScene::kEndNotification, engine::IntegerValue::create(2));
        driver.advance(2.5f);
    }
    // Compares the whole message, so a wrong price in the text counts as no dialog. Gives null
    // when nothing matches.
    YesNoDialog* dialogWithText(const std::string& text) const {
        for (YesNoDialog* d : testsupport::nodesOfType<YesNoDialog>(scene()))
            if (d->message() == text)
                return d;
        return nullptr;
    }
};

TEST_F(ZhangmenrenLayerTest, RequestsAndTheFrame) {
    connect();
    ZhangmenrenLayer* ladder = openAt(3, 10);
    ASSERT_NE(nullptr, ladder);
    EXPECT_EQ(ZhangmenrenLayer::kFrameKind,
              dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer())->layoutType());
    EXPECT_NE(nullptr, byText("第3层", ladder));
    EXPECT_NE(nullptr, byText("掌门3", ladder));
    tap(ladder->fightSign());
    ASSERT_EQ(1u, sent(210, 1).size());
    // Accepts either no body at all or an empty one; a challenge names no floor.
    EXPECT_FALSE(sent(210, 1)[0].hasBody && !sent(210, 1)[0].body.empty());
    // The wait and the hidden loading cover separate the two requests, so the sweep tap is judged
    // without the challenge still pending.
    driver.advance(3.1f);
    SceneManager::sharedSceneManager()->hideQuickLoading();
    tap(ladder->sweepButton());
    ASSERT_EQ(1u, sent(210, 3).size());
    // In the protobuf wire format 0x08 is the tag of field 1 as a varint and 0x01 is its value, so
    // the sweep request carries field 1 = 1. The explicit length makes the comparison cover
    // exactly two bytes.
    EXPECT_EQ(std::string("\x08\x01", 2), sent(210, 3)[0].body);
    // A report that is not the ladder's own is not kept.
    game::GScene::Msg_70_8_ arena;
    arena.set_battletype(1);
    reply(70, 8, arena);
    EXPECT_FALSE(ladder->hasStoredBattle());
}

TEST_F(ZhangmenrenLayerTest, TheFramesBackButtonClosesTheLadderAndOnlyTheSignChallenges) {
    frames({"funcbtn_2500.png"}, 80, 80);
    connect();
    ASSERT_NE(nullptr, openAt(3, 10));
    engine::Node* frame = SceneManager::sharedSceneManager()->getFullScreenLayer();
    ASSERT_NE(nullptr, frame);
    // A missing menu turns into a null back item, so the assertion below fails cleanly instead of
    // the lookup crashing.
    engine::Node* menu = frame->childByTag(FullScreenLayer::kBackMenuTag);
    engine::Node* back = menu ? menu->childByTag(FullScreenLayer::kBackItemTag) : nullptr;
    ASSERT_NE(nullptr, back);
    // A touch away from the sign challenges nothing and reaches nothing below the frame.
    touch.tap(testsupport::TouchInjector::screenPointFor(engine::Point(60.f, 600.f)));
    driver.step();
    EXPECT_TRUE(sent(210, 1).empty());
    tap(back);
    driver.step();
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
}

TEST_F(ZhangmenrenLayerTest, WinsClimbAndPlatformsRecycle) {
    connect();
    ZhangmenrenLayer* ladder = openAt(1, 1);
    ASSERT_NE(nullptr, ladder);
    const engine::Point stairsStart = ladder->staircase()->position();
    // Six wins take the bottom platform index once round: 1, 2, 3, 4, 5 and back to 0.
    for (int win = 1; win <= 6; ++win) {
        SCOPED_TRACE(win);
        tap(ladder->fightSign());
        game::MHead::Msg_210_1_ progressReply;
        // The new floor arrives with the answer to the challenge, before the battle is reported;
        // the label is checked after the fight has ended.
        progressReply.set_headcurrentlayer(win + 1);
        progressReply.set_headlayer(win + 1);
        reply(210, 1, progressReply);
        winFight();
        EXPECT_EQ(win % 6, ladder->bottomPlatform());
        EXPECT_NE(nullptr, byText("第" + std::to_string(win + 1) + "层", ladder));
        // One win shifts the staircase by (450, -305), measured from its start so that errors
        // would add up: after two wins it stands at (+900, -610).
        EXPECT_EQ(engine::Point(stairsStart.x + 450.f * float(win), stairsStart.y - 305.f * float(win)),
                  ladder->staircase()->position());
    }
    // Every platform moved up once: each stands six steps above its start.
    for (int i = 0; i < ZhangmenrenLayer::kPlatforms; ++i)
        EXPECT_EQ(ZhangmenrenLayer::platformStart(i) + engine::Point(-2700.f, 1830.f), ladder->platform(i)->position());
    // The staircase has moved by (+2700, -1830) and the platforms by the opposite amount inside
    // it, so the arrangement on it looks as it did at the start.
    EXPECT_EQ(0, ladder->bottomPlatform());
    EXPECT_EQ(2u, ladder->masterCount());
}

TEST_F(ZhangmenrenLayerTest, FloorFortyTwoOffersTheResetOnly) {
    connect();
    // No floor row exists for 42, so the master's name gives way to 无 and the sign is hidden.
    ZhangmenrenLayer* ladder = openAt(42, 42);
    ASSERT_NE(nullptr, ladder);
    EXPECT_NE(nullptr, dialogWithText("全部通关"));
    EXPECT_FALSE(ladder->fightSign()->isVisible());
    EXPECT_FALSE(ladder->sweepButton()->isEnabled());
    EXPECT_FALSE(ladder->resetButton()->isEnabled());
    EXPECT_NE(nullptr, byText("无", ladder));
}

TEST_F(ZhangmenrenLayerTest, SweepGuardAndSweptFloors) {
    connect();
    // With the current floor equal to the best one there is nothing to sweep: a bubble appears in
    // place of a request and the button is locked for a while.
    ZhangmenrenLayer* ladder = openAt(5, 5);
    ASSERT_NE(nullptr, ladder);
    tap(ladder->sweepButton());
    EXPECT_EQ(0u, sent(210, 3).size());
    EXPECT_NE(nullptr, ladder->infoPanel()->childByTag(ZhangmenrenLayer::kBubbleTag));
    EXPECT_FALSE(ladder->sweepButton()->isEnabled());
    driver.advance(5.1f);
    EXPECT_EQ(nullptr, ladder->infoPanel()->childByTag(ZhangmenrenLayer::kBubbleTag));
    EXPECT_TRUE(ladder->sweepButton()->isEnabled());

    // Floors 5 to 8 lie below the best floor 9, so this time the request goes out.
    ladder = openAt(5, 9);
    tap(ladder->sweepButton());
    ASSERT_EQ(1u, sent(210, 3).size());
    game::MHead::Msg_210_3_ swept;
    // The rewards name the floors passed, 5 to 7, while the labels name the floor reached after
    // each of them, hence 6, 7 and 8 below.
    swept.set_headcurrentlayer(8);
    for (int floor : {5, 6, 7})
        swept.add_rewardlist()->set_layer(floor);
    reply(210, 3, swept);
    EXPECT_TRUE(ladder->sweeping());
    std::vector<std::string> shown;
    // At most 600 steps, so a sweep that does not end fails the check after the loop instead of
    // hanging the run.
    for (int frame = 0; frame < 30 * 20 && ladder->sweeping(); ++frame) {
        driver.step();
        // A label stays up for many steps, so a floor is noted just when it differs from the last
        // one noted. A skipped floor or a step back would still change the list.
        for (int floor = 6; floor <= 8; ++floor)
            if (byText("第" + std::to_string(floor) + "层", ladder) &&
                (shown.empty() || shown.back() != std::to_string(floor)))
                shown.push_back(std::to_string(floor));
    }
    EXPECT_EQ(std::vector<std::string>({"6", "7", "8"}), shown);
    EXPECT_FALSE(ladder->sweeping());
    EXPECT_EQ(2u, ladder->masterCount());

    // At floor 1 the sweep always asks.
    ladder = openAt(1, 1);
    SceneManager::sharedSceneManager()->hideQuickLoading();
    tap(ladder->sweepButton());
    // The count includes the request sent from floor 5. Here current and best are equal as well,
    // yet floor 1 is exempt from the guard seen at 5/5.
    EXPECT_EQ(2u, sent(210, 3).size());
}

TEST_F(ZhangmenrenLayerTest, ResetPricesAndOneRequestPerReset) {
    struct Case {
        int current;
        int left;
        int made;
        const char* dialog; // null: no dialog
    };
    // The two prices fit 100 × (resets made + 1): none made gives 100, two made give 300.
    const Case cases[] = {{1, 3, 0, nullptr}, {9, 3, 0, "花费100重置"}, {9, 1, 2, "花费300重置"}, {9, 0, 3, nullptr}};
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current * 100 + c.made);
        screenkit::store()->roleOneDayObject->resetHeadCount = c.left;
        screenkit::store()->roleOneDayObject->haveResetHeadCount = c.made;
        ZhangmenrenLayer* ladder = openAt(c.current, 12);
        ASSERT_NE(nullptr, ladder);
        tap(ladder->resetButton());
        YesNoDialog* asked = c.dialog ? dialogWithText(c.dialog) : nullptr;
        EXPECT_EQ(c.dialog != nullptr, asked != nullptr);
        if (asked)
            asked->closeDialog();
    }
    // The dialogs were closed without a yes, so no reset may have been requested.
    EXPECT_EQ(0u, sent(210, 2).size());

    // Two yeses before the reply send one reset; the reply restores the staircase.
    screenkit::store()->roleOneDayObject->resetHeadCount = 2;
    screenkit::store()->roleOneDayObject->haveResetHeadCount = 0;
    // One win first moves the staircase and recycles a platform; without it the reset would have
    // nothing to restore.
    ZhangmenrenLayer* ladder = openAt(3, 3);
    tap(ladder->fightSign());
    SceneManager::sharedSceneManager()->hideQuickLoading();
    game::MHead::Msg_210_1_ progressReply;
    progressReply.set_headcurrentlayer(4);
    reply(210, 1, progressReply);
    winFight();
    ASSERT_EQ(1, ladder->bottomPlatform());
    // No reply comes between the presses, so the count of resets made is unchanged and the second
    // dialog still asks for 100.
    for (int press = 0; press < 2; ++press) {
        tap(ladder->resetButton());
        YesNoDialog* asked = dialogWithText("花费100重置");
        ASSERT_NE(nullptr, asked);
        tap(asked->yesButton());
        SceneManager::sharedSceneManager()->hideQuickLoading();
        driver.step();
    }
    EXPECT_EQ(1u, sent(210, 2).size());
    game::MHead::Msg_210_2_ resetReply;
    resetReply.set_headcurrentlayer(1);
    reply(210, 2, resetReply);
    EXPECT_EQ(0, ladder->bottomPlatform());
    // The visible centre is the staircase's starting place, and the figure's offset (450, -305) is
    // the size of one stair step.
    EXPECT_EQ(screenkit::visibleCentre(), ladder->staircase()->position());
    EXPECT_EQ(engine::Point(450.f, -305.f), ladder->playerFigure()->position());
    EXPECT_EQ(ZhangmenrenLayer::platformStart(0), ladder->platform(0)->position());
    EXPECT_EQ(2u, ladder->masterCount());
    EXPECT_NE(nullptr, byText("第1层", ladder));
}

TEST_F(ZhangmenrenLayerTest, AShortScreenScalesTheStaircase) {
    // The size has to be set before the ladder opens, since the scale is checked on the freshly
    // built screen.
    engine::Director::shared().setFrameSize(1280.f, 720.f);
    ZhangmenrenLayer* ladder = openAt(2, 2);
    ASSERT_NE(nullptr, ladder);
    EXPECT_FLOAT_EQ(0.75f, ladder->stairScale());
    EXPECT_FLOAT_EQ(0.75f, ladder->staircase()->scale());
    EXPECT_FLOAT_EQ(0.75f, ladder->infoPanel()->scale());
    // The figure's scale is the inverse of the staircase's: 0.75 × 1/0.75 = 1, which cancels the
    // shrinking.
    EXPECT_FLOAT_EQ(1.f / 0.75f, ladder->playerFigure()->scale());
}

} // namespace
