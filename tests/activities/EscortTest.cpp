// The escort main screen (windows 7100 and 7101) through the real dispatch and touch path on the
// manual clock: the two modes, the own-cart snapshot and the speed-ups, the road and its limits,
// the robbery records with their strips and announcements.

#include "activities/DartListLayer.h"
#include "activities/DartRecordLayer.h"
#include "activities/DartSelectLayer.h"
#include "bfDelivery.pb.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Sprite.h"
#include "data/ConfigDataHelper.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/ShapeNode.h"
#include "engine/ui/ToggleMenuItem.h"
#include "records/DartChangeObject.h"
#include "records/DartListObject.h"
#include "records/DartRecordObject.h"
#include "records/RoleBattleObject.h"
#include "scene.pb.h"
#include "tests/activities/EscortFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/CountDownTTF.h"
#include "ui/FunctionLayer.h"
#include "ui/XColorText.h"

#include <climits>
#include <gtest/gtest.h>

#include <set>

namespace {

using namespace escorttest;

// Uses the plain pictures of the fixture. A test that opens the screen loads its tables first, as
// the constructor leaves them out.
class DartLayerTest : public EscortTest {};

// The list hands out its entries as XDataObject; the caller must pass one that really is a
// DartListObject, since the cast is not checked.
std::int64_t ridOf(const XDataObject* object) {
    return dynamic_cast<const DartListObject*>(object)->rid;
}

// ---- Modes --------------------------------------------------------------------------------------

TEST_F(DartLayerTest, EachModeAsksForItsStateAndSaysGoodbyeOnLeaving) {
    // Runs one visit from opening to leaving for each mode, with the command numbers in the Mode
    // rows. The same command number can mean different things in the two modules, so each check
    // names the module too.
    standardTables();
    struct Mode {
        bool cross;
        int module, opening, leaving, speedUp;
        const char* title;
    };
    // With the choice remembered, the tap on the paid speed-up sends its request without a dialog
    // in between.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(DartLayer::kPaidDialogKind), true);
    for (const Mode& mode : {Mode{false, 260, 1, 6, 3, "运镖"}, Mode{true, 720, 0, 4, 2, "跨服运镖"}}) {
        SCOPED_TRACE(mode.module);
        connect();
        DartLayer* screen = openEscort(mode.cross);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(mode.cross, screen->crossServer());
        ASSERT_EQ(1u, sent(mode.module, mode.opening).size());
        // While the screen waits for its full state, the long loading box names the module it
        // waits for; the state's arrival must release it.
        EXPECT_EQ(mode.module, SceneManager::sharedSceneManager()->longLoadingModule);
        fullState({cart(kOwnRid, 1, 1800)}, {}, {}, mode.cross);
        EXPECT_EQ(SceneManager::kNothingAwaited, SceneManager::sharedSceneManager()->longLoadingModule);
        // The list and the road are checked separately: the store holds one cart, and the screen
        // draws one figure for it.
        EXPECT_EQ(1, cartCount());
        EXPECT_EQ(1, screen->carCount());
        EXPECT_NE(std::string::npos, strokeTexts(screen).find(mode.title));
        // The paid speed-up (the price confirmed before) goes out as the mode's request, type 2.
        tap(button(screen, DartLayer::kPaidSpeedTag));
        const auto speedUps = sent(mode.module, mode.speedUp);
        ASSERT_EQ(1u, speedUps.size());
        if (mode.cross) {
            game::GBFDelivery::Msg_720_2 request;
            ASSERT_TRUE(request.ParseFromString(speedUps[0].body));
            EXPECT_EQ(2, request.type());
            // Command 3 is the speed-up of module 260 only; in cross-server mode it must not be
            // sent, even though the button is the same.
            EXPECT_TRUE(sent(720, 3).empty());
        } else {
            game::GDelivery::Msg_260_3 request;
            ASSERT_TRUE(request.ParseFromString(speedUps[0].body));
            EXPECT_EQ(2, request.type());
        }
        // The speed-up is left unanswered, so its loading box is closed by hand before the screen
        // is left.
        SceneManager::sharedSceneManager()->hideQuickLoading();
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        EXPECT_EQ(1u, sent(mode.module, mode.leaving).size());
        // Once gone, the mode's pushes reach nothing.
        reply(mode.module, mode.cross ? 6 : 7, change(1, cart(8, 1, 600)));
        // The push carried a new cart, 8. Had the closed screen still been listening, the list
        // would hold two.
        EXPECT_EQ(1, cartCount());
        connection().close();
    }
}

TEST_F(DartLayerTest, StartPathsOfBothModes) {
    // The first column of the row, 40, equals the level the fixture gives the role.
    standardTables({designTable(DartSelectLayer::kExpTable, {{'a', I}, {'b', I}, {'c', I}}, {{40, 100, 50}})});
    connect();
    DartLayer* screen = openEscort();
    fullState({});
    // In the ordinary mode the button opens the selection window, while in cross-server mode the
    // same text leads to a dialog and a request.
    tap(buttonWithText("运镖", screen->childByTag(DartLayer::kPanelTag)));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<DartSelectLayer>(scene()));
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();

