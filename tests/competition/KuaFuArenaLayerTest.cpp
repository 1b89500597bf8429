/*
 * Drives the cross-server arena window through a live scene and a scripted connection, and checks
 * the nodes it draws, the values it keeps and the requests it sends. Most tests start in
 * openCross, which reaches the window by a tap in the ordinary arena and answers its first
 * request; later replies and notifications then change that open window. The figure and soul tests
 * call the free functions in arena directly on bare nodes, without a connection. Requests are
 * counted from the moment of connecting, so expected totals include the 710/0 sent on opening.
 */
#include "competition/KuaFuArenaLayer.h"
#include "competition/ArenaLayer.h"
#include "competition/ArenaRankLayer.h"
#include "competition/CompeteObjects.h"
#include "competition/KuaFuRoleInfoLayer.h"

#include "battle/FightScene.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "personCompete.pb.h"
#include "records/RoleBattleObject.h"
#include "records/RoleOneDayObject.h"
#include "tests/competition/ArenaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SpendOnce.h"
#include "ui/FullScreenLayer.h"
#include "ui/XNameLabel.h"
#include "ui/XYesNoTipDialog.h"

#include <gtest/gtest.h>

namespace {

using arenatest::ArenaFixture;

// Adds to the arena fixture the one soul level these tests use and the route into the cross-server
// window.
class KuaFuArenaLayerTest : public ArenaFixture {
protected:
    // The row pairs 3 under b with 12 under j, which is how soul level 3 leads to soul id 12 in
    // the soul effect test. Level 4 gets no row, and that test relies on it.
    KuaFuArenaLayerTest() {
        testsupport::designRow("炼魂数据表", {{"b", "3"}, {"j", "12"}});
        frames({"lianhun_act_12_0.png"}, 80, 80);
    }
    // The cross-server arena as the arena opens it, answered with the opponents and records.
    KuaFuArenaLayer* openCross(int opponents, const std::vector<game::GCompete::MCompeteRecord>& records = {},
                               int rank = 5) {
        // The connection has to stand before a window opens, because opening one sends its
        // request. A null return means a window did not appear, so callers assert on the result
        // before using it.
        connect();
        ArenaLayer* arena = open<ArenaLayer>();
        if (!arena)
            return nullptr;
        reply(190, 0, game::GCompete::Msg_190_0_());
        // Written after the 190/0 reply, so that whatever the reply stores, the tap below finds 3
        // here.
        screenkit::store()->roleBattleObject->competeOrder = 3;
        tap(item(arena, ArenaLayer::kCrossButtonTag));
        KuaFuArenaLayer* cross = testsupport::firstNodeOfType<KuaFuArenaLayer>(scene());
        if (!cross)
            return nullptr;
        game::GPerosnCompete::Msg_710_0_ answer;
        // Opponent i gets id 500 + i and the one-based number i + 1, so the third figure stands
        // for 502.
        for (int i = 0; i < opponents; ++i)
            *answer.add_challengelist() = crossOpponent(500 + i, i + 1);
        for (const auto& r : records)
            *answer.add_recordlist() = r;
        answer.set_kfcompeteorder(rank);
        // A fixed 77 gives the opening test a value to find, and the push test one to see replaced
        // by 90.
        answer.set_point(77);
        reply(710, 0, answer);
        return cross;
    }
    // Figures carry tag 100 + index on the stage. The result is null for an index that has not
    // been drawn, which the push test uses to tell an old stage from a redrawn one.
    static engine::MenuItem* figure(KuaFuArenaLayer* cross, int index) { return item(cross->stage(), 100 + index); }
    // Reduces the records to their target names in list order, so that one comparison covers both
    // the order and the length.
    static std::vector<std::string> names(const arena::Records& records) {
        std::vector<std::string> list;
        for (const auto& r : records)
            list.push_back(r->targetName);
        return list;
    }
};

TEST_F(KuaFuArenaLayerTest, OpensFromTheArenaAndClosesBackToIt) {
    KuaFuArenaLayer* cross = openCross(2);
    ASSERT_NE(nullptr, cross);
    EXPECT_EQ(1u, sent(710, 0).size());
    EXPECT_EQ(77, cross->points());
    EXPECT_EQ(5, cross->rank());
    auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(0, frame->layoutType());
    // Closing goes through the surrounding frame and not the arena layer itself. The step after it
    // lets the removal happen before the scene is searched.
    frame->closeThisLayer();
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<KuaFuArenaLayer>(scene()));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<ArenaLayer>(scene()));
    // Leaving the window tells the server with 710/6, which carries no fields, hence the empty
    // body.
    ASSERT_EQ(1u, sent(710, 6).size());
    EXPECT_TRUE(sent(710, 6)[0].body.empty());
}

