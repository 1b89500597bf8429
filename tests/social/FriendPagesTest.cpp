// The friend list page opened as its left tab: friends online first, two to a row, the half-row
// hit test, the empty state following 50/8 pushes through the real dispatch, and the friend fight;
// the blacklist page on the same rows.

#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "records/FriendObject.h"
#include "records/GlobalDataHelper.h"
#include "social/FriendsBlackLayer.h"
#include "social/FriendsListLayer.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "data/WindowRegistry.h"
#include "ui/XNameLabel.h"

#include "friend.pb.h"
#include "object.pb.h"
#include "scene.pb.h"

#include <string>
#include <vector>

namespace {

// Seeds the shared friend store, opens the friend list page as a tab and compares what the page
// reports with what it draws. befriend() fills the store before show(); after that push() changes
// it through the real dispatch, so a test can watch an open page react. Taps go through cells of
// the table, while results are read from shownIds(), selected() and the background frames of a
// cell. The blacklist fixture further down works the same way on its own store array, with its own
// operation numbers for the pushes.
class FriendsListLayerTest : public testsupport::ScreenTest {
protected:
    FriendsListLayerTest() {
        // The empty-state test finds the note by this very text, so the two strings must stay
        // equal.
        texts({{"FriList_1", "还没有好友"}});
        // The highlight tests tell a selected half from a plain one by the _s and _n backgrounds,
        // so both names are registered here.
        frames({"com_bottom_bg.png", "tableview_cell_bg_n.png", "tableview_cell_bg_s.png", "com_lost.png",
                "mui_zhan_bg.png", "com_friendsFight_n.png", "com_friendsFight_s.png"});
    }

    // The online value is passed on as given: 1 is the one the page counts as online, and 2 is
    // what the tests use for a friend who is offline.
    static game::MFriendData player(std::int64_t rid, const std::string& name, int online) {
        game::MFriendData data;
        data.set_rid(rid);
        data.set_name(name);
        data.set_job(1);
        data.set_sex(1);
        data.set_online(online);
        return data;
    }
    // Writes straight into the store instead of going through 50/8, so the tests call it before
    // show().
    static void befriend(std::int64_t rid, const std::string& name, int online) {
        screenkit::store()->friendsList->addObject(new FriendObject(player(rid, name, online)));
    }
    // clear_online() drops what player() has set, so the record is built from a message that
    // carries no online value.
    static game::MFriendData offlineWithoutValue(std::int64_t rid, const std::string& name) {
        game::MFriendData data = player(rid, name, 0);
        data.clear_online();
        return data;
    }
    // In these tests operation 2 adds the friend, 3 removes it and 9 sends one that is already
    // listed once more.
    void push(int operation, const game::MFriendData& data) {
        game::GFriend::Msg_50_8_ message;
        message.set_event2(2);
        message.set_operation(operation);
        *message.mutable_friend_() = data;
        reply(50, 8, message);
    }

