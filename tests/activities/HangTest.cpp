// Idle play: the idle panel on the main interface, its pill dialog, the tower's experience-pill
// dialog and the spirit-seat pages, through the real dispatch and touch path.

#include "activities/ActiveHangLayer.h"
#include "activities/HangDanLayer.h"
#include "activities/HangInfoLayer.h"
#include "activities/HangLingQiLayer.h"
#include "bag.pb.h"
#include "battle/FightScene.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SystemFontLabel.h"
#include "hang.pb.h"
#include "object.pb.h"
#include "net/Replies.h"
#include "records/BagObject.h"
#include "records/LingQiObject.h"
#include "records/RoleBuffObject.h"
#include "records/RoleHangObject.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/SpendOnce.h"
#include "ui/CountDownTTF.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/YesNoDialog.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace activitiestest;

// Drives the idle-play screens by taps and by server replies fed in under a pair of numbers, then
// checks the node tree, the requests sent, the tips and the log. The helpers prepare shared state
// in the store and find nodes again by type or tag. State is set before a panel is opened, and
// requests pile up over a whole test, so later counts include earlier ones.
class HangTest : public ActivitiesTest {
protected:
    HangTest() {
        // These rows feed the percentages: "0.25" for 46616 shows as 25% and "0.5" for 46301 as
        // 50%. Ids 46699 and 46399 are left out on purpose of the box test, where they must show
        // 0%.
        loadTables({designTable("Buffer", {{'a', I}, {'f', T}, {'m', I}}, {{46616, "0.25", 46616}, {46301, "0.5", 46301}})});
        texts({{"HangInfo_1", "剩余时间"}, {"HangInfo_2", "经验"}, {"HangInfo_3", "领取经验"},
               {"HangDan_1", "挂机丹"}, {"HangDan_2", "灵宝丹"}, {"HangDan_3", "使用"}, {"HangDan_4", "全部使用"},
               {"HangDan_5", "没有挂机丹"}, {"HangDan_6", "没有灵宝丹"}, {"ActHang_1", "经验x%s"},
               {"ActHang_2", "没有经验丹"}, {"HangLingQi_1", "占领成功"}, {"HangLingQi_2", "占领失败"},
               {"HangLingQi_3", "无帮会"}, {"HangLingQi_4", "离开"}, {"HangLingQi_5", "占领"},
               {"HangLingQi_6", "确定离开灵气位?"}, {"HangLingQi_7", "已占有灵气位,确定更换?"}});
        frames({"com_dialog_bg.png", "dialog_bg.png", "icon_black.png", "btn_close_n.png", "btn_close_s.png",
                "item_selected.png", "hang_lingqi1.png", "hang_lingqi2.png", "hang_lingqi3.png",
                "com_bottom_bg.png", "com_title_bg_long.png", "com_line_short2.png"});
        frames({"com_dialog_bg.png"}, 500, 320);
        frames({"dialog_bg.png"}, 580, 320);
        picture("ui/pack/box_bg.png", 90, 90);
        for (int id : {46615, 46616, 46617, 46618, 46300, 46301})
            picture("ui/item/" + std::to_string(id) + ".png", 60, 60);
        // Milliseconds: the panel's idle countdown must start near 60 from this value.
        hang()->leftHangTime = 60'000;
        hang()->hangExp = 1200;
    }
    static RoleHangObject* hang() { return store()->roleHangObject; }
    // Appends a new entry without merging, so two calls with the same id leave two stacks, which
    // the pill dialog has to add up.
    static void bagHolds(int itemId, int count) {
        auto* entry = new BagObject();
        entry->sysId = itemId;
        entry->num = count;
        store()->bagDataArray->addObject(entry);
    }
    // Goes through the service call and one driver step, then looks the panel up in the scene. If
    // a panel is already open that one is found, and the result is null when none stands.
    HangInfoLayer* openPanel() {
        GameHelper::sharedGameHelper()->services().showHangInfo();
        driver.step();
        return testsupport::firstNodeOfType<HangInfoLayer>(scene());
    }
    // The percentages under the three boxes, in box order.
    static std::vector<std::string> percents(engine::Node* panel) {
        std::vector<std::string> shown;
        // The test for empty text comes first because back() on an empty string is undefined.
        // Labels without a trailing percent sign, such as the experience count, are passed over.
        for (auto* label : testsupport::nodesOfType<engine::SystemFontLabel>(panel))
            if (!label->string().empty() && label->string().back() == '%')
                shown.push_back(label->string());
        return shown;
    }
    // Countdowns hang under the background node, two levels below the panel. A missing tag gives
    // null, which the box test uses to check that no countdown was made; the background itself
    // must exist.
    static CountDownTTF* countdown(engine::Node* panel, int tag) {
        return dynamic_cast<CountDownTTF*>(panel->childByTag(HangInfoLayer::kBackgroundTag)->childByTag(tag));
    }
    // Searches the whole subtree and returns the first menu item with the tag, or null. Pass the
    // narrowest root, such as a dialog or a table cell, so that an equal tag elsewhere is not hit.
    static engine::MenuItem* item(engine::Node* root, int tag) {
        for (auto* candidate : testsupport::nodesOfType<engine::MenuItem>(root))
            if (candidate->tag() == tag)
                return candidate;
        return nullptr;
    }
    // The strength is fixed at 3000, which the row texts below rely on. A rid of 0 with an empty
    // name makes an unoccupied seat; state 1 gives a row the leave button and state 2 the take
    // button.
    static game::MLingQiObj seat(std::int64_t rid, const std::string& name, int state, const std::string& gang = "") {
        game::MLingQiObj s;
        s.set_rid(rid);
        s.set_rolename(name);
        s.set_strength(3000);
        s.set_gangname(gang);
        s.set_indexstate(state);
        return s;
    }
    void fightEnds(int battleType) {
        // The holder keeps the value alive until the post has returned, since the notification is
        // handed a plain pointer.
        engine::Retained<engine::IntegerValue> type(engine::IntegerValue::create(battleType));
        engine::NotificationCenter::shared().post(FightScene::kEndNotification, type.get());
    }
};

