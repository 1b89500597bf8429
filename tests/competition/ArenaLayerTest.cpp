/*
 * Drives the arena screen against a recording server and checks what it draws, sends and stores. A
 * typical test calls openArena, which connects, opens the layer and answers its first request,
 * then taps menu items or feeds further replies and looks at the scene again. The battle and daily
 * records in the shared store are input and output at once: tests set ranks and counts there, and
 * replies change them. The rules in the arena namespace, such as draw range, reward bands, record
 * wording and report acceptance, are also called directly with tables of cases.
 */
#include "competition/ArenaLayer.h"
#include "competition/ArenaBoxLayer.h"
#include "competition/ArenaRankLayer.h"
#include "competition/ArenaRules.h"
#include "competition/CompeteObjects.h"
#include "competition/KuaFuArenaLayer.h"
#include "competition/RoleInfoLayer.h"

#include "battle/FightScene.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefaults.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/ui/NineSliceButton.h"
#include "main/AssistantTaskLayer.h"
#include "records/RoleBattleObject.h"
#include "records/RoleOneDayObject.h"
#include "tests/competition/ArenaFixture.h"
#include "tests/world/MapFileBuilder.h"
#include "tests/support/SpendOnce.h"
#include "ui/BaseTipLayer.h"
#include "ui/FullScreenLayer.h"
#include "ui/XYesNoTipDialog.h"
#include "world/BigMapLayer.h"
#include "world/MapManager.h"

#include <gtest/gtest.h>

namespace {

using arenatest::ArenaFixture;

// Gives the tests the two store records they set and check, an arena that has already been
// answered, and look-ups by tag or type. The look-ups search the live scene at each call, so they
// stay right after the arena rebuilds its parts.
class ArenaLayerTest : public ArenaFixture {
protected:
    static RoleBattleObject* battle() { return screenkit::store()->roleBattleObject; }
    static RoleOneDayObject* daily() { return screenkit::store()->roleOneDayObject; }

    // The arena opened as function 7000, answered with the opponents (first ranked `firstRank`, one
    // rank apart) and the records.
    ArenaLayer* openArena(int opponents, int firstRank,
                          const std::vector<game::GCompete::MCompeteRecord>& records = {}) {
        // Connecting comes before opening, because the arena sends its 190/0 request as it opens
        // and the tests count that request.
        connect();
        ArenaLayer* arena = open<ArenaLayer>();
        if (!arena)
            return nullptr;
        game::GCompete::Msg_190_0_ answer;
        // Ids follow the index: with six opponents from rank 10, index 0 is id 100 at rank 10 and
        // index 5 is id 105 at rank 15. Later checks on tags, names and request bytes rely on
        // this.
        for (int i = 0; i < opponents; ++i)
            *answer.add_challengelist() = opponent(100 + i, firstRank + i);
        for (const auto& r : records)
            *answer.add_recordlist() = r;
        // The name carries angle brackets, so each arena opened here has to cope with mark-up
        // characters in a name.
        answer.mutable_firstrecord()->set_challengename("Top<1>");
        answer.mutable_firstrecord()->set_targetname("Old");
        reply(190, 0, answer);
        return arena;
    }
    // Figures are tagged by the opponent's index in the reply, not by the slot they stand on. A
    // null result means that this opponent is not drawn.
    static engine::MenuItem* figure(ArenaLayer* arena, int index) { return item(arena->stage(), 100 + index); }
    XYesNoTipDialog* tipDialog() const { return testsupport::firstNodeOfType<XYesNoTipDialog>(scene()); }
};

// Opening sends one 190/0. Closing the frame sends one 190/5 with an empty body, which is looked
// for only after a driver step.
TEST_F(ArenaLayerTest, FunctionOpensTheArenaInItsFrameAndAsksForIt) {
    connect();
    ArenaLayer* arena = open<ArenaLayer>();
    ASSERT_NE(nullptr, arena);
    auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(0, frame->layoutType());
    EXPECT_EQ(1u, sent(190, 0).size());
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    ASSERT_EQ(1u, sent(190, 5).size());
    EXPECT_TRUE(sent(190, 5)[0].body.empty());
}

// The button's callback is called directly on the page, and the step after it lets the arena open.
// The single 190/0 shows that this way in starts the arena just as the function does.
TEST_F(ArenaLayerTest, TheAssistantsDailyTaskPageReachesTheArena) {
    testsupport::designRow(AssistantTaskLayer::kTaskTable,
                           {{"a", "0"}, {"b", "7"}, {"c", "1"}, {"j", "46001"}, {"n", "Arena"}});
    screenkit::store()->isactiveTaskBool = true;
    connect();
    AssistantTaskLayer* page = AssistantTaskLayer::create();
    ASSERT_NE(nullptr, page);
    scene()->addChild(page);
    driver.step();
    engine::MenuItem* go = item(page, AssistantTaskLayer::kGoTag);
    ASSERT_NE(nullptr, go);
    page->menuCallBack(go);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<ArenaLayer>(scene()));
    EXPECT_EQ(1u, sent(190, 0).size());
}

