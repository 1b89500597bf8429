/*
 * Runs the main interface through its public calls and checks where its button groups end up, what
 * it shows and which outside calls it triggers. A test usually sets global data, design rows or
 * script state first, then calls makeHud(), applies a layout with changeMainUIBtnType() and moves
 * time forward with the driver. That order matters: several checks depend on what the interface
 * read while it was being made. Results are read from node positions and from records such as
 * steps, opened and scriptCalls(), which tests clear when they want to see just the next action.
 */
#include "data/ConfigDataHelper.h"
#include "data/XDataObject.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUIChatNode.h"
#include "main/MainUITLHeadNode.h"
#include "main/MainUITipsNode.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/MKVObject.h"
#include "records/RoleOneDayObject.h"
#include "tests/main/MainUIFixture.h"
#include "ui/YesNoDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using mainuitest::designRow;
using mainuitest::MainUITest;

// Where the groups of the interface stand.
struct Layout {
    // The order is a contract: layout() fills the points by position, and expectLayout() walks
    // them by index from left to quest. A new group needs a place here, in layout(), in the parts
    // names, in the loop bound and in each expected Layout.
    engine::Point left, right, lower, rightBottom, toggle, chat, head, zoom, back, quest;
};

// Compares each axis on its own with a tolerance of 0.01, so float rounding left by a finished
// slide does not fail a check, while a shift of a single unit does.
bool same(const engine::Point& a, const engine::Point& b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

std::string text(const engine::Point& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

class MainUILayerTest : public MainUITest {
protected:
    // The quest button has to exist before an interface is made or laid out, because the layouts
    // move it and layout() reads its position from here, not from the interface.
    MainUILayerTest() { questButton = engine::Node::create(); }

    Layout layout(MainUILayer* hud) const {
        // Aggregate initialisation in the declaration order of Layout; swapping two lines still
        // compiles, but compares the wrong groups.
        return {hud->leftContainer()->position(),
                hud->rightContainer()->position(),
                hud->lowerContainer()->position(),
                hud->getRightButtomNode()->position(),
                hud->rightToggleItem()->position(),
                hud->getMainUIChatNode()->position(),
                hud->headNode()->position(),
                hud->zoomButton()->position(),
                hud->button(MainUILayer::kBackButton)->position(),
                questButton->position()};
    }
    // Checks all ten groups without stopping at the first mismatch, so one failing case reports
    // each misplaced group with its name, actual and expected point.
    static void expectLayout(const Layout& got, const Layout& want, const std::string& name) {
        const char* parts[] = {"left", "right", "lower", "rightBottom", "toggle",
                               "chat", "head",  "zoom",  "back",        "quest"};
        const engine::Point* g = &got.left;
        const engine::Point* w = &want.left;
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(same(g[i], w[i]))
                << name << ": " << parts[i] << " at " << text(g[i]) << ", expected " << text(w[i]);
    }
};

// The visible rectangle is the whole 1280 x 960 design: L 0, R 1280, B 0, T 960.
TEST_F(MainUILayerTest, LaysOutEachMapKindAndHidesAndShowsAgain) {
    // One interface serves all cases, so each case starts from what the previous one left.
    // Applying a layout must therefore also undo an earlier hide: "city hidden" is followed by a
    // case that applies the city layout again.
    MainUILayer* hud = makeHud();
    const engine::Point zero(0, 0);
    // Away means 2000 beyond the top right corner of the visible rectangle: 1280 + 2000 = 3280 and
    // 960 + 2000 = 2960.
    const engine::Point questAway(3280, 2960);
    const Layout city{zero, {-80, 0}, zero, {0, 30}, {1240, 920}, {0, 50}, zero, zero, {2000, -2000}, questAway};
    // Here the quest button is on screen, 50 from the right edge and 80 below the top (1280 - 50,
    // 960 - 80), and the back button is 60 from the right edge at height 70.
    const Layout dungeon{{-2000, 2000}, {1500, 0}, zero,          {0, 30},    {2000, 2000},
                         {0, 50},       zero,      {2000, -2000}, {1220, 70}, {1230, 880}};
    const Layout boss{{-2000, 2000}, {1500, 0},     zero,          {0, 30},    {2000, 2000},
                      {0, -200},     {-2000, 2000}, {2000, -2000}, {1220, 70}, questAway};
    // Differs from city in the groups a hide moves: left, right, lower, toggle, chat and head. The
    // right bottom node, the zoom button, the back button and the quest button stay where the city
    // layout put them.
    const Layout hiddenCity{{-2000, 2000}, {1500, 0},     {-2000, -2000}, {0, 30},       {2000, 2000},
                            {0, -200},     {-2000, 2000}, zero,           {2000, -2000}, questAway};

    struct Case {
        const char* name;
        int state;   // the layout applied (-1: none)
        int mapKind; // the map the show comes back to
        std::function<void()> then;
        Layout want;
    };
    const std::vector<Case> cases{
        {"city", 0, 1, nullptr, city},
        {"dungeon", 1, 2, nullptr, dungeon},
        {"world boss", 2, 4, nullptr, boss},
        {"city hidden", 0, 1, [&] { hud->hideAllButton(); }, hiddenCity},
        {"city hidden and shown", 0, 1,
         [&] {
             hud->hideAllButton();
             hud->showAllButton();
             driver.advance(0.15f);
         },
         city},
        {"world boss shown again keeps head and chat away", 2, 4,
         [&] {
             // Hiding and showing must lead back to the same ten points as boss, not to the
             // city's: the head stays at (-2000, 2000) and the chat at (0, -200).
             hud->hideAllButton();
             hud->showAllButton();
             driver.advance(0.15f);
         },
         Layout{{-2000, 2000},
                {1500, 0},
                zero,
                {0, 30},
                {2000, 2000},
                {0, -200},
                {-2000, 2000},
                {2000, -2000},
                {1220, 70},
                questAway}},
    };
    for (const Case& c : cases) {
        // The map kind is set before the layout is applied, so that a show started by the case's
        // action already finds the right map.
        mapKind = c.mapKind;
        hud->changeMainUIBtnType(c.state);
        if (c.then)
            c.then();
        expectLayout(layout(hud), c.want, c.name);
    }
    // The loop ends on layout 2, so layout 1 is applied once more before the recorded state of the
    // quest button is read.
    hud->changeMainUIBtnType(1);
    EXPECT_EQ(questImage, 2);
    EXPECT_FALSE(questTutorial); // role level 40 is above 29
    EXPECT_TRUE(hud->layoutApplied());
}

TEST_F(MainUILayerTest, AShowWaitsATenthOfASecondAndASecondHideCancelsIt) {
    MainUILayer* hud = makeHud();
    hud->changeMainUIBtnType(0);

    hud->hideAllButton();
    hud->showAllButton();
    // Two steps bracket the delay: at 0.05 s the show is still pending, at 0.05 + 0.06 = 0.11 s it
    // has run.
    driver.stepBy(0.05f);
    EXPECT_FALSE(hud->buttonsShown());
    driver.stepBy(0.06f);
    EXPECT_TRUE(hud->buttonsShown());
    EXPECT_TRUE(same(hud->leftContainer()->position(), {0, 0}));

    hud->hideAllButton();
    hud->showAllButton();
    driver.stepBy(0.05f);
    hud->hideAllButton(); // cancels the pending show
    // Waits five times the delay, so a show that had survived the second hide would have run by
    // now and put the left container back at (0, 0).
    driver.advance(0.5f);
    EXPECT_FALSE(hud->buttonsShown());
    EXPECT_TRUE(same(hud->leftContainer()->position(), {-2000, 2000}));

    // The right toggle slides the right container out and back, and a show keeps it where the player left it.
    hud->showAllButton();
    driver.advance(0.2f);
    // The position alone cannot tell a container slid out by the player from one moved by a hide,
    // since both put it at x 1500. The flag and the arrow's position are therefore checked as
    // well.
    hud->hideShowMenuCallback(hud->rightToggleItem());
    driver.advance(0.4f);
    EXPECT_FALSE(hud->rightButtonsShown());
    EXPECT_TRUE(same(hud->rightContainer()->position(), {1500, 0}));
    EXPECT_TRUE(same(hud->rightArrow()->position(), {45, 47}));
    hud->hideAllButton();
    hud->showAllButton();
    driver.advance(0.2f);
    EXPECT_TRUE(same(hud->rightContainer()->position(), {1500, 0}));
    // The second press undoes the first: the container returns to its city place at x -80 and the
    // arrow to (40, 43).
    hud->hideShowMenuCallback(hud->rightToggleItem());
    driver.advance(0.4f);
    EXPECT_TRUE(same(hud->rightContainer()->position(), {-80, 0}));
    EXPECT_TRUE(same(hud->rightArrow()->position(), {40, 43}));
}

TEST_F(MainUILayerTest, QuestPanelIsDrawnByTheScriptAndSlidesOnItsToggle) {
    // Without the switch there is no panel, no toggle and no script call; the layouts skip them.
    startScripts();
    MainUILayer* plain = makeHud();
    EXPECT_EQ(plain->questClip(), nullptr);
    EXPECT_EQ(plain->childByTag(MainUILayer::kQuestToggleTag), nullptr);
    EXPECT_EQ(scriptCalls(), "");
    // Layout and hide both run here with no panel and no toggle present, which proves that neither
    // touches the missing nodes.
    plain->changeMainUIBtnType(1);
    plain->hideAllButton();
    plain->removeFromParent();

    // The switch is read while an interface is made, so it is set before the second makeHud(); the
    // interface made earlier stays without a panel.
    GlobalDataHelper::sharedGlobalDataHelper()->globalDataObject->isOpenTaskPanel = 1;
    MainUILayer* hud = makeHud();
    const std::string calls = scriptCalls();
    // rfind with start 0 can match at the very beginning only, so this is a "starts with" test.
    // The arguments are not compared, but none of them may be nil.
    EXPECT_EQ(calls.rfind("openTaskPanelLayer(", 0), 0u) << calls;
    EXPECT_EQ(calls.find("nil"), std::string::npos) << calls;
    ASSERT_NE(hud->questClip(), nullptr);
    EXPECT_EQ(hud->questClip()->tag(), MainUILayer::kQuestClipTag);
    // The clip's y works out as 480 - (960 - 374) = 480 - 586 = -106, the value the later checks
    // use directly.
    EXPECT_TRUE(same(hud->questClip()->position(), {0, 480 - (960 - 374)}));
    EXPECT_FLOAT_EQ(hud->questClip()->contentSize().width, 500.f);
    EXPECT_FLOAT_EQ(hud->questClip()->contentSize().height, 756.f);
    EXPECT_EQ(hud->questContent()->parent(), hud->questClip());
    EXPECT_TRUE(same(hud->questToggleItem()->position(), {125, 638}));

    // The first press slides the content 600 up and marks the panel as not shown; the second
    // brings it back to (0, 0). The clip itself stays at (0, -106) through both, since the content
    // moves inside it.
    for (int press = 0; press < 2; ++press) {
        hud->hideShowMenuCallback(hud->questToggleItem());
        driver.advance(0.35f);
        EXPECT_EQ(hud->questPanelShown(), press == 1);
        EXPECT_TRUE(same(hud->questContent()->position(), press == 0 ? engine::Point(0, 600) : engine::Point(0, 0)));
        EXPECT_TRUE(same(hud->questClip()->position(), {0, -106}));
    }

    // A hide works on the clip and the toggle instead of the content: both go 2000 to the left
    // with their y unchanged, so the toggle stands at 125 - 2000 = -1875 until the show.
    hud->hideAllButton();
    EXPECT_TRUE(same(hud->questClip()->position(), {-2000, -106}));
    EXPECT_TRUE(same(hud->questToggleItem()->position(), {125 - 2000, 638}));
    hud->showAllButton();
    driver.advance(0.15f);
    EXPECT_TRUE(same(hud->questClip()->position(), {0, -106}));
    EXPECT_TRUE(same(hud->questToggleItem()->position(), {125, 638}));
}

TEST_F(MainUILayerTest, ButtonsOfTheRoleLevelTheExperienceBarAndTheClock) {
    GlobalDataHelper* global = GlobalDataHelper::sharedGlobalDataHelper();
    struct Case {
        int level;
        bool has3300;
    };
    // The two levels stand on either side of the limit: button 3300 is absent at 332 and present
    // at 333. Each level gets an interface of its own, made after the level is set.
    for (const Case& c : {Case{332, false}, Case{333, true}}) {
        global->mainRoleObject->level = c.level;
        MainUILayer* hud = makeHud();
        EXPECT_EQ(hud->isMenuShowed(3300), c.has3300) << c.level;
        if (c.has3300) {
            EXPECT_TRUE(same(hud->button(3300)->position(), {1220, 740}));
        }
        hud->removeFromParent();
    }

    // Without a row for the level the bar needs 1000; with one, its column "b".
    global->mainRoleObject->level = 40;
    // With 250 experience the bar shows 250 / 1000 = 25 % while there is no row, and 250 / 5000 =
    // 5 % with one. The row is added after the interface was made, so the bar has to be updated
    // explicitly.
    global->mainRoleObject->exp = 250;
    MainUILayer* hud = makeHud();
    EXPECT_FLOAT_EQ(hud->experienceBar()->percentage(), 25.f);
    EXPECT_EQ(hud->levelLabel()->string(), "40");
    designRow("205角色升级经验", {{"a", "40"}, {"b", "5000"}});
    hud->updateExperienceBar();
    EXPECT_FLOAT_EQ(hud->experienceBar()->percentage(), 5.f);

    // The hour is written without a leading zero, the minute always with two digits.
    EXPECT_EQ(MainUILayer::clockText(7, 3), "7:03");
    EXPECT_EQ(MainUILayer::clockText(23, 59), "23:59");

    // The fixed buttons of the right container and the back button in the corner.
    EXPECT_TRUE(same(hud->button(1600)->position(), {1020, 800}));
    EXPECT_TRUE(same(hud->button(2200)->position(), {1120, 800}));
    EXPECT_TRUE(same(hud->button(4241)->position(), {1220, 800}));
    EXPECT_EQ(hud->button(4241)->parent(), hud->rightContainer());
    EXPECT_EQ(hud->button(3500)->parent(), hud->leftContainer());
    // The x is 80 less than the button's own 1020 inside its container, the same 80 by which the
    // city layout shifts the right container. An id without a button yields (0, 0) and no error.
    EXPECT_TRUE(same(hud->menuDictionaryPos(1600), {940, 800}));
    EXPECT_TRUE(same(hud->menuDictionaryPos(777), {0, 0}));
    hud->removeMenu(1600); // only 3800 and 4402 are removable
    EXPECT_TRUE(hud->isMenuShowed(1600));
    // Adds a removable button first, so that the removal below can be told apart from the ignored
    // one of 1600.
    hud->addMenu(2, {500, 500}, 3800, 3800);
    EXPECT_EQ(hud->button(3800)->parent(), hud->rightContainer());
    hud->removeMenu(3800);
    EXPECT_FALSE(hud->isMenuShowed(3800));
}

TEST_F(MainUILayerTest, TrialButtonsForUnusedExperienceItems) {
    GlobalDataHelper* global = GlobalDataHelper::sharedGlobalDataHelper();
    global->mainRoleObject->sex = 2;
    for (auto [key, value] : {std::pair{3, 1}, std::pair{2, 0}, std::pair{1, 0}}) {
        auto* item = new MKVObject();
        item->key = key;
        item->value = value;
        global->mainRoleObject->experienceItems->addObject(item);
    }
    designRow(MainUILayer::kTrialItemTable, {{"a", "3"}, {"b", "22"}});
    MainUILayer* hud = makeHud();
    // The trial buttons are looked up by tag among the children of the left container. They are
    // not counted as menus: isMenuShowed() is false for the pet button although the node is there.
    engine::Node* fashion = hud->leftContainer()->childByTag(MainUILayer::kFashionTrialButton);
    engine::Node* pet = hud->leftContainer()->childByTag(MainUILayer::kPetTrialButton);
    ASSERT_NE(fashion, nullptr);
    ASSERT_NE(pet, nullptr);
    // The pet came first, before the fashion button was there.
    EXPECT_TRUE(same(pet->position(), {740, 800}));
    EXPECT_TRUE(same(fashion->position(), {740, 800}));
    EXPECT_FALSE(hud->isMenuShowed(MainUILayer::kPetTrialButton));
    // Made again while the fashion button stands at x 740, the pet button now takes the next
    // place, 100 further right at 840.
    hud->deleteExperiencePetButton();
    hud->createExperiencePetButton();
    EXPECT_TRUE(same(hud->leftContainer()->childByTag(MainUILayer::kPetTrialButton)->position(), {840, 800}));
    // Goes through the shared global handlers instead of the interface itself, which shows that
    // their hook leads to this instance.
    GlobalHandlerViews::shared().deleteExperienceFashionButton();
    EXPECT_EQ(hud->leftContainer()->childByTag(MainUILayer::kFashionTrialButton), nullptr);
}

TEST_F(MainUILayerTest, TheBackButtonAsksFirstAndLeavesOnce) {
    MainUILayer* hud = makeHud();
    hud->MenuItemsCallback_backbtn(hud->button(MainUILayer::kBackButton)->getMenuItem());
    EXPECT_EQ(scene()->childByTag(SceneManager::kYesNoDialogTag), nullptr); // no layout applied yet
    mapKind = 2;
    hud->changeMainUIBtnType(1);
    // Drops whatever applying the layout recorded, so that the list compared below holds just the
    // effects of the press.
    steps.clear();
    hud->MenuItemsCallback_backbtn(hud->button(MainUILayer::kBackButton)->getMenuItem());
    EXPECT_NE(scene()->childByTag(SceneManager::kYesNoDialogTag), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"stopAutoTask", "stopMainRoleMove"}));
    steps.clear();
    hud->MenuItemsCallback_backbtn(hud->button(MainUILayer::kBackButton)->getMenuItem());
    EXPECT_TRUE(steps.empty()); // the dialog is open

    // Answered no, the question goes with its holder: the button asks again.
    engine::Node* holder = scene()->childByTag(SceneManager::kYesNoDialogTag);
    ASSERT_NE(holder, nullptr);
    // The dialog is not tagged itself; it is the single child of the holder that carries the tag.
    // The holder's presence is what makes a further press do nothing.
    ASSERT_EQ(holder->childCount(), 1u);
    auto* question = dynamic_cast<YesNoDialog*>(holder->children().front());
    ASSERT_NE(question, nullptr);
    question->noClicked(nullptr);
    driver.step();
    EXPECT_EQ(scene()->childByTag(SceneManager::kYesNoDialogTag), nullptr);
    hud->MenuItemsCallback_backbtn(hud->button(MainUILayer::kBackButton)->getMenuItem());
    EXPECT_NE(scene()->childByTag(SceneManager::kYesNoDialogTag), nullptr);
    // The list was last cleared before the ignored press, so a single pair also proves that
    // answering no recorded no step.
    EXPECT_EQ(steps, (std::vector<std::string>{"stopAutoTask", "stopMainRoleMove"}));
}

} // namespace