// Indexes run from 0 to 8. There are eight separate places, so index 8 must land exactly on the
// position of index 7 instead of reading past the last place.
TEST_F(KuaFuArenaLayerTest, NineOpponentsTheNinthOnTheEighthPlace) {
    KuaFuArenaLayer* cross = openCross(9);
    ASSERT_NE(nullptr, cross);
    ASSERT_NE(nullptr, figure(cross, 8));
    EXPECT_EQ(engine::Point(0.f, 310.f), figure(cross, 0)->position());
    EXPECT_EQ(engine::Point(460.f, -70.f), figure(cross, 7)->position());
    EXPECT_EQ(figure(cross, 7)->position(), figure(cross, 8)->position());
    EXPECT_NE(nullptr, byText("K508 Lv60", cross->stage()));
    tap(figure(cross, 2));
    ASSERT_EQ(1u, sent(710, 1).size());
    // The bytes are field 1 as a varint: 502 is 3 * 128 + 118, so the low seven bits with the
    // continuation bit give f6 and the rest gives 03. It proves that the tap sent the id of figure
    // 2 and not its index.
    EXPECT_EQ(std::string("\x08\xf6\x03", 3), sent(710, 1)[0].body);
    // The same message arrives for different kinds of fight. A report of kind 1 must leave this
    // window alone, and one of kind 24 starts the fight.
    reply(70, 8, report(1));
    EXPECT_FALSE(fighting());
    reply(70, 8, report(24));
    EXPECT_TRUE(fighting());
    endFight();
}

TEST_F(KuaFuArenaLayerTest, AShortScreenSqueezesTheStage) {
    // The size is set before the window opens, so the layout is built for it from the start.
    engine::Director::shared().setFrameSize(1280.f, 720.f);
    KuaFuArenaLayer* cross = openCross(4);
    ASSERT_NE(nullptr, cross);
    // 720 / 854 is about 0.843, the factor by which the stage is flattened in height.
    const float squeeze = 720.f / 854.f;
    EXPECT_FLOAT_EQ(squeeze, cross->stage()->scaleY());
    ASSERT_NE(nullptr, figure(cross, 3));
    // Positions are in the stage's own coordinates and stay unscaled; the stage applies the
    // squeeze to them.
    EXPECT_EQ(engine::Point(-460.f, -30.f), figure(cross, 3)->position());
    EXPECT_EQ(engine::Point(0.f, 310.f), figure(cross, 0)->position());
    // The figure narrows its own width by the factor the stage applies to height: 0.5 * 0.843 is
    // about 0.42. Without this a figure on a flattened stage would look too wide.
    EXPECT_FLOAT_EQ(0.5f * squeeze, figure(cross, 3)->scaleX());
    EXPECT_FLOAT_EQ(0.5f, figure(cross, 3)->scaleY());
}

