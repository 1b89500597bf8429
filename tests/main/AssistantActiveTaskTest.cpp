// The assistant's activeness and daily-task pages on the scene: their lists and panes drawn from
// design rows and the game state, their buttons pressed through the touch path, their replies
// queued and handed out by the dispatch tick after the global handlers, and their requests read
// by a real server.

#include "award.pb.h"
#include "engine/base/NotificationCenter.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "main/AssistantActiveLayer.h"
#include "main/AssistantTaskLayer.h"
#include "main/MainWindows.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/ActiveObject.h"
#include "records/AwardObject.h"
#include "records/BagObject.h"
#include "records/RecordLists.h"
#include "records/ServerObject.h"
#include "tests/main/MainUIFixture.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"
#include "tools/testserver/TestServer.h"
#include "ui/BaseTipLayer.h"
#include "ui/ProgressBar.h"
#include "ui/SliderTableViewNode.h"
#include "data/WindowRegistry.h"
#include "ui/XItemView.h"
#include "ui/XTipView.h"
#include "world/TutorialLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

using mainuitest::designRow;
using mainuitest::MainUITest;

// Three reward records separated by commas, each of five tokens joined by underscores. The second
// token is the goods id and the fifth the amount, so the first record stands for five of 46001.
constexpr const char* kRewards = "1_46001_0_0_5,1_46002_0_0_6,1_46003_0_0_7";

// The pages, the reply handlers and the tests share this one store. A test can therefore prepare
// the state before a page opens, or read what a reply left in it.
GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

// Sets up what both pages draw from: pictures, frames, reward tiers and the handlers registered
// with the shared message center. The helpers read a page back by positions and tags, so moving a
// label or changing a tag in a page shows up here as a missing node.
class AssistantActiveTaskTest : public MainUITest {
protected:
    AssistantActiveTaskTest() {
        // After this reset the labels show their text keys, which is why the tests compare with
        // keys such as AssistantAct_4 and not with translated words.
        LocalizeUtil::resetForTests();
        for (const char* name : {"ui/com/btn_n.png", "ui/com/btn_s.png", "ui/com/btn_gray_n.png"})
            picture(name, 60, 60);
        picture(AssistantTaskLayer::kSlotPicture, 90, 90);
        picture("ui/item/46001.png", 64, 64);
        // The red channel is the length of the name times 9. The longest name has 21 characters
        // and gives 189, so the value still fits in a byte.
        for (const char* name :
             {"com_yilingqu.png", "com_kelingqu.png", "active_icon_12.png", "funcbtn_btn_bg.png", "funcbtn_7.png",
              "assistant_item_bg.png", "com_line_short.png", "pro_280_yel.png", "pro_280_bg.png"})
            frame(name, 40, 40, engine::Color4(std::uint8_t(std::strlen(name) * 9), 80, 120, 255));
        // The message center is shared by the whole process. Emptying its queue first keeps a
        // message left from earlier from reaching this test's pages.
        MessageCenter* center = MessageCenter::shared();
        center->removeAllMessage();
        center->ensureDispatching();
        // The always-registered handlers see every reply first, as in the game.
        GCResponseHelper::installPreDispatch();
        GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
        MainWindows::registerAll();
        TutorialLayer::fillGuideStepHook();

        // Four tiers with needs of 30, 60, 90 and 120, the same number in columns a and b. All
        // give the same three rewards, so the expected plate texts differ only by the need.
        const std::string tiers = std::string(AssistantActiveLayer::kRewardTable);
        for (int need : {30, 60, 90, 120})
            designRow(tiers, {{"a", std::to_string(need)}, {"b", std::to_string(need)}, {"e", kRewards}});
    }
    // The schedule helper and the message center outlive the fixture, so the registrations and the
    // handler installed by the constructor are taken back here, and replies still queued are
    // dropped.
    ~AssistantActiveTaskTest() override {
        GCScheduleHelper::sharedGCScheduleHelper()->unregisterIdentifiers();
        MessageCenter::shared()->setPreDispatch(nullptr);
        MessageCenter::shared()->removeAllMessage();
    }

    // A reply through the real queue and dispatch tick.
    void queue(int module, int command, const google::protobuf::MessageLite& body) {
        // The reply passes the handlers that fill the store before the page redraws, so a test can
        // check both the store and the page right after this call.
        testsupport::deliverReply(driver, module, command, body);
    }

