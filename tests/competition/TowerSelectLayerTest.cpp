/*
 * Runs the two tower selection screens, TTFLayer and WASLayer, through tier choice, badges,
 * teaming up, buying entries, entering and the board. Progress, daily counts and the role's level
 * live in the store, and cases set them before opening a screen. openTongtian and openWanAn
 * connect and open, the latter also supplying the progress its tower asks for. Loops over cases
 * close the screen of the round before and, where tips are checked, let five seconds pass. A floor
 * scene or board opens on the server's reply, which the cases send themselves.
 */
#include "competition/TowerSelectLayer.h"

#include "competition/TTFBazhuLayer2.h"
#include "competition/TTFFightLayer.h"
#include "data/DesignRows.h"
#include "engine/ui/MenuItem.h"
#include "records/RoleBattleObject.h"
#include "records/RoleOneDayObject.h"
#include "records/TeamDataObject.h"
#include "team.pb.h"
#include "tests/competition/TowerFixture.h"
#include "tests/support/DesignTables.h"
#include "tower.pb.h"
#include "ui/FullScreenLayer.h"

#include <functional>

namespace {

using towertest::kSecond;
using towertest::kSelf;
using towertest::kThird;

class TowerSelectLayerTest : public towertest::TowerTest {
protected:
    TowerSelectLayerTest() {
        // Two blocks of rows, 56001 to 56060 and 56101 to 56130, with nothing in between.
        for (int npc = 56001; npc <= 56060; ++npc)
            testsupport::designRow("NPC", {{"a", std::to_string(npc)}, {"b", "守卫"}, {"c", "1"}});
        for (int npc = 56101; npc <= 56130; ++npc)
            testsupport::designRow("NPC", {{"a", std::to_string(npc)}, {"b", "守卫"}, {"c", "1"}});
    }

    static RoleBattleObject* progress() { return screenkit::store()->roleBattleObject; }
    static RoleOneDayObject* daily() { return screenkit::store()->roleOneDayObject; }
    // Column m is the switch for the second Wan'an tier. The table is emptied first so that the
    // new row is row 0; added behind an older row it would have no effect.
    static void openWanAnSecondTier(bool open) {
        // Row 0 of the table holds the switches: the design file of this run brings only the one row.
        design::table("GlobalData")->removeAllObjects(true);
        testsupport::designRow("GlobalData", {{"m", open ? "1" : "0"}});
    }
    TTFLayer* openTongtian() {
        connect();
        return open<TTFLayer>();
    }
    WASLayer* openWanAn() {
        connect();
        // This tower stays shut below floor 60 of the first one. The line overwrites whatever a
        // case had put there.
        progress()->tongTianLayer = 60;
        return open<WASLayer>();
    }
    // A button sits in a menu that carries the same tag, hence the double look-up with one number.
    // Null means that the panel has no such menu, which the cases read as a tier not offered.
    static engine::MenuItem* slotButton(TowerSelectLayer* screen, int slot) {
        engine::Node* panel = screen->children().front();
        engine::Node* menu = panel->childByTag(slot);
        return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(slot)) : nullptr;
    }
    static engine::MenuItem* button(TowerSelectLayer* screen, int tag) { return slotButton(screen, tag); }
    // Looks among the panel's direct children, for badges, locks and the selection mark. Null
    // means that the part was not built.
    static engine::Node* part(TowerSelectLayer* screen, int tag) { return screen->children().front()->childByTag(tag); }
};

TEST_F(TowerSelectLayerTest, TongtianSecondTierOpensAtLevelEighty) {
    // The last level without the second tier and the first with it.
    for (int level : {79, 80}) {
        SCOPED_TRACE(level);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        screenkit::role()->level = level;
        TTFLayer* screen = openTongtian();
        ASSERT_NE(nullptr, screen);
        const bool offered = level >= 80;
        EXPECT_EQ(offered, screen->secondSlotOffered());
        EXPECT_EQ(offered, slotButton(screen, 1) != nullptr);
        // The closed lock stands in for the missing button, so exactly one of the two is present.
        // The outer lock is there at both levels.
        EXPECT_EQ(!offered, part(screen, TowerSelectLayer::kClosedLockTag) != nullptr);
        EXPECT_NE(nullptr, part(screen, TowerSelectLayer::kOuterLockTag));
        if (offered) {
            tap(slotButton(screen, 1));
            EXPECT_EQ(4, screen->selectedKind());
            EXPECT_EQ(engine::Point(0, 40), part(screen, TowerSelectLayer::kSelectionTag)->position());
            // Goes back to the first slot, so that the closing check for kind 1 holds for both
            // levels.
            tap(slotButton(screen, 0));
        }
        EXPECT_EQ(1, screen->selectedKind());
    }
}

