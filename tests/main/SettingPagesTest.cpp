/*
 * Drives the settings pages by touch and checks what they change: the player count, volumes, push
 * switches, browser links, the keyboard and the per-type dialog switches. A page is added to the
 * scene, stepped once and tapped at offsets from the visible centre; results are read from its
 * widgets and from shared singletons. Those outlive the page, so a test sets the stored values
 * first and creates the page that shows them afterwards. Saving is proved by reloading
 * UserDefaults from its file, which a value held only in memory would not survive.
 */
#include "engine/base/UserDefaults.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SliderControl.h"
#include "engine/ui/TextField.h"
#include "engine/ui/ToggleMenuItem.h"
#include "main/MainWindows.h"
#include "main/SettingBaseLayer.h"
#include "main/SettingBugLayer.h"
#include "main/SettingMessageLayer.h"
#include "main/SettingOtherLayer.h"
#include "main/SettingPushLayer.h"
#include "platform/RecordingHostBridge.h"
#include "records/GlobalDataHelper.h"
#include "tests/main/SettingsFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/InputMethodInjector.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/HelpLayer.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SettingPagesTest : public settingstest::SettingsTest {
protected:
    // Returns the concrete page type, so callers reach its own accessors without a cast. The step
    // lets the page settle in the scene before it is touched.
    template <class Page> Page* show(Page* page) {
        scene()->addChild(page);
        driver.step();
        return page;
    }
    // The page's origin is the visible centre (640, 480).
    void tapPage(float x, float y) { touch.tap(at(640.f + x, 480.f + y)); }
};

TEST_F(SettingPagesTest, PlayerCountToggleFollowsTheStoredCountAndDropsSurplusPlayers) {
    struct Case {
        int stored;
        int toggle;
    } cases[] = {{0, 0}, {5, 1}, {10, 2}, {20, 3}, {7, 0}};
    // Each choice lights exactly one toggle, index 1 meaning on. 7 is none of the offered counts
    // and falls back to toggle 0, as 0 does.
    for (const Case& c : cases) {
        GlobalDataHelper::sharedGlobalDataHelper()->currSceneShowRoleMaxNum = c.stored;
        SettingBaseLayer* page = SettingBaseLayer::create();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page->playerCountToggle(i)->selectedIndex(), i == c.toggle ? 1u : 0u) << c.stored;
    }

    // The map's own drop of surplus players is tested with the city map.
    GlobalDataHelper::sharedGlobalDataHelper()->currSceneShowRoleMaxNum = 20;
    // Starts from 20, so toggle 3 is on and the tap has to move the selection rather than merely
    // confirm it.
    SettingBaseLayer* page = show(SettingBaseLayer::create());
    // Toggle i stands at (-300 + 200 i, -70) inside the menu at (-60, 0).
    tapPage(-360.f + 200.f, -70.f);
    // The tap lands at x -160, which is toggle 1 and stands for 5 players.
    EXPECT_EQ(GlobalDataHelper::sharedGlobalDataHelper()->currSceneShowRoleMaxNum, 5);
    EXPECT_EQ(page->playerCountToggle(1)->selectedIndex(), 1u);
    EXPECT_EQ(page->playerCountToggle(3)->selectedIndex(), 0u);
    engine::UserDefaults::shared().reloadFromFile();
    // The default of -1 is no valid count, so a key that was never written fails here.
    EXPECT_EQ(engine::UserDefaults::shared().getInteger(GlobalDataHelper::kSceneShowRoleMaxNumKey, -1), 5);

    // Touching the toggle that is on leaves it on.
    tapPage(-360.f + 200.f, -70.f);
    EXPECT_EQ(page->playerCountToggle(1)->selectedIndex(), 1u);
    EXPECT_EQ(GlobalDataHelper::sharedGlobalDataHelper()->currSceneShowRoleMaxNum, 5);
}