namespace {

// The global data, tasks, awards and window part are all prepared before makeHud(), because the
// entry routine runs while the interface is being made and its steps are checked right after.
TEST_F(MainUILayerTest, EntryRoutineAimsTheGuideLightsWaitingButtonsAndOpensTheLoginAward) {
    GlobalDataHelper* global = GlobalDataHelper::sharedGlobalDataHelper();
    global->isTutorial = true;
    global->TutorialButtonId = 150;
    global->finishGuideId = 6;
    global->mainRoleObject->level = 25;
    global->SevendayStatus = 2;
    global->roleOneDayObject->mysteryFreeRefreshCount = 1;
    auto* award = new ActiveOpenAwardObject();
    award->awardId = 1;
    award->status = 0;
    global->openActiveAwardArray->addObject(award);
    for (int day = 0; day < 7; ++day) {
        auto* state = new XDataObject();
        // Index 1 is the second day and matches the login count of 2 set below. It is the one
        // entry with state 0, which is what makes today's award open.
        state->intValue = day == 1 ? 0 : 1;
        global->LeiJiDayArray->addObject(state);
    }
    global->LeiJiloginCount = 2;
    TaskManager::sharedTask()->nowMainTask->currentMainTaskId = 10001;
    TaskManager::sharedTask()->nowMainTask->reachLevel = 30;
    WindowRegistry::shared().registerPart(MainUILayer::kLoginAwardPart,
                                          [](engine::Node*, int) { return engine::Node::create(); });

    MainUILayer* hud = makeHud();
    // Level 25 below the main quest's level: the lower anchor, shifted by the quest clip's offset.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0], "initButtonPos 0 200,509");
    EXPECT_EQ(steps[1], "pointToButton 0 0");
    EXPECT_EQ(steps[2], "showPointer"); // guide id above 100
    // A missing button counts as unlit. The first three ids must therefore both exist and carry a
    // light, while 4900 must not show one.
    for (int id : {4502, 3800, 3100, 4900})
        EXPECT_EQ(hud->button(id) && hud->button(id)->lightNode(), id != 4900) << id;

    // The cumulative-login award of today opens by itself 3 s later, in a frame of kind 6.
    driver.advance(2.9f);
    EXPECT_TRUE(opened.empty());
    driver.advance(0.2f);
    EXPECT_EQ(opened, (std::vector<std::string>{"screen 1943 k6"}));
}

} // namespace