    // Column d is the number of times a day, e the points and f the role level from which the
    // activity is listed. A link of 0 in column c is an activity without a place to go to.
    static void addActivity(int sortId, const char* name, int link, int times, int points, int level) {
        designRow(AssistantActiveLayer::kActivityTable, {{"a", std::to_string(sortId)},
                                                         {"b", name},
                                                         {"c", std::to_string(link)},
                                                         {"d", std::to_string(times)},
                                                         {"e", std::to_string(points)},
                                                         {"f", std::to_string(level)}});
    }
    // Builds the 250/7 reply. The award list holds one entry per tier in tier order, and its
    // amount is not a quantity but the state: 0 is claimed, 1 is not yet claimed. The goods id is
    // the same everywhere because the plate takes its rewards from the design rows.
    static game::GAward::Msg_250_7_ activeness(int value, const std::vector<int>& states,
                                               const std::vector<std::pair<int, int>>& counters = {}) {
        game::GAward::Msg_250_7_ message;
        message.set_activevalue(value);
        for (int state : states) {
            game::MAwardData* award = message.add_awardlist();
            award->set_goodid(46001);
            award->set_amount(state);
        }
        for (auto [sortId, count] : counters) {
            game::GAward::MActiveData* counter = message.add_activelist();
            counter->set_sortid(sortId);
            counter->set_count(count);
        }
        return message;
    }
    // The claim reply carries only the tier states and no activeness value, so the page has to go
    // on with the value it already holds: a plate at 75 still reads 75/90 after a claim.
    static game::GAward::Msg_250_8_ claimed(const std::vector<int>& states) {
        game::GAward::Msg_250_8_ message;
        for (int state : states) {
            game::MAwardData* award = message.add_awardlist();
            award->set_goodid(46001);
            award->set_amount(state);
        }
        return message;
    }

    // Gives null when the id creates no page or one of another type, so callers assert on the
    // result before using it. The step after adding the page lets the scene run one tick with it.
    template <class Page> Page* openTab(int tabId) {
        auto* page = dynamic_cast<Page*>(WindowRegistry::shared().createTab(tabId));
        if (page)
            scene()->addChild(page);
        driver.step();
        return page;
    }

    static std::vector<std::string> labels(engine::Node* root) {
        std::vector<std::string> found;
        if (root)
            for (auto* label : testsupport::nodesOfType<engine::SystemFontLabel>(root))
                found.push_back(label->string());
        return found;
    }
    static bool hasLabel(engine::Node* root, const std::string& text) {
        const std::vector<std::string> all = labels(root);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Only labels placed directly in the root count, since a position is relative to the parent
    // and a deeper label could have the same numbers at another spot. Gives null when there is
    // none, which some tests use to prove that a label is absent.
    static engine::SystemFontLabel* labelAt(engine::Node* root, float x, float y) {
        for (auto* label : testsupport::nodesOfType<engine::SystemFontLabel>(root))
            if (label->parent() == root && near(label->position(), x, y))
                return label;
        return nullptr;
    }
    // Accepts a null root, so the result of a failed cell lookup can be passed straight in and
    // simply gives no button.
    static engine::MenuItem* item(engine::Node* root, int tag) {
        if (root)
            for (auto* found : testsupport::nodesOfType<engine::MenuItem>(root))
                if (found->tag() == tag)
                    return found;
        return nullptr;
    }
    // The tolerance is below half a unit on each axis, which absorbs float rounding but still
    // tells neighbouring labels apart.
    static bool near(const engine::Point& p, float x, float y) {
        return std::fabs(p.x - x) < 0.5f && std::fabs(p.y - y) < 0.5f;
    }
    // The sprite of a frame drawn directly in the parent at the spot.
    static bool frameAt(engine::Node* parent, const char* frameName, float x, float y) {
        engine::SpriteFrame* wanted = engine::FrameAtlas::shared().frameNamed(frameName);
        for (engine::Node* child : parent->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && wanted && sprite->texture() == wanted->texture() && near(sprite->position(), x, y))
                return true;
        }
        return false;
    }

    // What a tier of the reward plate shows at its state spot: "claimed", "claimable" or the
    // progress numbers.
    static std::string tierState(engine::Node* plate, int tier) {
        // Tiers are 110 apart going down: tier 0 has its numbers at 185, tier 1 at 75, tier 2 at
        // -35 and tier 3 at -145. A state picture sits 25 above that height and the caption 55
        // above it.
        const float y = 185.f - 110.f * float(tier);
        if (frameAt(plate, "com_yilingqu.png", 400.f, y + 25.f))
            return "claimed";
        if (frameAt(plate, "com_kelingqu.png", 400.f, y + 25.f))
            return "claimable";
        engine::SystemFontLabel* progress = labelAt(plate, 400.f, y);
        engine::SystemFontLabel* caption = labelAt(plate, 400.f, y + 55.f);
        if (!progress || !caption || caption->string() != "AssistantAct_4")
            return "nothing";
        // Reached only when neither state picture is there and the caption is the expected one, so
        // a half-drawn tier reads as "nothing" and cannot pass for progress numbers.
        return progress->string();
    }
    // Joins the tiers from top to bottom, as in "claimed|claimable|75/90|75/120", so one
    // comparison covers the whole plate and a failure shows all of it.
    static std::string plateStates(engine::Node* plate) {
        std::string text;
        for (int tier = 0; tier < AssistantActiveLayer::kTierCount; ++tier)
            text += (tier ? "|" : "") + tierState(plate, tier);
        return text;
    }