    FriendsListLayer* show() { return openTab<FriendsListLayer>(); }
    // The page gives its order as ids, so each id is looked up in the store for its name. An id
    // the store no longer holds adds nothing, which makes a stale row show up as a list that is
    // too short.
    static std::vector<std::string> names(FriendsListLayer* page) {
        std::vector<std::string> shown;
        for (std::int64_t rid : page->shownIds())
            for (int i = 0; i < screenkit::store()->friendsList->count(); ++i) {
                auto* entry = static_cast<FriendObject*>(screenkit::store()->friendsList->objectAtIndex(i));
                if (entry->rid == rid)
                    shown.push_back(entry->name);
            }
        return shown;
    }
    static engine::TableCell* row(FriendsListLayer* page, unsigned index) {
        return page->table()->getTableView()->cellAtIndex(index);
    }
    // Taps the half (0 left, 1 right) of a shown row through the touch path.
    void tapHalf(FriendsListLayer* page, unsigned index, int half) {
        engine::TableCell* cell = row(page, index);
        // A failed ASSERT_NE returns from this helper only, which is why it has to be void; the
        // failure is recorded and the calling test runs on.
        ASSERT_NE(cell, nullptr);
        // The x values 200 and 700 lie on either side of 470, where halfAt() switches from left to
        // right.
        tapAt(cell, {half == 0 ? 200.f : 700.f, 65.f});
    }
};

TEST_F(FriendsListLayerTest, RowHalvesMapToListPositions) {
    // position is the index in the list, or -1 where the half holds nobody, and firstRows counts
    // the rows that stand before the players. The expected value is (row - firstRows) * 2 + half:
    // row 2, half 0 after one leading row gives 2. Row 1, half 1 of three players gives 3, past
    // the last index, hence -1. Half 2 of row 0 would compute to 2, a valid index, so the half
    // itself must be checked too.
    struct Case {
        int row, half, players, firstRows, position;
    } cases[] = {
        {0, 0, 3, 0, 0}, {0, 1, 3, 0, 1}, {1, 0, 3, 0, 2}, {1, 1, 3, 0, -1}, {2, 0, 3, 0, -1},
        {0, 0, 3, 1, -1}, {1, 1, 3, 1, 1}, {2, 0, 3, 1, 2}, {0, 2, 3, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(friendrows::positionAt(c.row, c.half, c.players, c.firstRows), c.position)
            << c.row << "/" << c.half << " of " << c.players;
    // An odd count rounds up: three players need two rows, the last with a vacant right half, and
    // four fill the same two.
    EXPECT_EQ(friendrows::rowsFor(0), 0);
    EXPECT_EQ(friendrows::rowsFor(3), 2);
    EXPECT_EQ(friendrows::rowsFor(4), 2);
    // The boundary belongs to the right half: 469 is still left, 470 is already right.
    EXPECT_EQ(friendrows::halfAt(469.f), 0);
    EXPECT_EQ(friendrows::halfAt(470.f), 1);
}

TEST_F(FriendsListLayerTest, OnlineFriendsComeFirstAndEveryOtherValueCountsAsOffline) {
    befriend(1, "A", 2);
    befriend(2, "B", 1);
    befriend(3, "C", 1);
    screenkit::store()->friendsList->addObject(new FriendObject(offlineWithoutValue(4, "D")));
    FriendsListLayer* page = show();
    ASSERT_NE(page, nullptr);
    // Among the online friends the one added last comes first, so C stands before B. The others
    // keep the order they were added in: A with its 2, then D without a value.
    EXPECT_EQ(names(page), (std::vector<std::string>{"C", "B", "A", "D"}));
    EXPECT_EQ(page->numberOfCellsInTableView(nullptr), 2u);
    EXPECT_EQ(byTag(FriendsListLayer::kEmptyTag, page), nullptr);
    ASSERT_NE(row(page, 0), nullptr);
    EXPECT_EQ(testsupport::firstNodeOfType<XNameLabel>(row(page, 0)) != nullptr, true);
}

TEST_F(FriendsListLayerTest, TouchSelectsTheHalfAndAnEmptyRightHalfIsInert) {
    befriend(1, "A", 1);
    befriend(2, "B", 1);
    befriend(3, "C", 1);
    FriendsListLayer* page = show();
    ASSERT_NE(page, nullptr);
    // Three friends leave one player in row 1, so its right half would be position 3, past the
    // last index 2.
    tapHalf(page, 1, 1);
    EXPECT_EQ(page->selected(), -1);
    tapHalf(page, 0, 1);
    EXPECT_EQ(page->selected(), 1);
    auto* right = dynamic_cast<engine::Sprite*>(row(page, 0)->childByTag(FriendsListLayer::kRightBackgroundTag));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->shownFrame(), screenkit::frameNamed("tableview_cell_bg_s.png"));
    // A push reloads the table; the highlight and the scroll offset survive it.
    const engine::Point offset = page->table()->getTableView()->contentOffset();
    // Newest first gives C, B, A, so position 1 is B: the push is about the very friend that is
    // selected.
    push(9, player(2, "B", 1));
    EXPECT_EQ(page->selected(), 1);
    EXPECT_EQ(page->table()->getTableView()->contentOffset(), offset);
    // The cell is asked for again, because a reload may have replaced it or its children.
    right = dynamic_cast<engine::Sprite*>(row(page, 0)->childByTag(FriendsListLayer::kRightBackgroundTag));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->shownFrame(), screenkit::frameNamed("tableview_cell_bg_s.png"));
}

TEST_F(FriendsListLayerTest, TheHighlightFollowsThePlayerWhenTheOrderChanges) {
    befriend(1, "A", 1);
    befriend(2, "B", 1);
    FriendsListLayer* page = show();
    ASSERT_NE(page, nullptr);
    // The order is B, A here, so the right half of row 0 is A.
    tapHalf(page, 0, 1);
    ASSERT_EQ(names(page)[std::size_t(page->selected())], "A");
    // A new friend online comes first: A moves to the left half of the second row.
    push(2, player(3, "C", 1));
    EXPECT_EQ(names(page), (std::vector<std::string>{"C", "B", "A"}));
    // selected() is a position and not an id, so it has to move with the player: A goes from 1 to
    // 2, which is row 1, left half.
    EXPECT_EQ(page->selected(), 2);
    auto* left = dynamic_cast<engine::Sprite*>(row(page, 1)->childByTag(FriendsListLayer::kLeftBackgroundTag));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->shownFrame(), screenkit::frameNamed("tableview_cell_bg_s.png"));
    // B has moved into A's old place and must not inherit the highlight.
    auto* right = dynamic_cast<engine::Sprite*>(row(page, 0)->childByTag(FriendsListLayer::kRightBackgroundTag));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->shownFrame(), screenkit::frameNamed("tableview_cell_bg_n.png"));
    // Gone from the list, nobody is selected.
    push(3, player(1, "A", 1));
    EXPECT_EQ(page->selected(), -1);
}

