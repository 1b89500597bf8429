/*
 * Drives the team window with hand-made server messages and checks its rows, buttons and texts,
 * the requests it sends and the held team record. openTeams connects, opens a window of one kind
 * and answers its first list request with an empty page, so a case starts at page 1 with no rows.
 * pushTeam then delivers a team as a 100/14 push, which reaches both the window and the store's
 * teamdata. Requests add up over one connection, so expected pages and counts include those of the
 * opening steps.
 */
#include "competition/TeamLayer.h"

#include "competition/TTFFightLayer.h"
#include "competition/TowerSelectLayer.h"
#include "data/DesignRows.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/RecordLists.h"
#include "records/RoleBattleObject.h"
#include "records/TeamDataObject.h"
#include "records/TeamRoleObject.h"
#include "team.pb.h"
#include "tests/competition/TowerFixture.h"
#include "tests/support/DesignTables.h"
#include "tower.pb.h"
#include "ui/FullScreenLayer.h"
#include "ui/YesNoDialog.h"

namespace {

using towertest::kSecond;
using towertest::kSelf;
using towertest::kThird;

class TeamLayerTest : public towertest::TowerTest {
protected:
    TeamLayerTest() {
        // Both ends are included, so this adds 60 rows that differ only in their id.
        for (int npc = 56001; npc <= 56060; ++npc)
            testsupport::designRow("NPC", {{"a", std::to_string(npc)}, {"b", "守卫"}, {"c", "1"}});
        // A fixed clock in milliseconds, from which pushTeam reckons entry times. It has to be set
        // before the first push.
        screenkit::store()->serverTime = 1'000'000'000;
    }
    // Gives null when creatWithType gives null, which is why the cases assert on the result before
    // using it. connect() comes first so that the request for page 1, sent on opening, has a
    // connection to go out on.
    TeamLayer* openTeams(int kind) {
        connect();
        TeamLayer* screen = TeamLayer::creatWithType(kind);
        if (!screen)
            return nullptr;
        // Opening through the scene manager puts the window into a full screen frame. The closing
        // and tower entry cases fetch that frame and work on it.
        SceneManager::sharedSceneManager()->openFullScreenLayer(screen, 0);
        driver.step();
        reply(100, 3, game::GTeam::Msg_100_3_()); // the first page takes the loading box away
        return screen;
    }
    // Builds a list reply with one team per member count and ids running up from firstId. page({2,
    // 1, 3}) holds teams 1, 2 and 3 with 2, 1 and 3 members, page({1}, 10) holds team 10 alone,
    // and page({}) is a reply without rows.
    static game::GTeam::Msg_100_3_ page(std::initializer_list<int> memberCounts, int firstId = 1) {
        game::GTeam::Msg_100_3_ reply;
        int id = firstId;
        for (int members : memberCounts) {
            game::MTeamSimple* team = reply.add_teamlist();
            team->set_teamid(id);
            team->set_name("队" + std::to_string(id));
            team->set_membercount(members);
            ++id;
        }
        return reply;
    }
    // Keeps the order of sending and any repeats, so comparing the result checks which pages were
    // asked for, how often and in what sequence.
    static std::vector<int> sentPages(const std::vector<testserver::Request>& requests) {
        std::vector<int> pages;
        for (const auto& request : requests) {
            game::GTeam::Msg_100_3 body;
            body.ParseFromString(request.body);
            pages.push_back(body.page());
        }
        return pages;
    }
    // The label sits inside the page box, so two look-ups are needed. A label that is absent or of
    // another type reads as an empty text, which fails a comparison with a page number.
    static std::string pageText(TeamLayer* screen) {
        engine::Node* box = screen->listPanel()->childByTag(TeamLayer::kPageBoxTag);
        auto* label = dynamic_cast<engine::SystemFontLabel*>(box->childByTag(TeamLayer::kPageLabelTag));
        return label ? label->string() : "";
    }
    // Takes the first label met below the button. A node that is no label leaves the pointer null
    // and the search goes on; once one is found, the test on the pointer keeps later labels from
    // replacing it.
    static std::string enterText(TeamLayer* screen) {
        engine::SystemFontLabel* label = nullptr;
        screen->button(TeamLayer::kEnterTag)->walk([&](engine::Node* n) {
            if (!label)
                label = dynamic_cast<engine::SystemFontLabel*>(n);
        });
        return label ? label->string() : "";
    }
    // Sends a team as the server would, with the entry time entryIn milliseconds ahead. The order
    // of members matters: the cases put kSelf first to make the player the leader and further back
    // to make the player an ordinary member.
    void pushTeam(int kind, const std::vector<std::int64_t>& members, std::int64_t entryIn = 0) {
        game::GTeam::Msg_100_14_ push;
        *push.mutable_teamdata() = teamMessage(kind, members);
        // An absolute time on the server clock: at 1,000,000,000 an entryIn of 65,000 gives
        // 1,000,065,000. The default of 0 means that the time has come already and there is
        // nothing to wait for.
        push.mutable_teamdata()->set_familyentrytime(screenkit::store()->serverTime.value() + entryIn);
        reply(100, 14, push);
    }
};

TEST_F(TeamLayerTest, ListRowsAndTheirButtons) {
    TeamLayer* screen = openTeams(1);
    ASSERT_NE(nullptr, screen);
    // Opening asks for page 1 exactly once.
    ASSERT_EQ((std::vector<int>{1}), sentPages(sent(100, 3)));
    EXPECT_EQ(0u, screen->numberOfCellsInTableView(screen->table()));
    EXPECT_TRUE(byText("暂无队伍")->isVisible());

    struct Case {
        std::vector<int> members;
        unsigned rows;
    };
    // The table has at least five rows, filled up with empty ones: 3 teams give 5 rows, 5 give 5
    // and 7 give 7. The hint for an empty list goes as soon as there is one team.
    const Case cases[] = {{{1, 2, 3}, 5}, {{1, 1, 1, 1, 1, 1, 1}, 7}, {{2, 2, 2, 2, 2}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members.size());
        game::GTeam::Msg_100_3_ reply100;
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            game::MTeamSimple* team = reply100.add_teamlist();
            team->set_teamid(int(i) + 1);
            team->set_membercount(c.members[i]);
        }
        reply(100, 3, reply100);
        EXPECT_EQ(c.rows, screen->numberOfCellsInTableView(screen->table()));
        EXPECT_FALSE(byText("暂无队伍")->isVisible());
    }

