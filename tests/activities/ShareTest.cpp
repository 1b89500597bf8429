// Share for gifts (window 3670): the pages by level group, the state buttons, claims (450, 3) and
// pushes through the real dispatch, and a purge of the game state while a page is open.

#include "activities/PersonShareMainLayer.h"
#include "engine/scene/Sprite.h"
#include "object.pb.h"
#include "records/RecordLists.h"
#include "records/ShareTaskObject.h"
#include "share.pb.h"
#include "tests/activities/ActivitiesFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace activitiestest;

// Two sources meet in these tests: the loaded table gives each target its texts and level group,
// and the records added by targets() give it a state from the server. A target appears on a page
// when both exist. Replies then pass through the dispatch, and the tests compare the stored record
// with the nodes on the open page.
class ShareTest : public ActivitiesTest {
protected:
    ShareTest() {
        texts({{"PersonShareMainLayer_1", "新手"}, {"PersonShareMainLayer_2", "30级"}, {"PersonShareMainLayer_3", "40级"},
               {"PersonShareMainLayer_4", "50级"}, {"PersonShareMainLayer_5", "60级"}, {"PersonShareMainLayer_6", "70级"},
               {"PersonTargetShareLayer_1", "分享%s"}, {"PersonTargetShareLayer_2", "奖励：%s"},
               {"PersonTargetShareLayer_5", "分享"}, {"PersonTargetShareLayer_6", "领取"}});
        frames({"com_finish.png", "share_btn_huodong_n.png", "share_btn_huodong_s.png"});
        // Column d is the level group that picks the page: 0 for targets 1 and 2, 50 for 3 to 6,
        // 30 for 7. Column i names the reward item, so target 1 reads 铜钱袋 from item 40001.
        loadTables({designTable(PersonTargetShareLayer::kTable, {{'a', I}, {'b', T}, {'d', I}, {'e', I}, {'f', T}, {'i', I}},
                                {{1, "首次登录", 0, 1, "a", 40001},
                                 {2, "升级", 0, 1, "b", 0},
                                 {3, "五十级", 50, 0, "c", 0},
                                 {4, "五十级二", 50, 0, "d", 0},
                                 {5, "五十级三", 50, 0, "e", 0},
                                 {6, "未发送", 50, 0, "f", 0},
                                 {7, "三十级", 30, 0, "g", 0}}),
                    designTable("401Item", {{'a', I}, {'b', I}, {'c', T}}, {{40001, 1, "铜钱袋"}})});
    }
    // Appends without clearing the list, so a test calls it once, before opening the screen. A
    // table row left out here stands for a target the server did not send.
    static void targets(const std::vector<std::pair<int, int>>& states) {
        for (const auto& [id, state] : states) {
            game::MShareData data;
            data.set_shareid(id);
            data.set_sharestate(state);
            store()->taskShareGlobalArray->addObject(new ShareTaskObject(data));
        }
    }
    // The id must be in the list, because the record found is dereferenced without a check.
    static int stateOf(int id) {
        XDataArray* list = store()->taskShareGlobalArray;
        return recordlists::at<ShareTaskObject>(list, recordlists::indexOf(list, &ShareTaskObject::shareId, id))
            ->shareState;
    }
    // Looks only among menu items. A plain picture with the same tag gives null here while
    // childByTag still finds it, and the tests use that difference to tell a finished mark from a
    // button.
    static engine::MenuItem* button(PersonTargetShareLayer* page, int index) {
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(page))
            if (item->tag() == PersonTargetShareLayer::kButtonTagBase + index)
                return item;
        return nullptr;
    }
};