    // Taps the middle of a node through the real touch path.
    void tapMiddle(engine::Node* node) { testsupport::tapNode(touch, driver, node); }

    // Hands out what the server answers until the condition holds.
    bool runUntil(const std::function<bool()>& condition) { return testsupport::awaitReplies(driver, condition); }
};

TEST_F(AssistantActiveTaskTest, ActivityListShowsOpenedRowsWithTodaysCounts) {
    addActivity(1, "Arena", 12, 3, 10, 10);
    addActivity(2, "Escort", 0, 2, 20, 20);
    addActivity(3, "Tower", 13, 5, 30, 50); // above the role's level 40: counts only in the maximum
    addActivity(4, "Boss", 14, 1, 5, 40);
    auto* page = openTab<AssistantActiveLayer>(4110);
    ASSERT_NE(page, nullptr);
    // The maximum adds the points of all four activities, 10 + 20 + 30 + 5 = 65, while the list
    // leaves out Tower, which needs level 50.
    EXPECT_EQ(page->activenessMaximum(), 65);
    ASSERT_EQ(page->activities().size(), 3u);
    // Before the first reply the page asked for the activeness and draws no plate.
    EXPECT_EQ(page->plate(), nullptr);

    // The last counter of a sort id wins.
    queue(250, 7, activeness(40, {}, {{1, 1}, {2, 1}, {2, 2}}));
    // The reply sets this flag to say that today's activeness is loaded. Tests that set it
    // themselves get a page that draws at once from the store without waiting for a reply.
    EXPECT_TRUE(store()->isoneDayActiveBool);
    engine::TableView* table = page->list()->getTableView();
    ASSERT_EQ(table->cellCount(), 3u);
    struct Row {
        const char* name;
        const char* progress;
        const char* points;
        bool go;
        bool icon;
    } rows[] = {
        {"Arena", "1/3", "+10", true, true},
        {"Escort", "2/2", "+20", false, false},
        {"Boss", "0/1", "+5", true, false},
    };
    // A row keeps its go button while the count is below the daily times. Escort has 2 of 2 and
    // shows the green done text instead; Boss has no counter in the reply and counts as 0 of 1.
    for (unsigned i = 0; i < 3; ++i) {
        engine::TableCell* cell = table->cellAtIndex(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(labelAt(cell, 110.f, 35.f)->string(), rows[i].name) << i;
        EXPECT_EQ(labelAt(cell, 170.f, 35.f)->string(), rows[i].progress) << i;
        EXPECT_EQ(labelAt(cell, 255.f, 35.f)->string(), rows[i].points) << i;
        EXPECT_EQ(item(cell, AssistantActiveLayer::kGoTag) != nullptr, rows[i].go) << i;
        engine::SystemFontLabel* done = labelAt(cell, 380.f, 35.f);
        EXPECT_EQ(done != nullptr, !rows[i].go) << i;
        if (done) {
            EXPECT_EQ(done->string(), "AssistantAct_1");
            EXPECT_EQ(done->color(), engine::Color3(0, 255, 0));
        }
        // The icon's name comes from the link, so the frame for link 12 may appear in the Arena
        // row only.
        EXPECT_EQ(frameAt(cell, "active_icon_12.png", 40.f, 35.f), rows[i].icon) << i;
    }
    auto* bar = testsupport::firstNodeOfType<ProgressBar>(page->plate());
    ASSERT_TRUE(bar && bar->bar());
    // The bar is measured against 65, the maximum with the unlisted Tower in it, so 40 points fill
    // about 61.5 percent.
    EXPECT_FLOAT_EQ(bar->bar()->percentage(), 100.f * 40.f / 65.f);
}

TEST_F(AssistantActiveTaskTest, RoleBelowEveryActivitySeesAnEmptyListAndThePlate) {
    addActivity(1, "Arena", 12, 3, 10, 10);
    // The level must be lowered before the page opens, because the rows are chosen by the role's
    // level. At 5 even the activity for level 10 is left out.
    store()->mainRoleObject->level = 5;
    auto* page = openTab<AssistantActiveLayer>(4110);
    ASSERT_NE(page, nullptr);
    queue(250, 7, activeness(0, {}));
    EXPECT_EQ(page->list()->getTableView()->cellCount(), 0u);
    EXPECT_EQ(plateStates(page->plate()), "0/30|0/60|0/90|0/120");
    // The claim button is part of the plate even when no tier can be claimed.
    EXPECT_NE(item(page->plate(), AssistantActiveLayer::kClaimTag), nullptr);
}

TEST_F(AssistantActiveTaskTest, RewardPlateShowsEachTierState) {
    auto* page = openTab<AssistantActiveLayer>(4110);
    ASSERT_NE(page, nullptr);
    struct Case {
        int value;
        std::vector<int> states;
        const char* shown;
        bool claimable;
    } cases[] = {
        // Without award states the numerator stops at the need.
        {75, {}, "30/30|60/60|75/90|75/120", false},
        {75, {0, 1, 1, 1}, "claimed|claimable|75/90|75/120", true},
        // A claimed tier shows so even below its need.
        {10, {0}, "claimed|10/60|10/90|10/120", false},
        {120, {1, 1, 1, 1}, "claimable|claimable|claimable|claimable", true},
        // A tier without a state shows its numbers even when reached.
        {120, {0, 0, 0}, "claimed|claimed|claimed|120/120", false},
    };
    // A state of 1 counts only once the value reaches the need. At 75 with states 0, 1, 1, 1 the
    // tier of 60 is claimable, while those of 90 and 120 still show numbers. The store's flag is
    // true just when a tier is claimable.
    for (const Case& c : cases) {
        queue(250, 7, activeness(c.value, c.states));
        EXPECT_EQ(plateStates(page->plate()), c.shown) << c.value;
        EXPECT_EQ(store()->activeAwardBool, c.claimable) << c.value;
    }

    // Each tier offers the three rewards of its cell, their badge hidden.
    std::vector<std::string> rewards;
    // Comparing a cell's x with itself leaves only the height to decide, so this picks the reward
    // cells of the first tier, at 210, whatever their column. Each is noted as position, goods id
    // and amount.
    for (auto* cell : testsupport::nodesOfType<XItemView>(page->plate()))
        if (near(cell->position(), cell->position().x, 210.f))
            rewards.push_back(std::to_string(int(cell->positionX())) + ":" + std::to_string(cell->itemId()) + "x" +
                              std::to_string(cell->count()));
    EXPECT_EQ(rewards, (std::vector<std::string>{"70:46001x5", "180:46002x6", "290:46003x7"}));
}

// The second cell's last record has four tokens, so its amount is missing. It is dropped without
// harming the complete record before it, and an empty cell gives an empty list.
TEST_F(AssistantActiveTaskTest, RewardCellsAreReadFiveTokensARecord) {
    using Rewards = std::vector<std::pair<int, int>>;
    struct Case {
        const char* cell;
        Rewards rewards;
    } cases[] = {
        {kRewards, {{46001, 5}, {46002, 6}, {46003, 7}}},
        {"1_46001_0_0_5,1_46002_0_0", {{46001, 5}}}, // a record cut short gives nothing
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssistantActiveLayer::rewardsOfCell(c.cell), c.rewards) << c.cell;
}

// The claim reply removes the claim blink and refreshes the HUD's welfare light only once no tier
// is claimable any more.
TEST_F(AssistantActiveTaskTest, ClaimReplyClearsTheBlinkWhenNothingIsLeft) {
    designRow(MainUILayer::kWelfareTable, {{"a", "4110"}, {"b", "10"}});
    MainUILayer* hud = makeHud();
    // The store is filled as if a reply had already arrived, so that the HUD's light is on before
    // the page opens and its going out can be seen later.
    store()->isoneDayActiveBool = true;
    store()->activeValue = 75;
    store()->activeAwardBool = true;
    hud->updateFuliButtonBlink();
    ASSERT_NE(hud->button(3600)->lightNode(), nullptr);
    // All four states are 1, yet only the tiers of 30 and 60 are reached at 75, so just two can be
    // claimed.
    for (int state : {1, 1, 1, 1}) {
        auto* award = new AwardObject();
        award->amount = state;
        store()->oneDayAwardArray->addObject(award);
    }
    auto* page = openTab<AssistantActiveLayer>(4110);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->childByTag(AssistantActiveLayer::kClaimBlinkTag), nullptr);
    EXPECT_EQ(plateStates(page->plate()), "claimable|claimable|75/90|75/120");

    // Only the first tier is claimed now. The second is still waiting, so the page's blink and the
    // HUD's light both have to stay.
    queue(250, 8, claimed({0, 1, 1, 1}));
    EXPECT_EQ(plateStates(page->plate()), "claimed|claimable|75/90|75/120");
    EXPECT_NE(page->childByTag(AssistantActiveLayer::kClaimBlinkTag), nullptr);
    EXPECT_NE(hud->button(3600)->lightNode(), nullptr);

    // Two states are still 1, but they belong to the tiers of 90 and 120, which 75 does not reach.
    // Nothing is claimable, so blink, flag and light all go.
    queue(250, 8, claimed({0, 0, 1, 1}));
    EXPECT_EQ(plateStates(page->plate()), "claimed|claimed|75/90|75/120");
    EXPECT_EQ(page->childByTag(AssistantActiveLayer::kClaimBlinkTag), nullptr);
    EXPECT_FALSE(store()->activeAwardBool);
    EXPECT_EQ(hud->button(3600)->lightNode(), nullptr);

    // Broken replies are logged and change nothing.
    testsupport::LogCapture log;
    // In both bytes the continuation bit is set, so the first protobuf tag never ends and parsing
    // fails. The length is given explicitly to the string.
    for (int command : {7, 8})
        testsupport::deliverReply(driver, 250, command, std::string("\xff\xff", 2));
    EXPECT_TRUE(log.contains("parse game::GAward::Msg_250_7_ error"));
    EXPECT_TRUE(log.contains("parse game::GAward::Msg_250_8_ error"));
    EXPECT_EQ(plateStates(page->plate()), "claimed|claimed|75/90|75/120");
}