    // Team 1 is the player's own, team 3 is full, team 2 may be joined.
    holdTeam(1);
    // holdTeam gives the team id 9, which matches no row of the page below. With id 1 the first
    // row becomes the player's own.
    screenkit::store()->teamdata->teamId = 1;
    // Of the counts 2, 1 and 3 only the last fills a team of three, so exactly one row reads 3/3.
    reply(100, 3, page({2, 1, 3}));
    EXPECT_NE(nullptr, byText("3/3"));
    EXPECT_FALSE(buttonWithText("本队")->isEnabled());
    EXPECT_FALSE(buttonWithText("已满")->isEnabled());
    engine::MenuItem* join = buttonWithText("加入");
    ASSERT_NE(nullptr, join);
    EXPECT_EQ(202, join->tag());
    tap(join);
    const auto joins = sent(100, 1);
    ASSERT_EQ(1u, joins.size());
    game::GTeam::Msg_100_1 body;
    ASSERT_TRUE(body.ParseFromString(joins[0].body));
    // The request must name the team of the pressed row, not the player's own team 1.
    EXPECT_EQ(2, body.teamid());
}

TEST_F(TeamLayerTest, PagesMoveOnlyWhenTheReplyHasRows) {
    TeamLayer* screen = openTeams(2);
    ASSERT_NE(nullptr, screen);
    reply(100, 3, page({1, 2}));
    EXPECT_FALSE(screen->button(TeamLayer::kPreviousPageTag)->isEnabled());
    // Calls the handler directly, past the disabled state of the button. No request may come of
    // it, which the page list at the end of the case confirms.
    screen->menuCallback(screen->button(TeamLayer::kPreviousPageTag)); // page 1: nothing to go back to
    tap(screen->button(TeamLayer::kNextPageTag));
    // An empty answer to the request for page 2 means there is no such page: number, text and the
    // two teams of page 1 all stay.
    reply(100, 3, page({}));
    EXPECT_EQ(1, screen->currentPage());
    EXPECT_EQ("1", pageText(screen));
    EXPECT_EQ(2u, screen->teamCount());

    tap(screen->button(TeamLayer::kNextPageTag));
    // The same request again, now answered with one team. Only this moves the window to page 2 and
    // replaces the two old teams.
    reply(100, 3, page({1}, 10));
    EXPECT_EQ(2, screen->currentPage());
    EXPECT_EQ("2", pageText(screen));
    EXPECT_TRUE(screen->button(TeamLayer::kPreviousPageTag)->isEnabled());
    EXPECT_EQ(1u, screen->teamCount());
    // This request for page 1 is left unanswered, so page 2 is still the shown one when the push
    // arrives.
    tap(screen->button(TeamLayer::kPreviousPageTag));
    // A list change pushed by the server asks for the shown page again.
    reply(100, 12, game::GTeam::Msg_100_3_());
    // Traced: 1 on opening, 2 answered empty, 2 answered with a team, 1 left unanswered, and 2
    // again because of the push. The direct call on page 1 adds nothing.
    EXPECT_EQ((std::vector<int>{1, 2, 2, 1, 2}), sentPages(sent(100, 3)));
}

