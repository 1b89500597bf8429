// The escort's cart choice, cart list and record windows, opened the way the game opens them,
// through the real dispatch and touch path.

#include "activities/DartListLayer.h"
#include "activities/DartRecordLayer.h"
#include "activities/DartSelectLayer.h"
#include "bfDelivery.pb.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/ToggleMenuItem.h"
#include "records/ActivityStatusObject.h"
#include "records/DartListObject.h"
#include "records/DartRecordObject.h"
#include "scene.pb.h"
#include "tests/activities/EscortFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/SubFullScreenLayer.h"

#include <gtest/gtest.h>

namespace {

using namespace escorttest;

// Drives the windows by taps and server messages, then checks both what they draw and what they
// send. Every test loads the design tables first, connects second and opens a window third,
// because the window is built from tables and store records that must already be there. The cart
// tests write the shared store directly and then deliver a reply or push, and it is after this
// message that the open window is expected to show the new records. The helpers look nodes up
// again on each call, so no pointer to a row or button is carried over a redraw.
class DartWindowsTest : public EscortTest {
protected:
    // Replaces the whole list instead of adding to it, so a test can call it again with a shorter
    // list while the window is open. It sends no message itself; the callers deliver one before
    // they check the window again.
    static void listCarts(const std::vector<game::MDeliveryDataObj>& carts) {
        store()->dartArray->removeAllObjects(true);
        for (const auto& c : carts)
            store()->dartArray->addObject(new DartListObject(c));
    }
    // The pager node itself must exist, even for an empty list, since it is used without a test. A
    // missing counter label, or a node of another type, gives an empty string and so fails the
    // comparison instead of crashing.
    static std::string counter(DartListLayer* list) {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(
            list->childByTag(DartListLayer::kPagerTag)->childByTag(DartListLayer::kCounterTag));
        return label ? label->string() : std::string();
    }
    engine::MenuItem* pager(DartListLayer* list, int tag) const {
        return item(list->childByTag(DartListLayer::kPagerTag), tag);
    }
    static SliderTableViewNode* table(DartListLayer* list) { return list->table(); }
};

TEST_F(DartWindowsTest, CartListPagesFiltersAndRobs) {
    standardTables();
    std::vector<game::MDeliveryDataObj> carts;
    // The player's own cart is not listed. Carts 100 to 110 are, which makes 11 rows at five to a
    // page: 5, 5 and 1. Were the own cart counted, the last page would hold two rows.
    carts.push_back(cart(kOwnRid, 1, 600));
    for (int i = 0; i < 11; ++i)
        carts.push_back(cart(100 + i, 1, 600));
    carts.push_back(cart(200, 1, 600, 1)); // robbed already: not offered in the escort mode
    carts.push_back(cart(300, 2, 600));    // another quality
    listCarts(carts);
    connect();

    DartListLayer* list = openTab<DartListLayer>(4253); // quality 1
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(3, list->pages());
    EXPECT_EQ("1/3", counter(list));
    EXPECT_FALSE(pager(list, DartListLayer::kPreviousTag)->isEnabled());
    EXPECT_EQ(5u, cellTexts(table(list)).size());
    // One fifth of the arrival rewards in the escort mode.
    EXPECT_NE(std::string::npos, cellTexts(table(list))[0].find("车主1001100200100")) << cellTexts(table(list))[0];
    // The pager button is fetched anew for the second tap, as the first one has already changed
    // the page.
    tap(pager(list, DartListLayer::kNextTag));
    tap(pager(list, DartListLayer::kNextTag));
    EXPECT_EQ("3/3", counter(list));
    ASSERT_EQ(1u, cellTexts(table(list)).size());
    // Cart 110 is the last one added, so its place alone on page 3 also proves that the list keeps
    // the store's order.
    EXPECT_NE(std::string::npos, cellTexts(table(list))[0].find("车主110"));
    EXPECT_FALSE(pager(list, DartListLayer::kNextTag)->isEnabled());

    // The rob button of the row sends the cart's role id; no loading box.
    tap(buttonWithText("劫镖", cellOf(table(list), 0)));
    auto robs = sent(260, 4);
    ASSERT_EQ(1u, robs.size());
    game::GDelivery::Msg_260_4 rob;
    ASSERT_TRUE(rob.ParseFromString(robs[0].body));
    EXPECT_EQ(110, rob.rid());

    // Back to page 2, then the list shrinks to 5 carts: page 1 of 1.
    tap(pager(list, DartListLayer::kPreviousTag));
    EXPECT_EQ("2/3", counter(list));
    // Six records are the own cart and carts 100 to 104, so five are listed and they fill one
    // page. The window stood on page 2, which no longer exists, and must fall back to page 1.
    carts.resize(6);
    listCarts(carts);
    // The empty body carries no cart data; the new rows can come only from the store.
    replyBytes(260, 4, "");
    EXPECT_EQ("1/1", counter(list));
    EXPECT_FALSE(pager(list, DartListLayer::kNextTag)->isEnabled());

    // Emptied: the notice and 0/0.
    listCarts({cart(kOwnRid, 1, 600)});
    // The push names cart 5, which the store does not hold. With just the own cart left, the
    // window must end up without rows.
    reply(260, 7, change(3, cart(5, 1, 0)));
    EXPECT_EQ("0/0", counter(list));
    EXPECT_NE(nullptr, byText("暂无镖车", list));
    // An empty list has no table at all, so code that uses the table must test for null first.
    EXPECT_EQ(nullptr, table(list));
}

TEST_F(DartWindowsTest, CrossServerListKeepsRobbedCartsAndShowsTheirRewards) {
    standardTables();
    // Just cart 7 may appear: the first is the player's own and cart 8 has quality 3. Two
    // robberies do not hide cart 7 here, whereas in the escort mode one robbery is enough.
    listCarts({cart(kOwnRid, 4, 600), cart(7, 4, 600, 2), cart(8, 3, 600)});
    connect();
    DartLayer* screen = openEscort(true);
    fullState({cart(kOwnRid, 4, 600), cart(7, 4, 600, 2), cart(8, 3, 600)}, {}, {}, true);
    tap(button(screen, DartLayer::kRobTag));
    auto* list = testsupport::firstNodeOfType<DartListLayer>(scene());
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(1u, cellTexts(list->table()).size());
    EXPECT_NE(std::string::npos, cellTexts(list->table())[0].find("车主710079070")) << cellTexts(list->table())[0];
    tap(buttonWithText("劫镖", cellOf(list->table(), 0)));
    // The cross-server mode robs through 720/3 and names the cart in targetid; the escort mode
    // uses 260/4 and rid.
    auto robs = sent(720, 3);
    ASSERT_EQ(1u, robs.size());
    game::GBFDelivery::Msg_720_3 rob;
    ASSERT_TRUE(rob.ParseFromString(robs[0].body));
    EXPECT_EQ(7, rob.targetid());
    // A new cart on the cross-server road shows at the next push.
    reply(720, 6, change(1, cart(9, 4, 600)));
    EXPECT_EQ(2u, cellTexts(list->table()).size());
}

TEST_F(DartWindowsTest, CartChoicePreviewAndStart) {
    standardTables({designTable(DartSelectLayer::kExpTable, {{'a', I}, {'b', I}, {'c', I}, {'d', I}, {'e', I}},
                                {{40, 1000, 200, 150, 100}})});
    // The bonus record is stored before the window opens, so the first reward figures can already
    // take it into account.
    game::MActivityStatus bonus;
    bonus.set_type(DartSelectLayer::kBonusActivity);
    bonus.set_status(2);
    store()->updateActivityList->addObject(new ActivityStatusObject(bonus));
    connect();
    DartLayer* screen = openEscort();
    fullState({});
    // The start button inside the choice window has the same caption, so the search is limited to
    // the panel here and to the choice window further down.
    tap(buttonWithText("运镖", screen->childByTag(DartLayer::kPanelTag)));
    auto* choice = testsupport::firstNodeOfType<DartSelectLayer>(scene());
    ASSERT_NE(nullptr, choice);
    // A missing label gives "-", which keeps it apart from a label that exists but is empty.
    auto labelText = [choice](int tag) {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(choice->childByTag(tag));
        return label ? label->string() : std::string("-");
    };
    EXPECT_EQ("运送时间:60分钟", labelText(DartSelectLayer::kTimeLabelTag));
    EXPECT_EQ("1250", labelText(DartSelectLayer::kBaseRewardTag));
    EXPECT_EQ("375", labelText(DartSelectLayer::kCountRewardTag));
    // Quality tags count from zero and types from one, so offset 3 selects type 4. Both rewards
    // grow by the same factor of 1.6: 1250 becomes 2000 and 375 becomes 600.
    tap(item(choice, DartSelectLayer::kQualityTag + 3));
    EXPECT_EQ(4, choice->selectedType());
    EXPECT_EQ("2000", labelText(DartSelectLayer::kBaseRewardTag));
    EXPECT_EQ("600", labelText(DartSelectLayer::kCountRewardTag));

    // Insurance starts off; insure, then not: the start carries 0.
    tap(item(choice, DartSelectLayer::kInsureTag));
    EXPECT_EQ(1, choice->insureCart());
    tap(item(choice, DartSelectLayer::kNoInsureTag));
    EXPECT_EQ(0, choice->insureCart());
    // The two insurance items exclude each other, and index 1 is the chosen look of a toggle. The
    // picture has to agree with the value that will be sent.
    EXPECT_EQ(1u, dynamic_cast<engine::ToggleMenuItem*>(item(choice, DartSelectLayer::kNoInsureTag))->selectedIndex());
    // Three presses before any reply may send one start message only, or the player would spend
    // several deliveries.
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("运镖", choice)); });
    auto starts = sent(260, 2);
    ASSERT_EQ(1u, starts.size());
    game::GDelivery::Msg_260_2 start;
    ASSERT_TRUE(start.ParseFromString(starts[0].body));
    EXPECT_EQ(4, start.type());
    EXPECT_EQ(0, start.insurance());

    // A refusal keeps it open; the reply closes it with its host.
    replyBytes(260, 2, "", Replies::kRefusedState);
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<DartSelectLayer>(scene()));
    // From here on the choice window is gone and its pointer must not be used, so the checks
    // search the scene by type. The escort screen underneath has to survive.
    replyBytes(260, 2, "");
    EXPECT_TRUE(tipShown("镖车出发了"));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<DartSelectLayer>(scene()));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<SubFullScreenLayer>(scene()));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<DartLayer>(scene()));
}