    // The cross-server start asks first and carries the insurance toggle of the screen.
    DartLayer* cross = openEscort(true);
    fullState({}, {}, {}, true);
    engine::MenuItem* insurance = button(cross, DartLayer::kInsuranceTag);
    ASSERT_NE(nullptr, insurance);
    tap(insurance);
    // Index 1 is the toggle's insured side, and it must come back as insurance 1 in the start
    // request below.
    EXPECT_EQ(1u, dynamic_cast<engine::ToggleMenuItem*>(insurance)->selectedIndex());
    tap(buttonWithText("运镖", cross->childByTag(DartLayer::kPanelTag)));
    ASSERT_NE(nullptr, tipDialog());
    // The question appears because the fixture has cleared the remembered choice of this kind.
    EXPECT_EQ(DartLayer::kCrossStartDialogKind, tipDialog()->tipKind());
    tap(tipDialog()->yesButton());
    const auto starts = sent(720, 1);
    ASSERT_EQ(1u, starts.size());
    game::GBFDelivery::Msg_720_1 start;
    ASSERT_TRUE(start.ParseFromString(starts[0].body));
    EXPECT_EQ(1, start.insurance());

    // With no escorts left: the notice in place of the button, and a tip.
    store()->roleOneDayObject->leftKFDeliveryCount = 0;
    // The count was changed in the store without a push, so the panel is rebuilt by this call. The
    // ordinary deliveryCount is still 3, which shows that the notice follows the cross-server
    // count.
    cross->ShowSwitchDeal();
    EXPECT_EQ(nullptr, buttonWithText("运镖", cross->childByTag(DartLayer::kPanelTag)));
    EXPECT_NE(std::string::npos, strokeTexts(cross->childByTag(DartLayer::kPanelTag)).find("今日运镖次数已用完"));
}

TEST_F(DartLayerTest, RobPathsAndTheCooldown) {
    standardTables();
    // The end of the cooldown as a server time in milliseconds, set before the screen opens. It
    // lies 3000 ms ahead, hence a countdown of 3.
    store()->roleBattleObject->robDeliveryTime = kNow + 3000;
    connect();
    DartLayer* screen = openEscort();
    fullState({});
    engine::Node* area = screen->childByTag(DartLayer::kRobAreaTag);
    // The 5 is the fixture's robDeliveryCount.
    EXPECT_NE(std::string::npos, textBelow(area).find("5"));
    auto* countdown = testsupport::firstNodeOfType<CountDownTTF>(area);
    ASSERT_NE(nullptr, countdown);
    EXPECT_NEAR(3, countdown->counter(), 1);
    // At zero the area is rebuilt without a countdown.
    ServerClock::set(kNow + 3000);
    // Half a second more than the countdown needs, so that it has surely reached zero.
    driver.advance(3.5f);
    // The area is fetched by its tag again, because the pointer taken earlier belongs to the node
    // that was replaced.
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<CountDownTTF>(screen->childByTag(DartLayer::kRobAreaTag)));

    tap(button(screen, DartLayer::kRobTag));
    auto* bar = testsupport::firstNodeOfType<FunctionLayer>(scene());
    ASSERT_NE(nullptr, bar);
    // The bar is taken away by hand, so that the last check of this test can prove the
    // cross-server button opens none.
    bar->removeFromParent();
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();

    // In cross-server mode the same button leads straight to the list window instead of the
    // function bar.
    DartLayer* cross = openEscort(true);
    fullState({}, {}, {}, true);
    tap(button(cross, DartLayer::kRobTag));
    auto* list = testsupport::firstNodeOfType<DartListLayer>(scene());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<FunctionLayer>(scene()));
}

// ---- The own cart -------------------------------------------------------------------------------

TEST_F(DartLayerTest, SnapshotTakesTheLastOwnCartAndNeedsARow) {
    // Only quality 1 gets a row; the later step with quality 4 depends on that.
    speedTable({{1, 60, 10, 20, 40, 50}});
    XDataArray carts;
    auto* first = new DartListObject(cart(kOwnRid, 1, 1800));
    auto* other = new DartListObject(cart(9, 1, 100));
    auto* last = new DartListObject(cart(kOwnRid, 1, 900));
    last->insurance = 1;
    for (auto* c : {first, other, last})
        carts.addObject(c);
    // The last own cart has 900 of 3600 seconds left, so the progress is (3600 - 900) / 3600 =
    // 0.75 with insurance 1. Taking the first would give 0.5 and no insurance, and cart 9 belongs
    // to someone else.
    const DartChangeObject own(&carts, ConfigDataHelper::sharedConfigDataHelper()->paobiaoSpeedupArray, kOwnRid, kNow);
    ASSERT_TRUE(own.hasCart());
    EXPECT_EQ(3600, own.totalSeconds);
    EXPECT_EQ(900, own.leftSeconds);
    EXPECT_FLOAT_EQ(0.75f, own.progress);
    EXPECT_EQ(1, own.insurance);
    last->type = 4; // no row for quality 4: no cart
    // The first own cart still has quality 1 and a row, yet it does not step in: the last own cart
    // alone decides.
    EXPECT_FALSE(DartChangeObject(&carts, ConfigDataHelper::sharedConfigDataHelper()->paobiaoSpeedupArray, kOwnRid, kNow).hasCart());
    // Milliseconds are truncated toward zero, also after the arrival.
    EXPECT_EQ(1, DartChangeObject::secondsLeft(kNow + 1999, kNow));
    // -1999 ms divided by 1000 gives -1; rounding down would give -2.
    EXPECT_EQ(-1, DartChangeObject::secondsLeft(kNow - 1999, kNow));
    carts.removeAllObjects(true);
}