TEST_F(TeamLayerTest, MemberRowsForTheLeaderAndAMember) {
    TeamLayer* screen = openTeams(1);
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(byText("尚未组队")->isVisible());
    // Visibility is read from the parent, since the button is hidden and shown together with the
    // node that holds it.
    EXPECT_TRUE(screen->button(TeamLayer::kCreateTeamTag)->parent()->isVisible());

    pushTeam(1, {kSelf, kSecond});
    EXPECT_TRUE(screen->leads());
    EXPECT_FALSE(byText("尚未组队")->isVisible());
    EXPECT_FALSE(screen->button(TeamLayer::kCreateTeamTag)->parent()->isVisible());
    EXPECT_FALSE(screen->button(TeamLayer::kRequestTeamTag)->parent()->isVisible());
    EXPECT_NE(nullptr, screen->button(TeamLayer::kLeaveTag));
    // Kick buttons are tagged kFirstKickTag plus the place in the member list. Place 0 is the
    // leader, who gets none for himself; place 1 is kSecond.
    EXPECT_EQ(nullptr, screen->button(TeamLayer::kFirstKickTag));
    ASSERT_NE(nullptr, screen->button(TeamLayer::kFirstKickTag + 1));
    EXPECT_NE(nullptr, screen->button(TeamLayer::kInviteTag));
    EXPECT_NE(nullptr, byText("成员1002"));
    EXPECT_NE(nullptr, byText("Lv50"));
    EXPECT_TRUE(screen->button(TeamLayer::kEnterTag)->parent()->isVisible());
    tap(screen->button(TeamLayer::kFirstKickTag + 1));
    const auto kicks = sent(100, 5);
    ASSERT_EQ(1u, kicks.size());
    game::GTeam::Msg_100_5 kick;
    ASSERT_TRUE(kick.ParseFromString(kicks[0].body));
    // The place in the list has to be turned back into the member's id for the request.
    EXPECT_EQ(kSecond, kick.targetid());
    reply(100, 5, game::GTeam::Msg_100_3_()); // the change itself comes as 100/14

    // kSelf now stands second, so the same window must lose the leader's buttons: kick on all
    // three rows, invite and enter. Leave remains, as a member may go too.
    pushTeam(1, {kSecond, kSelf, kThird});
    EXPECT_FALSE(screen->leads());
    EXPECT_NE(nullptr, screen->button(TeamLayer::kLeaveTag));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nullptr, screen->button(TeamLayer::kFirstKickTag + i));
    EXPECT_EQ(nullptr, screen->button(TeamLayer::kInviteTag));
    EXPECT_FALSE(screen->button(TeamLayer::kEnterTag)->parent()->isVisible());

    // Leaving: the team is dropped and the create buttons come back.
    tap(screen->button(TeamLayer::kLeaveTag));
    EXPECT_EQ(1u, sent(100, 6).size());
    reply(100, 6, game::GTeam::Msg_100_3_());
    EXPECT_EQ(nullptr, screenkit::store()->teamdata);
    EXPECT_TRUE(byText("尚未组队")->isVisible());
    EXPECT_TRUE(screen->button(TeamLayer::kCreateTeamTag)->parent()->isVisible());
}