TEST_F(ArenaLayerTest, TheCityHidesOtherPlayersWhileTheArenaIsOpen) {
    // A small city on the game scene.
    MapFileBuilder file;
    // The grid is 4 by 4, so it takes exactly 16 cells.
    file.header(13301, "City", 100, 100, 4, 4).cells(std::vector<int>(16, 1));
    file.int16(0);
    assets.write("map/13301/phoneConfig", file.bytes());
    BigMapLayer* city = BigMapLayer::create(13301, 50, 50);
    ASSERT_NE(nullptr, city);
    engine::Node* game = scene();
    MapManager::sharedMapManager()->setGameScene(game);
    game->addChild(city, 0, BaseMapLayer::kGameSceneTag);
    MapManager::sharedMapManager()->kind = kMapLayerCity;
    MapManager::sharedMapManager()->setMapLayer(city);
    // Set to true beforehand, so that the last check proves that closing the arena clears the flag
    // and does not merely find it false.
    city->setAllOthersLoaded(true);

    connect();
    ASSERT_NE(nullptr, open<ArenaLayer>());
    EXPECT_FALSE(city->showOthers());
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    EXPECT_TRUE(city->showOthers());
    EXPECT_FALSE(city->allOthersLoaded());
}

// Five figures fit on the stage, so one of six opponents is left out, and the player's rank
// decides which end loses it.
TEST_F(ArenaLayerTest, DrawsFiveOfSixOpponentsByTheRanks) {
    struct Case {
        int playerRank;
        int firstRank;
        int first;
        int last;
    };
    // A ranked player who stands ahead of the first opponent drops index 0: rank 8 against 10
    // draws 1 to 5. Rank 3 against 1 and the equal ranks 12 and 12 draw 0 to 4. Rank 0 means
    // unranked and also draws 0 to 4, although 0 is below 1.
    const Case cases[] = {{3, 1, 0, 4}, {8, 10, 1, 5}, {0, 1, 0, 4}, {12, 12, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerRank);
        const arena::Range range = arena::drawRange(6, c.playerRank, c.firstRank);
        EXPECT_EQ(c.first, range.first);
        EXPECT_EQ(c.last, range.last);
    }
    // Fewer than five opponents are all drawn, so three end at index 2. With none, first is
    // greater than last, which makes a loop over the range run zero times.
    EXPECT_EQ(2, arena::drawRange(3, 0, 1).last);
    EXPECT_GT(arena::drawRange(0, 3, 1).first, arena::drawRange(0, 3, 1).last);

    // The rank is set before opening, since the figures are chosen when the reply is drawn. Rank 8
    // against opponents 10 to 15 is the second case of the table above, so index 0 has no figure.
    battle()->competeOrder = 8;
    ArenaLayer* arena = openArena(6, 10);
    ASSERT_NE(nullptr, arena);
    EXPECT_EQ(nullptr, figure(arena, 0));
    // The highest index stands on slot 0, the lowest drawn on slot 4.
    ASSERT_NE(nullptr, figure(arena, 5));
    EXPECT_EQ(engine::Point(-460.f, -70.f), figure(arena, 5)->position());
    EXPECT_EQ(engine::Point(460.f, -70.f), figure(arena, 1)->position());
    EXPECT_FLOAT_EQ(0.5f, figure(arena, 1)->scaleX());
    // Index 1 is id 101 at rank 10 + 1 = 11, the lowest index drawn. The player's own rank, 8, is
    // looked up on the whole arena.
    EXPECT_NE(nullptr, byText("P101 Lv31", arena->stage()));
    EXPECT_NE(nullptr, byText("11", arena->stage()));
    EXPECT_NE(nullptr, byText("8", arena));
}