TEST_F(DartLayerTest, FreeSpeedUpWindowsByTheMinutesLeft) {
    // One row is one cart on its own table row: its travel minutes, the seconds left, both
    // windows, the button to press and whether a request may go out. The first free button goes by
    // c and d, the second by e and f.
    struct Case {
        int minutes;
        int secondsLeft;
        int c, d, e, f;
        int tag;
        bool sends;
    };
    // m = seconds / 60 + 1 (0 once arrived); elapsed = minutes - m.
    const Case cases[] = {
        {90, 0, 80, 85, 89, 91, DartLayer::kFreeSpeedTag2, true},       // m 0: elapsed 90
        {90, 0, 80, 85, 86, 90, DartLayer::kFreeSpeedTag2, false},      // 90 is past the window
        {90, 119, 80, 85, 88, 89, DartLayer::kFreeSpeedTag2, true},     // m 2: elapsed 88
        {90, 120, 80, 85, 88, 89, DartLayer::kFreeSpeedTag2, false},    // m 3: elapsed 87
        {90, 120, 87, 88, 0, 0, DartLayer::kFreeSpeedTag1, true},
        {90, 3600, 29, 30, 0, 0, DartLayer::kFreeSpeedTag1, true},      // m 61: elapsed 29
        {90, 3660, 29, 30, 0, 0, DartLayer::kFreeSpeedTag1, false},     // m 62: elapsed 28
        {90, 3660, 28, 29, 0, 0, DartLayer::kFreeSpeedTag1, true},
        {0, 600, 0, 1, 0, 0, DartLayer::kFreeSpeedTag1, false},         // no length: arrived, elapsed -11
    };
    // One quality per case, all rows in one table.
    std::vector<SpeedRow> rows;
    // Qualities 10, 11 and so on serve as keys that pick a case's row, since the cart of case i
    // gets quality i + 10 too.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        rows.push_back({int(i) + 10, c.minutes, c.c, c.d, c.e, c.f});
    }
    speedTable(rows);
    connect();
    // All cases share one connection, so the sent requests add up and the expected number has to
    // be carried along.
    int sentSoFar = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.minutes) + " min, " + std::to_string(c.secondsLeft) + " s left");
        DartLayer* screen = openEscort();
        fullState({cart(kOwnRid, int(i) + 10, c.secondsLeft)});
        const DartChangeObject own(store()->dartArray, ConfigDataHelper::sharedConfigDataHelper()->paobiaoSpeedupArray, kOwnRid, ServerClock::now());
        // A route of zero minutes must count as complete, with a progress of 1 and no division by
        // zero, even with 600 seconds left until the arrival.
        if (c.minutes == 0) {
            EXPECT_FLOAT_EQ(1.f, own.progress);
        }
        // Half a second more than the case's seconds: the frames of the tap do not cross a second.
        const auto* own_ = dynamic_cast<const DartListObject*>(store()->dartArray->lastObject());
        // With 119 seconds the clock leaves 119,500 ms, which truncates to 119 and gives m = 119 /
        // 60 + 1 = 2. In the cases with 0 seconds, 500 ms truncates to 0 and counts as arrived.
        ServerClock::set(own_->arrivalTime - c.secondsLeft * 1000 - 500);
        // The refusal has the same text in several cases, so the number of tips shows whether this
        // press produced a new one.
        const std::size_t tipsBefore = tips().size();
        tap(button(screen, c.tag));
        const auto requests = sent(260, 3);
        if (c.sends) {
            ASSERT_EQ(std::size_t(++sentSoFar), requests.size());
            game::GDelivery::Msg_260_3 request;
            ASSERT_TRUE(request.ParseFromString(requests.back().body));
            // Type 1 is the free speed-up, which carries no cost at all, not even a zero.
            EXPECT_EQ(1, request.type());
            EXPECT_FALSE(request.has_cost());
        } else {
            EXPECT_EQ(std::size_t(sentSoFar), requests.size());
            ASSERT_EQ(tipsBefore + 1, tips().size());
            EXPECT_EQ("不在免费加速时段", tips().back());
        }
        // The request never gets a reply here. The next case can still send because it opens a
        // screen of its own.
        SceneManager::sharedSceneManager()->hideQuickLoading();
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

TEST_F(DartLayerTest, PaidSpeedUpPriceRememberedChoiceAndOneRequestAtATime) {
    // The price is 2 * (made + 1), at most 10: after 2 speed-ups it is 6, and from 4 on it stays
    // at 10. Negative counts are priced like 0, and the extreme values make sure that adding one
    // does not overflow.
    for (const auto& [made, price] : std::vector<std::pair<int, int>>{
             {0, 2}, {1, 4}, {2, 6}, {3, 8}, {4, 10}, {9, 10}, {INT_MAX, 10}, {-1, 2}, {INT_MIN, 2}})
        EXPECT_EQ(price, DartLayer::paidSpeedUpPrice(made)) << made;
    standardTables();
    // Two speed-ups made give the price 6 that the dialog must show.
    store()->roleOneDayObject->deliverySpeedUpCount = 2;
    connect();
    DartLayer* screen = openEscort();
    fullState({cart(kOwnRid, 1, 1800)});
    tap(button(screen, DartLayer::kPaidSpeedTag));
    ASSERT_NE(nullptr, tipDialog());
    EXPECT_EQ(DartLayer::kPaidDialogKind, tipDialog()->tipKind());
    EXPECT_NE(std::string::npos, textBelow(tipDialog()).find("花费6元宝?"));
    // Closing the dialog without a yes sends nothing; the count of exactly one request further
    // down covers this.
    tipDialog()->closeDialog();
    driver.step();

    // Remembered: confirmed at once; a second press before the reply sends nothing more.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(DartLayer::kPaidDialogKind), true);
    tap(button(screen, DartLayer::kPaidSpeedTag));
    tap(button(screen, DartLayer::kPaidSpeedTag));
    auto requests = sent(260, 3);
    ASSERT_EQ(1u, requests.size());
    game::GDelivery::Msg_260_3 request;
    ASSERT_TRUE(request.ParseFromString(requests[0].body));
    EXPECT_EQ(2, request.type());
    reply(260, 3, game::GDelivery::Msg_260_3_());
    EXPECT_TRUE(tipShown("加速成功"));
    // The reply has released the button, so this press goes out as the second request.
    tap(button(screen, DartLayer::kPaidSpeedTag));
    EXPECT_EQ(2u, sent(260, 3).size());
    // A refusal lets the player try again.
    replyBytes(260, 3, "", Replies::kRefusedState);
    tap(button(screen, DartLayer::kPaidSpeedTag));
    EXPECT_EQ(3u, sent(260, 3).size());
    // Answers the third request first. Otherwise the missing dialog below could be due to the
    // waiting request and not to the catch-up.
    reply(260, 3, game::GDelivery::Msg_260_3_());

    // No dialog while the own cart catches up after a change.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(DartLayer::kPaidDialogKind), false);
    // Type 2 moves the own cart to a new place. The choice is forgotten again, so an accepted
    // press would show a dialog.
    reply(260, 7, change(2, cart(kOwnRid, 1, 600)));
    // Makes sure the catch-up is really running, without which the next check would prove nothing.
    ASSERT_NE(nullptr, screen->figureOf(kOwnRid)->actionByTag(DartLayer::kCatchUpAction));
    tap(button(screen, DartLayer::kPaidSpeedTag));
    EXPECT_EQ(nullptr, tipDialog());
}

