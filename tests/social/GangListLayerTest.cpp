/*
 * Drives the guild list window and its creation dialog from the outside, with protobuf replies in
 * and recorded requests out. A test opens the window through its link id, taps nodes found by tag
 * or text, then compares the requests filed under a module and command pair with what the screen
 * shows. The list, the role and the store are reached through shared singletons, so flags a test
 * depends on are set before the step that reads them. Answers come after the window is open, since
 * the tests read their effect from that window.
 */
#include "social/GangCreateLayer.h"
#include "social/GangListLayer.h"

#include "data/ConfigDataHelper.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/social/GuildFixture.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/InputEditText.h"
#include "ui/SceneManager.h"
#include "ui/SliderTableViewNode.h"
#include "ui/UILinkHelper.h"
#include "ui/XColorText.h"
#include "ui/XNumberField.h"
#include "ui/YesNoDialog.h"
#include "world/TutorialLayer.h"

#include "family.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture object for each test, so the texts and tables set in the
// constructor are in place before a test body starts. Recorded requests add up during a test:
// checks compare with an earlier count or with the total so far.
class GangListLayerTest : public guildtest::GuildTest {
protected:
    // The button lookups by text depend on these entries: buttonWithText("创建帮会") finds the button
    // labelled through GangList_1, so changing a value here means changing the lookups too.
    GangListLayerTest() {
        texts({{"GangList_1", "创建帮会"},   {"GangList_2", "输入排名"},  {"GangList_3", "查找"},
               {"GangList_5", "申请"},       {"GangList_6", "已满"},      {"GangList_7", "取消申请"},
               {"GangList_8", "加入成功"},   {"GangList_9", "已取消"},    {"GangAwardList_2", "上一页"},
               {"GangAwardList_3", "下一页"}, {"GangAward_7", "返回"},     {"GangCreate_5", "关闭"},
               {"GangCreate_6", "创建"},     {"GangCreate_7", "创建成功"}, {"GangCreate_8", "确定创建?"},
               {"GangCreate_9", "请输入帮会名"}});
        // The pairs are a guild level and its member limit: level 1 holds 20 and level 2 holds 30.
        // That gives "12/20" and "30/30" further down, and level 9 is left without a row on
        // purpose.
        loadTables({guildtest::levelTable({{1, 20}, {2, 30}})});
        frames({"com_btn_search_n.png", "com_btn_search_s.png"});
    }

    // The list as the window link opens it.
    GangListLayer* openList() {
        // Going through the link id covers the window's registration as well as the layer itself.
        // The step runs a frame before the search, and the result is null if the window did not
        // open, which is why callers assert on it.
        UILinkHelper::shared()->openOneWindows(GangListLayer::kLinkWindowId);
        driver.step();
        return testsupport::firstNodeOfType<GangListLayer>(scene());
    }

    // Appends one guild to the answer; the message owns the returned entry. The id doubles as the
    // rank, so it has to fit an int. The join state picks the row's button, as the table in
    // RowButtonFollowsTheJoinState spells out.
    static game::MFamilyObj* guild(game::GFamily::Msg_120_37_& page, long long id, const char* name, int level,
                                   int members, int joinState) {
        game::MFamilyObj* entry = page.add_familylist();
        entry->set_id(id);
        entry->set_name(name);
        entry->set_level(level);
        entry->set_membercount(members);
        entry->set_rank(int(id));
        entry->set_joinstate(joinState);
        return entry;
    }
    // Answers a page request with a single guild whose join state is 1, so row 0 has an enabled
    // apply button whatever the total. The answer sets no page number: the current page in the
    // counter has to come from the list's own state.
    void page(int total) {
        game::GFamily::Msg_120_37_ answer;
        answer.set_totalpage(total);
        guild(answer, 1, "天下会", 1, 12, 1);
        reply(120, 37, answer);
    }
    using guildtest::GuildTest::reply;