// Competing order 0 is the unranked state: the top bar must not print it as a number, and the
// reward icon falls back to band 1.
TEST_F(ArenaLayerTest, AnUnrankedPlayerSeesNoRankAndTheFirstBandsIcon) {
    battle()->competeOrder = 0;
    ArenaLayer* arena = openArena(6, 1);
    ASSERT_NE(nullptr, arena);
    EXPECT_EQ(nullptr, figure(arena, 5));
    EXPECT_NE(nullptr, figure(arena, 0));
    engine::Node* top = arena->childByTag(ArenaLayer::kTopTag);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(nullptr, byText("0", top));
    EXPECT_EQ(1, arena::iconBand(0));
    EXPECT_EQ(501, arena::rewardIcon(1));
    EXPECT_NE(nullptr, arena->childByTag(ArenaLayer::kRewardIconTag));
}

TEST_F(ArenaLayerTest, AShortScreenSqueezesTheStageAndKeepsTheFigures) {
    // The frame size is changed before the arena is created, because the stage scale and the slot
    // positions are worked out from it.
    engine::Director::shared().setFrameSize(1280.f, 720.f);
    battle()->competeOrder = 3;
    ArenaLayer* arena = openArena(6, 1);
    ASSERT_NE(nullptr, arena);
    // 720 / 854 is about 0.843. The stage shrinks by this in height only, so a figure narrows its
    // own width to 0.5 * 0.843 and ends up at about 0.42 on both axes, undistorted.
    const float squeeze = 720.f / 854.f;
    EXPECT_FLOAT_EQ(squeeze, arena->stage()->scaleY());
    EXPECT_FLOAT_EQ(1.f, arena->stage()->scaleX());
    ASSERT_NE(nullptr, figure(arena, 4));
    // Rank 3 against a first rank of 1 draws 0 to 4, so index 4 takes slot 0. On this short screen
    // the slot lies at -20 instead of -70.
    EXPECT_EQ(engine::Point(-460.f, -20.f), figure(arena, 4)->position());
    EXPECT_FLOAT_EQ(0.5f * squeeze, figure(arena, 4)->scaleX());
    EXPECT_FLOAT_EQ(0.5f, figure(arena, 4)->scaleY());
    EXPECT_EQ(engine::Point(460.f, 200.f), arena->slots()[5]);
}

TEST_F(ArenaLayerTest, RecordsKeepTwoAndTheNewestRankCounts) {
    // The last argument of the record is the rank after the fight. It overwrites the player's
    // order in the store, here with 20.
    ArenaLayer* arena = openArena(1, 1, {record("A", 1, 1, 20)});
    ASSERT_NE(nullptr, arena);
    EXPECT_EQ(20, battle()->competeOrder);
    game::GCompete::Msg_190_7_ push;
    *push.mutable_competerecord() = record("B", 2, 0, 18);
    reply(190, 7, push);
    ASSERT_EQ(2u, arena->records().size());
    EXPECT_EQ(18, battle()->competeOrder);
    *push.mutable_competerecord() = record("C", 1, 0, 19);
    // The list is full with A and B, so C pushes out the oldest, A, and B moves to the front. The
    // picture buttons are tagged 400 plus the position in the list, hence no 402.
    reply(190, 7, push);
    ASSERT_EQ(2u, arena->records().size());
    EXPECT_EQ("B", arena->records()[0]->targetName);
    EXPECT_EQ("C", arena->records()[1]->targetName);
    // B was defended (won, the win picture), C lost.
    engine::Node* bottom = arena->childByTag(ArenaLayer::kBottomTag);
    ASSERT_NE(nullptr, item(bottom, 400));
    ASSERT_NE(nullptr, item(bottom, 401));
    EXPECT_EQ(nullptr, item(bottom, 402));
}