// The paid speed-up and the instant arrival, on both escorts: again at once and after the quick box
// has gone nothing more is sent; a refusal without a body and the reply each let the next through.
TEST_F(DartLayerTest, PaidSpeedUpsAreSentOnceUntilTheirAnswer) {
    struct Case {
        bool cross;
        int tag;
    };
    standardTables();
    // Applies to the paid speed-up only; the instant arrival still asks through a plain dialog,
    // which the press below confirms.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(DartLayer::kPaidDialogKind), true);
    for (const Case& c : {Case{false, DartLayer::kPaidSpeedTag}, Case{false, DartLayer::kArriveTag},
                          Case{true, DartLayer::kPaidSpeedTag}, Case{true, DartLayer::kArriveTag}}) {
        const int module = c.cross ? 720 : 260;
        // Both buttons use the same command within a mode and differ by the type inside the
        // request, so one count serves either button.
        const int command = c.cross ? 2 : 3;
        SCOPED_TRACE(std::to_string(module) + " " + std::to_string(c.tag));
        connect();
        DartLayer* screen = openEscort(c.cross);
        ASSERT_NE(nullptr, screen);
        fullState({cart(kOwnRid, 1, 1800)}, {}, {}, c.cross);
        // One complete attempt: the tap and, if a question appears, its yes. While a request is
        // waiting the attempt may end without a question, so the dialog is optional here.
        auto press = [&] {
            tap(button(screen, c.tag));
            if (YesNoDialog* asked = plainDialog())
                tap(asked->yesButton());
        };
        testsupport::pressThrice(driver, scene(), press);
        EXPECT_EQ(1u, sent(module, command).size());
        // This refusal comes as a notice on module 2, command 1, and names the refused module and
        // command. It must release the button although no reply on the request's own command
        // arrives.
        reply(2, 1, testsupport::refusalNotice(module, command));
        press();
        EXPECT_EQ(2u, sent(module, command).size());
        // An empty body on the request's own command counts as its answer too.
        replyBytes(module, command, "");
        press();
        EXPECT_EQ(3u, sent(module, command).size());
        replyBytes(module, command, "");
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        // The next case counts from one again, which relies on starting over with a new
        // connection.
        connection().close();
    }
}

TEST_F(DartLayerTest, InstantArrivalLeavesTheCartUntilItsRemoval) {
    standardTables();
    connect();
    DartLayer* screen = openEscort();
    fullState({cart(kOwnRid, 1, 1800), cart(9, 1, 1800)});
    // Retained keeps the sprite alive after the road lets go of it, so its place and parent can
    // still be read at the end.
    engine::Retained<engine::Sprite> figure(screen->figureOf(kOwnRid));
    ASSERT_NE(nullptr, figure.get());
    tap(button(screen, DartLayer::kArriveTag));
    ASSERT_NE(nullptr, plainDialog());
    EXPECT_NE(std::string::npos, textBelow(plainDialog()).find("花费25元宝?"));
    tap(plainDialog()->yesButton());
    // A second attempt while the first is unanswered, confirmed if it asks again; still only one
    // request may be sent.
    tap(button(screen, DartLayer::kArriveTag));
    if (YesNoDialog* again = plainDialog())
        tap(again->yesButton());
    const auto requests = sent(260, 3);
    ASSERT_EQ(1u, requests.size());
    game::GDelivery::Msg_260_3 request;
    ASSERT_TRUE(request.ParseFromString(requests[0].body));
    EXPECT_EQ(3, request.type());
    // The cost sent must equal the price the dialog showed.
    EXPECT_EQ(25, request.cost());
    // The flag is raised by the request, before the server's change arrives, so that the change is
    // not played as a catch-up.
    EXPECT_TRUE(screen->skipNextCatchUp());

    const float x = figure->position().x;
    // The change puts the arrival at this very moment. Normally a type 2 push starts a catch-up,
    // but the flag holds it back and the figure stays until the removal.
    reply(260, 7, change(2, cart(kOwnRid, 1, 0)));
    EXPECT_EQ(nullptr, figure->actionByTag(DartLayer::kCatchUpAction));
    reply(260, 3, game::GDelivery::Msg_260_3_());
    reply(260, 7, change(3, cart(kOwnRid, 1, 0)));
    // The screen no longer finds the figure by its rid at once, although the sprite is still
    // driving off; the position check below sees it move further right.
    EXPECT_EQ(nullptr, screen->figureOf(kOwnRid));
    EXPECT_EQ(1, screen->carCount());
    driver.advance(0.5f);
    EXPECT_GT(figure->position().x, x);
    // Together 1.1 seconds, just past the exit move of 1 second, after which the figure has left
    // its parent.
    driver.advance(0.6f);
    EXPECT_EQ(nullptr, figure->parent());
    EXPECT_EQ(1, cartCount());
    // The panel is back to the start state.
    EXPECT_NE(nullptr, buttonWithText("运镖", screen->childByTag(DartLayer::kPanelTag)));
}