TEST_F(TowerSelectLayerTest, ClearedBadges) {
    struct Case {
        bool wanAn;
        int first;
        int second;
        bool firstBadge;
        bool secondBadge;
    };
    // Tongtian: both tiers exactly 60; Wan'an: the first exactly 30, the second (offered) 30 or more.
    const Case cases[] = {{false, 60, 60, true, true},  {false, 59, 61, false, false}, {true, 30, 30, true, true},
                          {true, 31, 31, false, true}, {true, 29, 29, false, false}};
    openWanAnSecondTier(true);
    // High enough for the second tier of either tower, so that only the floors decide about the
    // badges.
    screenkit::role()->level = 90;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanAn << " " << c.first << " " << c.second);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        // The floors are set before the screen opens, since the badges are looked for right after
        // that.
        if (c.wanAn) {
            progress()->wanAnLayer = c.first;
            progress()->difficultyWanAnLayer = c.second;
        } else {
            progress()->tongTianLayer = c.first;
            progress()->tongTianDiYuLayer = c.second;
        }
        // The two branches give different pointer types; one has to be cast to the common base for
        // the expression to compile.
        TowerSelectLayer* screen = c.wanAn ? static_cast<TowerSelectLayer*>(openWanAn()) : openTongtian();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.firstBadge, part(screen, TowerSelectLayer::kFirstBadgeTag) != nullptr);
        EXPECT_EQ(c.secondBadge, part(screen, TowerSelectLayer::kFirstBadgeTag + 1) != nullptr);
    }
}

TEST_F(TowerSelectLayerTest, TeamUpChecksThenHandsOverToTheScripts) {
    startScripts();
    openWanAnSecondTier(true);
    struct Case {
        bool wanAn;
        int slot;
        int floor;
        int level;
        int entries;
        const char* tip;  // null: handed over
        const char* call;
    };
    // The rows bring out the order of the checks for the second Wan'an tier: floor 29 is refused
    // despite level 95, floor 30 at level 89 fails on the level, and level 90 without entries
    // fails on the count. With one entry left it goes through. The kinds handed over are 1 and 4
    // for Tongtian, 2 and 6 for Wan'an.
    const Case cases[] = {
        {false, 0, 0, 60, 0, "次数不足", ""},          {false, 0, 0, 60, 2, nullptr, "openTeamLayer(1)"},
        {false, 1, 0, 80, 2, nullptr, "openTeamLayer(4)"}, {true, 0, 0, 60, 0, "万安次数不足", ""},
        {true, 1, 29, 95, 2, "先通关", ""},            {true, 1, 30, 89, 2, "等级不足", ""},
        {true, 1, 30, 90, 0, "万安次数不足", ""},      {true, 1, 30, 90, 1, nullptr, "openTeamLayer(6)"},
        {true, 0, 0, 60, 1, nullptr, "openTeamLayer(2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanAn << " slot " << c.slot << " floor " << c.floor << " level "
                                        << c.level << " entries " << c.entries);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.advance(5.f); // the quick tips of the case before go
        screenkit::role()->level = c.level;
        progress()->wanAnLayer = c.floor;
        // Both counters get the same number, so a row needs one field whichever tower it opens.
        daily()->tongTianCount = c.entries;
        daily()->wanAnCount = c.entries;
        TowerSelectLayer* screen = c.wanAn ? static_cast<TowerSelectLayer*>(openWanAn()) : openTongtian();
        ASSERT_NE(nullptr, screen);
        // The button also shows the entries left, including 0.
        EXPECT_NE(nullptr, byText(std::to_string(c.entries), button(screen, TowerSelectLayer::kTeamUpTag)));
        tap(slotButton(screen, c.slot));
        tap(button(screen, TowerSelectLayer::kTeamUpTag));
        // A refused press must reach no script. The query also empties the record for the next
        // row.
        EXPECT_EQ(c.call, scriptCalls());
        if (c.tip) {
            EXPECT_TRUE(tipContains(c.tip));
            // A refusal leaves the screen open, while a handover closes it so that the scripts'
            // window can take its place.
            EXPECT_NE(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
        } else {
            EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFullScreenLayer());
        }
    }
}

