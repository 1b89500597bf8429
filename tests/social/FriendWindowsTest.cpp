// The recommended players window (50/13 and 50/14, its guide step, the auto-quest on leaving) and
// the friend notices window, opened as the game opens them; replies through the real dispatch,
// taps through the touch path.

#include "data/GlobalDataObject.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "records/GlobalDataHelper.h"
#include "social/FriendApplyLayer.h"
#include "social/FriendsOnekeyAdd.h"
#include "tests/support/ScreenFixture.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"
#include "world/MapManager.h"
#include "world/TaskManager.h"
#include "world/TutorialLayer.h"
#include "world/TutorialNode.h"

#include "friend.pb.h"
#include "object.pb.h"

#include <string>
#include <vector>

namespace {

// Opens the recommended players window by its registered part name inside a full screen frame and
// feeds it 50/13 answers. show() needs to run first, since recommend() replies to a window that is
// already open. The tests then look at the cells, the 50/14 request and whether the window is
// still in the scene. The guide test adds tutorial and quest state before opening, and counts
// walks through a replaced service. The notices window below has a smaller fixture that opens it
// through the game's own service hook.
class FriendsOnekeyAddTest : public testsupport::ScreenTest {
protected:
    FriendsOnekeyAddTest() {
        texts({{"FriOnekeyAdd_1", "暂无推荐"}, {"FriOnekeyAdd_2", "关闭"}, {"FriOnekeyAdd_3", "一键添加"}});
        frames({"com_bottom_bg.png", "tableview_cell_bg_n.png", "com_lost.png", "zhanli.png", "com_layer_bg.png"});
        picture("ui/func/friends/friend_head_1_1.png", 40, 40);
    }