// Type 1 is a fight the player started and type 2 one started by the other side. The result is the
// challenger's, so for type 2 a result of 0 is a win for the player.
TEST_F(ArenaLayerTest, RecordLinesReadTheirWords) {
    struct Case {
        std::int64_t ageSeconds;
        int type;
        int result;
        int status;
        std::string line;
        bool won;
    };
    // The age turns from recent to long ago at exactly 10800 seconds, three hours. Status 0, 1 and
    // 2 read as kept, rose and fell; an unknown status such as 7 leaves its word empty, and an
    // unknown type leaves only the full stop and counts as not won.
    const Case cases[] = {
        {10799, 1, 1, 0, "recently you met N, won, kept", true},
        {10800, 1, 0, 1, "long ago you met N, lost, rose", false},
        {5, 2, 0, 2, "recently N met you, won, fell", true},
        {5, 2, 1, 7, "recently N met you, lost, ", false},
        {5, 3, 1, 0, ".", false},
    };
    const std::int64_t now = 1700000000000LL;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        game::GCompete::MCompeteRecord r = record("N", c.type, c.result, 5);
        // The time is in milliseconds while the ages are in seconds: an age of 10800 gives now -
        // 10800000.
        r.set_challgentime(now - c.ageSeconds * 1000);
        r.set_orderstatus(c.status);
        const arena::RecordLine line = arena::recordLine(CompeteRecordObject(r), now);
        EXPECT_EQ(c.line, line.text);
        EXPECT_EQ(c.won, line.won);
    }
    // Names enter the mark-up escaped.
    CompeteRecordObject marked(record("<red>", 1, 1, 5));
    EXPECT_EQ(std::string::npos, arena::recordLine(marked, now).text.find("<red>"));
    game::GCompete::MCompeteFirstRecord news;
    // Both a null pointer and a message without names give an empty line, so a caller may draw the
    // result without testing for either.
    EXPECT_EQ("", arena::firstPlaceLine(nullptr));
    CompeteFirstRObject none(news);
    EXPECT_EQ("", arena::firstPlaceLine(&none));
    news.set_challengename("A");
    news.set_targetname("B");
    CompeteFirstRObject some(news);
    EXPECT_EQ("A beat B", arena::firstPlaceLine(&some));
}

TEST_F(ArenaLayerTest, RecordsCopyTheirMessages) {
    // The extra parentheses keep this an object: without them the line would declare a function.
    // An unset message must give zero and an empty string.
    CompeteRoleObject empty((game::GCompete::MCompeteRole()));
    EXPECT_EQ(0, empty.id);
    EXPECT_EQ("", empty.name);
    CompeteRecordObject emptyRecord((game::GCompete::MCompeteRecord()));
    EXPECT_EQ(0, emptyRecord.battleFileId);
    game::GCompete::MCompeteRole role = opponent(7, 3);
    role.set_name("侠客·风");
    role.set_soullevel(4);
    role.set_fashionid(9);
    CompeteRoleObject copied(role);
    EXPECT_EQ("侠客·风", copied.name);
    EXPECT_EQ(4, copied.soulLevel);
    EXPECT_EQ(9, copied.fashionId);
    game::GKFCompete::MKFCompeteRole cross = crossOpponent(8, 2);
    cross.set_wingmodel(3);
    MKFCompeteRoleObject crossCopy(cross);
    EXPECT_EQ(8, crossCopy.id);
    EXPECT_EQ(3, crossCopy.wingModel);
}