TEST_F(TowerSelectLayerTest, BothScreensAnswerTheGuideStepOfTheFirstTower) {
    std::vector<int> steps;
    // Takes the place of the guide hook and notes the ids. Returning true reports the step as
    // finished.
    screenkit::finishGuideStep = [&](int functionId, std::function<void()>) {
        steps.push_back(functionId);
        return true;
    };
    ASSERT_NE(nullptr, openTongtian());
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    ASSERT_NE(nullptr, openWanAn());
    // Wan'an reports 7200 too, and not an id of its own.
    EXPECT_EQ((std::vector<int>{7200, 7200}), steps);
}

TEST_F(TowerSelectLayerTest, BuyingEntriesSendsTypeOneOnceUntilAnswered) {
    daily()->tongTianCount = 0;
    for (bool wanAn : {false, true}) {
        SCOPED_TRACE(wanAn);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.advance(5.f); // the quick tips of the case before go
        TowerSelectLayer* screen = wanAn ? static_cast<TowerSelectLayer*>(openWanAn()) : openTongtian();
        ASSERT_NE(nullptr, screen);
        // Counted before the purchase, so the check rests on the difference and not on what was
        // sent earlier.
        const std::size_t before = sent(240, 5).size();
        screen->addTimes();
        // The second call comes while the first is unanswered and must send nothing; otherwise the
        // count would rise by two.
        screen->addTimes();
        const auto requests = sent(240, 5);
        ASSERT_EQ(before + 1, requests.size());
        game::MTower::Msg_240_5 request;
        ASSERT_TRUE(request.ParseFromString(requests.back().body));
        EXPECT_EQ(1, request.type());
        game::MTower::Msg_240_5_ answer;
        answer.set_tongtiancount(3);
        reply(240, 5, answer);
        EXPECT_FALSE(screen->buyPending());
        // The answer carries 3 in both rounds. Tongtian stores it and shows the tip, Wan'an does
        // neither.
        EXPECT_EQ(wanAn ? 0 : 3, daily()->tongTianCount); // only the first tower takes the count
        // Back to 0, or the 3 of the first round would spoil the check of the second.
        daily()->tongTianCount = 0;
        EXPECT_EQ(!wanAn, tipContains("购买成功"));
    }
}

TEST_F(TowerSelectLayerTest, TeamDataAsksToEnterAndTheOwnEntryOpensTheFloorScene) {
    TTFLayer* screen = openTongtian();
    ASSERT_NE(nullptr, screen);
    game::GTeam::Msg_100_2_ noTeam;
    // A reply without a team still creates a record, with an empty member list and not null, and
    // the request to enter follows as it does for a full team.
    reply(100, 2, noTeam);
    ASSERT_NE(nullptr, screenkit::store()->teamdata);
    EXPECT_EQ(0, screenkit::store()->teamdata->menberList->count());
    EXPECT_EQ(1u, sent(240, 0).size());

    game::GTeam::Msg_100_2_ team;
    *team.mutable_teamdata() = teamMessage(1, {kSelf, kSecond, kThird});
    reply(100, 2, team);
    ASSERT_NE(nullptr, screenkit::store()->teamdata);
    EXPECT_EQ(3, screenkit::store()->teamdata->menberList->count());
    // Two in all: one for each of the two team replies.
    EXPECT_EQ(2u, sent(240, 0).size());

    game::MTower::Msg_240_0_ other;
    // Type 2 belongs to the other tower, so this screen has to stay open. The next message, with
    // type 1, opens the floor scene.
    other.set_type(2);
    reply(240, 0, other);
    EXPECT_EQ(screen, testsupport::firstNodeOfType<TTFLayer>(scene()));
    game::MTower::Msg_240_0_ own;
    own.set_type(1);
    reply(240, 0, own);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<TTFLayer>(scene()));
    auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(5, frame->layoutType());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<TTFFightLayer>(frame));
}