// The go button of an activity opens its link; the guild activity needs a guild and then keeps
// the window open.
TEST_F(AssistantActiveTaskTest, GoButtonsOpenTheActivityLink) {
    addActivity(1, "Arena", 12, 3, 10, 10);
    addActivity(2, "Guild", AssistantActiveLayer::kGuildLink, 1, 10, 10);
    const std::string links = std::string("界面ID大全");
    // Column d holds the button a link opens. It is the link times 100 here, so link 12 must open
    // 1200 and a mixed-up link is seen at once.
    for (int link : {12, AssistantActiveLayer::kGuildLink})
        designRow(links, {{"a", std::to_string(link)}, {"c", "1"}, {"d", std::to_string(link * 100)}, {"e", "0"}});
    std::vector<int> buttons;
    // Replaces the service that opens a main UI button by one that only notes the id, so the test
    // sees what was asked for without a window opening.
    GameHelper::sharedGameHelper()->services().fastOpenMainUIButton = [&buttons](int id, int) {
        buttons.push_back(id);
    };
    store()->isoneDayActiveBool = true;
    SceneManager* manager = SceneManager::sharedSceneManager();
    // Finds the page anew on each call instead of keeping a pointer, since the window may have
    // been closed by the tap before. Without a page or a cell the result is null.
    auto goButton = [this](int row) {
        auto* page = testsupport::firstNodeOfType<AssistantActiveLayer>(scene());
        engine::TableCell* cell = page ? page->list()->getTableView()->cellAtIndex(unsigned(row)) : nullptr;
        return item(cell, AssistantActiveLayer::kGoTag);
    };

    // Opened through the scene manager as a full screen window and not as a tab, because the test
    // has to see whether a press closes that window.
    manager->gotoFullScreenLayer(AssistantActiveLayer::kFunctionId);
    driver.step();
    ASSERT_NE(manager->getFullScreenLayer(), nullptr);
    ASSERT_NE(goButton(1), nullptr);

    // Without a guild: only the tip.
    tapMiddle(goButton(1));
    // The tap must reach the button but not the service: the list of ids stays empty and exactly
    // one tip strip appears.
    EXPECT_TRUE(buttons.empty());
    EXPECT_EQ(manager->quickTipView()->strips().size(), 1u);
    EXPECT_NE(manager->getFullScreenLayer(), nullptr);

    // In a guild: the link opens and the window stays.
    store()->mainRoleObject->gangId = 7000000000LL;
    tapMiddle(goButton(1));
    EXPECT_EQ(buttons, std::vector<int>{9700});
    EXPECT_NE(manager->getFullScreenLayer(), nullptr);

    // Any other activity closes the window first.
    tapMiddle(goButton(0));
    EXPECT_EQ(buttons, (std::vector<int>{9700, 1200}));
    EXPECT_EQ(manager->getFullScreenLayer(), nullptr);
}

