// The guild buildings page as the guild window shows it: paging by swipes through the touch path,
// the cost line of the selected building, the building levels asked for once, upgrades through
// the real dispatch with their effect, and the upgrade button by post.

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/Replies.h"
#include "records/GangArchitectureObject.h"
#include "records/RecordLists.h"
#include "social/GangActiveArchitectureLayer.h"
#include "social/GangChange.h"
#include "tests/social/GuildFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/LeftTabLayer.h"
#include "ui/LittlePointNode.h"
#include "data/WindowRegistry.h"

#include "family.pb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using screenkit::store;

// Opens the guild buildings page in its full-screen frame and checks how it reacts to swipes,
// server answers, funds and the viewer's post. Opening the page asks for the building levels
// unless the store's isGetGangBuildData is set, so tests about something else set it beforehand
// and no loading box gets in the way of touches. Replies pass through the dispatch into the store
// and the open page, and the driver moves time on for scrolling and effects. Building ids count
// from 1 but slots from 0, so building 3 is slot 2. Tests that visit the page again close it
// first.
class GangBuildingsTest : public guildtest::GuildActivityTest {
protected:
    GangBuildingsTest() { loadActivityTables(); }

    // The page as the guild window's page 1540, in its full-screen frame.
    GangActiveArchitectureLayer* show() {
        auto* page = open<GangActiveArchitectureLayer>();
        // A missing page is reported here without ending the test, so callers still assert the
        // pointer before they use it.
        EXPECT_NE(nullptr, page);
        return page;
    }
    void close() {
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        // The step lets the closing take effect before the next visit opens a new page.
        driver.step();
    }
    static game::GFamily::Msg_120_35_ levels(std::initializer_list<std::pair<int, int>> buildings) {
        game::GFamily::Msg_120_35_ message;
        for (const auto& [id, level] : buildings) {
            game::GFamily::MBuilding* entry = message.add_buildinglist();
            entry->set_building(id);
            entry->set_buildinglv(level);
        }
        return message;
    }
    // A horizontal swipe of dx points through the touch path, starting in the buildings strip.
    void swipe(GangActiveArchitectureLayer* page, float dx) {
        // The start is given in the strip's own coordinates and converted, so it lands on the
        // strip wherever the frame places it. A negative dx drags leftward, toward the later
        // pages.
        const engine::Point from = page->scrollView()->localToWorld(engine::Point(450.f, 60.f));
        const engine::Point to(from.x + dx, from.y);
        touch.drag(testsupport::TouchInjector::screenPointFor(from), testsupport::TouchInjector::screenPointFor(to), 6);
        driver.step();
    }
    static float offset(GangActiveArchitectureLayer* page) { return page->scrollView()->contentOffset().x; }
    static std::string cost(GangActiveArchitectureLayer* page) { return drawn(page->costLine()); }
    static std::string levelLabel(GangActiveArchitectureLayer* page, int slot) {
        // A slot without a level label yields "(none)", which fails the comparison with readable
        // text and spares the test a null pointer.
        auto* label = dynamic_cast<engine::SystemFontLabel*>(
            page->content()->childByTag(GangActiveArchitectureLayer::kSlotLevelTag + slot));
        return label ? label->string() : std::string("(none)");
    }
    engine::Node* slotButton(GangActiveArchitectureLayer* page, int slot) {
        return byTag(GangActiveArchitectureLayer::kSlotButtonTag + slot, page->content());
    }
};