TEST_F(HangTest, TheIdleButtonOpensThePanelAndTheEndOfIdlePlayClosesIt) {
    connect();
    store()->isHang = false;
    HangInfoLayer* panel = openPanel();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getMainUILayer(), panel->parent());
    EXPECT_EQ(SceneManager::kHangInfoTag, panel->tag());
    EXPECT_TRUE(log.contains("hangtiem = 60000"));
    // A second press opens no second panel and asks nothing more.
    openPanel();
    // The count is still 1 after two presses, so the request belongs to opening a new panel and
    // not to the press.
    EXPECT_EQ(1u, sent(220, 4).size());
    EXPECT_NEAR(60, countdown(panel, HangInfoLayer::kIdleCountdownTag)->counter(), 1);

    // Collecting while not idle sends nothing.
    tap(item(panel, HangInfoLayer::kCollectTag));
    EXPECT_EQ(0u, sent(220, 12).size());

    // An empty 220/2 from the server is enough to close the panel.
    replyBytes(220, 2, "");
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<HangInfoLayer>(scene()));

    // While idle the panel asks for nothing; collecting sends 220/12 and its reply resets the panel.
    store()->isHang = true;
    panel = openPanel();
    ASSERT_NE(nullptr, panel);
    // This is still the request from the first half of the test; opening the panel while idle
    // added none.
    EXPECT_EQ(1u, sent(220, 4).size());
    tap(item(panel, HangInfoLayer::kCollectTag));
    EXPECT_EQ(1u, sent(220, 12).size());
    game::GHang::Msg_220_12_ collected;
    collected.set_lefthangtime(5000);
    reply(220, 12, collected);
    // The reply carries no experience, yet the stored 1200 must drop to 0, and the label with it.
    EXPECT_EQ(0, hang()->hangExp);
    EXPECT_NEAR(5, countdown(panel, HangInfoLayer::kIdleCountdownTag)->counter(), 1);
    EXPECT_EQ("0", dynamic_cast<engine::SystemFontLabel*>(
                       panel->childByTag(HangInfoLayer::kBackgroundTag)->childByTag(HangInfoLayer::kExpLabelTag))
                       ->string());
    // The client can also end idle play by itself, and that path must close the panel without a
    // reply.
    SceneManager::sharedSceneManager()->exitHangByClient();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<HangInfoLayer>(scene()));
}