TEST_F(ShareTest, PagesAndButtonsByState) {
    // One target for each case: 2 claimable, 1 enabled but not claimable, 0 disabled, 3 finished,
    // and 9 as a state that has no button or mark. Target 6 is left out on purpose of the page
    // check below.
    targets({{1, 2}, {2, 1}, {3, 0}, {4, 3}, {5, 9}, {7, 1}});
    connect();
    PersonShareMainLayer* screen = open<PersonShareMainLayer>();
    ASSERT_NE(nullptr, screen);
    PersonTargetShareLayer* page = screen->page();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<int>{1, 2}), page->targets());
    EXPECT_NE(nullptr, byText("分享首次登录", page));
    EXPECT_NE(nullptr, byText("奖励：铜钱袋", page));

    // Page 3 (level group 50): the server has not sent target 6, so it is not shown.
    tapAt(cellOf(screen->pageList(), 3), engine::Point(158.f, 42.f));
    // The tap selects another page, so the page is asked for again instead of using the earlier
    // pointer.
    page = screen->page();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(3, screen->selectedPage());
    EXPECT_EQ(50, page->levelGroup());
    EXPECT_EQ((std::vector<int>{3, 4, 5}), page->targets());
    ASSERT_NE(nullptr, button(page, 0));
    EXPECT_FALSE(button(page, 0)->isEnabled());
    EXPECT_NE(nullptr, page->childByTag(PersonTargetShareLayer::kButtonTagBase + 1));
    // State 3 leaves a node under the button's tag that is not a menu item.
    EXPECT_EQ(nullptr, button(page, 1));
    // The rows are 133 apart and start at 195, so the second one sits at 62.
    EXPECT_FLOAT_EQ(195.f - 133.f, page->childByTag(PersonTargetShareLayer::kButtonTagBase + 1)->position().y);
    EXPECT_EQ(nullptr, page->childByTag(PersonTargetShareLayer::kButtonTagBase + 2));

    // Back on page 0: state 1 is enabled and sends nothing; state 2 claims.
    tapAt(cellOf(screen->pageList(), 0), engine::Point(158.f, 42.f));
    page = screen->page();
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, button(page, 1));
    EXPECT_TRUE(button(page, 1)->isEnabled());
    tap(button(page, 1));
    // Checked before the claimable button is tapped, so the single claim found later can only come
    // from that one.
    EXPECT_TRUE(sent(450, 3).empty());
    tap(button(page, 0));
    const auto claims = sent(450, 3);
    ASSERT_EQ(1u, claims.size());
    game::GShare::Msg_450_3 body;
    ASSERT_TRUE(body.ParseFromString(claims[0].body));
    EXPECT_EQ(1, body.shareid());

    game::GShare::Msg_450_3_ answer;
    answer.mutable_share()->set_shareid(1);
    answer.mutable_share()->set_sharestate(3);
    reply(450, 3, answer);
    EXPECT_EQ(3, stateOf(1));
    // The claimed target changes from button to picture on the same open page, keeping its tag and
    // its place in the first row.
    EXPECT_EQ(nullptr, button(page, 0));
    ASSERT_NE(nullptr, page->childByTag(PersonTargetShareLayer::kButtonTagBase));
    EXPECT_FLOAT_EQ(195.f, page->childByTag(PersonTargetShareLayer::kButtonTagBase)->position().y);

    // A push for a target of another page changes only the global record; a list push redraws.
    game::GShare::Msg_450_1_ shared;
    shared.mutable_share()->set_shareid(7);
    shared.mutable_share()->set_sharestate(2);
    reply(450, 1, shared);
    EXPECT_EQ(2, stateOf(7));
    game::GShare::Msg_450_4_ list;
    auto* second = list.add_sharelist();
    second->set_shareid(2);
    second->set_sharestate(2);
    // The list holds target 2 alone. Target 1 is finished by now, so a button reading 领取 must
    // belong to target 2, whose state went from 1 to 2.
    reply(450, 4, list);
    ASSERT_NE(nullptr, button(page, 1));
    EXPECT_NE(nullptr, buttonWithText("领取", page));
    // Both bytes announce a further byte that never comes, so the message cannot be parsed.
    replyBytes(450, 3, std::string("\xff\xff", 2));
    EXPECT_TRUE(log.contains("parse game::GShare::Msg_450_3_ error"));
}

// The game state purged while the share page is open: the screen and its page close (the targets
// they show are gone); a touch kept from before sends nothing, and a later push finds no page.
TEST_F(ShareTest, PurgeWithAPageOpen) {
    targets({{1, 2}, {2, 1}});
    connect();
    PersonShareMainLayer* screen = open<PersonShareMainLayer>();
    ASSERT_NE(nullptr, screen);
    // The page and its button are retained because the purge closes the screen; without this the
    // calls further down would use destroyed objects.
    engine::Retained<PersonTargetShareLayer> page(screen->page());
    ASSERT_NE(nullptr, page.get());
    engine::Retained<engine::Node> keep(button(page.get(), 0));
    GlobalDataHelper::purgeGlobalData();
    // The closing is checked after one frame has run.
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PersonShareMainLayer>(scene()));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PersonTargetShareLayer>(scene()));
    EXPECT_FALSE(page->isRunning());
    game::GShare::Msg_450_4_ list;
    auto* entry = list.add_sharelist();
    entry->set_shareid(2);
    entry->set_sharestate(3);
    reply(450, 4, list);
    // The button is no longer in the scene to be tapped, so the callback is called directly. Its
    // target was in state 2, which sends a claim while the page is open.
    page->menuCallBack(static_cast<engine::MenuItem*>(keep.get()));
    EXPECT_TRUE(sent(450, 3).empty());
}

} // namespace