// The lines under the buildings - the level, the name, the effect and the cost - and the upgrade
// button stand inside the 560 points a window's page has (280 below its middle at most), under the
// buildings' strip.
TEST_F(GangBuildingsTest, TheLinesUnderTheBuildingsStayInsideThePage) {
    GangActiveArchitectureLayer* page = show();
    ASSERT_NE(nullptr, page);
    // Converts two opposite corners of a node into the page's coordinates and builds the rectangle
    // from their smaller values and distances, so nested positions and scales are taken into
    // account.
    auto inPage = [page](engine::Node* node) {
        const engine::Point a = page->worldToLocal(node->localToWorld({0.f, 0.f}));
        const engine::Point b = page->worldToLocal(node->localToWorld({node->contentSize().width, node->contentSize().height}));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    int lines = 0;
    for (engine::SystemFontLabel* label : testsupport::nodesOfType<engine::SystemFontLabel>(page)) {
        // Keeps the labels whose top edge lies at or below -100; empty ones draw nothing and are
        // skipped.
        if (label->string().empty() || inPage(label).maxY() > -100.f)
            continue; // the buildings' own levels stand in the strip
        ++lines;
        EXPECT_GE(inPage(label).minY(), -280.f) << label->string();
    }
    // Without this count the loop would pass even if it had found no lines to measure.
    EXPECT_GE(lines, 4);
    ASSERT_NE(nullptr, page->costLine());
    // The cost line is no plain label and is measured from its own origin, with 14 points allowed
    // below it.
    EXPECT_GE(page->costLine()->localToWorld({0.f, 0.f}).y - page->localToWorld({0.f, 0.f}).y - 14.f, -280.f);
}

TEST_F(GangBuildingsTest, SwipesTurnThePagesBeyondFiftyPoints) {
    struct Case {
        const char* name;
        int startPage;
        float dx;
        int page;
    };
    // The levels are known, so no loading box waits for them.
    store()->isGetGangBuildData = true;
    // Exactly 50 points in either direction keep the page and 51 turn it. A swipe past the first
    // or last page stays where it is, however long.
    const Case cases[] = {
        {"fifty points snap back", 1, -50.f, 1},
        {"fifty points rightward snap back", 1, 50.f, 1},
        {"fifty-one points leftward on page 1", 1, -51.f, 2},
        {"leftward on the last page", 2, -120.f, 2},
        {"rightward on page 1", 1, 120.f, 1},
        {"rightward on page 2", 2, 120.f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GangActiveArchitectureLayer* page = show();
        ASSERT_NE(nullptr, page);
        // Page 2 is reached by a swipe of its own, and 0.6 s lets the half-second scroll end
        // before the swipe under test begins.
        if (c.startPage == 2) {
            swipe(page, -200.f);
            driver.advance(0.6f);
            ASSERT_EQ(2, page->currentPage());
        }
        swipe(page, c.dx);
        // The page number and the dots change at the release, while the content is still on its
        // way. Pages count from 1 and dots from 0.
        EXPECT_EQ(c.page, page->currentPage());
        EXPECT_EQ(c.page - 1, page->pageDots()->currentIndex());
        // The content reaches the page's offset in half a second and not before.
        const float target = 924.f - 924.f * float(c.page);
        const float released = offset(page);
        driver.advance(0.4f);
        // Where the release already left the content at its target there is no movement to check.
        // Otherwise it must be nearer after 0.4 s but not there yet.
        if (released != target) {
            EXPECT_GT(std::fabs(offset(page) - target), 0.f);
            EXPECT_LT(std::fabs(offset(page) - target), std::fabs(released - target));
        }
        // Together with the 0.4 s above this makes the full half second, when the offset must
        // match the target.
        driver.advance(0.1f);
        EXPECT_FLOAT_EQ(target, offset(page));
        close();
    }
}

TEST_F(GangBuildingsTest, ASwipeEndingOutsideTheStripMovesNoPage) {
    store()->isGetGangBuildData = true;
    GangActiveArchitectureLayer* page = show();
    ASSERT_NE(nullptr, page);
    const engine::Point from = page->scrollView()->localToWorld(engine::Point(450.f, 60.f));
    // The finger moves 200 points left, far beyond the fifty that turn a page, but ends at height
    // 300 above the strip. The page must not turn.
    const engine::Point to = page->scrollView()->localToWorld(engine::Point(250.f, 300.f));
    touch.drag(testsupport::TouchInjector::screenPointFor(from), testsupport::TouchInjector::screenPointFor(to), 6);
    driver.advance(0.6f);
    EXPECT_EQ(1, page->currentPage());
}

TEST_F(GangBuildingsTest, TheCostLineFollowsTheFundsAndTheTopLevel) {
    struct Case {
        const char* name;
        int level;
        int funds;
        std::string line;
    };
    // Level 2 costs 5100 and level 1 costs 1100, so the same funds of 5100 suffice for both; funds
    // equal to the cost count as enough. At level 3 the cost gives way to the top-level text, even
    // with no funds.
    const Case cases[] = {
        {"funds below the cost", 2, 1099, "资金 5100 不足"},
        {"funds equal to the cost", 2, 5100, "需要资金 5100"},
        {"above the cost", 1, 5100, "需要资金 1100"},
        {"the top level", 3, 0, "已满级"},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->gangObject->riches = c.funds;
        // The reply of the round before set this flag; clearing it makes each visit ask for the
        // levels again.
        store()->isGetGangBuildData = false;
        GangActiveArchitectureLayer* page = show();
        ASSERT_NE(nullptr, page);
        reply(120, 35, levels({{2, c.level}}));
        // Slot 1 holds building 2, the one whose level the reply carried.
        tap(slotButton(page, 1));
        EXPECT_EQ(2, page->selectedBuilding());
        EXPECT_EQ(c.line, cost(page));
        EXPECT_NE(nullptr, byText("等级 " + std::to_string(c.level), page));
        EXPECT_NE(nullptr, byText("群英堂", page));
        EXPECT_EQ("LV" + std::to_string(c.level), levelLabel(page, 1));
        close();
    }
}

TEST_F(GangBuildingsTest, TheLevelsAreAskedForOnceAfterLoginAndAgainAfterAGuildChange) {
    connect();
    GangActiveArchitectureLayer* page = show();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1u, sent(120, 35).size());
    reply(120, 35, levels({{1, 2}, {4, 3}}));
    // The reply sets the flag that keeps later visits from asking.
    EXPECT_TRUE(store()->isGetGangBuildData);
    EXPECT_EQ("LV2", levelLabel(page, 0));
    EXPECT_EQ("LV3", levelLabel(page, 3));
    close();

    GangActiveArchitectureLayer* again = show();
    ASSERT_NE(nullptr, again);
    // The page is a new object, yet the count stays at 1 and level 3 is shown: the levels come
    // from the store.
    EXPECT_EQ(1u, sent(120, 35).size());
    EXPECT_EQ("LV3", levelLabel(again, 3));
    close();

    // Another guild: its own levels, asked for at the next visit.
    gangchange::joined(43);
    GangActiveArchitectureLayer* other = show();
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(2u, sent(120, 35).size());
    // Before the answer arrives the building shows level 1 and not the 3 of the former guild.
    EXPECT_EQ("LV1", levelLabel(other, 3));
    reply(120, 35, levels({{4, 6}}));
    EXPECT_EQ("LV6", levelLabel(other, 3));
}

TEST_F(GangBuildingsTest, ARefusedListIsAskedForAgainAtTheNextVisit) {
    connect();
    ASSERT_NE(nullptr, show());
    ASSERT_EQ(1u, sent(120, 35).size());
    replyBytes(120, 35, "", Replies::kRefusedState);
    // A refusal leaves the flag unset, which is what makes the next visit ask a second time.
    EXPECT_FALSE(store()->isGetGangBuildData);
    close();
    GangActiveArchitectureLayer* again = show();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(2u, sent(120, 35).size());
    reply(120, 35, levels({{4, 3}}));
    EXPECT_TRUE(store()->isGetGangBuildData);
    EXPECT_EQ("LV3", levelLabel(again, 3));
}

TEST_F(GangBuildingsTest, AnUpgradePlaysItsEffectOnceAndAnUnknownBuildingChangesNothing) {
    connect();
    store()->isGetGangBuildData = true;
    GangActiveArchitectureLayer* page = show();
    ASSERT_NE(nullptr, page);

    game::GFamily::Msg_120_11_ unknown;
    // No building has id 9, so the answer must leave no tip, no effect and all levels at 1.
    unknown.mutable_building()->set_building(9);
    unknown.mutable_building()->set_buildinglv(4);
    reply(120, 11, unknown);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(nullptr, page->content()->childByTag(GangActiveArchitectureLayer::kEffectTag));
    for (int slot = 0; slot < GangActiveArchitectureLayer::kBuildings; ++slot)
        EXPECT_EQ("LV1", levelLabel(page, slot));

    game::GFamily::Msg_120_11_ upgraded;
    upgraded.mutable_building()->set_building(3);
    upgraded.mutable_building()->set_buildinglv(2);
    reply(120, 11, upgraded);
    EXPECT_EQ(std::vector<std::string>{"升级成功"}, tips());
    EXPECT_EQ("LV2", levelLabel(page, 2));
    engine::Node* effect = page->content()->childByTag(GangActiveArchitectureLayer::kEffectTag);
    ASSERT_NE(nullptr, effect);
    EXPECT_FLOAT_EQ(2.f, effect->scale());
    // Three frames of 0.1 s, once.
    driver.advance(0.2f);
    EXPECT_NE(nullptr, page->content()->childByTag(GangActiveArchitectureLayer::kEffectTag));
    // The total is now 0.4 s, past the 0.3 s of the three frames, so the effect must have removed
    // itself.
    driver.advance(0.2f);
    EXPECT_EQ(nullptr, page->content()->childByTag(GangActiveArchitectureLayer::kEffectTag));
}

TEST_F(GangBuildingsTest, TheUpgradeButtonFollowsThePermission) {
    connect();
    store()->isGetGangBuildData = true;
    struct Case {
        int post;
        bool enabled;
    };
    // Post 9 is neither the master's nor the member's and must leave the button disabled.
    for (const Case& c : {Case{guildtest::kMasterPost, true}, Case{guildtest::kMemberPost, false}, Case{9, false}}) {
        SCOPED_TRACE(c.post);
        store()->mainGangObject->duty = c.post;
        GangActiveArchitectureLayer* page = show();
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(c.enabled, page->upgradeButton()->isEnabled());
        close();
    }
    // The loop ended on post 9, so the master's post has to be put back before an upgrade can be
    // pressed.
    store()->mainGangObject->duty = guildtest::kMasterPost;
    GangActiveArchitectureLayer* page = show();
    ASSERT_NE(nullptr, page);
    tap(slotButton(page, 4));
    // Repeated presses before an answer may send one request only, and it must name building 5,
    // the one in slot 4.
    testsupport::pressThrice(driver, scene(), [&] { tap(page->upgradeButton()); });
    const auto requests = sent(120, 11);
    ASSERT_EQ(1u, requests.size());
    game::GFamily::Msg_120_11 request;
    ASSERT_TRUE(request.ParseFromString(requests[0].body));
    EXPECT_EQ(5, request.building());
}

TEST_F(GangBuildingsTest, TheGuildWindowMakesThePageAsTabAndAsPage) {
    // The tabs are not added to a scene, so the Retained holder keeps them alive for the test. The
    // page under test is the second of the two tabs, index 1.
    engine::Retained<LeftTabLayer> tabs(LeftTabLayer::createWithArray({71, GangActiveArchitectureLayer::kTabId}, 1));
    ASSERT_NE(nullptr, tabs.get());
    EXPECT_NE(nullptr, dynamic_cast<GangActiveArchitectureLayer*>(tabs->currentPage()));
    // The second way in: the registry makes the page from its function id alone, without the tab
    // frame.
    engine::Retained<engine::Node> window(WindowRegistry::shared().createWindow(GangActiveArchitectureLayer::kFunctionId));
    EXPECT_NE(nullptr, dynamic_cast<GangActiveArchitectureLayer*>(window.get()));
}

// On a screen 720 high the guild window's tab frame zooms the strip by 0.9375 (as it zooms every
// scroll view of its pages): a page stands 924 x 0.9375 from the next, and turning pages leaves the
// strip at the height the zoom put it.
TEST_F(GangBuildingsTest, ZoomedPagesTurnByTheirZoomedWidth) {
    store()->isGetGangBuildData = true;
    GangActiveArchitectureLayer* page = show();
    ASSERT_NE(nullptr, page);
    page->scrollView()->setZoomScale(0.9375f);
    // The height is read after the zoom, since the zoom may move the strip; later turns must keep
    // this value.
    const float y = page->scrollView()->contentOffset().y;
    swipe(page, -200.f);
    driver.advance(0.6f);
    ASSERT_EQ(2, page->currentPage());
    // 924 * 0.9375 = 866.25, so page 2 rests at -866.25; an unzoomed step of 924 would overshoot
    // it.
    EXPECT_FLOAT_EQ(-924.f * 0.9375f, offset(page));
    EXPECT_FLOAT_EQ(y, page->scrollView()->contentOffset().y);
    swipe(page, 200.f);
    driver.advance(0.6f);
    ASSERT_EQ(1, page->currentPage());
    EXPECT_FLOAT_EQ(0.f, offset(page));
    EXPECT_FLOAT_EQ(y, page->scrollView()->contentOffset().y);
}

} // namespace
