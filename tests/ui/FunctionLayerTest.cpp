#include "ui/FunctionLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "net/GlobalHandlerViews.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/GameHelper.h"
#include "ui/MoneyView.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"
#include "ui/StorePurgeWatch.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::designRow;

// Function windows 1110, 1120 and 1140 are registered screens tagged with their id; the bar
// stands on the game scene at tag 10 as the main interface puts it there.
class FunctionLayerTest : public toolkit::ToolkitTest {
protected:
    FunctionLayerTest() {
        // The purge comes first, so the level is set on the store that the test will use. Level 29
        // is one short of the 30 that the level test asks for.
        GlobalDataHelper::purgeGlobalData();
        GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->level = 29;
        for (const char* name : {"com_btn_back_n.png", "com_btn_back_s.png", "funcbtn_btn_bg_s2.png", "funcbtn_0.png",
                                 "funcbtn_1110.png", "funcbtn_1120.png", "funcbtn_1400.png", "funcbtn_3170.png"})
            frame(name, 100, 100);
        for (int id : {1110, 1120, 1140}) {
            // The id is captured by value because the factory runs after the loop variable is
            // gone. The tag it sets is what page() reads back.
            WindowRegistry::shared().registerWindow(id, [id]() {
                engine::Node* page = engine::Node::create();
                page->setTag(id);
                return page;
            });
        }
        // Counting the calls lets a test tell a reused arrow from one made anew.
        WindowRegistry::shared().registerPart(FunctionLayer::kGuideArrowPart, [this](engine::Node*, int) {
            ++arrowsMade;
            return engine::Node::create();
        });
        // This is a reference to the shared services, so the assignments below change what the bar
        // calls when it closes.
        GameHelper::Services& hooks = GameHelper::sharedGameHelper()->services();
        GlobalHandlerViews::shared().tutorialBackToMainUI = [this](int) { steps.push_back("backToMainUI"); };
        GlobalHandlerViews::shared().tutorialHidePointNode = [this]() { steps.push_back("hidePoint"); };
        hooks.mainUINewActiveOpen = [this]() { steps.push_back("newActiveOpen"); };
        hooks.continueAutoTask = [this]() { steps.push_back("continueAutoTask"); };
        hooks.isCityMap = []() { return true; };
        SceneManager::sharedSceneManager()->setGameScene(scene());
    }
    ~FunctionLayerTest() override {
        // The hooks capture this fixture and live in shared objects, so they are replaced before
        // the fixture goes away and cannot call into a destroyed test.
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        GlobalHandlerViews::shared().reset();
        GlobalDataHelper::purgeGlobalData();
    }

    // Passes a null bar through without adding it, so the caller can assert on the result.
    FunctionLayer* show(FunctionLayer* bar) {
        if (bar)
            SceneManager::sharedSceneManager()->addGameSceneLayer(bar, SceneManager::kFuncLayerTag);
        driver.step();
        return bar;
    }
    // Icons are tagged with their function id. The result is null when the bar has no such icon or
    // the child is not a menu item.
    engine::MenuItem* icon(FunctionLayer* bar, int id) {
        return dynamic_cast<engine::MenuItem*>(bar->iconMenu()->childByTag(id));
    }
    // Aims at the centre of the item, computed from its size, and converts it to world space, so
    // icons and the back button can share this helper.
    void tap(engine::Node* item) {
        const engine::Size size = item->contentSize();
        const engine::Point world = item->localToWorld({size.width / 2, size.height / 2});
        touch.tap(at(world.x, world.y));
        driver.step();
    }
    // Returns -1 when no page is open, a value that no registered page has as its tag.
    static int page(FunctionLayer* bar) {
        engine::Node* current = bar->functionWindow()->currentPage();
        return current ? current->tag() : -1;
    }
    // Neither lookup is checked for null, so the id must belong to an icon of this bar.
    static bool marked(FunctionLayer* bar, int id) {
        return bar->iconMenu()->childByTag(id)->childByTag(FunctionLayer::kSelectionMarkTag)->isVisible();
    }

    int arrowsMade = 0;
    std::vector<std::string> steps;
};