// While the page is shown, a stamina purchase asked for elsewhere opens the stamina screen.
TEST_F(AssistantActiveTaskTest, StaminaNotificationOpensTheStaminaScreenWhileShown) {
    startScripts();
    // The script function is replaced by one that adds its name to the list of calls, so the test
    // can tell that the page reached the script side.
    setScriptGlobal("openYiZhanLayer = function() calls[#calls + 1] = 'openYiZhanLayer()' end");
    store()->isoneDayActiveBool = true;
    auto* page = openTab<AssistantActiveLayer>(4110);
    ASSERT_NE(page, nullptr);
    engine::NotificationCenter::shared().post("BuyTiliNotification");
    EXPECT_EQ(scriptCalls(), "openYiZhanLayer()");
    page->removeFromParent();
    engine::NotificationCenter::shared().post("BuyTiliNotification");
    // Reading the calls also empties them, so an empty text here means that the second post called
    // nothing: a page taken off the scene no longer listens.
    EXPECT_EQ(scriptCalls(), "");
}

// Once shown, the page completes the guide step that leads to it, on the world map only.
TEST_F(AssistantActiveTaskTest, PageCompletesTheGuideStepLeadingToIt) {
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    store()->isoneDayActiveBool = true;
    // The first case meets both conditions, the second has a step that leads elsewhere and the
    // third is on another map. Each of the last two breaks just one condition.
    struct Case {
        int stepTarget;
        int map;
        bool completed;
    } cases[] = {{4110, 1, true}, {3600, 1, false}, {4110, 2, false}};
    for (const Case& c : cases) {
        // The guide state is set again for every case, because a completed step changes it: the
        // finished id goes from 60 to 61 and the button id is cleared to 0.
        store()->isTutorial = true;
        store()->TutorialButtonId = c.stepTarget;
        store()->NextTutorialButtonId = 4500;
        store()->finishGuideId = 60;
        mapKind = c.map;
        auto* page = openTab<AssistantActiveLayer>(4110);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(store()->finishGuideId, c.completed ? 61 : 60) << c.stepTarget << " " << c.map;
        EXPECT_EQ(store()->TutorialButtonId, c.completed ? 0 : c.stepTarget) << c.stepTarget << " " << c.map;
        page->removeFromParent();
    }
}