// Walks one purchase through its states: no buys left, the question at two prices, a request
// waiting for its reply, a refusal and a success. Each step builds on the counts and the number of
// requests left by the one before.
TEST_F(ArenaLayerTest, BuyingAChallenge) {
    // The argument is the number of buys already made: the price is 5 after four of them and 10
    // after five. The dialogs below show the same step when buyCompeteCount goes from 4 to 5.
    EXPECT_EQ(5, arena::buyPrice(4));
    EXPECT_EQ(10, arena::buyPrice(5));
    daily()->canBuyCompeteCount = 0;
    ArenaLayer* arena = openArena(1, 1);
    ASSERT_NE(nullptr, arena);
    engine::Node* right = arena->childByTag(ArenaLayer::kRightTag);
    tap(item(right, ArenaLayer::kBuyTag));
    EXPECT_TRUE(tipShown("no buys left"));
    EXPECT_EQ(nullptr, tipDialog());

    daily()->canBuyCompeteCount = 3;
    daily()->buyCompeteCount = 4;
    tap(item(right, ArenaLayer::kBuyTag));
    ASSERT_NE(nullptr, tipDialog());
    EXPECT_EQ(10, tipDialog()->tipKind());
    EXPECT_NE(std::string::npos, textBelow(tipDialog()).find("buy 3 for 5?"));
    tipDialog()->closeDialog();
    driver.step();
    // The first dialog was closed without an answer, so nothing has been bought. The count is
    // changed by hand to reach the next price.
    daily()->buyCompeteCount = 5;
    tap(item(right, ArenaLayer::kBuyTag));
    EXPECT_NE(std::string::npos, textBelow(tipDialog()).find("buy 3 for 10?"));
    tap(tipDialog()->yesButton());
    // A remembered choice confirms at once: a second press before the reply sends nothing more.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(10), true);
    testsupport::pressThrice(driver, scene(), [&] { tap(item(arena->childByTag(ArenaLayer::kRightTag), ArenaLayer::kBuyTag)); });
    // One request in total after the yes button and three more presses, so the waiting request
    // blocks the later ones.
    ASSERT_EQ(1u, sent(190, 9).size());
    EXPECT_TRUE(sent(190, 9)[0].body.empty());

    // All three counts differ from those in the store (3, 5 and 3), so the checks can tell a reply
    // that was applied from one that was ignored.
    game::GCompete::Msg_190_9_ bought;
    bought.set_competecount(6);
    bought.set_buycompetecount(6);
    bought.set_canbuycompetecount(2);
    // A refused buy shows no tip and keeps the three counts, and the next press asks again.
    daily()->competeCount = 3;
    reply(190, 9, bought, Replies::kRefusedState);
    EXPECT_FALSE(tipShown("bought"));
    EXPECT_EQ(3, daily()->competeCount);
    EXPECT_EQ(5, daily()->buyCompeteCount);
    EXPECT_EQ(3, daily()->canBuyCompeteCount);
    testsupport::pressThrice(driver, scene(), [&] { tap(item(arena->childByTag(ArenaLayer::kRightTag), ArenaLayer::kBuyTag)); });
    // The refusal released the wait. Three presses then add a single request, which brings the
    // total from one to two.
    ASSERT_EQ(2u, sent(190, 9).size());

    reply(190, 9, bought);
    EXPECT_EQ(6, daily()->competeCount);
    EXPECT_EQ(6, daily()->buyCompeteCount);
    EXPECT_EQ(2, daily()->canBuyCompeteCount);
    EXPECT_TRUE(tipShown("bought"));
    EXPECT_NE(nullptr, byText("6", arena->childByTag(ArenaLayer::kRightTag)));
    // The choice is still remembered, so a single tap sends the third request without a dialog.
    tap(item(arena->childByTag(ArenaLayer::kRightTag), ArenaLayer::kBuyTag));
    EXPECT_EQ(3u, sent(190, 9).size());
    // Takes back the stored choice, since UserDefaults is shared and the dialog would otherwise
    // stay skipped.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(10), false);
}