// With 65,000 ms to wait the button shows 65 and is disabled. Sixty-four frames of one second
// bring it down to 1, and the sixty-fifth swaps the number for the text and enables it.
TEST_F(TeamLayerTest, EnterCountsDownToTheEntryTime) {
    TeamLayer* screen = openTeams(1);
    ASSERT_NE(nullptr, screen);
    pushTeam(1, {kSelf, kSecond}, 65'000);
    engine::MenuItem* enter = screen->button(TeamLayer::kEnterTag);
    EXPECT_EQ("65", enterText(screen));
    EXPECT_FALSE(enter->isEnabled());
    // The server clock runs on with the frame clock.
    for (int left = 64; left >= 1; --left) {
        driver.advance(1.f);
        // An assertion and not an expectation: after one wrong second the following ones would be
        // wrong as well and would only repeat the failure.
        ASSERT_EQ(std::to_string(left), enterText(screen));
    }
    driver.advance(1.f);
    EXPECT_EQ("进入", enterText(screen));
    EXPECT_TRUE(enter->isEnabled());
    tap(enter);
    EXPECT_EQ(1u, sent(240, 0).size());
}

// Unlike the countdown case, an early press here is answered with a tip naming the seconds left,
// 30,000 ms giving 30, and sends no request.
TEST_F(TeamLayerTest, GuildWarEntryWaitsForItsTime) {
    startScripts();
    TeamLayer* screen = openTeams(5);
    ASSERT_NE(nullptr, screen);
    pushTeam(5, {kSelf, kSecond}, 30'000);
    // Goes to the handler directly, so the check of the time inside it is reached whatever state
    // the button is in.
    screen->menuCallback(screen->button(TeamLayer::kEnterTag));
    EXPECT_TRUE(tipContains("还需30秒"));
    EXPECT_TRUE(sent(470, 0).empty());
    driver.advance(30.f);
    tap(screen->button(TeamLayer::kEnterTag));
    EXPECT_EQ(1u, sent(470, 0).size());
    // The handover to the scripts happens on the answer, not on the press. The body carries no
    // fields, since the arrival alone sets it off.
    reply(470, 0, game::GTeam::Msg_100_3_());
    EXPECT_EQ("openGangWarLayer(true)", scriptCalls());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<TeamLayer>(scene()));
}

TEST_F(TeamLayerTest, TowerEntryOpensTheFloorSceneOfTheHeldTeam) {
    TeamLayer* screen = openTeams(1);
    ASSERT_NE(nullptr, screen);
    pushTeam(1, {kSelf, kSecond});
    game::MTower::Msg_240_0_ entry;
    // An entry of another type than the window's kind 1 must leave the window open; the same
    // message with type 1 then replaces it by the floor scene.
    entry.set_type(5);
    reply(240, 0, entry);
    EXPECT_EQ(screen, testsupport::firstNodeOfType<TeamLayer>(scene()));
    entry.set_type(1);
    reply(240, 0, entry);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<TeamLayer>(scene()));
    auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    // The layout differs with the way in: 7 from the team window, 5 from the tower selection
    // screen.
    EXPECT_EQ(7, frame->layoutType());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<TTFFightLayer>(frame));
}