TEST_F(KuaFuArenaLayerTest, TheFigureTable) {
    struct Case {
        const char* what;
        int fashion;
        int wing;
        int soul;
        float scale;
        bool wings;
    };
    // Fashion 7 and wing 3 have frames, 8 and 4 do not. A missing fashion frame must fall back to
    // the ordinary picture at scale 0.5 rather than 0.65, and a missing wing frame must simply
    // leave the wings out.
    const Case cases[] = {
        {"fashion frame", 7, 0, 0, 0.65f, false},
        {"fashion without its frame", 8, 0, 0, 0.5f, false},
        {"wings", 0, 3, 0, 0.5f, true},
        {"wing without its frame", 0, 4, 0, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage is in no scene, so this reference is what keeps it alive for the length of the
        // round.
        engine::Retained<engine::Node> stage(engine::Node::create());
        arena::Figure figure;
        figure.job = 1;
        figure.sex = 1;
        figure.fashionId = c.fashion;
        figure.wingModel = c.wing;
        engine::MenuItem* body = arena::addFigure(stage.get(), nullptr, nullptr, 0, {}, figure, 1.f, {120, 115, 140});
        ASSERT_NE(nullptr, body);
        EXPECT_FLOAT_EQ(c.scale, body->scale());
        bool wings = false;
        // Wings have no tag to ask for, so they are recognised by their place at (20, -70). Moving
        // them in the layout means changing this point as well.
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(stage.get()))
            wings = wings || sprite->position() == engine::Point(20.f, -70.f);
        EXPECT_EQ(c.wings, wings);
    }
    // No picture of class and sex: no figure, the plate, name and rank still drawn.
    engine::Retained<engine::Node> stage(engine::Node::create());
    // Class 9 has no picture, while the level is left at its default and therefore shows as Lv0.
    // The null result tells the caller that there is no body to tap.
    arena::Figure nobody;
    nobody.job = 9;
    nobody.name = "X";
    EXPECT_EQ(nullptr, arena::addFigure(stage.get(), nullptr, nullptr, 0, {}, nobody, 1.f, {120, 115, 140}));
    EXPECT_NE(nullptr, item(stage.get(), 300));
    EXPECT_NE(nullptr, byText("X Lv0", stage.get()));
}

// The order of the steps matters: files are added one at a time, and each negative check has to
// run before the file that would turn it positive.
TEST_F(KuaFuArenaLayerTest, TheSoulEffectNeedsItsFiles) {
    engine::Retained<engine::Node> parent(engine::Node::create());
    EXPECT_FALSE(arena::soulFilesPresent(12));
    // Level 3 has its row but soul 12 has no file yet, so nothing is added. Level 0 on the next
    // line gives nothing either.
    EXPECT_EQ(nullptr, arena::addSoulEffect(parent.get(), 3, {}, 1.f));
    EXPECT_EQ(nullptr, arena::addSoulEffect(parent.get(), 0, {}, 1.f));
    // A file in the writable folder is found under the loaddir prefix, while the one for 13 below
    // lies in the assets without that prefix. Either place is enough.
    writable.write("loaddir/role/soul/soul_12.plist", "x");
    EXPECT_TRUE(arena::soulFilesPresent(12));
    EXPECT_FALSE(arena::soulFilesPresent(13));
    assets.write("role/soul/soul_13.plist", "x");
    EXPECT_TRUE(arena::soulFilesPresent(13));
    EXPECT_FALSE(arena::soulFilesPresent(14));
    // soul_1 stands in for an id without a file of its own: 14 was absent a line ago and now
    // counts as present. Written any earlier, it would spoil the check that 14 is missing.
    assets.write("role/soul/soul_1.plist", "x");
    EXPECT_TRUE(arena::soulFilesPresent(14));
    // Level 3 goes through the table row to soul 12, which the log line confirms, and the scale
    // given by the caller reaches the node.
    engine::Node* effect = arena::addSoulEffect(parent.get(), 3, {20.f, 100.f}, 2.f);
    ASSERT_NE(nullptr, effect);
    EXPECT_FLOAT_EQ(2.f, effect->scale());
    EXPECT_TRUE(log.contains("current soulId = 12"));
    // A level without its row has none.
    EXPECT_EQ(nullptr, arena::addSoulEffect(parent.get(), 4, {}, 1.f));
}