// A fight report starts a fight only while a matching request of the arena is waiting, and each
// request is good for one fight.
TEST_F(ArenaLayerTest, ChallengesSendExplicitZerosAndOnlyTheirReportFights) {
    ArenaLayer* arena = openArena(2, 5, {record("A", 1, 1, 9, 777)});
    ASSERT_NE(nullptr, arena);
    // Nothing outstanding: a report is left to others.
    reply(70, 8, report(1));
    EXPECT_FALSE(fighting());
    tap(figure(arena, 1));
    ASSERT_EQ(1u, sent(190, 1).size());
    // Field 1 holds 0x65, the id 101 of index 1, and fields 2 and 3 are written out although they
    // are zero. The explicit length 6 is needed, because a string built from the bare literal
    // would end at the first zero byte, after three bytes.
    EXPECT_EQ(std::string("\x08\x65\x10\x00\x18\x00", 6), sent(190, 1)[0].body);
    // Neither a report of another type nor a video uses up the waiting challenge: the plain report
    // of type 1 after them still starts the fight.
    reply(70, 8, report(24));
    EXPECT_FALSE(fighting());
    reply(70, 8, report(1, true));
    EXPECT_FALSE(fighting());
    reply(70, 8, report(1));
    EXPECT_TRUE(fighting());
    endFight();
    // The same report again does nothing, since the first one ended the wait.
    reply(70, 8, report(1));
    EXPECT_FALSE(fighting());
    // Removes the loading box, so that the next tap reaches the record's button.
    SceneManager::sharedSceneManager()->hideQuickLoading();

    tap(item(arena->childByTag(ArenaLayer::kBottomTag), 400));
    ASSERT_EQ(1u, sent(70, 9).size());
    // The bytes 0x89 0x06 are the varint 9 + 6 * 128 = 777, the file id given to the record above.
    // For a replay it is the video report that is accepted.
    EXPECT_EQ(std::string("\x08\x89\x06", 3), sent(70, 9)[0].body);
    reply(70, 8, report(1, true));
    EXPECT_TRUE(fighting());
    endFight();

    // A refused challenge ends the wait.
    tap(figure(arena, 0));
    replyBytes(190, 1, "", Replies::kRefusedState);
    reply(70, 8, report(1));
    EXPECT_FALSE(fighting());
}

// New opponents are stored as soon as they are pushed, but the figures change only when a fight of
// the arena's own type ends.
TEST_F(ArenaLayerTest, FightEndsOfTheArenaRedraw) {
    ArenaLayer* arena = openArena(2, 5);
    ASSERT_NE(nullptr, arena);
    game::GCompete::Msg_190_6_ push;
    for (int i = 0; i < 3; ++i)
        *push.add_challengelist() = opponent(200 + i, 1 + i);
    reply(190, 6, push);
    EXPECT_EQ(3u, arena->challengers().size());
    // The first answer had two opponents, so a figure with index 2 can appear only once the pushed
    // list of three is drawn.
    EXPECT_EQ(nullptr, figure(arena, 2));
    // The end of a type 24 fight belongs to another screen and must leave the figures alone.
    engine::NotificationCenter::shared().post(FightScene::kEndNotification, engine::IntegerValue::create(24));
    EXPECT_EQ(nullptr, figure(arena, 2));
    engine::NotificationCenter::shared().post(FightScene::kEndNotification, engine::IntegerValue::create(1));
    EXPECT_NE(nullptr, figure(arena, 2));
}

TEST_F(ArenaLayerTest, TheInfoPopupLocksTheButtons) {
    ArenaLayer* arena = openArena(2, 5);
    ASSERT_NE(nullptr, arena);
    // Info buttons are tagged 300 plus the opponent's index, so this one opens the card of id 100.
    tap(item(arena->stage(), 300));
    EXPECT_TRUE(arena->popupLocked());
    auto* card = testsupport::firstNodeOfType<RoleInfoLayer>(arena);
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(100, card->roleId());
    EXPECT_FALSE(card->embedded());
    // The callback is called directly, past touch handling, so it is the lock itself that holds
    // back the challenge. After the popup closes, the same call sends it.
    arena->menuCallBack(figure(arena, 0));
    EXPECT_TRUE(sent(190, 1).empty());
    testsupport::firstNodeOfType<BaseTipLayer>(arena)->closeClicked();
    EXPECT_FALSE(arena->popupLocked());
    arena->menuCallBack(figure(arena, 0));
    EXPECT_EQ(1u, sent(190, 1).size());
}

TEST_F(ArenaLayerTest, TheGuideHandLeadsToTheFirstChallenge) {
    ArenaLayer* arena = openArena(2, 5);
    ASSERT_NE(nullptr, arena);
    // Ending the tutorial puts the guide in state 1. Challenging the first figure moves it to
    // state 2 and still sends the normal request.
    arena->TutorialFinish();
    EXPECT_EQ(1, arena->guideState());
    tap(figure(arena, 0));
    EXPECT_EQ(2, arena->guideState());
    EXPECT_EQ(1u, sent(190, 1).size());
}

