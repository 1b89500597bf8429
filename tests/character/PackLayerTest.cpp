// The bag screen opened as the game opens it (function 1120), its first loads, its worn slots and
// the gestures of its drag layer, with the replies through the dispatch tick and the requests read
// from the test server.

#include "ui/GameHelper.h"
#include "bag.pb.h"
#include "character/PackSupport.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/FrameAtlas.h"
#include "equip.pb.h"
#include "main/MainUILayer.h"
#include "role.pb.h"
#include "tests/character/BagFixture.h"
#include "tests/support/PictureFiles.h"
#include "ui/DragViewLayer.h"
#include "ui/LeftTabLayer.h"
#include "data/WindowRegistry.h"
#include "ui/XYesNoTipDialog.h"
#include "world/MapManager.h"
#include "world/TutorialLayer.h"

namespace {

using namespace bagtest;

// Adds nothing to the fixture. It gives these tests their own suite name and is the base for the
// drop and shell fixtures below, which need the same set-up.
class PackLayerTest : public BagTest {};

// Follows the first loads in order. The connection is made before the bag opens, so the request
// sent while opening reaches the test server. Only 80/1 goes out at first; the worn list (40/1) is
// requested once the bag list has been answered, which is why 40/1 must still be empty before the
// first reply.
TEST_F(PackLayerTest, WithoutDataAsksForTheBagThenTheWornListAndDrawsBodySlots) {
    connect();
    PackLayer* bag = openBag();
    ASSERT_NE(nullptr, bag);
    EXPECT_EQ(1u, sent(80, 1).size());
    EXPECT_TRUE(sent(40, 1).empty());

    game::GBag::Msg_80_1_ list;
    list.set_gridsum(20);
    list.set_gridmax(48);
    *list.add_bagdata() = goods(0, kPotion, 11, 3);
    reply(80, 1, list);
    EXPECT_TRUE(log.contains("sum = 20, max = 48"));
    EXPECT_EQ(20, store()->bagSum);
    ASSERT_EQ(1u, sent(40, 1).size());

    game::GEquip::Msg_40_1_ worn;
    game::MGoodObj sword = goods(0, kSword, 21);
    // Body indexes in messages count from 1, while the slots in the store and on the screen count
    // from 0, so 3 lands in slot 2 and 10 in slot 9. The fashion is added to the message before
    // the sword, so a slot filled by list order instead of by body index would fail the checks
    // below.
    sword.mutable_equipattr()->set_bodyindex(3);
    game::MGoodObj fashion = goods(0, kFashion, 22);
    fashion.mutable_equipattr()->set_bodyindex(10);
    *worn.add_bodyequipdata() = fashion;
    *worn.add_bodyequipdata() = sword;
    reply(40, 1, worn);

    // Two pieces arrive, yet the array has ten entries. An empty slot is a record whose sysId is
    // 0, not a missing entry, so slots can be addressed by index.
    ASSERT_EQ(10, store()->equipDataArray->count());
    EXPECT_EQ(kSword, wornAt(2)->sysId);
    EXPECT_TRUE(wornAt(2)->eaObject->isEquiping);
    EXPECT_EQ(kFashion, wornAt(9)->sysId);
    EXPECT_EQ(0, wornAt(0)->sysId);
    for (int k = 0; k < 10; ++k) {
        const bool held = k == 2 || k == 9;
        SCOPED_TRACE(k);
        EXPECT_EQ(held, bag->childByTag(PackLayer::kWornIconTagBase + k) != nullptr);
        engine::Node* silhouette = bag->childByTag(PackLayer::kSilhouetteTagBase + k);
        // A slot may have no silhouette node. Where there is one, it is visible exactly when the
        // slot holds nothing, so the icon and the silhouette are never shown together.
        EXPECT_TRUE(!silhouette || silhouette->isVisible() != held);
    }
    EXPECT_NE(nullptr, byText("+0", bag->childByTag(PackLayer::kWornIconTagBase + 2)));
    // Both lists are held: a second visit asks for nothing.
    EXPECT_EQ(1u, sent(80, 1).size());
    EXPECT_EQ(1u, sent(40, 1).size());
}

TEST_F(PackLayerTest, TheBagOpensAsWindowAndAsTab) {
    setBag(20, 48, {});
    setWorn({});
    // The casts check the type as well as the existence of the result: a null pointer or some
    // other layer from either factory fails the test.
    EXPECT_NE(nullptr, dynamic_cast<PackLayer*>(WindowRegistry::shared().createWindow(PackLayer::kFunctionId)));
    EXPECT_NE(nullptr, dynamic_cast<PackLayer*>(LeftTabLayer::getLayer(PackLayer::kTabId)));
}

// One drag and the request expected from it. The from and to numbers count from 0 and mean a worn
// slot or a bag cell depending on the flag before each of them. A filter of 0 leaves the grid on
// the tab it opened with.
struct Drop {
    const char* name;
    bool fromWorn;
    int from;
    bool toWorn;
    int to;
    int filter;
    // What goes out: "80/2 o,t", "40/3 b,g", "40/2 g" or "" for nothing.
    const char* sent;
};

class PackLayerDropTest : public PackLayerTest, public ::testing::WithParamInterface<Drop> {};

// Runs one drag on a freshly opened bag and turns the resulting request into a short text to
// compare with the expected one. Both lists are filled before opening, so the drag starts from
// known contents. The filter is chosen before the step and before the points are taken, so the
// points belong to the grid as it is shown when the drag begins.
TEST_P(PackLayerDropTest, SendsWhatTheDropMeans) {
    const Drop& drop = GetParam();
    // Cells 0 to 2 and 5 full, 3 and 4 free; a sword and a ring worn.
    setBag(20, 48, {goods(0, kPotion, 1, 5), goods(1, kSword, 2), goods(2, kOre, 3), goods(5, kPill, 4)});
    setWorn({{0, goods(0, kRing, 7)}, {8, goods(0, kSword, 8)}});
    connect();
    PackLayer* bag = openBag();
    ASSERT_NE(nullptr, bag);
    if (drop.filter != 0)
        bag->rightLayer()->selectFilter(drop.filter);
    driver.step();
    const engine::Point from = drop.fromWorn ? slot(bag, drop.from) : cell(bag, drop.from);
    const engine::Point to = drop.toWorn ? slot(bag, drop.to) : cell(bag, drop.to);
    dragBetween(from, to);

    std::string what;
    // Requests other than the three kinds handled here are skipped. If several match, the last one
    // wins, because each match overwrites the text.
    for (const testserver::Request& request : sent()) {
        if (request.module == 80 && request.command == 2) {
            const auto move = decoded<game::GBag::Msg_80_2>(request);
            what = "80/2 " + std::to_string(move.origingridindex()) + "," + std::to_string(move.targetgridindex());
        } else if (request.module == 40 && request.command == 3) {
            const auto off = decoded<game::GEquip::Msg_40_3>(request);
            what = "40/3 " + std::to_string(off.bodyindex()) + "," + std::to_string(off.gridindex());
        } else if (request.module == 40 && request.command == 2) {
            const auto on = decoded<game::GEquip::Msg_40_2>(request);
            // The suffix makes a request that carries a body index differ from the expected "40/2
            // 1": an equip request names only the cell, even when the item was dropped on a
            // particular slot.
            what = "40/2 " + std::to_string(on.gridindex()) + (on.has_bodyindex() ? " with body" : "");
        }
    }
    EXPECT_EQ(drop.sent, what);
    // A drop that sends nothing returns to idle by itself within half a second. After a request
    // the drag layer stays in its waiting state, since no reply is given here.
    if (what.empty()) {
        driver.advance(0.5f);
        EXPECT_EQ(DragViewLayer::kIdle, bag->dragLayer()->state());
    } else {
        EXPECT_EQ(DragViewLayer::kWaitingForDecision, bag->dragLayer()->state());
    }
}

// Worn slots go out as slot plus 1: slot 8 dropped on free cell 4 gives "40/3 9,4". A drop on an
// occupied cell is redirected to the first free one: slot 0 onto cell 5 gives "40/3 1,3", because
// cells 0 to 2 are full and 3 is free. A sword dropped on the ring's slot still sends "40/2 1",
// with the cell alone. Moving between cells sends nothing under a filter.
INSTANTIATE_TEST_SUITE_P(Drops, PackLayerDropTest,
                         ::testing::Values(Drop{"GridToGrid", false, 0, false, 3, 0, "80/2 0,3"},
                                           Drop{"WornOntoOccupiedCell", true, 0, false, 5, 0, "40/3 1,3"},
                                           Drop{"WornOntoFreeCell", true, 8, false, 4, 0, "40/3 9,4"},
                                           Drop{"SwordOntoRingSlot", false, 1, true, 0, 0, "40/2 1"},
                                           Drop{"PotionOntoWornSlot", false, 0, true, 1, 0, ""},
                                           Drop{"WornToWorn", true, 0, true, 8, 0, ""},
                                           Drop{"FilteredTab", false, 0, false, 1, 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The 20 items fill cells 0 to 19, which is the whole open part of the bag, so no free cell is
// left to redirect the ring to. The drop ends in a tip and no 40/3 goes out.
TEST_F(PackLayerTest, UnequippingOntoAFullBagShowsTheTipAndSendsNothing) {
    std::vector<game::MGoodObj> full;
    for (int i = 0; i < 20; ++i)
        full.push_back(goods(i, kOre, 100 + i));
    setBag(20, 48, full);
    setWorn({{0, goods(0, kRing, 7)}});
    connect();
    PackLayer* bag = openBag();
    dragBetween(slot(bag, 0), cell(bag, 4));
    EXPECT_TRUE(sent(40, 3).empty());
    const auto tips = quickTips();
    EXPECT_NE(tips.end(), std::find(tips.begin(), tips.end(), "1120_3"));
}

TEST_F(PackLayerTest, DoubleTapsEquipAndUnequipWithoutAPlace) {
    setBag(20, 48, {goods(1, kSword, 2), goods(2, kPotion, 3)});
    setWorn({{9, goods(0, kFashion, 9)}});
    connect();
    PackLayer* bag = openBag();

    doubleTapAt(slot(bag, 9));
    // The quick loading box takes every touch until the reply.
    reply(40, 3, game::GEquip::Msg_40_3());
    doubleTapAt(slot(bag, 0)); // an empty slot: nothing
    doubleTapAt(cell(bag, 1));
    doubleTapAt(cell(bag, 2)); // not equipment: nothing

    const auto off = sent(40, 3);
    ASSERT_EQ(1u, off.size());
    const auto unequip = decoded<game::GEquip::Msg_40_3>(off[0]);
    EXPECT_EQ(10, unequip.bodyindex());
    // The presence of the field is tested, not its value: an unset number reads as its default,
    // which could be mistaken for cell 0.
    EXPECT_FALSE(unequip.has_gridindex());
    const auto on = sent(40, 2);
    ASSERT_EQ(1u, on.size());
    const auto equip = decoded<game::GEquip::Msg_40_2>(on[0]);
    EXPECT_EQ(1, equip.gridindex());
    EXPECT_FALSE(equip.has_bodyindex());
}

// Plays the same drag twice, first with a refusal and then with an acceptance. The second drag
// relies on the first having put the sword back in cell 1, both in the store and on the screen.
TEST_F(PackLayerTest, ARefusedEquipPutsTheItemBackAndAnAcceptedOneRedraws) {
    setBag(20, 48, {goods(1, kSword, 2)});
    setWorn({});
    connect();
    PackLayer* bag = openBag();
    // Icons in the grid are tagged with the item's sysId, so the sword is found by kSword. Its
    // position is noted before the drag, to compare with after the refusal.
    engine::Node* icon = bag->rightLayer()->container()->childByTag(kSword);
    ASSERT_NE(nullptr, icon);
    const engine::Point home = icon->position();

    dragBetween(cell(bag, 1), slot(bag, 8));
    ASSERT_EQ(1u, sent(40, 2).size());
    // The last argument is the reply's result code; 1 stands for a refusal here, and leaving it
    // out means success.
    reply(40, 2, game::GEquip::Msg_40_2(), 1);
    driver.advance(0.3f);
    EXPECT_EQ(DragViewLayer::kIdle, bag->dragLayer()->state());
    // The parent is checked as well as the position, since the coordinates mean the same place
    // only if the icon is back in the grid's container.
    EXPECT_EQ(bag->rightLayer()->container(), icon->parent());
    EXPECT_FLOAT_EQ(home.x, icon->position().x);
    EXPECT_EQ(kSword, bagAt(1)->sysId);

    // Accepted: the equipment pushes moved the sword before the reply.
    dragBetween(cell(bag, 1), slot(bag, 8));
    game::GEquip::Msg_40_5_ worn;
    game::MGoodObj sword = goods(0, kSword, 2);
    sword.mutable_equipattr()->set_bodyindex(9);
    *worn.add_equip() = sword;
    reply(40, 5, worn);
    game::GBag::Msg_80_6_ emptied;
    // The record carries a grid index and no item, which is how this push reports that cell 1 has
    // become empty.
    emptied.add_newbagdata()->mutable_grid()->set_gridindex(1);
    reply(80, 6, emptied);
    reply(40, 2, game::GEquip::Msg_40_2());
    driver.advance(0.3f);
    EXPECT_EQ(DragViewLayer::kIdle, bag->dragLayer()->state());
    // Body index 9 in the push is slot 8, the slot the sword was dropped on.
    EXPECT_NE(nullptr, bag->childByTag(PackLayer::kWornIconTagBase + 8));
}

// Ten cells are open out of 48, so cells 10 to 47 are locked. The page count follows the maximum
// and not the open cells: 48 cells at 16 a page make 3 pages, although the ten open ones would fit
// on the first.
TEST_F(PackLayerTest, ALockedCellAsksAndOpensCellsOnceWhilePending) {
    setBag(10, 48, {});
    setWorn({});
    connect();
    PackLayer* bag = openBag();
    EXPECT_EQ(3, bag->rightLayer()->pageCount());

    tapAt(cell(bag, 12));
    auto* dialog = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(PackLayer::kOpenCellsTipKind, dialog->tipKind());
    EXPECT_EQ(PackLayer::kOpenCellsTag, dialog->tag());
    tap(dialog->yesButton());
    EXPECT_EQ(1u, sent(80, 4).size());
    // The loading box gives up after five seconds; the answer is remembered, so a second locked tap
    // would confirm at once, but the first request is still outstanding.
    driver.advance(5.5f);
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(PackLayer::kOpenCellsTipKind), true);
    tapAt(cell(bag, 12));
    EXPECT_EQ(1u, sent(80, 4).size());

    // Opening 4 cells raises the sum from 10 to 14, so cell 13 is the last one opened and cell 14
    // the first still locked. The reply also ends the pending state: with the choice remembered,
    // the tap on cell 14 sends a second request at once.
    game::GBag::Msg_80_4_ opened;
    opened.set_num(4);
    reply(80, 4, opened);
    EXPECT_EQ(14, store()->bagSum);
    auto* opening =
        dynamic_cast<DragDropSprite*>(bag->rightLayer()->container()->childByTag(PackRightLayer::kCellTagBase + 13));
    ASSERT_NE(nullptr, opening);
    EXPECT_NE(kDragDropLockedSlot, opening->role());
    tapAt(cell(bag, 14));
    EXPECT_EQ(2u, sent(80, 4).size());
}

TEST_F(PackLayerTest, TapsOpenTheTipOnTheOtherHalf) {
    setBag(20, 48, {goods(1, kSword, 2)});
    setWorn({{0, goods(0, kRing, 7)}});
    PackLayer* bag = openBag();

    tapAt(cell(bag, 1));
    auto* tip = dynamic_cast<BaseTipLayer*>(bag->childByTag(PackLayer::kTipTag));
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(kBaseTipLeft, tip->side());
    EXPECT_TRUE(log.contains("SimpleTouchEvent idx = 1"));

    // Both tips use the same tag, so the first is removed; otherwise the lookup after the next tap
    // could return the old one.
    tip->removeFromParent(true);
    tapAt(slot(bag, 0));
    tip = dynamic_cast<BaseTipLayer*>(bag->childByTag(PackLayer::kTipTag));
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(kBaseTipRight, tip->side());
    ASSERT_NE(nullptr, bag->selectionMarker());
    EXPECT_TRUE(bag->selectionMarker()->isVisible());
}

} // namespace

namespace {

using namespace bagtest;

// Adds the main interface, so the bag is opened through the game's own navigation rather than
// directly. A test calls showMainInterface before openBagWindow, which uses `hud` without checking
// it.
class PackLayerShellTest : public PackLayerTest {
protected:
    // The figure atlas "ui/pvr/<name>.plist" with one frame "<name>.png".
    void writeFigureAtlas(const std::string& name) {
        const std::string plist =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n"
            "<key>" +
            name +
            ".png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string><key>offset</key>"
            "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{16,16}</string></dict>\n"
            "</dict></dict></plist>\n";
        // The plist names no picture; the sheet is written beside it under the same base name. Its
        // one frame covers the whole 16 by 16 picture.
        assets.write("ui/pvr/" + name + ".plist", plist);
        assets.write("ui/pvr/" + name + ".pvr.gz", picturefiles::pvrGz(16, 16));
    }
    // The main interface on the scene (kept in `hud`), as the game shows it after the login.
    void showMainInterface() {
        hud.reset(MainUILayer::create());
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(nullptr, hud.get());
        SceneManager* scenes = SceneManager::sharedSceneManager();
        scenes->addGameSceneLayer(hud.get(), MainUILayer::kLayerTag);
        scenes->setMainUILayer(hud.get());
        driver.step();
    }
    // The bag window as the main interface's bag button opens it; null when none opened.
    PackLayer* openBagWindow() {
        // With -1 as the tab the function opens as a window of its own. The tab test below passes
        // 1100 and a tab id instead, which opens the strip on that page.
        hud->deelWithAllFunction(PackLayer::kFunctionId, -1);
        driver.step();
        return testsupport::firstNodeOfType<PackLayer>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    }

    engine::Retained<MainUILayer> hud;
};

TEST_F(PackLayerShellTest, TheMainInterfaceOpensTheBagAsWindowAndAsTab) {
    setBag(20, 48, {goods(0, kPotion, 1)});
    setWorn({});
    designRow("leftTabLayerData", {{"a", "1100"}, {"c", "2_1_4"}, {"d", "0"}});
    showMainInterface();
    SceneManager* scenes = SceneManager::sharedSceneManager();

    PackLayer* window = openBagWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(std::vector<int>{kPotion}, std::vector<int>{window->rightLayer()->displayedRecord(0)->sysId});
    scenes->closeFullScreenLayer();
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PackLayer>(scene()));

    // The character window's strip opened on its bag tab.
    hud->deelWithAllFunction(1100, PackLayer::kTabId);
    driver.step();
    auto* strip = testsupport::firstNodeOfType<LeftTabLayer>(scenes->getFullScreenLayer());
    ASSERT_NE(nullptr, strip);
    // currentIndex is a position in the strip, not a tab id, so it is translated through tabIds
    // before comparing.
    EXPECT_EQ(PackLayer::kTabId, strip->tabIds()[std::size_t(strip->currentIndex())]);
    EXPECT_NE(nullptr, dynamic_cast<PackLayer*>(strip->currentPage()));
}

// On a screen 720 high the window's page shrinks its grid by the zoom of 0.9375: the grid's window
// frames one page whichever page is turned to, and turning a page does not move the rows.
TEST_F(PackLayerShellTest, OnAShortScreenTheGridShowsOnePageAtATime) {
    // The frame size is set before the interface and the bag are built, so that their layout is
    // worked out for the short screen.
    engine::Director::shared().setFrameSize(1280.f, 720.f);
    setBag(48, 48, {goods(0, kPotion, 1), goods(16, kOre, 2)});
    setWorn({});
    showMainInterface();
    PackLayer* bag = openBagWindow();
    ASSERT_NE(nullptr, bag);
    PackRightLayer* grid = bag->rightLayer();
    ASSERT_FLOAT_EQ(0.9375f, grid->scrollView()->zoomScale());

    // Cell n's box of 96 points, in the world.
    auto box = [&](int n) {
        // Both corners go through the container's transform, so the result includes the zoom and
        // the scroll position. At 0.9375 a cell of 96 points covers 90. The box has to be computed
        // again after a page turn, as the container has moved.
        const engine::Point centre = pack::gridCellCentre(n);
        const engine::Point low = grid->container()->localToWorld({centre.x - 48.f, centre.y - 48.f});
        const engine::Point high = grid->container()->localToWorld({centre.x + 48.f, centre.y + 48.f});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    // Cells of the given page must lie wholly inside the window, and the others wholly outside.
    // The second check is needed because a cell cut by the edge is also "not inside" and would
    // pass the first. The page comes from integer division: cell 19 is on page 1, since 19 / 16 is
    // 1.
    auto expectShown = [&](int page) {
        const engine::Rect window = grid->scrollView()->viewRectInWorld();
        for (int n = 0; n < 3 * pack::kCellsPerPage; n += 4) { // the first column of each row, then the last
            for (int cellOfRow : {n, n + 3}) {
                SCOPED_TRACE(cellOfRow);
                const engine::Rect cell = box(cellOfRow);
                const bool onPage = cellOfRow / pack::kCellsPerPage == page;
                EXPECT_EQ(onPage, cell.minX() >= window.minX() && cell.maxX() <= window.maxX());
                if (!onPage) {
                    EXPECT_TRUE(cell.maxX() <= window.minX() || cell.minX() >= window.maxX());
                }
            }
        }
    };
    expectShown(0);
    const float firstRowY = box(0).minY();

    // The swipes start on cells 6 and 21, which are empty; only cells 0 and 16 hold items.
    // Dragging left turns to the next page and dragging right turns back, and the time advanced
    // afterwards lets the page come to rest before it is measured.
    const engine::Point from = cell(bag, 6);
    touch.drag(at(from.x, from.y), at(from.x - 300.f, from.y), 6);
    driver.advance(0.6f);
    ASSERT_EQ(1, grid->currentPage());
    expectShown(1);
    // Cell 16 is the first cell of the second page and so sits in the same row as cell 0 on the
    // first. Equal heights show that the turn moved the grid sideways only.
    EXPECT_FLOAT_EQ(firstRowY, box(16).minY());

    const engine::Point back = cell(bag, 16 + 5);
    touch.drag(at(back.x, back.y), at(back.x + 300.f, back.y), 6);
    driver.advance(0.6f);
    ASSERT_EQ(0, grid->currentPage());
    expectShown(0);
    EXPECT_FLOAT_EQ(firstRowY, box(0).minY());
}

// Opens the bag under three guide states. The step stays untouched while the full-screen flag is
// held or when another step is current; only the last case finishes it, which sets the id to 0,
// raises the guide flag and shows the hand. That case comes last because it goes on to equip the
// sword and leaves the screen open.
TEST_F(PackLayerShellTest, GuideStepPointsAtTheStarterWeaponUntilItIsWorn) {
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    GameHelper::sharedGameHelper()->services().mapLayerType = [] { return 1; };
    MapManager::sharedMapManager()->kind = kMapLayerCity;
    setBag(20, 48, {goods(0, kPotion, 1), goods(2, kStarterSword, 2)});
    setWorn({});
    connect();
    struct Case {
        int step;
        bool held;
        bool finished;
    };
    for (const Case& c : {Case{PackLayer::kGuideStep, true, false}, Case{1130, false, false},
                          Case{PackLayer::kGuideStep, false, true}}) {
        SCOPED_TRACE(std::to_string(c.step) + (c.held ? " held" : ""));
        // The guide state is written again for each case, because opening the bag may change it.
        store()->isTutorial = true;
        store()->TutorialButtonId = c.step;
        store()->NextTutorialButtonId = 1130;
        store()->isInFullScreenLayer = c.held;
        PackLayer* bag = openBag();
        ASSERT_NE(nullptr, bag);
        EXPECT_EQ(c.finished, bag->guideFlag());
        EXPECT_EQ(c.finished ? 0 : c.step, store()->TutorialButtonId);
        engine::Node* hand = bag->rightLayer()->handNode();
        EXPECT_EQ(c.finished, hand != nullptr);
        if (!c.finished) {
            SceneManager::sharedSceneManager()->closeFullScreenLayer();
            driver.step();
            continue;
        }
        // The hand is placed over cell 2, where the starter sword lies, and not over the first
        // filled cell. Double-tapping the sword sends the equip request and takes away both the
        // flag and the hand, without waiting for the reply.
        EXPECT_FLOAT_EQ(pack::gridCellCentre(2).x, hand->position().x);
        doubleTapAt(cell(bag, 2));
        EXPECT_FALSE(bag->guideFlag());
        EXPECT_EQ(nullptr, bag->rightLayer()->handNode());
        EXPECT_EQ(1u, sent(40, 2).size());
    }
    // The map manager is shared by the whole process, so the kind set above is put back for the
    // tests that follow.
    MapManager::sharedMapManager()->kind = kMapLayerUnknown;
}

// The figure's sheet is named after the sex in its last number. Changing the sex from 1 to 2 must
// load the new sheet, point the sprite at its frame and release the old sheet, so that only the
// one in use stays in the atlas.
TEST_F(PackLayerShellTest, ASexChangeSwapsTheFigureSheetAndLeavingReleasesIt) {
    writeFigureAtlas("big_role_3_1");
    writeFigureAtlas("big_role_3_2");
    setBag(20, 48, {});
    setWorn({});
    PackLayer* bag = openBag();
    ASSERT_NE(nullptr, bag);
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    EXPECT_NE(nullptr, atlas.frameNamed("big_role_3_1.png"));
    auto* figure = dynamic_cast<engine::Sprite*>(bag->childByTag(PackLayer::kFigureTag));
    ASSERT_NE(nullptr, figure);

    game::GRole::Msg_20_15_ push;
    push.mutable_role()->set_sex(2);
    reply(20, 15, push);
    EXPECT_EQ(2, screenkit::role()->sex);
    EXPECT_NE(nullptr, atlas.frameNamed("big_role_3_2.png"));
    EXPECT_EQ(nullptr, atlas.frameNamed("big_role_3_1.png"));
    EXPECT_EQ(atlas.frameNamed("big_role_3_2.png"), figure->shownFrame());

    // A push without the sex leaves the figure alone; leaving the screen releases the sheet.
    push.mutable_role()->clear_sex();
    push.mutable_role()->set_level(41);
    // This push carries a level and no sex. An unset sex would read as its default value, so the
    // handler has to leave the figure as it is unless the field is present.
    reply(20, 15, push);
    EXPECT_EQ(atlas.frameNamed("big_role_3_2.png"), figure->shownFrame());
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    EXPECT_EQ(nullptr, atlas.frameNamed("big_role_3_2.png"));
}

} // namespace

namespace {

using namespace bagtest;

TEST_F(PackLayerTest, ASaleReplyEmptiesASoldOutCellAndARefusalChangesNothing) {
    setBag(20, 48, {goods(0, kPotion, 1, 3), goods(1, kOre, 2)});
    setWorn({});
    PackLayer* bag = openBag();
    // The tip is opened first so that both replies can be checked against it: the refusal must
    // leave it open, and the sale must close it.
    tapAt(cell(bag, 1));
    ASSERT_NE(nullptr, bag->childByTag(PackLayer::kTipTag));

    game::GBag::Msg_80_3_ sale;
    sale.set_gridindex(1);
    sale.set_silver(30);
    bagAt(1)->num = 0; // the bag push before the reply took the last one
    // The amount is already 0, but the refusal must not clear the cell: its sysId stays, no tip
    // about silver appears and the item's tip remains open.
    reply(80, 3, sale, 1);
    EXPECT_EQ(kOre, bagAt(1)->sysId);
    EXPECT_TRUE(quickTips().empty());
    EXPECT_NE(nullptr, bag->childByTag(PackLayer::kTipTag));

    reply(80, 3, sale);
    EXPECT_EQ(0, bagAt(1)->sysId);
    // The sold-out cell keeps its record and its grid index and loses only the item, so cell 1 can
    // still be found by its index.
    EXPECT_EQ(1, bagAt(1)->gridIndex);
    EXPECT_EQ(std::vector<std::string>{"获得银两30"}, quickTips());
    EXPECT_EQ(nullptr, bag->childByTag(PackLayer::kTipTag));
    EXPECT_EQ(nullptr, bag->rightLayer()->container()->childByTag(kOre));
}

} // namespace