TEST_F(FunctionLayerTest, OpensTheSelectedFunctionAndSwitchesOncePerSecond) {
    // An empty list gives no bar at all, so callers have to handle null.
    EXPECT_EQ(FunctionLayer::createWithArray({}, 0, 0, FunctionLayer::tFunctionLayerType_MainUI), nullptr);
    // A selected id outside the list opens the first function.
    EXPECT_EQ(FunctionLayer::createWithArray({1110, 1120}, 999, 0, FunctionLayer::tFunctionLayerType_MainUI)
                  ->currentFunctionId(),
              1110);

    FunctionLayer* bar =
        show(FunctionLayer::createWithArray({1110, 1120, 1140}, 1120, 0, FunctionLayer::tFunctionLayerType_MainUI));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getFuncLayer(), bar);
    EXPECT_EQ(page(bar), 1120);
    EXPECT_TRUE(marked(bar, 1120));
    EXPECT_FALSE(marked(bar, 1110));
    EXPECT_EQ(bar->iconMenu()->touchPriority(), 20);
    EXPECT_EQ(bar->backMenu()->touchPriority(), 20);
    EXPECT_EQ(bar->moneyView()->count(), 4);

    tap(icon(bar, 1120)); // current: nothing, and no lock
    EXPECT_FALSE(bar->clickLocked());
    tap(icon(bar, 1140));
    EXPECT_EQ(page(bar), 1140);
    EXPECT_TRUE(marked(bar, 1140));
    EXPECT_FALSE(marked(bar, 1120));
    // The currency list of 1140, set through the scene manager.
    EXPECT_EQ(bar->moneyView()->count(), 4);
    // The lists for 1140 and 1110 both have four entries, so the count alone cannot tell them
    // apart; here the entries and their order are compared.
    EXPECT_EQ(FunctionLayer::moneyTypesFor(1140), (std::vector<int>{11, 1, 2, 3}));
    tap(icon(bar, 1110)); // within 1 s
    EXPECT_EQ(page(bar), 1140);
    // The lock taken by the switch to 1140 runs out after this second, and the same tap on 1110
    // now works.
    driver.advance(1.f);
    tap(icon(bar, 1110));
    EXPECT_EQ(page(bar), 1110);
    EXPECT_TRUE(marked(bar, 1110));
    EXPECT_FALSE(marked(bar, 1140));
}

// A page that shows records of the store, as the screens hold their purge watch.
class RecordsPage : public engine::Layer {
public:
    // As a member built with this page, the watch lives exactly as long as the page does.
    StorePurgeWatch purgeWatch_{this};
};

// A page opened through the bar, then the store purged: the watch closes the bar with its page.
TEST_F(FunctionLayerTest, APurgeClosesTheBarOfAPageThatShowsRecords) {
    // Here the page of 1140 shows records of the store.
    WindowRegistry::shared().registerWindow(1140, []() -> engine::Node* {
        RecordsPage* records = engine::createAutoreleased<RecordsPage>();
        if (records)
            records->setTag(1140);
        return records;
    });
    FunctionLayer* bar =
        show(FunctionLayer::createWithArray({1110, 1140}, 1140, 0, FunctionLayer::tFunctionLayerType_MainUI));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(page(bar), 1140);
    // Confirms that the watch knows the page before the purge, so that the empty list checked
    // later is a real change.
    ASSERT_EQ(StorePurgeWatch::runningScreens().size(), 1u);

    GlobalDataHelper::purgeGlobalData();
    // The checks wait for one step, which leaves room for the closing to happen in the next frame.
    driver.step();
    EXPECT_EQ(scene()->childByTag(SceneManager::kFuncLayerTag), nullptr);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getFuncLayer(), nullptr);
    EXPECT_TRUE(StorePurgeWatch::runningScreens().empty());
    // Searches the whole scene, so a page that had merely been moved out of the bar would still be
    // found.
    EXPECT_EQ(testsupport::firstNodeOfType<RecordsPage>(scene()), nullptr);
}

// The currency bars drawn under a node: shown themselves and under shown parents.
void collectDrawnBars(engine::Node* node, std::vector<MoneyView*>& bars) {
    // A hidden node ends the descent, so a bar under a hidden parent is left out even if its own
    // flag says visible.
    if (!node->isVisible())
        return;
    if (auto* bar = dynamic_cast<MoneyView*>(node))
        bars.push_back(bar);
    for (engine::Node* child : node->children())
        collectDrawnBars(child, bars);
}