TEST_F(ArenaLayerTest, TheCrossServerEntryGate) {
    struct Case {
        int rank;
        bool enters;
    };
    // Rank 50 is the last that may enter. Rank 0 passes too, so an unranked player is let in.
    for (const Case c : {Case{51, false}, Case{50, true}, Case{1, true}, Case{0, true}}) {
        SCOPED_TRACE(c.rank);
        ArenaLayer* arena = openArena(1, 1);
        ASSERT_NE(nullptr, arena);
        // Set after the arena is open, so the gate must read the rank at the moment of the tap.
        battle()->competeOrder = c.rank;
        tap(item(arena->childByTag(ArenaLayer::kRightTag), ArenaLayer::kCrossButtonTag));
        KuaFuArenaLayer* cross = testsupport::firstNodeOfType<KuaFuArenaLayer>(scene());
        EXPECT_EQ(c.enters, cross != nullptr);
        if (!c.enters) {
            EXPECT_TRUE(tipShown("rank too low"));
        }
        if (cross) {
            // The cross-server screen takes the arena's place and does not lie on top of it.
            EXPECT_EQ(nullptr, testsupport::firstNodeOfType<ArenaLayer>(scene()));
            EXPECT_EQ(ArenaLayer::kCrossTag, cross->tag());
        }
        // Each round takes the screen and the connection down again, because openArena connects
        // and opens afresh in the next one.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        connection().close();
    }
}

TEST_F(ArenaLayerTest, TheCrossServerButtonNeedsTheSwitchAndTheLevel) {
    screenkit::role()->level = 39;
    ArenaLayer* arena = openArena(1, 1);
    ASSERT_NE(nullptr, arena);
    EXPECT_EQ(nullptr, item(arena->childByTag(ArenaLayer::kRightTag), ArenaLayer::kCrossButtonTag));
    screenkit::role()->level = 40;
    // One update is enough to bring in the button once the level has reached 40; the arena need
    // not be opened again.
    arena->update(3);
    EXPECT_NE(nullptr, item(arena->childByTag(ArenaLayer::kRightTag), ArenaLayer::kCrossButtonTag));
}

TEST_F(ArenaLayerTest, TheRankingListReplyOpensTheList) {
    ArenaLayer* arena = openArena(1, 1);
    ASSERT_NE(nullptr, arena);
    tap(item(arena->childByTag(ArenaLayer::kRightTag), ArenaLayer::kRankingTag));
    EXPECT_EQ(1u, sent(190, 4).size());
    game::GCompete::Msg_190_4_ list;
    for (int i = 0; i < 7; ++i)
        *list.add_orderlist() = opponent(300 + i, i + 1);
    reply(190, 4, list);
    ArenaRankLayer* ranking = testsupport::firstNodeOfType<ArenaRankLayer>(scene());
    ASSERT_NE(nullptr, ranking);
    EXPECT_FALSE(ranking->crossServer());
    // Seven entries arrive, but this counts the rows of the current page, and the first page holds
    // five.
    EXPECT_EQ(5, ranking->pageCount());
    EXPECT_NE(nullptr, byText("P300", ranking));
    // The list's challenge is the arena's own: its report starts the fight.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    tap(item(ranking->table(), ArenaRankLayer::kChallengeTag + 1));
    auto* dialog = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    tap(dialog->yesButton());
    ASSERT_EQ(1u, sent(190, 1).size());
    // The bytes 0xad 0x02 are 45 + 2 * 128 = 301, the id in the second row. Fields 2 and 3 are 1
    // here, where a challenge from the stage sends 0.
    EXPECT_EQ(std::string("\x08\xad\x02\x10\x01\x18\x01", 7), sent(190, 1)[0].body);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<ArenaRankLayer>(scene()));
    // The list is gone by now, so the arena must hold the wait, or the report below would start
    // nothing.
    EXPECT_TRUE(arena->fightWait().challengeOutstanding());
    reply(70, 8, report(1));
    EXPECT_TRUE(fighting());
    endFight();
}