    engine::Node* pagingBar() const { return byTag(GangListLayer::kPagingBarTag); }
    // The dash stands for a missing label, so a comparison fails with a readable value instead of
    // dereferencing null.
    std::string counter() const {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(byTag(GangListLayer::kCounterTag, pagingBar()));
        return label ? label->string() : std::string("-");
    }
    // Searches inside the paging bar alone, and gives null when the tag is absent or belongs to
    // something that is not a menu item.
    engine::MenuItem* pagingButton(int tag) const {
        return dynamic_cast<engine::MenuItem*>(byTag(tag, pagingBar()));
    }
    engine::TableCell* row(GangListLayer* list, unsigned index) const {
        return list->table()->getTableView()->cellAtIndex(index);
    }
    // Reads the page number of the latest list request, or -1 when there is none or it does not
    // parse. Each call that finds a request checks the page size too. That check is an EXPECT
    // because GoogleTest's ASSERT macros need a function returning void.
    int requestedPage() {
        const auto pages = sent(120, 37);
        game::GFamily::Msg_120_37 request;
        if (pages.empty() || !request.ParseFromString(pages.back().body))
            return -1;
        EXPECT_EQ(GangListLayer::kPageSize, request.pagesize());
        return request.page();
    }
};

TEST_F(GangListLayerTest, PagingBarFollowsTheTotalAndASearchResultDisablesIt) {
    connect();
    GangListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    // Before any reply: page 1 of 1.
    EXPECT_EQ("1/1", counter());
    // Opening the window already asks for the first page; no tap is needed.
    EXPECT_EQ(1, requestedPage());
    EXPECT_EQ(GangListLayer::kHeaderMode, list->shownMode());

    struct Case {
        int total;
        const char* counter;
        bool previous;
        bool next;
    };
    // A total of 0 is shown as one page, not as "1/0". The case with 3 pages has to stay last,
    // because the tap on Next after the loop starts from "1/3".
    const Case cases[] = {{0, "1/1", false, false}, {1, "1/1", false, false}, {3, "1/3", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        page(c.total);
        EXPECT_EQ(c.counter, counter());
        EXPECT_EQ(c.previous, pagingButton(GangListLayer::kPreviousTag)->isEnabled());
        EXPECT_EQ(c.next, pagingButton(GangListLayer::kNextTag)->isEnabled());
    }
    // The tap asks for page 2 and the answer then brings "2/3", a middle page, where both buttons
    // are enabled.
    tap(pagingButton(GangListLayer::kNextTag));
    EXPECT_EQ(2, requestedPage());
    page(3);
    EXPECT_EQ("2/3", counter());
    EXPECT_TRUE(pagingButton(GangListLayer::kPreviousTag)->isEnabled());
    EXPECT_TRUE(pagingButton(GangListLayer::kNextTag)->isEnabled());
    // 12 members from the answer over the limit of 20 that the table gives for level 1.
    EXPECT_NE(nullptr, byText("12/20"));

    // The search: the bar, the rank asked for, the result and the way back to the page.
    tap(byTag(GangListLayer::kSearchTag));
    EXPECT_EQ(GangListLayer::kSearchMode, list->shownMode());
    EXPECT_TRUE(list->rankField()->canTouch());
    list->rankField()->setString("12");
    tap(byTag(GangListLayer::kFindTag));
    const auto searches = sent(120, 40);
    ASSERT_EQ(1u, searches.size());
    game::GFamily::Msg_120_40 search;
    ASSERT_TRUE(search.ParseFromString(searches[0].body));
    EXPECT_EQ(12, search.rank());
    // Sending the search empties the field, so the next search starts without the old rank; the
    // empty search below depends on it.
    EXPECT_EQ("", list->rankField()->getString());
    game::GFamily::Msg_120_40_ found;
    // The result carries a name and nothing else, so the row has to cope with default values for
    // level, members and join state.
    found.add_familylist()->set_name("逍遥派");
    reply(120, 40, found);
    EXPECT_EQ(GangListLayer::kResultMode, list->shownMode());
    EXPECT_FALSE(list->rankField()->canTouch());
    EXPECT_EQ(1u, list->rowCount());
    // The result counts as a single page although the list was on page 2 of 3. The page number is
    // kept behind it, and going back asks for page 2 again instead of page 1.
    EXPECT_EQ("1/1", counter());
    EXPECT_FALSE(pagingButton(GangListLayer::kPreviousTag)->isEnabled());
    EXPECT_FALSE(pagingButton(GangListLayer::kNextTag)->isEnabled());
    const std::size_t pagesBefore = sent(120, 37).size();
    tap(byTag(GangListLayer::kBackTag));
    EXPECT_EQ(GangListLayer::kHeaderMode, list->shownMode());
    EXPECT_EQ(pagesBefore + 1, sent(120, 37).size());
    EXPECT_EQ(2, requestedPage());
    page(3);
    EXPECT_EQ("2/3", counter());

    // An empty search sends nothing and returns to the header.
    tap(byTag(GangListLayer::kSearchTag));
    tap(byTag(GangListLayer::kFindTag));
    // Still the one request of the search for rank 12, as the count covers the whole test.
    EXPECT_EQ(1u, sent(120, 40).size());
    EXPECT_EQ(GangListLayer::kHeaderMode, list->shownMode());

    // Both bytes announce a further byte that never comes, so protobuf cannot parse the body. The
    // failure is logged and the counter keeps its last good value.
    replyBytes(120, 37, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GFamily::Msg_120_37_ error"));
    EXPECT_EQ("2/3", counter());
}

// The note on joining stands on the screen's panel in the left column, between the panel's edge and
// the list, not off the window's left edge.
TEST_F(GangListLayerTest, TheNoteStandsOnThePanelLeftOfTheList) {
    // The frame gets its size before the window opens, as the comparisons below need a panel with
    // a real extent. This test does not connect, since it looks at geometry and not at requests.
    frames({"com_bottom_bg.png"}, 1020, 560);
    texts({{"GangList_4", "加入帮派可以参加帮派活动,领取帮派福利。"}});
    GangListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    // Converts two opposite corners to world space and sorts them, so the rectangle has a positive
    // size even if a parent flips an axis.
    auto onScreen = [](engine::Node* node) {
        const engine::Point a = node->localToWorld({0.f, 0.f});
        const engine::Point b = node->localToWorld({node->contentSize().width, node->contentSize().height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    XColorText* note = testsupport::firstNodeOfType<XColorText>(list);
    ASSERT_NE(nullptr, note);
    engine::Node* panel = nullptr;
    // The panel has no tag to look for, so it is recognised by the frame it shows. Sprites without
    // a frame are skipped first, so that two null frames cannot count as a match.
    for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(list))
        if (sprite->shownFrame() && sprite->shownFrame() == screenkit::frameNamed("com_bottom_bg.png"))
            panel = sprite;
    ASSERT_NE(nullptr, panel);
    ASSERT_NE(nullptr, note->getSprite());
    const engine::Rect text = onScreen(note->getSprite()), plate = onScreen(panel);
    // A note without any text would pass the edge checks below, so its width is checked first.
    EXPECT_GT(text.size.width, 100.f);
    EXPECT_GE(text.minX(), plate.minX());
    EXPECT_LE(text.maxX(), onScreen(list->table()).minX());
    EXPECT_GE(text.minY(), plate.minY());
    EXPECT_LE(text.maxY(), plate.maxY());

    // The paging bar's buttons, of the package's 60 points, stand on the panel too.
    for (int tag : {GangListLayer::kPreviousTag, GangListLayer::kNextTag}) {
        engine::MenuItem* button = pagingButton(tag);
        ASSERT_NE(nullptr, button) << tag;
        // Half of the 60 points is taken off the centre to get the button's lower edge: a centre
        // 30 above the panel's lower edge just passes.
        const engine::Point centre = button->localToWorld({button->contentSize().width / 2.f, button->contentSize().height / 2.f});
        EXPECT_GE(centre.y - 30.f, plate.minY()) << tag;
    }
}

TEST_F(GangListLayerTest, RowButtonFollowsTheJoinState) {
    connect();
    GangListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    game::GFamily::Msg_120_37_ reply37;
    reply37.set_totalpage(1);
    // Ids run from 11 in row order, so the guild in row i has id 11 + i; the request check below
    // relies on that. The fifth guild has level 9, which the level table lacks.
    guild(reply37, 11, "一", 1, 5, 1);
    guild(reply37, 12, "二", 2, 30, 2);
    guild(reply37, 13, "三", 1, 6, 3);
    guild(reply37, 14, "四", 1, 7, 4);
    guild(reply37, 15, "五", 9, 8, 0);
    reply(120, 37, reply37);
    ASSERT_EQ(5u, list->rowCount());

    struct Case {
        unsigned index;
        const char* text; // null: no button
        bool enabled;
        int module;
        int command;
    };
    // Rows follow the join states 1, 2, 3, 4 and 0. States 3 and 4 share the withdrawal text, but
    // the button of state 4 is disabled. Command 0 means that the tap must send nothing.
    const Case cases[] = {{0, "申请", true, 120, 3},
                          {1, "已满", false, 0, 0},
                          {2, "取消申请", true, 120, 41},
                          {3, "取消申请", false, 0, 0},
                          {4, nullptr, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        engine::TableCell* cell = row(list, c.index);
        ASSERT_NE(nullptr, cell);
        auto* button = dynamic_cast<engine::MenuItem*>(byTag(GangListLayer::kRowButtonTag, cell));
        if (!c.text) {
            EXPECT_EQ(nullptr, button);
            continue;
        }
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(button, buttonWithText(c.text, cell));
        EXPECT_EQ(c.enabled, button->isEnabled());
        // Both commands are counted around the tap, so a button that sends the wrong request fails
        // as surely as one that sends none.
        const std::size_t joins = sent(120, 3).size();
        const std::size_t withdrawals = sent(120, 41).size();
        tap(button);
        const std::size_t joinsAfter = sent(120, 3).size();
        const std::size_t withdrawalsAfter = sent(120, 41).size();
        EXPECT_EQ(joins + (c.command == 3 ? 1 : 0), joinsAfter);
        EXPECT_EQ(withdrawals + (c.command == 41 ? 1 : 0), withdrawalsAfter);
        if (c.command) {
            const auto requests = sent(c.module, c.command);
            game::GFamily::Msg_120_3 body; // both requests carry the guild id as field 1
            ASSERT_TRUE(body.ParseFromString(requests.back().body));
            // Row 0 must name guild 11 and row 2 guild 13.
            EXPECT_EQ(11 + long(c.index), body.familyid());
            // Takes the quick loading down before the next row is tapped.
            SceneManager::sharedSceneManager()->hideQuickLoading();
        }
    }
    // Members of a level without a base row: the count alone.
    EXPECT_NE(nullptr, byText("8", row(list, 4)));
    EXPECT_NE(nullptr, byText("30/30", row(list, 1)));

    // A withdrawal answered: its tip and the page again.
    const std::size_t pages = sent(120, 37).size();
    reply(120, 41, game::GFamily::Msg_120_41());
    EXPECT_EQ(pages + 1, sent(120, 37).size());
}

TEST_F(GangListLayerTest, JoiningOpensTheGuildWindow) {
    connect();
    ASSERT_NE(nullptr, openList());
    // Set beforehand so that finding it false after the join proves that the join reset it.
    screenkit::store()->isGetGangBuildData = true;
    // An answer that names no guild changes nothing.
    reply(120, 3, game::GFamily::Msg_120_3_());
    EXPECT_TRUE(log.contains("GangListLayer: the join answer names no guild"));
    EXPECT_EQ(0, screenkit::role()->gangId);
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangListLayer>(scene()));
    game::GFamily::Msg_120_3_ joined;
    joined.mutable_family()->set_id(77);
    // With a guild id in the answer the role takes it over, the list closes and the window of
    // function 1510 opens in its place.
    reply(120, 3, joined);
    driver.step();
    EXPECT_EQ(77, screenkit::role()->gangId);
    EXPECT_FALSE(screenkit::store()->isGetGangBuildData);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<GangListLayer>(scene()));
    auto* window = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer());
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(1510, window->currentFunctionId());
    // The window must be the one the scene manager hands out and also hang in the game scene under
    // the function layer's tag.
    EXPECT_EQ(window, SceneManager::sharedSceneManager()->getGameScene()->childByTag(SceneManager::kFuncLayerTag));
}

TEST_F(GangListLayerTest, FoundingNeedsANameAndIsSentOnce) {
    connect();
    GangListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    page(1);
    tap(buttonWithText("创建帮会"));
    auto* dialog = testsupport::firstNodeOfType<GangCreateLayer>(list);
    ASSERT_NE(nullptr, dialog);

    // The name is still empty, so neither a confirmation nor a request may follow.
    tap(buttonWithText("创建", dialog));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<YesNoDialog>(scene()));
    EXPECT_TRUE(sent(120, 1).empty());

    dialog->nameField()->setText("天下会");
    tap(buttonWithText("创建", dialog));
    tap(buttonWithText("创建", dialog)); // the confirmation is open: a second one is not
    ASSERT_EQ(1u, testsupport::nodesOfType<YesNoDialog>(scene()).size());
    auto* confirmation = testsupport::firstNodeOfType<YesNoDialog>(scene());
    tap(byTag(YesNoDialog::kYesButtonTag, confirmation));
    ASSERT_EQ(1u, sent(120, 1).size());
    game::GFamily::Msg_120_1 request;
    ASSERT_TRUE(request.ParseFromString(sent(120, 1)[0].body));
    EXPECT_EQ("天下会", request.familyname());

    // While the founding waits for its answer, the button asks nothing again.
    SceneManager::sharedSceneManager()->hideLongLoading();
    driver.step();
    tap(buttonWithText("创建", dialog));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<YesNoDialog>(scene()));
    EXPECT_EQ(1u, sent(120, 1).size());

    // A refusal lets the player try again.
    replyBytes(120, 1, "", Replies::kRefusedState);
    // The refusal has to end the waiting state, or the button would stay dead until the dialog was
    // opened again.
    EXPECT_FALSE(dialog->founding());
    tap(buttonWithText("创建", dialog));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<YesNoDialog>(scene()));
    tap(byTag(YesNoDialog::kNoButtonTag, testsupport::firstNodeOfType<YesNoDialog>(scene())));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<YesNoDialog>(scene()));

    game::GFamily::Msg_120_1_ founded;
    founded.mutable_family()->set_id(88);
    // The answer comes after the second confirmation was declined, and it is applied all the same:
    // the guild id is taken over and the list gives way to the function window.
    reply(120, 1, founded);
    driver.step();
    EXPECT_EQ(88, screenkit::role()->gangId);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<GangListLayer>(scene()));
    EXPECT_NE(nullptr, dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()));
}