TEST_F(AssistantActiveTaskTest, DailyTaskRowsCapTheirCountsAndPaneShowsTheSelectedTask) {
    // Column c is the number of times to do, f and h caption the two ratings, j to m are the four
    // reward ids and n is the name. Row 1 has "0" in f, and k and m are empty slots.
    const std::string tasks = std::string(AssistantTaskLayer::kTaskTable);
    for (int i = 0; i < 3; ++i)
        designRow(tasks, {{"a", std::to_string(10 + i)},
                          {"b", "7"},
                          {"c", "3"},
                          {"e", "task " + std::to_string(i)},
                          {"f", i == 1 ? "0" : "Reward"},
                          {"g", "4"},
                          {"h", "Effort"},
                          {"i", "2"},
                          {"j", "46001"},
                          {"k", "0"},
                          {"l", "46003"},
                          {"m", "0"},
                          {"n", "Task " + std::to_string(i)}});
    auto* page = openTab<AssistantTaskLayer>(4120);
    ASSERT_NE(page, nullptr);
    engine::TableView* table = page->table();
    ASSERT_EQ(table->cellCount(), 3u);
    // A missing label reads as "none", so the comparison fails with a readable text instead of a
    // null pointer being followed.
    auto progress = [table](unsigned row) {
        engine::SystemFontLabel* label = labelAt(table->cellAtIndex(row), 250.f, 35.f);
        return label ? label->string() : std::string("none");
    };
    // Before the reply every row shows 0 done.
    for (unsigned row = 0; row < 3; ++row)
        EXPECT_EQ(progress(row), "0/3") << row;

    game::GAward::Msg_250_12_ reply;
    // Sort id 10 comes twice. The later count of 7 wins and is capped at the 3 to do, giving
    // "3/3"; the first alone would give "1/3". Sort id 12 is not sent and stays at 0.
    for (auto [sortId, count] : {std::pair{10, 1}, std::pair{10, 7}, std::pair{11, 1}}) {
        game::GAward::MActiveData* counter = reply.add_dailytasklist();
        counter->set_sortid(sortId);
        counter->set_count(count);
    }
    queue(250, 12, reply);
    EXPECT_TRUE(store()->isactiveTaskBool);
    struct Row {
        const char* progress;
        bool go;
    } rows[] = {{"3/3", false}, {"1/3", true}, {"0/3", true}};
    for (unsigned row = 0; row < 3; ++row) {
        engine::TableCell* cell = table->cellAtIndex(row);
        EXPECT_EQ(progress(row), rows[row].progress) << row;
        EXPECT_EQ(item(cell, AssistantTaskLayer::kGoTag + int(row)) != nullptr, rows[row].go) << row;
        EXPECT_EQ(labelAt(cell, 370.f, 35.f) != nullptr, !rows[row].go) << row;
        EXPECT_TRUE(hasLabel(cell, "Task " + std::to_string(row))) << row;
    }

    // The pane shows row 0, then the touched row; a rating captioned "0" is left out, and an
    // empty reward slot keeps only its frame.
    EXPECT_EQ(page->selectedRow(), 0);
    EXPECT_TRUE(hasLabel(page->detail(), "Reward"));
    engine::TableCell* second = table->cellAtIndex(1);
    // The spot is given in the cell's own coordinates and turned into world ones, since touches
    // are in world space. It lies beside the row's labels and its go button.
    const engine::Point spot = second->localToWorld({200.f, 75.f});
    touch.tap(at(spot.x, spot.y));
    driver.step();
    EXPECT_EQ(page->selectedRow(), 1);
    EXPECT_FALSE(hasLabel(page->detail(), "Reward"));
    EXPECT_TRUE(hasLabel(page->detail(), "Effort"));
    for (int slot = 0; slot < AssistantTaskLayer::kRewardSlots; ++slot)
        EXPECT_NE(item(page->detail(), AssistantTaskLayer::kRewardTag + slot), nullptr) << slot;
    // Sprites are compared with this texture by pointer, which works because the library hands out
    // the same texture again for a path already loaded.
    engine::Texture* goods = engine::TextureLibrary::shared().loadTexture("ui/item/46001.png");
    auto picturesAt = [page, goods](int slot) {
        int count = 0;
        for (engine::Node* child : page->detail()->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->texture() == goods && near(sprite->position(), 75.f + 110.f * float(slot), -200.f))
                ++count;
        }
        return count;
    };
    EXPECT_EQ(picturesAt(0), 1);
    EXPECT_EQ(picturesAt(1), 0);

    // A reply does not move the pane.
    queue(250, 12, reply);
    EXPECT_EQ(page->selectedRow(), 1);
    EXPECT_TRUE(hasLabel(page->detail(), "Effort"));
}