// One page stays open throughout, so each change of the note and of the table's touch state comes
// from a push alone.
TEST_F(FriendsListLayerTest, EmptyStateComesAndGoesWithPushes) {
    FriendsListLayer* page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(byTag(FriendsListLayer::kEmptyTag, page), nullptr);
    EXPECT_NE(byText("还没有好友", page), nullptr);
    EXPECT_FALSE(page->table()->getTableView()->receivesTouches());
    push(2, player(7, "E", 1));
    EXPECT_EQ(byTag(FriendsListLayer::kEmptyTag, page), nullptr);
    EXPECT_TRUE(page->table()->getTableView()->receivesTouches());
    EXPECT_EQ(names(page), std::vector<std::string>{"E"});
    push(3, player(7, "E", 1));
    EXPECT_NE(byTag(FriendsListLayer::kEmptyTag, page), nullptr);
    EXPECT_TRUE(page->shownIds().empty());
}

TEST_F(FriendsListLayerTest, FightButtonAsksForTheFriendsFight) {
    // Tests that read requests back with sent() connect first.
    connect();
    befriend(1, "A", 2);
    befriend(2, "B", 1);
    FriendsListLayer* page = show();
    ASSERT_NE(page, nullptr);
    std::vector<engine::MenuItem*> buttons = testsupport::nodesOfType<engine::MenuItem>(row(page, 0));
    engine::MenuItem* fightA = nullptr;
    // B is online and comes first, so A is at position 1, and the fight button carries that
    // position as its tag. Row 0 holds the buttons of both players, so the tag is needed to pick
    // A's.
    for (engine::MenuItem* button : buttons)
        if (button->tag() == 1)
            fightA = button;
    tap(fightA);
    const std::vector<game::GFriend::Msg_50_21> sentFights = [&] {
        std::vector<game::GFriend::Msg_50_21> parsed;
        for (const auto& request : sent(50, 21)) {
            game::GFriend::Msg_50_21 message;
            message.ParseFromString(request.body);
            parsed.push_back(message);
        }
        return parsed;
    }();
    ASSERT_EQ(sentFights.size(), 1u);
    EXPECT_EQ(sentFights[0].rid(), 1);
    EXPECT_TRUE(page->fightRequested());
    // The test sends no reply to 50/21, so it hides quick loading by hand before the battle report
    // arrives.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    game::GScene::Msg_70_8_ report;
    report.set_battletype(2);
    report.mutable_result()->set_result(1);
    reply(70, 8, report);
    // The next test sends an identical report and no fight starts. The pending request makes the
    // difference, and starting the fight uses it up.
    EXPECT_TRUE(SceneManager::sharedSceneManager()->isNowFighting);
    EXPECT_FALSE(page->fightRequested());
}

TEST_F(FriendsListLayerTest, AFightAskedForPlaysOnlyWhileThePageIsOpen) {
    connect();
    befriend(1, "A", 1);
    FriendsListLayer* page = show();
    ASSERT_NE(page, nullptr);
    engine::MenuItem* fight = testsupport::firstNodeOfType<engine::MenuItem>(row(page, 0));
    ASSERT_NE(fight, nullptr);
    tap(fight);
    ASSERT_EQ(sent(50, 21).size(), 1u);
    SceneManager::sharedSceneManager()->hideQuickLoading();
    // The page leaves (another tab is chosen) and comes back before the battle arrives.
    engine::Retained<FriendsListLayer> keep(page);
    // The keep handle holds a reference, so the page outlives its removal from the scene and the
    // same object can be added back.
    page->removeFromParent(false);
    driver.step();
    scene()->addChild(page, 3);
    driver.step();
    // Leaving drops the request, and coming back does not restore it.
    EXPECT_FALSE(page->fightRequested());
    game::GScene::Msg_70_8_ report;
    report.set_battletype(2);
    report.mutable_result()->set_result(1);
    reply(70, 8, report);
    EXPECT_FALSE(SceneManager::sharedSceneManager()->isNowFighting);
}