// The three boxes: the idle pill (none, with a "Buffer" row, without one), the seat kinds 0 to 3,
// and the second pill.
TEST_F(HangTest, BonusBoxesAndTheirPercentages) {
    connect();
    store()->isHang = true;
    const struct {
        int pill, lqType, baby;
        std::vector<std::string> shown;
    } cases[] = {// Seat kinds the server may send beyond 1 to 3 show as no seat.
                 {0, 4, 0, {"0%", "0%", "0%"}},           {0, -1, 0, {"0%", "0%", "0%"}},
                 {0, 1934436611, 0, {"0%", "0%", "0%"}},  {0, INT_MIN, 0, {"0%", "0%", "0%"}},
                 {0, 0, 0, {"0%", "0%", "0%"}},           {46616, 1, 0, {"25%", "30%", "0%"}},
                 {46699, 2, 46301, {"0%", "20%", "50%"}}, {46616, 3, 46399, {"25%", "10%", "0%"}}};
    for (const auto& c : cases) {
        // The extreme seat kinds are paired with pill 0, so this sum stays within int: INT_MIN is
        // added to 0.
        SCOPED_TRACE(c.pill * 10 + c.lqType);
        store()->roleBuffObject->hangDan.key = c.pill;
        store()->roleBuffObject->hangDan.value = 300;
        store()->roleBuffObject->hangBaby.key = c.baby;
        store()->roleBuffObject->hangBaby.value = 200;
        hang()->lqType = c.lqType;
        // Closes the panel of the previous case; otherwise openPanel would find that one, built
        // from the old values.
        SceneManager::sharedSceneManager()->exitHangByClient();
        HangInfoLayer* panel = openPanel();
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ(c.shown, percents(panel));
        EXPECT_EQ(c.pill != 0, countdown(panel, HangInfoLayer::kPillCountdownTag) != nullptr);
        EXPECT_EQ(c.baby != 0, countdown(panel, HangInfoLayer::kBabyCountdownTag) != nullptr);
        const bool seat = c.lqType >= 1 && c.lqType <= 3;
        // Kinds 1, 2 and 3 give 30, 20 and 10, for example 40 - 10 * 2 = 20. Anything else gives
        // 0.
        EXPECT_EQ(seat ? 40 - 10 * c.lqType : 0, HangInfoLayer::seatPercent(c.lqType));
        // Kind 0 is the normal "no seat" and must not be logged, while 4, -1 and the extremes must
        // be. The number in the text keeps the cases apart.
        EXPECT_EQ(!seat && c.lqType != 0,
                  log.contains("HangInfoLayer: seat kind " + std::to_string(c.lqType) + " out of"));
    }
    // With no idle time left every countdown stands still.
    hang()->leftHangTime = 0;
    SceneManager::sharedSceneManager()->exitHangByClient();
    HangInfoLayer* panel = openPanel();
    ASSERT_NE(nullptr, panel);
    const int pill = countdown(panel, HangInfoLayer::kPillCountdownTag)->counter();
    driver.advance(3.f);
    EXPECT_EQ(pill, countdown(panel, HangInfoLayer::kPillCountdownTag)->counter());
    EXPECT_EQ(0, countdown(panel, HangInfoLayer::kIdleCountdownTag)->counter());
}

// A purge of the game state closes the idle panel, which stands in the main interface; the main
// interface stays.
TEST_F(HangTest, APurgeClosesThePanelAndLeavesTheMainInterface) {
    store()->isHang = true;
    HangInfoLayer* panel = openPanel();
    ASSERT_NE(nullptr, panel);
    // Taken before the purge so that the last check looks at the same node and not at a newly
    // built main interface.
    engine::Node* main = SceneManager::sharedSceneManager()->getMainUILayer();
    ASSERT_EQ(main, panel->parent());
    GlobalDataHelper::purgeGlobalData();
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<HangInfoLayer>(scene()));
    EXPECT_EQ(scene(), main->parent());
}

TEST_F(HangTest, PillDialogSumsTheBagUsesOneOrAllAndClosesOnItsOwnReply) {
    connect();
    store()->isHang = true;
    // Two stacks of one pill, 2 and 1: the dialog must report and use 3.
    bagHolds(46617, 2);
    bagHolds(46617, 1);
    bagHolds(46300, 4);
    HangInfoLayer* panel = openPanel();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(3, HangDanLayer::getHangDanNum(46617));
    tap(item(panel, HangInfoLayer::kPillBoxTag));
    auto* dialog = testsupport::firstNodeOfType<HangDanLayer>(panel);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(1, dialog->danKind());
    // No pill 46615: a tip and nothing sent.
    tap(item(dialog, HangDanLayer::kUseOneTag));
    EXPECT_TRUE(tipShown("没有挂机丹"));
    // Another screen's 80/9 leaves the dialog open.
    replyBytes(80, 9, "");
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<HangDanLayer>(panel));
    // All of 46617: the whole count, once.
    tap(item(dialog, HangDanLayer::kFirstBoxTag + 2));
    EXPECT_EQ(2, dialog->selectedIndex());
    EXPECT_FLOAT_EQ(296.f, dialog->selectionFrame()->positionX());
    tap(item(dialog, HangDanLayer::kUseAllTag));
    // No reply has come yet, so these further presses must add no request; the count below stays
    // 1.
    testsupport::pressThrice(driver, scene(), [&] { tap(item(dialog, HangDanLayer::kUseAllTag)); });
    auto uses = sent(80, 9);
    ASSERT_EQ(1u, uses.size());
    game::GBag::Msg_80_9 request;
    ASSERT_TRUE(request.ParseFromString(uses[0].body));
    EXPECT_EQ(46617, request.goodid());
    EXPECT_EQ(3, request.num());
    // The same empty reply that was ignored above now closes the dialog, because its own request
    // is out. The panel underneath stays.
    replyBytes(80, 9, "");
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<HangDanLayer>(panel));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<HangInfoLayer>(scene()));

    // The second pill, one at a time.
    tap(item(panel, HangInfoLayer::kBabyBoxTag));
    // Looked up again because the earlier dialog has been removed and the old pointer must not be
    // used.
    dialog = testsupport::firstNodeOfType<HangDanLayer>(panel);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(2, dialog->danKind());
    tap(item(dialog, HangDanLayer::kUseOneTag));
    uses = sent(80, 9);
    ASSERT_EQ(2u, uses.size());
    ASSERT_TRUE(request.ParseFromString(uses[1].body));
    EXPECT_EQ(46300, request.goodid());
    // The bag holds 4 of this pill, but the single-use button must ask for 1.
    EXPECT_EQ(1, request.num());
}