TEST_F(FunctionLayerTest, OneCurrencyBarShowsTheWindowsOwnAndFollowsThePage) {
    FunctionLayer* bar =
        show(FunctionLayer::createWithArray({1110, 1140}, 0, 0, FunctionLayer::tFunctionLayerType_MainUI));
    ASSERT_NE(bar->functionWindow(), nullptr);
    MoneyView* windowBar = bar->functionWindow()->moneyView();
    ASSERT_NE(windowBar, nullptr);
    // Both bars stand at the same place on the screen; only the window's, drawn above, shows.
    EXPECT_EQ(bar->moneyView()->localToWorld({0, 0}), windowBar->localToWorld({0, 0}));
    for (int id : {1110, 1140}) {
        SCOPED_TRACE(id);
        // Selected id 0 is not in the list, so 1110 is already open in the first round and needs
        // no tap. For 1140 the advance makes sure that no lock is left.
        if (id != bar->currentFunctionId()) {
            driver.advance(1.f);
            tap(icon(bar, id));
        }
        ASSERT_EQ(bar->currentFunctionId(), id);
        std::vector<MoneyView*> drawn;
        collectDrawnBars(bar, drawn);
        // Compares pointers: exactly one bar may be drawn, and it has to be the window's.
        EXPECT_EQ(drawn, std::vector<MoneyView*>{windowBar});
        // The window and the function bar each have their own lookup, so the two lists are checked
        // separately and need not match for an id.
        EXPECT_EQ(windowBar->types(), TabLayer::moneyTypesFor(id));
        // The hidden bar still takes the list the scene manager sets.
        EXPECT_EQ(bar->moneyView()->types(), FunctionLayer::moneyTypesFor(id));
    }
}

TEST_F(FunctionLayerTest, CurrencyListsByFunction) {
    const std::pair<int, std::vector<int>> cases[] = {
        {1140, {11, 1, 2, 3}},
        {1560, {9}},
        {3130, {13, 14, 15, 16}},
        {4251, {13, 14, 15, 16}},
        {4255, {13, 14, 15, 16}},
        {3140, {4}},
        {3160, {5}},
        {3180, {6}},
        {7910, {1, 4, 2, 3}},
        {1110, {1, 4, 2, 3}},
    };
    FunctionLayer* bar =
        show(FunctionLayer::createWithArray({1110, 1120}, 0, 0, FunctionLayer::tFunctionLayerType_MainUI));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(FunctionLayer::moneyTypesFor(c.first), c.second);
        // Sets the list directly without opening a page, so ids that are not on this bar can be
        // tried too. Going from 1140 to 1560 and on to 3130 takes the count from 4 to 1 and back
        // to 4, so the bar has to drop old entries as well as add new ones.
        SceneManager::sharedSceneManager()->changeMoneyView(c.first);
        EXPECT_EQ(bar->moneyView()->count(), int(c.second.size()));
    }
}

TEST_F(FunctionLayerTest, AFunctionAboveTheRoleLevelShowsTheTipAndKeepsThePage) {
    // Column a holds the function id and b the level it needs: the role at level 29 is refused, at
    // 30 it is let in.
    designRow("功能开放等级表", {{"a", "1120"}, {"b", "30"}, {"c", "Forge"}});
    FunctionLayer* bar =
        show(FunctionLayer::createWithArray({1110, 1120}, 0, 0, FunctionLayer::tFunctionLayerType_MainUI));
    tap(icon(bar, 1120));
    EXPECT_EQ(page(bar), 1110);
    EXPECT_TRUE(marked(bar, 1110));
    // A refused tap takes the lock as well, so raising the level does not help until a second has
    // passed.
    EXPECT_TRUE(bar->clickLocked());
    XTipView* tip = SceneManager::sharedSceneManager()->quickTipView();
    ASSERT_NE(tip, nullptr);
    GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->level = 30;
    tap(icon(bar, 1120)); // still locked
    EXPECT_EQ(page(bar), 1110);
    driver.advance(1.f);
    tap(icon(bar, 1120));
    EXPECT_EQ(page(bar), 1120);
}