TEST_F(ArenaLayerTest, TheRewardsPopup) {
    ArenaLayer* arena = openArena(1, 1);
    ASSERT_NE(nullptr, arena);
    tap(item(arena, ArenaLayer::kRewardsTag));
    ArenaBoxLayer* box = testsupport::firstNodeOfType<ArenaBoxLayer>(arena);
    ASSERT_NE(nullptr, box);
    // A touch inside keeps it; outside closes it, and neither reaches the arena.
    tap(box->panel());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<ArenaBoxLayer>(arena));
    touch.tap(at(1270.f, 10.f));
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<ArenaBoxLayer>(arena));
    EXPECT_TRUE(sent(190, 1).empty());
}

TEST_F(ArenaLayerTest, RewardBands) {
    struct Case {
        int rank;
        int current;
        int next;
        bool beyond;
        std::string heading;
    };
    // The heading shows the next band: rank 150 lies in band 4 and sees band 3, ranks 51-100. Rank
    // 1 has nothing above it and gets band 1 again, as does rank 0. Rank 6000 is past the last
    // band, so beyond is set and band 5 is the one to reach.
    const Case cases[] = {
        {1, 1, 1, false, "rank 1 only"},
        {150, 4, 3, false, "ranks 51-100"},
        {0, 1, 1, false, "rank 1 only"},
        {6000, 1, 5, true, "ranks 201-5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const arena::Bands bands = arena::bandsFor(c.rank);
        EXPECT_EQ(c.current, bands.current);
        EXPECT_EQ(c.next, bands.next);
        EXPECT_EQ(c.beyond, bands.beyond);
        battle()->competeOrder = c.rank;
        // The popup gets no parent here, so the Retained keeps it alive for the checks.
        engine::Retained<ArenaBoxLayer> box(ArenaBoxLayer::create());
        ASSERT_NE(nullptr, box.get());
        EXPECT_NE(nullptr, byText(c.heading, box.get()));
        EXPECT_NE(nullptr, byText("rank " + std::to_string(c.rank), box.get()));
    }
    // A band whose reward list lacks its third record, and a missing band id, draw no icon.
    testsupport::designRow("竞技场奖励", {{"a", "9"}, {"b", "5001"}, {"c", "6000"}, {"d", "1_1,2_2"}});
    EXPECT_EQ(0, arena::rewardIcon(9));
    EXPECT_EQ(0, arena::rewardIcon(42));
    // Rank 5500 falls in the band just added, 5001 to 6000, so the popup must also be built when
    // there is no icon to draw.
    battle()->competeOrder = 5500;
    engine::Retained<ArenaBoxLayer> box(ArenaBoxLayer::create());
    EXPECT_NE(nullptr, box.get());
}

// A waiting challenge takes a plain report and a waiting replay takes a video, both only of the
// battle type given to the constructor.
TEST_F(ArenaLayerTest, TheAcceptanceTable) {
    struct Case {
        bool challenge;
        bool replay;
        int type;
        bool video;
        bool accepted;
    };
    const Case cases[] = {
        {false, false, 1, false, false}, {true, false, 1, false, true},  {true, false, 24, false, false},
        {true, false, 7, false, false},  {false, true, 1, true, true},   {false, true, 1, false, false},
        {true, false, 1, true, false},   {false, true, 24, true, false},
    };
    for (const Case& c : cases) {
        arena::FightWait wait(arena::kBattleType);
        if (c.challenge)
            wait.challengeSent();
        if (c.replay)
            wait.replaySent();
        EXPECT_EQ(c.accepted, wait.accept(report(c.type, c.video)))
            << c.challenge << c.replay << " type " << c.type << " video " << c.video;
        if (c.accepted) {
            // Acceptance clears the wait, so the same report is refused the second time.
            EXPECT_FALSE(wait.accept(report(c.type, c.video)));
        }
    }
    // The cross-server wait turns the types round: it refuses 1, which the arena takes, and
    // accepts 24.
    arena::FightWait cross(arena::kCrossBattleType);
    cross.challengeSent();
    EXPECT_FALSE(cross.accept(report(1)));
    EXPECT_TRUE(cross.accept(report(24)));
}

} // namespace