namespace {

TEST_F(MainUILayerTest, HooksReachTheLiveInterfaceOnly) {
    MainUILayer* hud = makeHud();
    hud->changeMainUIBtnType(0);
    // Held by reference, so the checks after the interface is gone see the hooks as they are then,
    // not a copy taken while they were set.
    GameHelper::Services& hooks = GameHelper::sharedGameHelper()->services();
    hooks.showMainUIButtons(false);
    EXPECT_FALSE(hud->buttonsShown());
    hooks.showMainUIButtons(true);
    driver.advance(0.15f);
    EXPECT_TRUE(hud->buttonsShown());
    EXPECT_EQ(hooks.mainUIMenuFunctions(2000), (std::vector<int>{2010, 2030}));
    EXPECT_EQ(hooks.mainUIMenuFunctions(1800), (std::vector<int>{1810, 1820}));
    EXPECT_TRUE(hooks.mainUIMenuFunctions(9999).empty());
    EXPECT_TRUE(GlobalHandlerViews::shared().bottomRightHasChild(MainUILayer::kBackButton));

    // Gone with the interface: the hooks are emptied and the callers log instead; a light asked
    // for meanwhile is read by the next interface when it is made, and the line says so.
    hud->removeFromParent();
    // Taking the node off the scene is not enough: the scene manager holds its own pointer to the
    // interface, which is cleared too before the hooks are checked one step later.
    SceneManager::sharedSceneManager()->setMainUILayer(nullptr);
    driver.step();
    EXPECT_FALSE(hooks.fastOpenMainUIButton);
    EXPECT_FALSE(hooks.mainUINewFunctionOpen);
    {
        // The block ends this capture before the next one starts, so the line count below covers
        // the second call alone.
        testsupport::LogCapture lights;
        GlobalHandlerViews::shared().setBlinkState(4200, true, 0);
        EXPECT_TRUE(
            lights.contains("setBlinkState: no main interface yet, it reads the light of 4200 when it is made"));
    }
    testsupport::LogCapture log;
    GameHelper::sharedGameHelper()->setMainUIIconBlinkState(4200, true, 0);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(MainUILayerTest, ScriptsReachTheInterfaceThroughTheBinding) {
    // The script state comes first, so that script calls made from the creation of the interface
    // onward are recorded.
    lua_State* L = startScripts();
    MainUILayer* hud = makeHud();
    hud->changeMainUIBtnType(0);
    // The chunk returns 0 when it loads and runs without error; otherwise the message lies on top
    // of the Lua stack and is printed with the failure.
    ASSERT_EQ(luaL_dostring(L, R"lua(
local hud = tolua.cast(SceneManager:sharedSceneManager():getMainUILayer(), "MainUILayer")
hud:deelWithAllFunction(4200, 0)
shown = hud:isMenuShowed(4241)
hud:addMenu(2, engine.Point(300, 300), 4402, 4402)
hud:hideAllButton()
local button = MainUIBaseMenuNode:create(41, 1100, 1100, 1)
button:setProgress(40)
-- The tip row, chat preview and head panel come typed.
hud.mainUITipsNode:addTipToTipsNode("from a script")
hud.mainUITipsNode:setNodeEnable(false)
chatType = tolua.type(hud:getMainUIChatNode())
headType = tolua.type(hud.mainUITLHeadNode)
local tips = MainUITipsNode:create(41, true)
tips:hideTipsUI()
)lua"),
              0)
        << lua_tostring(L, -1);
    // The whole sequence of making, laying out and running the chunk leaves exactly one recorded
    // call.
    EXPECT_EQ(scriptCalls(), "openMainUIMenuLayer(1)");
    lua_getglobal(L, "shown");
    EXPECT_TRUE(lua_toboolean(L, -1));
    lua_pop(L, 1);
    EXPECT_TRUE(hud->isMenuShowed(4402));
    EXPECT_FALSE(hud->buttonsShown());
    for (const char* name : {"chatType", "headType"}) {
        lua_getglobal(L, name);
        // Copied into a string before the pop, because Lua may free the characters once the value
        // has left the stack. A value that is no string gives an empty type and fails the
        // comparison instead of crashing.
        const std::string type = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        EXPECT_EQ(type, std::string(name) == "chatType" ? "MainUIChatNode" : "MainUITLHeadNode");
    }
    ASSERT_FALSE(hud->tipsNode()->notices().empty());
    // The stored notice is the text with decoration around it, so the check looks for the script's
    // words between "> " and "!". It must still be there although the script disabled the row
    // afterwards.
    EXPECT_NE(hud->tipsNode()->notices().back().find("> from a script!"), std::string::npos);
}

} // namespace

namespace {

TEST_F(MainUILayerTest, RebuildKeepsTheUnlockingAndLeavesNoDuplicates) {
    // Turns the quest panel on, so that the clip and its toggle exist and can be counted for
    // duplicates after the rebuild.
    GlobalDataHelper::sharedGlobalDataHelper()->globalDataObject->isOpenTaskPanel = 1;
    // This row places 1100 in the zoom menu, which is why the rebuilt button is expected under
    // zoomButton().
    designRow(MainUIBtnData::kZoomMenuTable, {{"a", "1"}, {"c", "1"}, {"d", "1100"}});
    bool dropped = false;
    GameHelper::sharedGameHelper()->services().dropTaskMenuButton = [&dropped]() { dropped = true; };
    MainUILayer* hud = makeHud();
    hud->addChild(questButton.get()); // the tracker's quest button rides on the interface
    hud->buttonData().topRow = {3100, 3401};
    hud->updataTopButton();
    // Watched, not held: the rebuild frees it, and a new button may take its address.
    engine::WeakNodeRef before(hud->button(1100));
    ASSERT_NE(before.get(), nullptr);

    hud->reloadMainUILayer(true);
    driver.step();
    // Counts direct children with the tag; the comparison adds 1 or 0. The expected count is
    // exactly 1, since 0 would mean a part was not rebuilt and 2 that the old one stayed.
    auto tagged = [hud](int tag) {
        int count = 0;
        for (engine::Node* child : hud->children())
            count += child->tag() == tag;
        return count;
    };
    EXPECT_EQ(tagged(MainUILayer::kRightToggleTag), 1);
    EXPECT_EQ(tagged(MainUILayer::kQuestToggleTag), 1);
    EXPECT_EQ(tagged(MainUILayer::kQuestClipTag), 1);
    EXPECT_EQ(hud->rightContainer()->parent(), hud);
    EXPECT_TRUE(dropped);
    // The quest button belongs to the tracker, so the rebuild detaches it from the interface. It
    // can still be read here because questButton keeps its own reference.
    EXPECT_EQ(questButton->parent(), nullptr);
    // A new button for 1100 in the zoom menu; the top row as the button data now says.
    ASSERT_NE(hud->button(1100), nullptr);
    EXPECT_NE(hud->button(1100), before.get());
    EXPECT_EQ(hud->button(1100)->parent(), hud->zoomButton());
    EXPECT_TRUE(hud->isMenuShowed(3410));
    EXPECT_FALSE(hud->isMenuShowed(3600));
    EXPECT_TRUE(hud->isMenuShowed(MainUILayer::kBackButton));
}

} // namespace