TEST_F(SettingPagesTest, VolumesFollowTheSlidersAndAreSavedWhenTheyChange) {
    GameAudioManager* audio = GameAudioManager::sharedManager();
    // Set before the page exists, because the sliders take their starting positions from the audio
    // manager.
    audio->setBackgroundMusicVolume(18);
    audio->setEffectsVolume(15);
    SettingBaseLayer* page = show(SettingBaseLayer::create());
    auto* music = dynamic_cast<engine::SliderControl*>(page->childByTag(SettingBaseLayer::kMusicSliderTag));
    auto* effects = dynamic_cast<engine::SliderControl*>(page->childByTag(SettingBaseLayer::kEffectsSliderTag));
    // The casts give null for a missing or different node, so this stops the test before either
    // pointer is used.
    ASSERT_TRUE(music && effects);
    EXPECT_FLOAT_EQ(music->value(), 18.f);
    EXPECT_FLOAT_EQ(effects->value(), 15.f);

    // The slider is 400 wide around x 70: its left end is the minimum, its right end the maximum.
    tapPage(70.f - 200.f, 140.f);
    // x is 70 - 200 = -130, the left end, and gives the minimum of 10.
    EXPECT_EQ(audio->getBackgroundMusicLevel(), 10);
    tapPage(70.f + 210.f, 220.f); // on the thumb's overhang past the end
    EXPECT_EQ(audio->getEffectsLevel(), 20);
    // Setting the value in code reaches the audio manager just as a touch does. 13.7 becomes 13,
    // not 14.
    music->setValue(13.7f); // truncated
    EXPECT_EQ(audio->getBackgroundMusicLevel(), 13);

    // Saved without the page leaving: what a killed game finds on the next start.
    engine::UserDefaults::shared().reloadFromFile();
    // These strings are the keys of the saved file and must match it letter for letter; any other
    // spelling reads the default of -1.
    EXPECT_EQ(engine::UserDefaults::shared().getInteger("MusicVolue", -1), 13);
    EXPECT_EQ(engine::UserDefaults::shared().getInteger("EffectsVolue", -1), 20);
}

// On is index 0 here and off is 1, the reverse of the player count toggles.
TEST_F(SettingPagesTest, PushSwitchesKeepTheirState) {
    SettingPushLayer* page = show(SettingPushLayer::create());
    for (int tag = 1; tag <= SettingPushLayer::kSwitchCount; ++tag)
        ASSERT_EQ(page->switchWithTag(tag)->selectedIndex(), 0u) << tag; // on
    tapPage(270.f, 120.f);                                               // switch 7
    EXPECT_FALSE(SettingPushLayer::isSwitchOn(7));
    // The neighbour stays on, so the tap reached one switch only.
    EXPECT_TRUE(SettingPushLayer::isSwitchOn(6));
    page->removeFromParent();

    engine::UserDefaults::shared().reloadFromFile();
    // A new page after the reload can only know the state from the file: switch 7 comes back off,
    // 8 still on.
    SettingPushLayer* again = show(SettingPushLayer::create());
    EXPECT_EQ(again->switchWithTag(7)->selectedIndex(), 1u);
    EXPECT_EQ(again->switchWithTag(8)->selectedIndex(), 0u);
}

TEST_F(SettingPagesTest, EachLinkOpensExactlyOneTarget) {
    useSettings(R"({"officialWebSite": "https://site.example/", "officialBBS": "https://forum.example/",
                    "userAgreementAddress": "https://site.example/terms",
                    "customerServicePageAddress": "https://help.example/page", "customerServiceSalt": "s"})");
    // The links open in the host's browser.
    platform::RecordingHostBridge host;
    // Picks the browser calls out of the recorded ones and strips the wrapping. "openBrowser(" has
    // 12 characters and the closing bracket is one more, so "openBrowser(ab)", 15 long, yields the
    // 2 characters "ab".
    auto opened = [&host] {
        std::vector<std::string> urls;
        for (const std::string& call : host.calls)
            if (call.rfind("openBrowser(", 0) == 0)
                urls.push_back(call.substr(12, call.size() - 13));
        return urls;
    };
    show(SettingOtherLayer::create());
    frame("funcbtn_12001.png", 40, 40);

    tapPage(-105.f, 150.f);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back(), "https://site.example/");
    tapPage(105.f, 150.f);
    EXPECT_EQ(opened().back(), "https://forum.example/");
    tapPage(-315.f, -60.f);
    EXPECT_EQ(opened().back(), "https://site.example/terms");
    tapPage(-315.f, 150.f);
    ASSERT_EQ(opened().size(), 4u);
    // Only the start is compared, since the query goes on with values that this test does not fix.
    EXPECT_EQ(opened().back().rfind("https://help.example/page?uname=", 0), 0u);

    // The help page opens in the game scene; nothing goes to the browser.
    engine::Scene* game = engine::Scene::create();
    // Placed under the running scene and registered as the game scene, so the help page has
    // somewhere to open; it is found there under tag 61.
    scene()->addChild(game);
    SceneManager::sharedSceneManager()->setGameScene(game);
    tapPage(315.f, 150.f);
    EXPECT_EQ(opened().size(), 4u);
    EXPECT_NE(game->childByTag(61), nullptr);

    // Without an address the button logs and opens nothing.
    useSettings("{}");
    // The page is still the one created with all addresses, so the address is looked up at the
    // press and not kept from creation.
    tapPage(-105.f, 150.f);
    EXPECT_EQ(opened().size(), 4u);
}