TEST_F(FriendsListLayerTest, BattleNotAskedForIsLeftAlone) {
    befriend(1, "A", 1);
    FriendsListLayer* page = show();
    ASSERT_NE(page, nullptr);
    game::GScene::Msg_70_8_ report;
    report.set_battletype(2);
    reply(70, 8, report);
    EXPECT_FALSE(SceneManager::sharedSceneManager()->isNowFighting);
    // A report the page did not ask for must not close it either.
    EXPECT_NE(page->parent(), nullptr);
}

} // namespace

namespace {

// Same approach as above, but block() fills friendBlackList and the page shown is the blacklist.
class FriendsBlackLayerTest : public testsupport::ScreenTest {
protected:
    FriendsBlackLayerTest() {
        texts({{"FriBlack_1", "黑名单为空"}, {"GangMember_7", "在线"}});
        frames({"com_bottom_bg.png", "tableview_cell_bg_n.png", "tableview_cell_bg_s.png", "com_lost.png",
                "mui_zhan_bg.png"});
    }
    static void block(std::int64_t rid, const std::string& name, int online) {
        game::MFriendData data;
        data.set_rid(rid);
        data.set_name(name);
        data.set_online(online);
        screenkit::store()->friendBlackList->addObject(new FriendObject(data));
    }
    FriendsBlackLayer* show() { return openTab<FriendsBlackLayer>(); }
    void tapHalf(FriendsBlackLayer* page, unsigned index, int half) {
        engine::TableCell* cell = page->table()->getTableView()->cellAtIndex(index);
        ASSERT_NE(cell, nullptr);
        tapAt(cell, {half == 0 ? 200.f : 700.f, 65.f});
    }
    // Operation 6 puts the player on the blacklist and 8 takes them off. The name is fixed, since
    // the tests look at the number of rows only.
    void push(int operation, std::int64_t rid) {
        game::GFriend::Msg_50_8_ message;
        message.set_operation(operation);
        message.mutable_friend_()->set_rid(rid);
        message.mutable_friend_()->set_name("X");
        reply(50, 8, message);
    }
};

TEST_F(FriendsBlackLayerTest, ThreeBlockedPlayersMakeTwoRowsWithAnInertRightHalf) {
    block(1, "A", 1);
    block(2, "B", 2);
    block(3, "C", 2);
    FriendsBlackLayer* page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->numberOfCellsInTableView(nullptr), 2u);
    EXPECT_EQ(byTag(FriendsBlackLayer::kEmptyTag, page), nullptr);
    // Only the online player carries the caption.
    EXPECT_NE(byText("在线", page->table()->getTableView()->cellAtIndex(0)), nullptr);
    // Row 1 holds a single player whose online value is 2, so A, the one with 1, has to stand in
    // row 0.
    EXPECT_EQ(byText("在线", page->table()->getTableView()->cellAtIndex(1)), nullptr);
    // Position 3 of three players is vacant; the left half of the same row is 1 * 2 + 0 = 2.
    tapHalf(page, 1, 1);
    EXPECT_EQ(page->selected(), -1);
    tapHalf(page, 1, 0);
    EXPECT_EQ(page->selected(), 2);
}

TEST_F(FriendsBlackLayerTest, EmptyStateFollowsPushes) {
    block(1, "A", 1);
    FriendsBlackLayer* page = show();
    ASSERT_NE(page, nullptr);
    push(8, 1);
    EXPECT_NE(byTag(FriendsBlackLayer::kEmptyTag, page), nullptr);
    EXPECT_NE(byText("黑名单为空", page), nullptr);
    EXPECT_FALSE(page->table()->getTableView()->receivesTouches());
    // Player 5 was not in the store before, so the record has to come from the push itself.
    push(6, 5);
    EXPECT_EQ(byTag(FriendsBlackLayer::kEmptyTag, page), nullptr);
    EXPECT_TRUE(page->table()->getTableView()->receivesTouches());
    EXPECT_EQ(page->numberOfCellsInTableView(nullptr), 1u);
}

} // namespace