TEST_F(HangTest, ExperiencePillDialogOfTheTower) {
    connect();
    bagHolds(43062, 5);
    // Built by name through the registry and without a parent, so the test adds it to the scene
    // itself.
    engine::Node* made = WindowRegistry::shared().createPart(ActiveHangLayer::kPartName, nullptr, 0);
    auto* dialog = dynamic_cast<ActiveHangLayer*>(made);
    ASSERT_NE(nullptr, dialog);
    scene()->addChild(dialog, 10);
    driver.step();
    EXPECT_NE(std::string::npos, textBelow(dialog).find("经验x1.75"));
    // The bag holds nothing for the first box. The count of one 80/9 further down also proves that
    // this press sent nothing.
    tap(item(dialog, ActiveHangLayer::kUseOneTag));
    EXPECT_TRUE(tipShown("没有经验丹"));
    tap(item(dialog, ActiveHangLayer::kFirstBoxTag + 2));
    EXPECT_FLOAT_EQ(347.f, dialog->selectionFrame()->positionX());
    tap(item(dialog, ActiveHangLayer::kUseAllTag));
    auto uses = sent(80, 9);
    ASSERT_EQ(1u, uses.size());
    game::GBag::Msg_80_9 request;
    ASSERT_TRUE(request.ParseFromString(uses[0].body));
    EXPECT_EQ(43062, request.goodid());
    EXPECT_EQ(5, request.num());
    replyBytes(80, 9, "");
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<ActiveHangLayer>(scene()));
}

TEST_F(HangTest, TheMiddleBoxOpensTheSeatWindow) {
    connect();
    store()->isHang = true;
    HangInfoLayer* panel = openPanel();
    ASSERT_NE(nullptr, panel);
    tap(item(panel, HangInfoLayer::kSeatBoxTag));
    // The window stands in the game scene under its own tag and not inside the panel, so the
    // search starts there.
    auto* window = dynamic_cast<FunctionLayer*>(
        SceneManager::sharedSceneManager()->getGameScene()->childByTag(HangInfoLayer::kSeatWindowTag));
    ASSERT_NE(nullptr, window);
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<HangLingQiLayer>(window));
}