TEST_F(GangListLayerTest, TheGuideStepOfTheGuildLightsTheButtons) {
    GameHelper::sharedGameHelper()->services().mapLayerType = [] { return 1; };
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    // The guide state is complete before the list opens: the current step names the list's
    // function, and the next one names 1510, the guild window that joining opens.
    screenkit::store()->isTutorial = true;
    screenkit::store()->TutorialButtonId = GangListLayer::kFunctionId;
    screenkit::store()->NextTutorialButtonId = 1510;
    connect();
    GangListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    driver.step();
    EXPECT_TRUE(list->guideLightShown());
    EXPECT_NE(nullptr, byTag(GangListLayer::kCreateLightTag, list));
    // The row's light needs a row, so it is looked for after the first page has arrived.
    page(1);
    EXPECT_NE(nullptr, byTag(GangListLayer::kRowLightTag, row(list, 0)));

    // Any button puts the lights out.
    tap(byTag(GangListLayer::kSearchTag));
    EXPECT_FALSE(list->guideLightShown());
    EXPECT_EQ(nullptr, byTag(GangListLayer::kCreateLightTag, list));
    EXPECT_EQ(nullptr, byTag(GangListLayer::kRowLightTag, row(list, 0)));
}

TEST_F(GangListLayerTest, TheOpenCreationDialogLeavesTheListsButtonsAloneAndARowPutsTheGuideOut) {
    GameHelper::sharedGameHelper()->services().mapLayerType = [] { return 1; };
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    screenkit::store()->isTutorial = true;
    screenkit::store()->TutorialButtonId = GangListLayer::kFunctionId;
    screenkit::store()->NextTutorialButtonId = 1510;
    connect();
    GangListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    driver.step();
    // Three pages keep the Next button enabled, so the tap on it below would send a request if the
    // open dialog let it through.
    page(3);
    ASSERT_TRUE(list->guideLightShown());

    // The row's apply button during the guide step puts the lights out.
    tap(buttonWithText("申请", row(list, 0)));
    EXPECT_EQ(1u, sent(120, 3).size());
    EXPECT_FALSE(list->guideLightShown());
    EXPECT_EQ(nullptr, byTag(GangListLayer::kCreateLightTag, list));
    EXPECT_EQ(nullptr, byTag(GangListLayer::kRowLightTag, row(list, 0)));
    // With this loading gone, the taps below are left for the creation dialog to stop.
    SceneManager::sharedSceneManager()->hideQuickLoading();

    tap(buttonWithText("创建帮会"));
    ASSERT_EQ(1u, testsupport::nodesOfType<GangCreateLayer>(list).size());
    const std::size_t pages = sent(120, 37).size();
    // Each of these buttons would leave a trace if it reacted: a second dialog, another page
    // request or another join request. The join count of 1 is the one from the guide step above.
    for (engine::Node* button : std::vector<engine::Node*>{buttonWithText("创建帮会"),
                                                           pagingButton(GangListLayer::kNextTag),
                                                           buttonWithText("申请", row(list, 0))})
        tap(button);
    EXPECT_EQ(1u, testsupport::nodesOfType<GangCreateLayer>(list).size());
    EXPECT_EQ(pages, sent(120, 37).size());
    EXPECT_EQ(1u, sent(120, 3).size());
}

} // namespace