TEST_F(TowerSelectLayerTest, WanAnEntersOnlyOnItsOwnType) {
    WASLayer* screen = openWanAn();
    ASSERT_NE(nullptr, screen);
    // The team is held before the entry arrives, as the floor scene opens for the held team.
    holdTeam(2);
    game::MTower::Msg_240_0_ entry;
    entry.set_type(1);
    reply(240, 0, entry);
    EXPECT_EQ(screen, testsupport::firstNodeOfType<WASLayer>(scene()));
    entry.set_type(2);
    reply(240, 0, entry);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<WASLayer>(scene()));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<TTFFightLayer>(scene()));
}

TEST_F(TowerSelectLayerTest, BoardButtonOpensTheViewOnlyBoard) {
    TTFLayer* screen = openTongtian();
    ASSERT_NE(nullptr, screen);
    // The tap sends only the request; the board appears with the reply that lists the seats.
    tap(button(screen, TowerSelectLayer::kBoardTag));
    EXPECT_EQ(1u, sent(240, 7).size());
    game::MTower::Msg_240_7_ seats;
    for (int floor : {12, 24, 36, 48, 60})
        seats.add_bazhulist()->set_layer(floor);
    reply(240, 7, seats);
    auto* board = testsupport::firstNodeOfType<TTFBazhuLayer2>(scene());
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(TTFBazhuLayer2::kViewOnly, board->kind());
    EXPECT_EQ(9, board->tag());
    // A view-only board offers no challenge, not even with all five seats vacant.
    EXPECT_EQ(nullptr, byText("挑战"));
    // The board leaves the sheet to the screen below it.
    EXPECT_FALSE(board->loadedSheet());
}

TEST_F(TowerSelectLayerTest, FloorSceneBoardButtonOpensTheBoardWithChallenges) {
    connect();
    // Needed before the floor scene is opened, which here happens directly and without an entry
    // message.
    holdTeam(1);
    screenkit::store()->roleBattleObject->tongTianCurLayer = 11; // the board button shows off the seat floors
    auto* tower = open<TTFFightLayer>();
    ASSERT_NE(nullptr, tower);
    ASSERT_NE(nullptr, tower->boardButton());
    tap(tower->boardButton());
    EXPECT_EQ(1u, sent(240, 7).size());
    game::MTower::Msg_240_7_ seats;
    seats.add_bazhulist()->set_layer(12);
    reply(240, 7, seats);
    auto* board = testsupport::firstNodeOfType<TTFBazhuLayer2>(scene());
    ASSERT_NE(nullptr, board);
    // Same request and reply as from the selection screen, but the board opened from within the
    // tower lets the player challenge.
    EXPECT_EQ(TTFBazhuLayer2::kWithChallenge, board->kind());
    EXPECT_NE(nullptr, buttonWithText("挑战"));
}

TEST_F(TowerSelectLayerTest, FunctionIdsOpenTheScreens) {
    connect();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->gotoFullScreenLayer(TTFLayer::kFunctionId);
    // One frame has to run before the scene is searched for the new screen.
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<TTFLayer>(scene()));
    auto* frame = dynamic_cast<FullScreenLayer*>(scenes->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(0, frame->layoutType());
    scenes->closeFullScreenLayer();
    // One floor short of the 60 that Wan'an asks for: the call must open nothing. With 60 the same
    // call succeeds.
    progress()->tongTianLayer = 59;
    scenes->gotoFullScreenLayer(WASLayer::kFunctionId);
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<WASLayer>(scene()));
    progress()->tongTianLayer = 60;
    scenes->gotoFullScreenLayer(WASLayer::kFunctionId);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<WASLayer>(scene()));
}

} // namespace