    // Opened as the main interface opens it for its function 1400: the part in a frame of kind 4.
    FriendsOnekeyAdd* show() {
        engine::Node* window = WindowRegistry::shared().createPart(FriendsOnekeyAdd::kPartName, nullptr, 0);
        EXPECT_NE(nullptr, window);
        SceneManager::sharedSceneManager()->openFullScreenLayer(window, FriendsOnekeyAdd::kFrameKind);
        driver.step();
        return testsupport::firstNodeOfType<FriendsOnekeyAdd>(scene());
    }
    // One player per value, with ids counting up from 100 in list order, so a test can tell by
    // index who stands where.
    void recommend(const std::vector<int>& onlineValues) {
        game::GFriend::Msg_50_13_ answer;
        for (std::size_t i = 0; i < onlineValues.size(); ++i) {
            game::MFriendData* player = answer.add_friendlist();
            player->set_rid(100 + std::int64_t(i));
            player->set_name("P" + std::to_string(i));
            // Job 1 and sex 1 lead to friend_head_1_1.png, the one head picture the constructor
            // registers.
            player->set_job(1);
            player->set_sex(1);
            player->set_level(30);
            player->set_online(onlineValues[i]);
        }
        reply(50, 13, answer);
    }
    // Gives null both when the row has no cell and when the cell has no such head.
    static engine::Sprite* head(FriendsOnekeyAdd* window, unsigned row, int tag) {
        engine::TableCell* cell = window->table()->cellAtIndex(row);
        return cell ? dynamic_cast<engine::Sprite*>(cell->childByTag(tag)) : nullptr;
    }
    // A null sprite counts as not grey. A check for true therefore also proves that the head
    // exists, while a check for false needs its own null check first.
    static bool grey(engine::Sprite* sprite) { return sprite && sprite->color() == engine::Color3(100, 100, 100); }
    bool open() const { return testsupport::firstNodeOfType<FriendsOnekeyAdd>(scene()) != nullptr; }
};

TEST_F(FriendsOnekeyAddTest, FivePlayersMakeThreeRowsAndOnePressAsksThemAll) {
    connect();
    FriendsOnekeyAdd* window = show();
    ASSERT_NE(nullptr, window);
    // The window asks for its list by itself, once, on opening.
    EXPECT_EQ(1u, sent(50, 13).size());
    // Two to a row: row 0 gets the values 0 and 1, row 1 gets 2 and 1, and the fifth player is
    // alone in row 2.
    recommend({0, 1, 2, 1, 1});
    ASSERT_EQ(3u, window->numberOfCellsInTableView(nullptr));
    engine::TableCell* last = window->table()->cellAtIndex(2);
    ASSERT_NE(nullptr, last);
    EXPECT_NE(nullptr, last->childByTag(FriendsOnekeyAdd::kLeftBackgroundTag));
    // The vacant half is not built at all: it has neither a background nor a head.
    EXPECT_EQ(nullptr, last->childByTag(FriendsOnekeyAdd::kRightBackgroundTag));
    EXPECT_EQ(nullptr, last->childByTag(FriendsOnekeyAdd::kRightHeadTag));
    // Greyed unless online is 1 (offline 2 and the unknown 0 alike).
    EXPECT_TRUE(grey(head(window, 0, FriendsOnekeyAdd::kLeftHeadTag)));
    ASSERT_NE(nullptr, head(window, 0, FriendsOnekeyAdd::kRightHeadTag));
    EXPECT_FALSE(grey(head(window, 0, FriendsOnekeyAdd::kRightHeadTag)));
    EXPECT_TRUE(grey(head(window, 1, FriendsOnekeyAdd::kLeftHeadTag)));
    EXPECT_TRUE(window->table()->receivesTouches());

    tap(buttonWithText("一键添加"));
    const std::vector<testserver::Request> adds = sent(50, 14);
    ASSERT_EQ(1u, adds.size());
    game::GFriend::Msg_50_14 request;
    ASSERT_TRUE(request.ParseFromString(adds[0].body));
    // One request names the five players in list order, the offline ones included.
    EXPECT_EQ((std::vector<std::int64_t>{100, 101, 102, 103, 104}),
              std::vector<std::int64_t>(request.rid().begin(), request.rid().end()));
    EXPECT_FALSE(open());
}

TEST_F(FriendsOnekeyAddTest, AnEmptyListShowsTheNoteAndTheCloseButton) {
    FriendsOnekeyAdd* window = show();
    ASSERT_NE(nullptr, window);
    // Two 0xff bytes start a varint that never ends, so the body cannot be parsed.
    replyBytes(50, 13, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GFriend::Msg_50_13_ error"));
    // The close button comes with a parsed answer. After a reply that failed to parse the window
    // still waits for its list.
    EXPECT_EQ(nullptr, buttonWithText("关闭"));
    recommend({});
    EXPECT_EQ(0u, window->numberOfCellsInTableView(nullptr));
    EXPECT_NE(nullptr, byText("暂无推荐", window));
    EXPECT_FALSE(window->table()->receivesTouches());
    EXPECT_EQ(nullptr, buttonWithText("一键添加"));
    tap(buttonWithText("关闭"));
    EXPECT_FALSE(open());
}

TEST_F(FriendsOnekeyAddTest, TheGuideStepCompletesOnceAndLeavingRestartsAutoQuesting) {
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    MapManager::sharedMapManager()->kind = kMapLayerCity;
    // Sets up a guide that is waiting for this window: the current tutorial button is the window's
    // own function id. The state has to be in place before show(), as the step is completed on
    // opening.
    screenkit::store()->isTutorial = true;
    screenkit::store()->TutorialButtonId = FriendsOnekeyAdd::kFunctionId;
    screenkit::store()->NextTutorialButtonId = 1500;
    screenkit::store()->finishGuideId = 5;
    // The main quest waits on this map: restarting auto-questing walks to it.
    GameHelper::Services& hooks = GameHelper::sharedGameHelper()->services();
    // The same id as the quest's sceneId below, so the quest target is on the current map.
    hooks.currentMapId = [] { return 13201; };
    int walks = 0;
    // Counts the walks instead of moving a player, which makes the restart of auto-questing
    // visible to the test.
    hooks.walkToQuestTarget = [&walks](int, int, int) { ++walks; };
    MainTaskData* quest = TaskManager::sharedTask()->nowMainTask;
    ASSERT_NE(nullptr, quest);
    quest->sceneId = 13201;
    quest->x = 40;
    quest->y = 50;

    FriendsOnekeyAdd* window = show();
    ASSERT_NE(nullptr, window);
    // Opening completes the step, taking the finished guide from 5 to 6, and the hand appears.
    EXPECT_EQ(6, screenkit::store()->finishGuideId);
    EXPECT_NE(nullptr, window->hand());
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    EXPECT_EQ(1, walks);

    // The step is done: the next opening completes nothing and shows no hand; leaving walks again.
    window = show();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(6, screenkit::store()->finishGuideId);
    EXPECT_EQ(nullptr, window->hand());
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    // The second walk shows that leaving restarts auto-questing whether or not a guide step was
    // completed on that visit.
    EXPECT_EQ(2, walks);
}

// Covers the friend notices window, which gets its texts as an argument when it is opened, so no
// reply has to be sent.
class FriendApplyLayerTest : public testsupport::ScreenTest {
protected:
    FriendApplyLayerTest() { frames({"com_bottom_bg.png", "com_line_short.png", "com_layer_bg.png"}); }
    // Opened as the tip row's notice button opens it.
    FriendApplyLayer* show(const std::vector<std::string>& notices) {
        GameHelper::sharedGameHelper()->services().openFriendApplyList(notices);
        driver.step();
        return testsupport::firstNodeOfType<FriendApplyLayer>(scene());
    }
};

TEST_F(FriendApplyLayerTest, AtLeastSixRowsOneTextARow) {
    // Two notices are padded to the minimum of six rows; eight exceed it and get a row each.
    struct Case {
        int texts;
        unsigned rows;
    } cases[] = {{2, 6}, {8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts);
        std::vector<std::string> notices;
        for (int i = 0; i < c.texts; ++i)
            notices.push_back("</cred12:0" + std::to_string(i) + "> notice " + std::to_string(i) + "!");
        FriendApplyLayer* window = show(notices);
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(c.rows, window->numberOfCellsInTableView(nullptr));
        engine::TableCell* first = window->table()->cellAtIndex(0);
        ASSERT_NE(nullptr, first);
        EXPECT_NE(nullptr, testsupport::firstNodeOfType<XColorText>(first));
        // With two notices, row 2 is padding and must hold no text. With eight there is no row 8,
        // so a null cell simply skips the check.
        if (engine::TableCell* past = window->table()->cellAtIndex(unsigned(c.texts))) {
            EXPECT_EQ(nullptr, testsupport::firstNodeOfType<XColorText>(past));
        }
        // Closed within the loop, so that show() cannot find the previous window in the next
        // round.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

TEST_F(FriendApplyLayerTest, TouchingARowDoesNothing) {
    FriendApplyLayer* window = show({"a", "b"});
    ASSERT_NE(nullptr, window);
    engine::TableCell* row = window->table()->cellAtIndex(1);
    ASSERT_NE(nullptr, row);
    // Counts the nodes of the whole scene, so a popup or tip opened by the touch would show up as
    // a difference.
    const std::size_t before = testsupport::countNodes(scene());
    tapAt(row, {300.f, 40.f});
    EXPECT_EQ(before, testsupport::countNodes(scene()));
    EXPECT_EQ(window, testsupport::firstNodeOfType<FriendApplyLayer>(scene()));
}

} // namespace