// Go buttons open the function of their row's place; the tenth row on has none. A reward slot
// shows the tip of the selected row's goods, and no row's go button is taken for a slot however
// long the table is.
TEST_F(AssistantActiveTaskTest, DailyTaskGoButtonsAndRewardSlots) {
    // The expected function of each row, by index. A 0 stands for a row without one, as for rows 9
    // and 10.
    const int targets[] = {7000, 7500, 9100, 7200, 7300, 9200, 7100, 7700, 7900, 0, 0};
    std::vector<int> opened;
    std::vector<int> tips;
    WindowRegistry::shared().registerItemPage([&tips](int, int, BagObject* record, int) {
        tips.push_back(record->sysId);
        return engine::Node::create();
    });
    for (int id : targets) {
        // Each window notes its own id when it is created, so the id is captured by value. Nothing
        // is registered for 0, as those rows must open nothing.
        if (id != 0)
            WindowRegistry::shared().registerWindow(id, [id, &opened]() {
                opened.push_back(id);
                return engine::Node::create();
            });
    }
    const std::string tasks = std::string(AssistantTaskLayer::kTaskTable);
    // A go button's tag is the base tag plus its row, so it grows with the table. 405 rows make
    // row 400 available for the check that such a tag stays out of the range of the reward slots.
    for (int i = 0; i < 405; ++i)
        designRow(tasks, {{"a", std::to_string(i)}, {"b", "7"}, {"c", "1"}, {"j", "46001"}, {"n", "T"}});
    // Counters already loaded: no request, so no loading box over the page.
    store()->isactiveTaskBool = true;
    auto* page = openTab<AssistantTaskLayer>(4120);
    ASSERT_NE(page, nullptr);
    // The first slot of the selected row holds 46001: its tip opens on the page.
    tapMiddle(item(page->detail(), AssistantTaskLayer::kRewardTag));
    EXPECT_EQ(tips, std::vector<int>{46001});
    EXPECT_NE(testsupport::firstNodeOfType<BaseTipLayer>(page), nullptr);
    // Cleared once here and not in the loop below, so the last check catches a tip shown by any of
    // the go buttons pressed after this point.
    tips.clear();

    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(AssistantTaskLayer::targetOfRow(row), targets[row]) << row;
        // The cell is asked for directly and its button handed to the callback, so rows that are
        // scrolled out of view can be tested as well.
        engine::TableCell* cell = page->tableCellAtIndex(page->table(), unsigned(row));
        engine::MenuItem* go = item(cell, AssistantTaskLayer::kGoTag + row);
        ASSERT_NE(go, nullptr) << row;
        opened.clear();
        page->menuCallBack(go);
        EXPECT_EQ(opened, targets[row] ? std::vector<int>{targets[row]} : std::vector<int>{}) << row;
    }

    // Row 400's button opens nothing and shows no tip.
    engine::TableCell* far = page->tableCellAtIndex(page->table(), 400u);
    engine::MenuItem* go = item(far, AssistantTaskLayer::kGoTag + 400);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->tag() < AssistantTaskLayer::kRewardTag ||
                go->tag() >= AssistantTaskLayer::kRewardTag + AssistantTaskLayer::kRewardSlots);
    opened.clear();
    page->menuCallBack(go);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(tips.empty());
}