TEST_F(DartWindowsTest, CartChoiceWithoutALevelRowShowsNoRewards) {
    standardTables();
    store()->roleOneDayObject->deliveryCount = 1;
    connect();
    DartLayer* screen = openEscort();
    fullState({});
    tap(buttonWithText("运镖", screen->childByTag(DartLayer::kPanelTag)));
    auto* choice = testsupport::firstNodeOfType<DartSelectLayer>(scene());
    ASSERT_NE(nullptr, choice);
    // No experience table is loaded in this test. The window still opens, but the reward labels
    // are not created, so a lookup by tag returns null.
    EXPECT_EQ(nullptr, choice->childByTag(DartSelectLayer::kBaseRewardTag));
    EXPECT_EQ(nullptr, choice->childByTag(DartSelectLayer::kCountRewardTag));
    // The window takes every touch of what lies below it.
    EXPECT_TRUE(choice->receivesTouches());
    EXPECT_EQ(48, choice->touchPriority());
}

TEST_F(DartWindowsTest, RecordWindowListsAndReplays) {
    standardTables();
    connect();
    DartLayer* screen = openEscort();
    // The second list is the personal one and the third the world one. The fourth argument of a
    // record shows in the wording: 1 gives 劫了 for 甲, 0 gives 劫 for the robbery of 乙.
    fullState({}, {record("甲", "你", 2, 1, 4, 901), record("你", "乙", 1, 0, 1, 902)},
              {record("丙", "丁", 0, 1, 2, 903)});
    tap(button(screen, DartLayer::kPersonalListTag));
    auto* window = testsupport::firstNodeOfType<DartRecordLayer>(scene());
    ASSERT_NE(nullptr, window);
    ASSERT_EQ(2u, window->tableView()->cellCount());
    EXPECT_NE(std::string::npos, textBelow(window->tableView()->cellAtIndex(0)).find("甲劫了你的"));
    EXPECT_NE(std::string::npos, textBelow(window->tableView()->cellAtIndex(1)).find("你劫乙的"));
    // The second row must ask for file 902, its own record, and not for 901 of the row above.
    tap(item(window->tableView()->cellAtIndex(1), 1));
    auto replays = sent(70, 9);
    ASSERT_EQ(1u, replays.size());
    game::GScene::Msg_70_9 replay;
    ASSERT_TRUE(replay.ParseFromString(replays[0].body));
    EXPECT_EQ(902, replay.fileid());
    // No reply to 70/9 is delivered in this test, so the loading box is hidden by hand before the
    // test goes on.
    SceneManager::sharedSceneManager()->hideQuickLoading();

    // A world record redraws the personal window, which keeps its two.
    game::GDelivery::Msg_260_8_ world;
    *world.mutable_worldrobrecord() = record("戊", "己", 0, 1, 3, 904);
    reply(260, 8, world);
    EXPECT_EQ(2u, window->tableView()->cellCount());
    // Removing the parent closes the window together with its host. The old pointer is dead
    // afterwards and is assigned again below.
    window->parent()->removeFromParent();
    driver.step();

    tap(button(screen, DartLayer::kWorldListTag));
    window = testsupport::firstNodeOfType<DartRecordLayer>(scene());
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(1, window->recordKind());
    // The two rows are record 903 from the full state and 904, which was pushed while the personal
    // window was open. The push is therefore kept whichever window shows, and it goes to the end.
    ASSERT_EQ(2u, window->tableView()->cellCount());
    EXPECT_NE(std::string::npos, textBelow(window->tableView()->cellAtIndex(1)).find("戊劫了己的"));
}

} // namespace