TEST_F(TeamLayerTest, ClosingAsksWithATeamAndReopensTheTower) {
    TeamLayer* screen = openTeams(1);
    ASSERT_NE(nullptr, screen);
    pushTeam(1, {kSelf, kSecond});
    auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    // Closes the frame and not the window itself, as the question has to step in on that path.
    // With a team held nothing is left until the player agrees.
    frame->closeThisLayer();
    auto* question = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(TeamLayer::kQuitDialogTag, question->tag());
    EXPECT_EQ("离开队伍?", question->message());
    tap(question->yesButton());
    // Agreeing drops the record, sends the leave request 100/6 and the closing request 100/11, and
    // brings back the selection screen of the tower that kind 1 belongs to.
    EXPECT_EQ(nullptr, screenkit::store()->teamdata);
    EXPECT_EQ(1u, sent(100, 6).size());
    EXPECT_EQ(1u, sent(100, 11).size());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<TTFLayer>(scene()));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<TeamLayer>(scene()));

    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    // Second half: kind 2 and no team. There is nothing to leave, so there is no question and no
    // 100/6, while 100/11 still goes out and the other tower's screen opens.
    ASSERT_NE(nullptr, openTeams(2));
    dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer())->closeThisLayer();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<YesNoDialog>(scene()));
    // (a new connection: its requests only)
    EXPECT_TRUE(sent(100, 6).empty());
    EXPECT_EQ(1u, sent(100, 11).size());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<WASLayer>(scene()));
}

TEST_F(TeamLayerTest, DissolvedTeamTips) {
    TeamLayer* screen = openTeams(1);
    ASSERT_NE(nullptr, screen);
    const std::pair<int, const char*> cases[] = {{1, "队伍解散"}, {2, "被踢出"}};
    for (const auto& [status, tip] : cases) {
        SCOPED_TRACE(status);
        // Five seconds let the tip of the round before disappear, so that tipContains can't find
        // an old one.
        driver.advance(5.f);
        // The team is pushed anew in each round because the 100/13 message drops it. Status 1 and
        // 2 differ only in the tip.
        pushTeam(1, {kSecond, kSelf});
        game::GTeam::Msg_100_13_ push;
        push.set_type(1);
        push.set_status(status);
        reply(100, 13, push);
        EXPECT_EQ(nullptr, screenkit::store()->teamdata);
        EXPECT_TRUE(tipContains(tip));
        EXPECT_TRUE(byText("尚未组队")->isVisible());
    }
}

// A screen that reads the held team across its replacement by the restore push reads the new one.
TEST_F(TeamLayerTest, RestoredTeamReplacesTheHeldOne) {
    startScripts();
    ASSERT_NE(nullptr, openTeams(1));
    pushTeam(1, {kSelf, kSecond});
    game::GTeam::Msg_100_15_ restored;
    *restored.mutable_team() = teamMessage(1, {kSelf, kThird}, 77);
    reply(100, 15, restored);
    // Read from the store after the reply, since the restore puts a new record in place of the old
    // one. Id 77 against the default 9 tells the two apart, as does kThird in place 1.
    const TeamDataObject* held = screenkit::store()->teamdata;
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(77, held->teamId);
    EXPECT_EQ(kThird, recordlists::at<TeamRoleObject>(held->menberList, 1)->rid);
    // Without a floor reached the restore hands over to the scripts' team window in place of this one.
    EXPECT_EQ("openTeamLayer(1)", scriptCalls());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<TeamLayer>(scene()));
    // No team window is open at this point, so the push must reach the store without one.
    pushTeam(1, {kSelf, kSecond, kThird});
    ASSERT_NE(nullptr, screenkit::store()->teamdata);
    EXPECT_EQ(3, screenkit::store()->teamdata->menberList->count());

    // A screen open across the replacement reads the new record.
    TeamLayer* again = openTeams(1);
    ASSERT_NE(nullptr, again);
    // The window was given no push since it opened: its rows come from the team already held.
    EXPECT_NE(nullptr, byText("成员1003"));
    // One member fewer, so the row of 1002 has to vanish and 1003 moves up to place 1, where the
    // leader's kick button is expected.
    pushTeam(1, {kSelf, kThird});
    EXPECT_EQ(nullptr, byText("成员1002"));
    EXPECT_NE(nullptr, again->button(TeamLayer::kFirstKickTag + 1));
}

} // namespace