// What the pages send reaches the server, and what it answers comes back through the receive
// thread, the queue and the dispatch tick: 250/7 once, the claim 250/8 with its explicit 0, and
// 250/12 once.
TEST_F(AssistantActiveTaskTest, RequestsAndRepliesOverARealConnection) {
    game::GAward::Msg_250_8 claim;
    claim.set_activevalue(0);
    // The claim's 0 must really be written to the wire. If the field were dropped as a default
    // value, the body would be empty and the server's comparison would prove nothing about it.
    ASSERT_FALSE(claim.SerializeAsString().empty());
    game::GAward::Msg_250_12_ tasksReply;
    game::GAward::MActiveData* counter = tasksReply.add_dailytasklist();
    counter->set_sortid(10);
    counter->set_count(2);
    // The server goes through these steps in order, so a repeated 250/7 would arrive where 250/12
    // is expected and count as a failure. The one claim is answered with the first two tiers
    // claimed.
    testsupport::ServerConnection connection(testserver::Script()
                                      .expectNoBody(250, 7)
                                      .reply(250, 7, activeness(75, {1, 1, 1, 1}).SerializeAsString())
                                      .expect(250, 8, claim.SerializeAsString())
                                      .reply(250, 8, claimed({0, 0, 1, 1}).SerializeAsString())
                                      .expectNoBody(250, 12)
                                      .reply(250, 12, tasksReply.SerializeAsString())
                                      .hold(),
                                             true);
    // The connection has to be open before a page is, because opening a page sends its request.
    ASSERT_TRUE(connection.open(driver));
    designRow(AssistantTaskLayer::kTaskTable, {{"a", "10"}, {"b", "7"}, {"c", "3"}, {"n", "T"}});

    auto* page = openTab<AssistantActiveLayer>(4110);
    ASSERT_NE(page, nullptr);
    // The plate exists only after the first reply, so waiting for it is waiting for the whole way
    // to the server and back.
    ASSERT_TRUE(runUntil([page] { return page->plate() != nullptr; }));
    EXPECT_EQ(plateStates(page->plate()), "claimable|claimable|75/90|75/120");

    tapMiddle(item(page->plate(), AssistantActiveLayer::kClaimTag));
    // The second tier is watched because the reply claims both reached tiers at once. The plate is
    // fetched again on each try instead of being kept.
    ASSERT_TRUE(runUntil([page] { return tierState(page->plate(), 1) == "claimed"; }));
    EXPECT_FALSE(store()->activeAwardBool);

    // A second visit shows the stored activeness without asking again; the task page asks once.
    page->removeFromParent();
    auto* again = openTab<AssistantActiveLayer>(4110);
    // No tick waits for a reply here: the plate must be there from the stored values, with the
    // claimed states of the earlier visit.
    ASSERT_NE(again->plate(), nullptr);
    EXPECT_EQ(plateStates(again->plate()), "claimed|claimed|75/90|75/120");
    auto* tasks = openTab<AssistantTaskLayer>(4120);
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(runUntil([] { return store()->isactiveTaskBool; }));
    driver.step();
    EXPECT_EQ(labelAt(tasks->table()->cellAtIndex(0), 250.f, 35.f)->string(), "2/3");
    tasks->removeFromParent();
    // Opened a second time only to show that the loaded flag holds back another 250/12.
    openTab<AssistantTaskLayer>(4120);

    // One 250/7, one 250/8 and one 250/12, though each page was opened twice.
    EXPECT_EQ(connection.sent().size(), 3u);
    // The streamed part is evaluated only when the expectation fails, so the first failure is
    // never taken from an empty list.
    EXPECT_TRUE(connection.server().failures().empty()) << connection.server().failures().front();
}

} // namespace