TEST_F(FunctionLayerTest, GuideArrowsPointAtTheGuidedIconAndTheBackButton) {
    GlobalDataHelper* global = GlobalDataHelper::sharedGlobalDataHelper();
    global->isTutorial = true;
    // 3170 is an icon of this bar and 3270 is not, so the first round starts with an arrow and the
    // second without one.
    for (int button : {3170, 3270}) {
        SCOPED_TRACE(button);
        global->TutorialButtonId = button;
        steps.clear();
        FunctionLayer* bar =
            show(FunctionLayer::createWithArray({1110, 3170}, 0, 3100, FunctionLayer::tFunctionLayerType_MainUI));
        engine::Node* arrow = bar->guideLayer()->childByTag(FunctionLayer::kGuideArrowTag);
        if (button == 3170) {
            ASSERT_NE(arrow, nullptr);
            EXPECT_FLOAT_EQ(arrow->rotation(), 180.f);
            EXPECT_EQ(arrow->position(), bar->pointToMenuitem(3170));
            // Without this check, an arrow and a lookup that both ended up at the origin would
            // pass the comparison above.
            EXPECT_NE(bar->pointToMenuitem(3170), engine::Point(0, 0));
            EXPECT_EQ(steps, std::vector<std::string>{"hidePoint"});
        } else {
            EXPECT_EQ(arrow, nullptr);
        }
        // Called twice on purpose: the second call must leave a single arrow on the guide layer.
        bar->TutorialNodeToClosdMenu();
        bar->TutorialNodeToClosdMenu();
        ASSERT_EQ(bar->guideLayer()->children().size(), 1u);
        arrow = bar->guideLayer()->childByTag(FunctionLayer::kGuideArrowTag);
        // In the first round this is the arrow that stood at the icon, turned from 180 to 90
        // degrees and moved to the back button.
        EXPECT_FLOAT_EQ(arrow->rotation(), 90.f);
        EXPECT_EQ(arrow->position(), engine::Point(1220, 60));
        EXPECT_TRUE(bar->guideLayer()->isVisible());
        // Takes the bar off the scene so the next round can put its own at the same tag.
        bar->removeFromParent(true);
    }
    // One arrow per round: in the first it is made with the bar and then reused for the back
    // button, in the second the first call to TutorialNodeToClosdMenu makes it.
    EXPECT_EQ(arrowsMade, 2);
}

TEST_F(FunctionLayerTest, HighlightsReuseOneSpritePerIcon) {
    FunctionLayer* bar =
        show(FunctionLayer::createWithArray({1110, 1120}, 0, 0, FunctionLayer::tFunctionLayerType_MainUI));
    const std::size_t before = bar->children().size();
    // 4000 is not on this bar, so no sprite may be added for it.
    bar->playLightAnimation(4000);
    EXPECT_EQ(bar->children().size(), before);
    bar->playLightAnimation(1120);
    bar->stopLightAnimation();
    bar->playLightAnimation(1120);
    // Playing, stopping and playing again adds one child in all, so stopping keeps the sprite for
    // the next play.
    ASSERT_EQ(bar->children().size(), before + 1);
    std::vector<engine::Node*> lights;
    for (engine::Node* child : bar->children())
        if (child->zOrder() == 3)
            lights.push_back(child);
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_TRUE(lights[0]->isVisible());
    EXPECT_FLOAT_EQ(lights[0]->scale(), 1.5f);
    EXPECT_EQ(lights[0]->position(), bar->pointToMenuitem(1120));
    // Without a guide function the guide layer is hidden while a highlight shows.
    EXPECT_FALSE(bar->guideLayer()->isVisible());
}

TEST_F(FunctionLayerTest, ClosingSendsOnlyTheMainBarsGuideBack) {
    // The tutorial flag is on for all three types, so the differences in the recorded steps come
    // from the bar's type alone.
    GlobalDataHelper::sharedGlobalDataHelper()->isTutorial = true;
    const std::pair<FunctionLayer::FunctionLayerType, std::vector<std::string>> cases[] = {
        {FunctionLayer::tFunctionLayerType_MainUI, {"backToMainUI", "newActiveOpen", "continueAutoTask"}},
        {FunctionLayer::tFunctionLayerType_FullScene, {"continueAutoTask"}},
        {FunctionLayer::tFunctionLayerType_other, {"continueAutoTask"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.first));
        steps.clear();
        FunctionLayer* bar = show(FunctionLayer::createWithArray({1110}, 0, 0, c.first));
        tap(bar->backMenu()->children().at(0));
        // Comparing whole vectors checks the order too: the main bar goes back to the main
        // interface first and resumes the automatic task last.
        EXPECT_EQ(steps, c.second);
        // The tag has to be free again here, because the next round adds its bar under the same
        // one.
        EXPECT_EQ(scene()->childByTag(SceneManager::kFuncLayerTag), nullptr);
        EXPECT_EQ(SceneManager::sharedSceneManager()->getFuncLayer(), nullptr);
    }
    // A bar with its own priority: the layer at it, its menus one lower.
    FunctionLayer* own = show(FunctionLayer::createWithPriorityAndArray(40, {1110}, 0));
    EXPECT_EQ(own->iconMenu()->touchPriority(), 39);
    EXPECT_EQ(own->backMenu()->touchPriority(), 39);
}

} // namespace