TEST_F(DartLayerTest, OwnCartPanelShowsProgressRewardsAndInsurance) {
    standardTables();
    connect();
    DartLayer* screen = openEscort();
    fullState({});
    EXPECT_NE(nullptr, buttonWithText("运镖", screen->childByTag(DartLayer::kPanelTag)));
    auto own = cart(kOwnRid, 3, 1800);
    own.set_insurance(1);
    // The cart comes as a push onto an empty state, so this also shows the panel changing from its
    // start button to the cart view.
    reply(260, 7, change(1, own));
    // Looked up after the push, so that the checks see the panel as it was rebuilt.
    engine::Node* panel = screen->childByTag(DartLayer::kPanelTag);
    const std::string shown = textBelow(panel);
    EXPECT_NE(std::string::npos, shown.find("正在运送蓝镖"));
    // 500 and 1000 are the cart's win rewards from the fixture; the plain rewards of 70 and 90
    // must not appear in their place.
    EXPECT_NE(std::string::npos, shown.find("经验:500"));
    EXPECT_NE(std::string::npos, shown.find("银两:1000"));
    auto* countdown = testsupport::firstNodeOfType<CountDownTTF>(panel);
    ASSERT_NE(nullptr, countdown);
    EXPECT_NEAR(1800, countdown->counter(), 1);
    EXPECT_EQ(nullptr, buttonWithText("运镖", panel));
    // All four speed buttons are there whatever the time; whether a free window is open is only
    // decided by the press.
    for (int tag : {DartLayer::kFreeSpeedTag1, DartLayer::kFreeSpeedTag2, DartLayer::kPaidSpeedTag,
                    DartLayer::kArriveTag})
        EXPECT_NE(nullptr, button(screen, tag)) << tag;
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<engine::ProgressView>(panel));
}

// ---- The road -----------------------------------------------------------------------------------