// Covers both ends of each bracket, where an off-by-one would show.
TEST_F(KuaFuArenaLayerTest, BracketPoints) {
    struct Case {
        int rank;
        int points;
        int next;
    };
    // Rank 1 earns 500, ranks 2 to 10 earn 300, ranks 11 to 100 earn 100, and 0 or 101 earn
    // nothing. The third number is what the next better bracket pays: 300 for rank 11, and 500
    // again for rank 1, which has nothing above it. Outside the brackets it is 0 too, not 100.
    const Case cases[] = {{0, 0, 0},      {1, 500, 500},   {2, 300, 500}, {10, 300, 500},
                          {11, 100, 300}, {100, 100, 300}, {101, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(c.points, KuaFuArenaLayer::calculateCurPoint(c.rank));
        EXPECT_EQ(c.next, KuaFuArenaLayer::calculateNextPoint(c.rank));
    }
    // Opened with rank 0, the award part must leave the number out instead of printing a zero.
    KuaFuArenaLayer* cross = openCross(1, {}, 0);
    ASSERT_NE(nullptr, cross);
    engine::Node* award = cross->childByTag(KuaFuArenaLayer::kAwardTag);
    ASSERT_NE(nullptr, award);
    EXPECT_EQ(nullptr, byText("0", award));
}

TEST_F(KuaFuArenaLayerTest, RecordsNewestFirstAndTheCrossRank) {
    // Starts with none, one and two old records, because the list is held to two. With R0 and R1
    // present, C goes in front and then P goes in front of C, so both old ones drop out and P, C
    // remains, the same as from an empty list.
    for (int start = 0; start <= 2; ++start) {
        SCOPED_TRACE(start);
        std::vector<game::GCompete::MCompeteRecord> records;
        for (int i = 0; i < start; ++i)
            records.push_back(record("R" + std::to_string(i), 1, 1, 9));
        KuaFuArenaLayer* cross = openCross(1, records);
        ASSERT_NE(nullptr, cross);
        screenkit::store()->roleBattleObject->competeOrder = 3;
        game::GPerosnCompete::Msg_710_1_ challenged;
        *challenged.mutable_competerecord() = record("C", 1, 1, 4);
        challenged.set_competeorder(4);
        challenged.set_competecontinuwin(2);
        reply(710, 1, challenged);
        // The push sets nothing but a record. The rank therefore moves from 4 to the 6 inside that
        // record, and the winning streak of 2 from the previous reply has to survive.
        game::GPerosnCompete::Msg_710_4_ pushed;
        *pushed.mutable_competerecord() = record("P", 2, 1, 6);
        reply(710, 4, pushed);
        const std::vector<std::string> expected[] = {{"P", "C"}, {"P", "C"}, {"P", "C"}};
        EXPECT_EQ(expected[start], names(cross->records()));
        EXPECT_EQ(6, cross->rank());
        EXPECT_EQ(2, cross->continuousWins());
        // The arena's own rank is left alone.
        EXPECT_EQ(3, screenkit::store()->roleBattleObject->competeOrder);
        // Tag 401 belongs to the second record line, so finding it shows that the drawn list was
        // refreshed as well as the stored one.
        EXPECT_NE(nullptr, item(cross->childByTag(KuaFuArenaLayer::kRecordsTag), 401));
        // openCross connects and opens everything anew, so the window and the connection of this
        // round must be gone before the next one.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        connection().close();
    }
}

TEST_F(KuaFuArenaLayerTest, PushesRedrawOnlyTheirParts) {
    KuaFuArenaLayer* cross = openCross(1);
    ASSERT_NE(nullptr, cross);
    game::GPerosnCompete::Msg_710_3_ others;
    for (int i = 0; i < 3; ++i)
        *others.add_challengelist() = crossOpponent(600 + i, i + 1);
    // New opponents are held back and not drawn at once: the window opened with one figure, and
    // index 2 stays empty until a fight of the right kind has ended.
    reply(710, 3, others);
    EXPECT_EQ(nullptr, figure(cross, 2));
    // The end of a fight of kind 1 concerns another window and must not bring the new figures out;
    // kind 24 does.
    engine::NotificationCenter::shared().post(FightScene::kEndNotification, engine::IntegerValue::create(1));
    EXPECT_EQ(nullptr, figure(cross, 2));
    engine::NotificationCenter::shared().post(FightScene::kEndNotification, engine::IntegerValue::create(24));
    EXPECT_NE(nullptr, figure(cross, 2));
    game::GPerosnCompete::Msg_710_10_ points;
    points.set_point(90);
    reply(710, 10, points);
    EXPECT_EQ(90, cross->points());
    game::GPerosnCompete::Msg_710_5_ news;
    news.mutable_firstrecord()->set_challengename("N");
    reply(710, 5, news);
    EXPECT_EQ("N", cross->firstRecord()->challengeName);
}

TEST_F(KuaFuArenaLayerTest, TheBuyGoesOnceAndAsksForTheArenaAgain) {
    KuaFuArenaLayer* cross = openCross(1);
    ASSERT_NE(nullptr, cross);
    screenkit::store()->roleOneDayObject->leftKFCompeteCount = 4;
    // The count was changed in the store behind the window's back, so the window has to be told to
    // read it again.
    cross->update(3);
    EXPECT_NE(nullptr, byText("4", cross->childByTag(KuaFuArenaLayer::kPanelTag)));
    tap(item(cross, KuaFuArenaLayer::kBuyTag));
    auto* dialog = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(10, dialog->tipKind());
    // The dialog is clicked again long after its first use, so a reference is held to keep the
    // pointer valid even if the scene lets it go.
    engine::Retained<XYesNoTipDialog> keep(dialog);
    // Three confirmations, one of them after the loading box has run out, must send a single
    // purchase. The lock therefore hangs on the reply and not on the loading box; otherwise a slow
    // answer could let the player pay twice.
    cross->yesNoDialogClicked(dialog);
    cross->yesNoDialogClicked(dialog);
    testsupport::outlastLoadingBox(driver, scene());
    cross->yesNoDialogClicked(dialog);
    ASSERT_EQ(1u, sent(710, 9).size());
    // The empty reply does two things: it asks for the arena again, making two 710/0 with the one
    // from opening, and it releases the lock, so the next click sends a second purchase.
    replyBytes(710, 9, "");
    EXPECT_EQ(2u, sent(710, 0).size());
    cross->yesNoDialogClicked(dialog);
    EXPECT_EQ(2u, sent(710, 9).size());
    dialog->closeDialog();
    // The second purchase is still unanswered, so its loading box is taken away before the next
    // tap.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    tap(item(cross, KuaFuArenaLayer::kRequestTag));
    EXPECT_EQ(1u, sent(710, 11).size());
}

TEST_F(KuaFuArenaLayerTest, TheRankingDictionariesCarryEveryKey) {
    KuaFuArenaLayer* cross = openCross(1);
    ASSERT_NE(nullptr, cross);
    tap(item(cross, KuaFuArenaLayer::kRankingTag));
    EXPECT_EQ(1u, sent(710, 2).size());
    game::GPerosnCompete::Msg_710_2_ list;
    // The values travel from this message through a dictionary of strings to the details panel. A
    // key lost on the way would show up as a missing label or picture.
    game::GKFCompete::MKFCompeteRole role = crossOpponent(42, 1);
    role.set_fashionid(7);
    role.set_wingmodel(3);
    role.set_magiclevel(2);
    role.set_magicstatus(1);
    role.set_strength(12345);
    role.set_soullevel(3);
    *list.add_orderlist() = role;
    reply(710, 2, list);
    ArenaRankLayer* ranking = testsupport::firstNodeOfType<ArenaRankLayer>(scene());
    ASSERT_NE(nullptr, ranking);
    EXPECT_TRUE(ranking->crossServer());
    // The panel is there without a tap on a row, so the first entry is shown as soon as the
    // ranking opens.
    auto* panel = dynamic_cast<KuaFuRoleInfoLayer*>(ranking->childByTag(ArenaRankLayer::kDetailsTag));
    ASSERT_NE(nullptr, panel);
    EXPECT_NE(nullptr, byText("60", panel));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<XNameLabel>(panel));
    bool fashion = false;
    // The body is known by its place at (235, 0), the same point the next test counts sprites at.
    for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(panel))
        fashion = fashion || sprite->position() == engine::Point(235.f, 0.f);
    EXPECT_TRUE(fashion);
}

TEST_F(KuaFuArenaLayerTest, ThePanelWithMissingKeys) {
    // With no keys at all, the panel must still build its content and read absent numbers as 0.
    engine::Retained<KuaFuRoleInfoLayer> empty(KuaFuRoleInfoLayer::create({}));
    ASSERT_NE(nullptr, empty.get());
    EXPECT_NE(nullptr, empty->childByTag(KuaFuRoleInfoLayer::kContentTag));
    EXPECT_NE(nullptr, byText("0", empty.get()));
    // A fashion whose frame is missing falls back to the picture of class and sex.
    engine::Retained<KuaFuRoleInfoLayer> plain(
        KuaFuRoleInfoLayer::create({{"job", "2"}, {"sex", "2"}, {"fashionId", "99"}, {"soulLevel", "0"}}));
    ASSERT_NE(nullptr, plain.get());
    // Exactly one is expected: none would mean the fallback failed, and two that something was
    // drawn over it.
    int bodies = 0;
    for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(plain.get()))
        bodies += sprite->position() == engine::Point(235.f, 0.f) ? 1 : 0;
    EXPECT_EQ(1, bodies);
}

} // namespace