TEST_F(HangTest, SeatPagesListTheirKindAndTakeOrLeaveSeats) {
    connect();
    const struct {
        int tab, kind;
        const char* first;
    } pages[] = {{2140, 1, "紫一"}, {2150, 2, "蓝一"}, {2160, 3, "绿一"}};
    // One reply carries the lists of all three kinds, and a page must pick its own. The first
    // names differ so that a mix-up shows.
    game::GHang::Msg_220_6_ lists;
    *lists.add_purplelist() = seat(7, "紫一", 2, "青龙帮");
    *lists.add_purplelist() = seat(0, "", 2);
    *lists.add_purplelist() = seat(66, "我", 1);
    *lists.add_bluelist() = seat(8, "蓝一", 2);
    *lists.add_greenlist() = seat(9, "绿一", 3);
    for (const auto& p : pages) {
        SCOPED_TRACE(p.tab);
        auto* page = openTab<HangLingQiLayer>(p.tab);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(p.kind, page->seatKind());
        reply(220, 6, lists);
        ASSERT_NE(nullptr, page->seatAt(0));
        EXPECT_EQ(p.first, page->seatAt(0)->roleName);
        // Removed before the next tab opens, so the next reply meets one page. Opening a page
        // sends one 220/6, three after the loop.
        page->removeFromParent();
    }
    EXPECT_EQ(3u, sent(220, 6).size());

    auto* page = openTab<HangLingQiLayer>(2140);
    ASSERT_NE(nullptr, page);
    reply(220, 6, lists);
    const std::vector<std::string> rows = cellTexts(page->tableNode());
    ASSERT_EQ(3u, rows.size());
    // A row reads as number, name, strength, gang, then the button text three times. An empty gang
    // turns into "无帮会", and a seat with rid 0 shows neither its strength nor a gang.
    EXPECT_EQ("1紫一3000青龙帮占领占领占领", rows[0]);
    EXPECT_EQ("2占领占领占领", rows[1]);
    EXPECT_EQ("3我3000无帮会离开离开离开", rows[2]);
    // A 220/7 before any row was chosen replaces nothing.
    game::GHang::Msg_220_7_ left;
    *left.mutable_updatedlingqiobj() = seat(0, "", 2);
    reply(220, 7, left);
    EXPECT_EQ("我", page->seatAt(2)->roleName);

    // Holding no seat: taking one goes out at once.
    store()->roleHangObject->lqType = 0;
    tap(item(cellOf(page->tableNode(), 0), HangLingQiLayer::kButtonTag));
    auto takes = sent(220, 8);
    ASSERT_EQ(1u, takes.size());
    game::GHang::Msg_220_8 take;
    ASSERT_TRUE(take.ParseFromString(takes[0].body));
    EXPECT_EQ(1, take.type());
    // The index sent counts from 1, so row 0 goes out as 1. The type is the page's kind and the
    // rid is that of the present holder, 7.
    EXPECT_EQ(1, take.index());
    EXPECT_EQ(7, take.rid());
    // No 220/8 reply is given here, so the test takes the loading display down itself before it
    // goes on.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    // Holding one: "HangLingQi_7" first, then the seat of the dialog's row.
    store()->roleHangObject->lqType = 2;
    tap(item(cellOf(page->tableNode(), 1), HangLingQiLayer::kButtonTag + 1));
    auto* question = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, question);
    // The dialog's tag carries the row: row 1 gives kTakeDialogTag + 1, and confirming it sends
    // index 2 with rid 0.
    EXPECT_EQ(HangLingQiLayer::kTakeDialogTag + 1, question->tag());
    EXPECT_NE(std::string::npos, textBelow(question).find("已占有灵气位,确定更换?"));
    tap(question->yesButton());
    takes = sent(220, 8);
    ASSERT_EQ(2u, takes.size());
    ASSERT_TRUE(take.ParseFromString(takes[1].body));
    EXPECT_EQ(2, take.index());
    EXPECT_EQ(0, take.rid());
    SceneManager::sharedSceneManager()->hideQuickLoading();

    // Leaving the own seat: a confirmation, then 220/7, whose reply replaces the row.
    tap(item(cellOf(page->tableNode(), 2), HangLingQiLayer::kButtonTag + 2));
    question = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(HangLingQiLayer::kLeaveDialogTag, question->tag());
    tap(question->yesButton());
    EXPECT_EQ(1u, sent(220, 7).size());
    // The very message that changed nothing earlier now replaces row 2, since tapping its leave
    // button chose that row; its rid goes from 66 to 0.
    reply(220, 7, left);
    EXPECT_EQ(0, page->seatAt(2)->rid);

    // The fight's end tip follows the last result; other fights are ignored.
    const std::size_t before = tips().size();
    fightEnds(15);
    EXPECT_EQ(before, tips().size());
    // No 220/8 reply has arrived up to here, and the tip must still be the one for success.
    fightEnds(HangLingQiLayer::kSeatBattle);
    EXPECT_TRUE(tipShown("占领成功"));
    game::GHang::Msg_220_8_ lost;
    lost.set_result(2);
    reply(220, 8, lost);
    // A result of 2 counts as a loss and is kept as 0, which the next fight end reads.
    EXPECT_EQ(0, page->lastResult());
    // A refused take posts its request back, whose type 1 reads as the result 1: no result at all.
    replyBytes(220, 8, takes[0].body, Replies::kRefusedState);
    EXPECT_EQ(0, page->lastResult());
    fightEnds(HangLingQiLayer::kSeatBattle);
    EXPECT_TRUE(tipShown("占领失败"));
    // Two 0xff bytes are a varint that never ends, so protobuf cannot parse them and the page has
    // to log the failure.
    replyBytes(220, 6, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GHang::Msg_220_6_ error"));
}

} // namespace