TEST_F(SettingPagesTest, BugPageTellsTapsFromDrags) {
    testsupport::InputMethodInjector ime;
    SettingBugLayer* page = show(SettingBugLayer::create());
    ASSERT_NE(page->textField(), nullptr);
    touch.tap(at(640, 480));
    // The centre lies on the text field and asks for the keyboard; (100, 100) lies outside it and
    // sends the keyboard away.
    EXPECT_TRUE(ime.isKeyboardRequested());
    touch.tap(at(100, 100));
    EXPECT_FALSE(ime.isKeyboardRequested());
    // A touch that moves 6 units is a drag: neither opens nor closes.
    touch.begin(at(640, 480));
    touch.end(at(646, 480));
    EXPECT_FALSE(ime.isKeyboardRequested());
    // Opens the keyboard again, so that the second drag, outside the field, has something it must
    // leave open.
    touch.tap(at(640, 480));
    touch.begin(at(100, 100));
    touch.end(at(100, 106));
    EXPECT_TRUE(ime.isKeyboardRequested());
}

TEST_F(SettingPagesTest, ThePagesAreRegisteredUnderTheirFunctionIds) {
    // Fills the shared registry. The loop only asks whether each id is known; no window is
    // created.
    MainWindows::registerAll();
    for (int id : {2010, 2020, 2030, 2040, 2050, 4700})
        EXPECT_TRUE(WindowRegistry::shared().hasWindow(id)) << id;
}

} // namespace

namespace {

class SettingMessageLayerTest : public settingstest::SettingsTest {
protected:
    // A null caption leaves the caption column out of the row altogether, which differs from an
    // empty string.
    static void addType(int type, const char* caption) {
        testsupport::DesignCells cells = {{"a", std::to_string(type)}};
        if (caption)
            cells.push_back({"b", caption});
        testsupport::designRow(SettingMessageLayer::kTableName, cells);
    }
};

TEST_F(SettingMessageLayerTest, TwoSwitchesARowAndEachStoredAtOnce) {
    for (int type : {3, 5, 16, 20})
        addType(type, ("caption " + std::to_string(type)).c_str());
    addType(21, nullptr); // no caption
    // Stored before the page is created, so switch 5 has to start at index 1 while the others
    // start at 0.
    engine::UserDefaults::shared().setBool("XYesNoTipDialog_Type_5", true);
    SettingMessageLayer* page = SettingMessageLayer::create();
    scene()->addChild(page);
    driver.step();
    EXPECT_EQ(page->types(), (std::vector<int>{3, 5, 16, 20, 21}));
    // Five types at two a row need three rows, the last one half full.
    EXPECT_EQ(page->numberOfCellsInTableView(nullptr), 3u);

    // Every row is built by the table: find each switch by its type.
    auto toggleOf = [&](int type) -> engine::ToggleMenuItem* {
        // A menu and the toggle inside it carry the same tag, the type, so both lookups use one
        // number.
        for (engine::Menu* menu : testsupport::nodesOfType<engine::Menu>(page))
            if (menu->tag() == type)
                return dynamic_cast<engine::ToggleMenuItem*>(menu->childByTag(type));
        return nullptr;
    };
    for (int type : {3, 5, 16, 20, 21})
        ASSERT_NE(toggleOf(type), nullptr) << type;
    EXPECT_EQ(toggleOf(5)->selectedIndex(), 1u);
    EXPECT_EQ(toggleOf(16)->selectedIndex(), 0u);
    EXPECT_NE(testsupport::labelWithText(page, "caption 16"), nullptr);
    // The last row holds one switch, whose caption is empty.
    EXPECT_EQ(toggleOf(20)->parent()->positionX(), 880.f);
    // The left column is at 420, the right at 880. Type 20 is fourth and goes right; 21 is fifth
    // and starts a new row on the left.
    EXPECT_EQ(toggleOf(21)->parent()->positionX(), 420.f);
    EXPECT_EQ(testsupport::nodesOfType<engine::Menu>(toggleOf(21)->parent()->parent()).size(), 1u);

    // activate flips a switch without a touch: 16 goes from off to on, 5 from on to off, so both
    // directions are stored.
    toggleOf(16)->activate();
    toggleOf(5)->activate();
    engine::UserDefaults::shared().reloadFromFile();
    // Each default is the opposite of the expected value, so a missing key cannot pass.
    EXPECT_TRUE(engine::UserDefaults::shared().getBool("XYesNoTipDialog_Type_16", false));
    EXPECT_FALSE(engine::UserDefaults::shared().getBool("XYesNoTipDialog_Type_5", true));
}

// Creation must not depend on the table: the page exists, with no types and no rows.
TEST_F(SettingMessageLayerTest, WithoutTheTableTheListIsEmpty) {
    SettingMessageLayer* page = SettingMessageLayer::create();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->types().empty());
    EXPECT_EQ(page->numberOfCellsInTableView(nullptr), 0u);
}

} // namespace