TEST_F(DartLayerTest, PushesAddMoveAndRemoveFigures) {
    standardTables();
    connect();
    DartLayer* screen = openEscort();
    fullState({cart(9, 1, 1800)});
    engine::Retained<engine::Sprite> half(screen->figureOf(9));
    ASSERT_NE(nullptr, half.get());
    // The place is progress * 1080 - 550: with 1800 of 3600 seconds left that is 0.5 * 1080 - 550
    // = -10.
    EXPECT_FLOAT_EQ(-10.f, half->position().x);
    EXPECT_EQ(9, half->tag());
    EXPECT_NE(nullptr, half->actionByTag(DartLayer::kRunAction));
    driver.advance(900.f);
    // The run covers the 560 from -10 to 550 in the 1800 seconds left, so after 900 it stands at
    // -10 + 280 = 270.
    EXPECT_NEAR(270.f, half->position().x, 1.f);
    driver.advance(901.f);
    EXPECT_FLOAT_EQ(550.f, half->position().x);

    // Type 1: the entry from -700 to the road start, then the run (tag 3000).
    reply(260, 7, change(1, cart(10, 2, 3600)));
    EXPECT_EQ(2, cartCount());
    engine::Retained<engine::Sprite> entering(screen->figureOf(10));
    ASSERT_NE(nullptr, entering.get());
    EXPECT_FLOAT_EQ(-700.f, entering->position().x);
    EXPECT_NE(nullptr, entering->actionByTag(DartLayer::kRunAction));
    driver.advance(1.05f);
    // A little more than the entry's one second has passed, so the run to the road's end has taken
    // over.
    EXPECT_NE(nullptr, entering->actionByTag(DartLayer::kRoadEndAction));

    // Type 2: replaced in the list, a 1 s catch-up to the new place, then the run to the end.
    reply(260, 7, change(2, cart(10, 2, 900, 1)));
    EXPECT_EQ(2, cartCount());
    // The changed cart keeps its place at index 1 instead of being appended.
    EXPECT_EQ(1, dynamic_cast<DartListObject*>(store()->dartArray->objectAtIndex(1))->state);
    ASSERT_NE(nullptr, entering->actionByTag(DartLayer::kCatchUpAction));
    // The old run must stop when the catch-up starts, or two moves would pull at the same figure.
    EXPECT_EQ(nullptr, entering->actionByTag(DartLayer::kRoadEndAction));
    // State 1 darkens the figure.
    EXPECT_EQ(engine::Color3(30, 30, 30), entering->color());
    driver.advance(1.05f);
    // 900 of 3600 seconds left is 0.75 of the way, so the target is 260. The tolerance allows for
    // the frames in which the run has already gone on.
    EXPECT_NEAR(0.75f * 1080.f - 550.f, entering->position().x, 2.f);
    EXPECT_NE(nullptr, entering->actionByTag(DartLayer::kRoadEndAction));

    // Type 3: out of the list at once, off the road in 1 s.
    reply(260, 7, change(3, cart(10, 2, 0)));
    EXPECT_EQ(1, cartCount());
    EXPECT_EQ(1, screen->carCount());
    driver.advance(1.05f);
    EXPECT_EQ(nullptr, entering->parent());
    // A removal or change of a cart without a figure changes nothing else.
    reply(260, 7, change(3, cart(77, 2, 0)));
    // Quality 9 has no row in the speed-up table and rid 78 is not listed yet, so this change can
    // only add to the list.
    reply(260, 7, change(2, cart(78, 9, 10)));
    EXPECT_EQ(1, screen->carCount());
    EXPECT_EQ(2, cartCount()); // the changed cart the list did not hold is listed
    // A push without a cart is a cart of rid 0 and quality 0: listed, not drawn.
    game::GDelivery::Msg_260_7_ empty;
    empty.set_type(1);
    reply(260, 7, empty);
    EXPECT_EQ(3, cartCount());
    EXPECT_EQ(1, screen->carCount());
    // The two bytes are the beginning of a number that never ends, so the message cannot be
    // parsed; the failure must be logged.
    replyBytes(260, 7, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GDelivery::Msg_260_7_ error"));
}

TEST_F(DartLayerTest, FullStatesDrawUpTo251FiguresPlusTheOwnCart) {
    standardTables();
    // A short list keeps its order even though a random source is supplied.
    EXPECT_EQ(std::vector<int>({0, 1, 2}), DartLayer::loadOrder(3, [] { return 1L; }));
    connect();
    DartLayer* screen = openEscort();
    long seed = 12345;
    // The fixed seed makes the shuffle the same in each run, so the checks on the order below
    // cannot fail by chance. It has to be set before the state arrives.
    screen->setRandom([&seed] {
        seed = (seed * 1103515245 + 12345) & 0x7fffffff;
        return seed;
    });
    std::vector<game::MDeliveryDataObj> carts;
    // The player's cart comes last in the server's order, where a plain cut after the first carts
    // would lose it.
    for (int i = 0; i < 300; ++i)
        carts.push_back(cart(i == 299 ? kOwnRid : 1000 + i, i % 4 + 1, 100 + i));
    fullState(carts);
    EXPECT_EQ(300, cartCount());
    // Counting the listed carts that have a figure must give carCount, so the screen counts no
    // figure that belongs to no listed cart.
    int drawn = 0;
    for (int i = 0; i < 300; ++i)
        drawn += screen->figureOf(ridOf(store()->dartArray->objectAtIndex(i))) ? 1 : 0;
    EXPECT_EQ(screen->carCount(), drawn);
    const bool ownAmongFirst = [&] {
        for (int i = 0; i < 251; ++i)
            if (ridOf(store()->dartArray->objectAtIndex(i)) == kOwnRid)
                return true;
        return false;
    }();
    // The first 251 carts of the shuffled list are drawn. The own cart is drawn in addition when
    // it lies further back, which makes 252; among the first it is already counted.
    EXPECT_EQ(ownAmongFirst ? 251 : 252, screen->carCount());
    EXPECT_NE(nullptr, screen->figureOf(kOwnRid));
    // Shuffled: the list is not in the server's order.
    bool inOrder = true;
    // Only the first 299 places are compared, as the last cart has the player's rid and does not
    // follow the 1000 + i pattern.
    for (int i = 0; i < 299 && inOrder; ++i)
        inOrder = ridOf(store()->dartArray->objectAtIndex(i)) == 1000 + i;
    EXPECT_FALSE(inOrder);

    // 250 carts keep the server's order and are all drawn; the next start of another player is
    // listed without a figure, the player's own is drawn.
    carts.resize(250);
    // Cutting to 250 also drops the player's cart, which stood at index 299, so it can be started
    // anew below.
    fullState(carts);
    for (int i = 0; i < 250; ++i)
        ASSERT_EQ(1000 + i, ridOf(store()->dartArray->objectAtIndex(i)));
    EXPECT_EQ(250, screen->carCount());
    // With 250 figures on the road, a further cart of another player is listed but gets no figure;
    // the player's own is exempt from this limit.
    reply(260, 7, change(1, cart(5000, 1, 600)));
    EXPECT_EQ(251, cartCount());
    EXPECT_EQ(nullptr, screen->figureOf(5000));
    reply(260, 7, change(1, cart(kOwnRid, 1, 600)));
    EXPECT_NE(nullptr, screen->figureOf(kOwnRid));
    EXPECT_EQ(251, screen->carCount());
    // A change of the undrawn cart finds no figure.
    reply(260, 7, change(2, cart(5000, 1, 300)));
    // The change must not create the figure that the start left out.
    EXPECT_EQ(nullptr, screen->figureOf(5000));
}

TEST_F(DartLayerTest, QuickChangesAndAFullStateDuringAnExit) {
    standardTables();
    connect();
    DartLayer* screen = openEscort();
    fullState({cart(9, 1, 1800), cart(kOwnRid, 1, 1800)});
    engine::Retained<engine::Sprite> figure(screen->figureOf(9));
    reply(260, 7, change(2, cart(9, 1, 1200)));
    driver.advance(0.5f);
    // Arrives in the middle of the first catch-up, which it has to replace; the figure then gets a
    // full second to reach the newest place.
    reply(260, 7, change(2, cart(9, 1, 600)));
    driver.advance(1.05f);
    // 600 of 3600 seconds left is 3000 / 3600 of the way, which gives 900 - 550 = 350, the place
    // of the second change and not of the first.
    EXPECT_NEAR((3000.0 / 3600.0) * 1080.0 - 550.0, figure->position().x, 2.f);
    EXPECT_NE(nullptr, figure->actionByTag(DartLayer::kRoadEndAction));

    reply(260, 7, change(3, cart(9, 1, 0)));
    driver.advance(0.5f);
    // Arrives halfway through the exit and names the same rid 9, so for a while two figures belong
    // to one rid.
    fullState({cart(9, 1, 1800)});
    // The departing figure finishes its exit move; the state draws the cart with a figure of its own.
    EXPECT_NE(nullptr, figure->parent()) << "a departing figure lives until its exit move ends";
    // The exit move runs under the catch-up tag, so finding it shows that the full state did not
    // stop it.
    EXPECT_NE(nullptr, figure->actionByTag(DartLayer::kCatchUpAction));
    ASSERT_NE(nullptr, screen->figureOf(9));
    EXPECT_NE(figure.get(), screen->figureOf(9));
    driver.advance(1.f);
    EXPECT_EQ(nullptr, figure->parent());
    EXPECT_NE(nullptr, screen->figureOf(9));
    // The player's cart was not in the second state, so only the new figure of cart 9 is counted.
    EXPECT_EQ(1, screen->carCount());
    // The screen closes while a cart drives off: nothing is called on it afterwards.
    reply(260, 7, change(3, cart(9, 1, 0)));
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    // Runs well past the one second of the exit, so that its end would reach the closed screen if
    // it still called it.
    driver.advance(2.f);
}

// ---- Records ------------------------------------------------------------------------------------

TEST_F(DartLayerTest, RecordLines) {
    // Kind 1 is the world list and kind 2 the personal one. In the personal list type 1 puts the
    // player in the robber's place and type 2 in the victim's; another type, such as 5, falls back
    // to the world line.
    struct Case {
        int kind, type, result, color;
        const char* line;
    };
    // Colours 1 to 4 open the mark-up with the cart's name, while 0 and 5 add nothing and leave
    // the closing > of the text standing alone. A failed robbery in the world list gives an empty
    // line.
    const Case cases[] = {
        {1, 1, 1, 1, "甲劫了乙的</cwhi镖车>"},
        {1, 2, 0, 2, ""},
        {2, 1, 1, 2, "你劫了乙的</cgre镖车>,得经验30银两40"},
        {2, 1, 0, 3, "你劫乙的</cblu镖车>未果"},
        {2, 2, 1, 4, "甲劫了你的</cpur镖车>,得经验30银两40"},
        {2, 2, 0, 4, "甲劫你的</cpur镖车>未果"},
        {2, 5, 0, 1, "甲劫了乙的</cwhi镖车>"},
        {2, 1, 0, 0, "你劫乙的镖车>未果"},
        {1, 0, 1, 5, "甲劫了乙的镖车>"},
    };
    for (const Case& c : cases) {
        DartRecordObject made(record("甲", "乙", c.type, c.result, c.color));
        EXPECT_EQ(c.line, DartLayer::RecordColorText(&made, c.kind)) << c.kind << "/" << c.type << "/" << c.result;
    }
    // A name holding mark-up shows as it stands.
    DartRecordObject marked(record("</cred坏人>", "乙", 2, 1, 1));
    // The line is built and then read by the coloured text itself, so this covers the escaping and
    // the parsing together.
    XColorText* text = XColorText::create(DartLayer::RecordColorText(&marked, 2), 24, 1000);
    ASSERT_NE(nullptr, text);
    EXPECT_NE(std::string::npos, testsupport::ScreenTest::textBelow(text).find("</cred坏人>"));
}

TEST_F(DartLayerTest, PersonalRecordsAnnouncedAtOnceOrAfterTheirFight) {
    standardTables();
    connect();
    DartLayer* screen = openEscort();
    fullState({});
    game::GDelivery::Msg_260_9_ robbed;
    *robbed.mutable_personalrobrecord() = record("强盗", "你", 2, 0, 1, 77);
    // Type 2 means that the player was robbed. There is no fight to wait for, so the tip comes
    // with the push.
    reply(260, 9, robbed);
    EXPECT_TRUE(tipShown("强盗劫镖未果"));
    EXPECT_NE(std::string::npos, textBelow(screen->childByTag(DartLayer::kPersonalStripTag)).find("强盗劫你的"));
    // The robber's name shows as it is, mark-up characters and all.
    const std::string hostile = "<a>&</cgreX>b";
    *robbed.mutable_personalrobrecord() = record(hostile, "你", 2, 1, 1, 79);
    reply(260, 9, robbed);
    EXPECT_TRUE(tipShown(hostile + "劫走了你的镖")) << (tips().empty() ? "" : tips().back());
    // Takes out the second record, the one with the mark-up name, so that the list is back to one
    // and the count of 2 below is clear.
    store()->dartPersonalArray->removeObjectAtIndex(1, true);

    game::GDelivery::Msg_260_9_ mine;
    *mine.mutable_personalrobrecord() = record("你", "商人", 1, 1, 3, 78);
    // Type 1 is the player's own robbery: the record is listed at once, but the result is held
    // back until its fight has ended.
    reply(260, 9, mine);
    EXPECT_EQ(2, store()->dartPersonalArray->count());
    ASSERT_NE(nullptr, screen->pendingRobRecord());
    const std::size_t before = tips().size();
    // The notification carries a number that tells which fight ended. 12 is not one the ordinary
    // mode waits for, so nothing may be announced; 7 is.
    engine::NotificationCenter::shared().post(DartLayer::kFightEndNotification, engine::IntegerValue::create(12));
    EXPECT_EQ(before, tips().size());
    engine::NotificationCenter::shared().post(DartLayer::kFightEndNotification, engine::IntegerValue::create(7));
    ASSERT_EQ(before + 1, tips().size());
    EXPECT_EQ("劫镖成功", tips().back());
    EXPECT_NE(std::string::npos, textBelow(screen->childByTag(DartLayer::kPersonalStripTag)).find("商人"));
    // The result has been told, so another fight's end must not tell it again.
    engine::NotificationCenter::shared().post(DartLayer::kFightEndNotification, engine::IntegerValue::create(23));
    EXPECT_EQ(before + 1, tips().size());
    replyBytes(260, 9, "\xff");
    EXPECT_TRUE(log.contains("parse game::GDelivery::Msg_260_9_ error"));
}

TEST_F(DartLayerTest, CrossServerWinTellsTheGains) {
    standardTables();
    connect();
    DartLayer* screen = openEscort(true);
    fullState({}, {}, {}, true);
    game::GDelivery::Msg_260_9_ mine;
    *mine.mutable_personalrobrecord() = record("你", "商人", 1, 1, 3);
    // Module 720 delivers the record on command 8, in the same message type that module 260 uses
    // for its command 9.
    reply(720, 8, mine);
    // In cross-server mode it is 23 that ends the waiting.
    engine::NotificationCenter::shared().post(DartLayer::kFightEndNotification, engine::IntegerValue::create(23));
    const auto shown = tips();
    // Asserted first, because the comparison below steps back three places from the end.
    ASSERT_GE(shown.size(), 3u);
    // The order matters: first the result, then the silver and the experience, with the 40 and 30
    // of the fixture's record.
    EXPECT_EQ(std::vector<std::string>({"劫镖成功", "获得银两40", "获得经验30"}),
              std::vector<std::string>(shown.end() - 3, shown.end()));
    // Announcing clears the waiting record, so the next robbery starts afresh.
    EXPECT_EQ(nullptr, screen->pendingRobRecord());
    // A lost one.
    *mine.mutable_personalrobrecord() = record("你", "商人", 1, 0, 3);
    reply(720, 8, mine);
    engine::NotificationCenter::shared().post(DartLayer::kFightEndNotification, engine::IntegerValue::create(23));
    EXPECT_EQ("劫镖失败", tips().back());
}

TEST_F(DartLayerTest, StripsUnderlinesAndReplays) {
    standardTables();
    connect();
    DartLayer* screen = openEscort();
    fullState({});
    for (int tag : {DartLayer::kWorldStripTag, DartLayer::kPersonalStripTag}) {
        engine::Node* strip = screen->childByTag(tag);
        // An empty strip holds its replay button and no label that could open the record window.
        EXPECT_EQ(1u, testsupport::nodesOfType<engine::MenuItem>(strip).size());
        EXPECT_EQ(nullptr, byText(tag == DartLayer::kWorldStripTag ? "世界记录" : "个人记录", strip));
    }
    // The underlines of both strips are drawn into one shared node of the screen, not into the
    // strips.
    EXPECT_TRUE(screen->underlines()->shapes().empty());
    tap(button(screen, DartLayer::kWorldReplayTag));
    tap(button(screen, DartLayer::kPersonalReplayTag));
    EXPECT_TRUE(tipShown("暂无世界劫镖记录"));
    EXPECT_TRUE(tipShown("暂无个人劫镖记录"));
    EXPECT_TRUE(sent(70, 9).empty());

    // A failed world robbery: an empty line, the loss picture, the label and its underline.
    game::GDelivery::Msg_260_8_ world;
    *world.mutable_worldrobrecord() = record("甲", "乙", 0, 0, 2, 501);
    // The result is 0, for which the line's text is empty; the strip must appear all the same.
    reply(260, 8, world);
    engine::Node* strip = screen->childByTag(DartLayer::kWorldStripTag);
    EXPECT_NE(nullptr, byText("世界记录", strip));
    EXPECT_TRUE(log.contains("世界:"));
    ASSERT_EQ(1u, screen->underlines()->shapes().size());
    // The underline's points are relative to the centre of the visible area, so the expected
    // screen places have it subtracted.
    const engine::Point left = screenkit::visibleCentre();
    const auto& line = screen->underlines()->shapes()[0];
    EXPECT_FLOAT_EQ(650.f - left.x, line.points[0].x);
    EXPECT_FLOAT_EQ(750.f - left.x, line.points[1].x);
    EXPECT_FLOAT_EQ(77.f - left.y, line.points[0].y);
    tap(button(screen, DartLayer::kWorldReplayTag));
    auto replays = sent(70, 9);
    ASSERT_EQ(1u, replays.size());
    game::GScene::Msg_70_9 replay;
    ASSERT_TRUE(replay.ParseFromString(replays[0].body));
    // The replay asks for the fight by the battlefileid of the newest record.
    EXPECT_EQ(501, replay.fileid());
    SceneManager::sharedSceneManager()->hideQuickLoading();

    game::GDelivery::Msg_260_9_ personal;
    *personal.mutable_personalrobrecord() = record("甲", "你", 2, 1, 2, 502);
    reply(260, 9, personal);
    EXPECT_EQ(2u, screen->underlines()->shapes().size());
    // The second shape is the personal underline, 60 below the world one at 77.
    EXPECT_FLOAT_EQ(17.f - left.y, screen->underlines()->shapes()[1].points[0].y);
    tap(button(screen, DartLayer::kPersonalReplayTag));
    replays = sent(70, 9);
    // Same connection as before, so the world replay is still counted and the personal one is the
    // second request.
    ASSERT_EQ(2u, replays.size());
    ASSERT_TRUE(replay.ParseFromString(replays[1].body));
    EXPECT_EQ(502, replay.fileid());
    SceneManager::sharedSceneManager()->hideQuickLoading();

    // The label opens the record window.
    tap(button(screen, DartLayer::kPersonalListTag));
    EXPECT_TRUE(log.contains("个人"));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<DartRecordLayer>(scene()));
}

} // namespace
