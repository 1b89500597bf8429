// The search page (the search row, results two to a row under it, the friend marker, an empty
// answer's tip, the typed name kept across reloads) and the request page (accept and refuse by the
// button, reloads only on the answer's push, names drawn literally), and the friends window as the
// function menu opens it, its tabs chosen by touch.

#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/ToggleMenuItem.h"
#include "social/FriendsAgreeLayer.h"
#include "social/FriendsBlackLayer.h"
#include "social/FriendsLayer.h"
#include "social/FriendsListLayer.h"
#include "social/FriendsSearchLayer.h"
#include "tests/social/FriendsFixture.h"
#include "tests/support/InputMethodInjector.h"
#include "ui/FunctionLayer.h"
#include "ui/InputEditText.h"
#include "ui/LeftTabLayer.h"
#include "ui/SliderTableViewNode.h"
#include "data/WindowRegistry.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

namespace {

// Shared set-up for the search page: it opens the page through the registry, types through a
// simulated keyboard, feeds in 50/4 answers, and reads the drawn rows back for checking.
class FriendsSearchLayerTest : public friendstest::FriendsTest {
protected:
    FriendsSearchLayerTest() {
        texts({{"FriSearch_1", "没有找到"}, {"FriSearch_2", "搜索"}, {"GangMember_7", "在线"}});
        picture("ui/func/friends/friend_icon1.png", 30, 30);
    }
    // Returns null when the registry yields another type, so callers assert on the result. The
    // step after addChild lets the page run a frame before its rows are read.
    FriendsSearchLayer* show() {
        auto* search = dynamic_cast<FriendsSearchLayer*>(WindowRegistry::shared().createTab(FriendsSearchLayer::kFunctionId));
        if (search) {
            page()->addChild(search);
            driver.step();
        }
        return search;
    }
    // Row 0 is the search row and players begin at row 1. The tests fetch the cell again after an
    // answer or push, since a reload may draw the row anew.
    engine::TableCell* row(FriendsSearchLayer* search, unsigned index) {
        return search->table()->getTableView()->cellAtIndex(index);
    }
    // ASSERT_NE needs a void function and leaves only this helper, not the calling test. The order
    // matters: the tap focuses the field, then the keyboard is shown and typed into, then closed,
    // and only then is the field's text compared.
    void typeName(FriendsSearchLayer* search, const std::string& name) {
        InputEditText* field = search->field();
        ASSERT_NE(nullptr, field);
        tapAt(field->parent(), field->position());
        keyboard.showKeyboard(300.f);
        keyboard.type(name);
        // A touch beside the field closes the keyboard (and is taken by the field).
        tapAt(field->parent(), {20.f, 120.f});
        keyboard.hideKeyboard();
        EXPECT_FALSE(keyboard.isKeyboardRequested());
        EXPECT_EQ(name, field->text());
    }
    // The trailing underscore marks the server's answer, while Msg_50_4 without it is the page's
    // request. An empty vector produces an answer with no players, which is how the no-result case
    // is made.
    void answer(const std::vector<game::MFriendData>& players) {
        game::GFriend::Msg_50_4_ found;
        for (const auto& data : players)
            *found.add_friendlist() = data;
        reply(50, 4, found);
    }
    // The range is half open, so a sprite exactly at toX does not count. With two players to a
    // row, 0 to kRightHalfX covers the left player and kRightHalfX onwards the right one.
    static bool hasMarker(engine::TableCell* cell, float fromX, float toX) {
        // The marker is the picture file of its path, not a frame of an atlas.
        for (engine::Node* sprite : testsupport::spritesOfFile(cell, "ui/func/friends/friend_icon1.png"))
            if (sprite->positionX() >= fromX && sprite->positionX() < toX)
                return true;
        return false;
    }

    testsupport::InputMethodInjector keyboard;
};

// Checks both sides of the guard on the search button: with nothing typed no 50/4 leaves the page,
// and with a name exactly one does, carrying that name.
TEST_F(FriendsSearchLayerTest, AnEmptyFieldSendsNothingAndANameIsSearched) {
    connect();
    FriendsSearchLayer* search = show();
    ASSERT_NE(nullptr, search);
    // With no players found the table still has one row, the search row itself.
    EXPECT_EQ(1u, search->numberOfCellsInTableView(nullptr));
    engine::MenuItem* button = buttonWithText("搜索", row(search, 0));
    ASSERT_NE(nullptr, button);
    tap(button);
    EXPECT_TRUE(sent(50, 4).empty());

    typeName(search, "Lan");
    // The button is looked up afresh instead of reusing the earlier pointer, which would dangle if
    // the row had been redrawn while typing.
    tap(buttonWithText("搜索", row(search, 0)));
    const std::vector<testserver::Request> requests = sent(50, 4);
    // A fatal check, because requests[0] below is only valid when a request was recorded.
    ASSERT_EQ(1u, requests.size());
    game::GFriend::Msg_50_4 body;
    body.ParseFromString(requests[0].body);
    EXPECT_EQ("Lan", body.name());
    EXPECT_TRUE(log.contains("search role (Lan)"));
}

// Differs from typeName in how typing ends: Return closes the keyboard, with no touch beside the
// field. The next tap must therefore reach the search button instead of being used up by a field
// that still thinks it is open.
TEST_F(FriendsSearchLayerTest, TheFirstTapOnSearchAfterReturnSearches) {
    connect();
    FriendsSearchLayer* search = show();
    ASSERT_NE(nullptr, search);
    InputEditText* field = search->field();
    ASSERT_NE(nullptr, field);
    // The field's position is relative to its parent, so the parent does the conversion to world
    // coordinates for the raw touch.
    const engine::Point centre = field->parent()->localToWorld(field->position());
    touch.tap(at(centre.x, centre.y));
    driver.step();
    keyboard.showKeyboard(300.f);
    keyboard.type("Lan");
    keyboard.pressReturn();
    keyboard.hideKeyboard();
    driver.step();
    EXPECT_FALSE(field->isKeyboardOpen());
    tap(buttonWithText("搜索", row(search, 0)));
    const std::vector<testserver::Request> requests = sent(50, 4);
    ASSERT_EQ(1u, requests.size());
    game::GFriend::Msg_50_4 body;
    body.ParseFromString(requests[0].body);
    EXPECT_EQ("Lan", body.name());
}

// Follows one answer of three players through layout, friend markers, selection and a later friend
// removal. Only player 12 is a friend at the start, and the server's answer itself carries no
// friend flag here.
TEST_F(FriendsSearchLayerTest, ResultsComeUnderTheSearchRowWithTheFriendMarker) {
    connect();
    befriend(player(12, "Lan2", 1));
    FriendsSearchLayer* search = show();
    ASSERT_NE(nullptr, search);
    typeName(search, "Lan");
    game::MFriendData oddLooks = player(13, "Lan3", 1);
    oddLooks.set_job(4);
    answer({player(11, "Lan1", 1), player(12, "Lan2", 2), oddLooks});
    EXPECT_EQ(3, search->found());
    // One search row plus the players in pairs: 3 players need 2 rows, so 1 + 2 = 3. Row 1 holds
    // players 11 and 12, row 2 holds player 13 alone.
    EXPECT_EQ(3u, search->numberOfCellsInTableView(nullptr));
    // The name typed stays in the search row drawn again.
    EXPECT_EQ("Lan", search->field()->text());
    // The field must hang in the current row 0. If it stayed in a discarded cell, the text would
    // survive but could not be seen or touched.
    EXPECT_EQ(row(search, 0), search->field()->parent());

    engine::TableCell* first = row(search, 1);
    ASSERT_NE(nullptr, first);
    EXPECT_NE(std::string::npos, textBelow(first).find("Lan1"));
    // Player 11 on the left is no friend and player 12 on the right is, so the marker has to
    // follow the player's side and not merely the row.
    EXPECT_FALSE(hasMarker(first, 0.f, friendrows::kRightHalfX));
    EXPECT_TRUE(hasMarker(first, friendrows::kRightHalfX, 2000.f));
    // A class the pictures do not have: no head and no caption.
    engine::TableCell* second = row(search, 2);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(std::string::npos, textBelow(second).find("Lan3"));
    EXPECT_EQ(nullptr, byText("在线", second));
    EXPECT_NE(nullptr, byText("在线", first));

    // Touching a player found opens his card; the search row has no players.
    tapAt(second, {200.f, 65.f});
    auto* card = testsupport::firstNodeOfType<FriendsOperateLayer>(search);
    // The touch at x 200 falls in the left half of row 2, which is result (2 - 1) * 2 + 0 = 2.
    // That gives selected() 2 and the card of role 13.
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(13, card->roleId());
    EXPECT_EQ(2, search->selected());

    // A push draws the markers again: the second player is a friend no more.
    card->parent()->parent()->removeFromParent(true);
    SceneManager::sharedSceneManager()->hideQuickLoading();
    // Event 3 with operation 3 takes player 12 off the friend list. No new search is sent, so the
    // marker can only vanish if the page redraws on the push.
    game::GFriend::Msg_50_8_ gone;
    gone.set_event2(3);
    gone.set_operation(3);
    *gone.mutable_friend_() = player(12, "Lan2", 2);
    reply(50, 8, gone);
    EXPECT_FALSE(hasMarker(row(search, 1), friendrows::kRightHalfX, 2000.f));
}

// An earlier result is put in first, so the empty answer has something to clear: the table goes
// from 1 + 1 rows back to the search row alone.
TEST_F(FriendsSearchLayerTest, NoResultShowsItsTipAndAnEmptyList) {
    connect();
    FriendsSearchLayer* search = show();
    ASSERT_NE(nullptr, search);
    answer({player(11, "Lan1", 1)});
    EXPECT_EQ(2u, search->numberOfCellsInTableView(nullptr));
    answer({});
    EXPECT_EQ(0, search->found());
    EXPECT_EQ(1u, search->numberOfCellsInTableView(nullptr));
    EXPECT_EQ((std::vector<std::string>{"没有找到"}), tips());
    // Both bytes have the continuation bit set, so protobuf meets an unfinished varint and parsing
    // fails. The page should log this and still show no players.
    replyBytes(50, 4, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GFriend::Msg_50_4_ error"));
    EXPECT_EQ(0, search->found());
}

class FriendsAgreeLayerTest : public friendstest::FriendsTest {
protected:
    FriendsAgreeLayerTest() { texts({{"FriAgree_2", "%s请求加你为好友"}, {"FriAgree_3", "同意"}, {"GangApply_1", "拒绝"}}); }
    // Puts a request straight into the stored list without a push. It is called before show(), as
    // the page takes its rows from that list when it is drawn and does not follow later additions
    // by itself.
    static void ask(std::int64_t rid, const std::string& name) {
        add(screenkit::store()->friendApplyList, player(rid, name, 1));
    }
    FriendsAgreeLayer* show() {
        auto* requests = dynamic_cast<FriendsAgreeLayer*>(WindowRegistry::shared().createTab(FriendsAgreeLayer::kFunctionId));
        if (requests) {
            page()->addChild(requests);
            driver.step();
        }
        return requests;
    }
    // Button tags include the row, so the caller adds the index: the refuse button of row 1 is
    // kRefuseTag + 1. A missing cell or a child of another type gives null.
    engine::NineSliceButton* buttonOf(FriendsAgreeLayer* requests, unsigned index, int tag) {
        engine::TableCell* cell = requests->table()->cellAtIndex(index);
        return cell ? dynamic_cast<engine::NineSliceButton*>(cell->childByTag(tag)) : nullptr;
    }
    // Collects the sent 50/2 requests as pairs of role id and agree value, where 1 accepts and 0
    // refuses.
    std::vector<std::pair<long long, int>> answers() {
        std::vector<std::pair<long long, int>> sentAnswers;
        for (const testserver::Request& request : sent(50, 2)) {
            game::GFriend::Msg_50_2 body;
            body.ParseFromString(request.body);
            sentAnswers.emplace_back(body.rid(), body.agree());
        }
        return sentAnswers;
    }
    void push(int event2, int operation, std::int64_t rid, const std::string& name) {
        game::GFriend::Msg_50_8_ message;
        message.set_event2(event2);
        message.set_operation(operation);
        *message.mutable_friend_() = player(rid, name, 1);
        reply(50, 8, message);
    }
};

// Covers the whole life of a request: answered by button, kept in the list until the server
// confirms, then dropped from the rows. The first name looks like colour mark-up, to prove that
// names are not parsed as such.
TEST_F(FriendsAgreeLayerTest, AnswersByTheButtonAndRedrawsOnlyOnTheAnswersPush) {
    connect();
    ask(41, "</credEvil>");
    ask(42, "Bo");
    FriendsAgreeLayer* requests = show();
    ASSERT_NE(nullptr, requests);
    EXPECT_EQ(2u, requests->numberOfCellsInTableView(nullptr));
    engine::TableCell* first = requests->table()->cellAtIndex(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("</credEvil>请求加你为好友", textBelow(first->childByTag(FriendsAgreeLayer::kTextTag)));

    tap(buttonOf(requests, 0, FriendsAgreeLayer::kAcceptTag));
    // No server answer arrives between the two taps, so the loading box is taken down by hand
    // before the next button is touched.
    SceneManager::sharedSceneManager()->hideQuickLoading();
    tap(buttonOf(requests, 1, FriendsAgreeLayer::kRefuseTag + 1));
    SceneManager::sharedSceneManager()->hideQuickLoading();
    EXPECT_EQ((std::vector<std::pair<long long, int>>{{41, 1}, {42, 0}}), answers());
    // Two answers were sent, yet this is 1: it holds the row last answered, counted from 0, not a
    // number of answers.
    EXPECT_EQ(1, requests->answered());
    // The page leaves the list to the server.
    EXPECT_EQ(2, screenkit::store()->friendApplyList->count());

    // A new request pushed on its own does not redraw the page.
    push(1, 1, 43, "Cy");
    // The store already has three requests while the table reports two, so the row count comes
    // from what the page last loaded and not from the live list.
    EXPECT_EQ(3, screenkit::store()->friendApplyList->count());
    EXPECT_EQ(2u, requests->numberOfCellsInTableView(nullptr));

    // The confirmations of 50/2: the rows follow the list.
    push(2, 2, 41, "</credEvil>");
    // Reloading on the confirmation drops 41 and also brings in 43, which had been waiting in the
    // store since its own push.
    EXPECT_EQ((std::vector<std::int64_t>{42, 43}), requests->shownIds());
    push(2, 10, 42, "Bo");
    push(2, 10, 43, "Cy");
    EXPECT_EQ(0u, requests->numberOfCellsInTableView(nullptr));
    // Once the last request is gone the empty table must stop taking touches.
    EXPECT_FALSE(requests->table()->receivesTouches());

    replyBytes(50, 8, "\xff\xff");
    EXPECT_TRUE(log.contains("parse msg_50_8_ error!"));
}

class FriendsWindowTest : public friendstest::FriendsTest {};

TEST_F(FriendsWindowTest, TheFunctionMenuOpensTheFriendsWindowAndItsTabsShowTheirPages) {
    befriend(player(1, "A", 1));
    // The friends entry of the function menu bar, as the main interface opens it.
    FunctionLayer* bar = FunctionLayer::createWithArray({1410}, 1410, 0, FunctionLayer::tFunctionLayerType_MainUI);
    ASSERT_NE(nullptr, bar);
    SceneManager::sharedSceneManager()->addGameSceneLayer(bar, SceneManager::kFuncLayerTag);
    driver.step();
    auto* window = testsupport::firstNodeOfType<LeftTabLayer>(bar);
    ASSERT_NE(nullptr, window);
    // The request page, id 22, is not among the tabs, so the last check of this test builds it
    // directly through the registry.
    EXPECT_EQ((std::vector<int>{21, 23, 24}), window->tabIds());
    EXPECT_NE(nullptr, dynamic_cast<FriendsListLayer*>(window->currentPage()));
    tap(window->tabButton(1));
    EXPECT_NE(nullptr, dynamic_cast<FriendsSearchLayer*>(window->currentPage()));
    tap(window->tabButton(2));
    EXPECT_NE(nullptr, dynamic_cast<FriendsBlackLayer*>(window->currentPage()));
    EXPECT_NE(nullptr, dynamic_cast<FriendsAgreeLayer*>(WindowRegistry::shared().createTab(22)));
}

} // namespace

namespace {

class FriendsLayerTest : public friendstest::FriendsTest {};

// The host opens on the list page, so that page is tried last: by then another page is showing and
// its button has to make a real switch.
TEST_F(FriendsLayerTest, EachOfTheFourButtonsShowsItsPage) {
    FriendsLayer* host = FriendsLayer::create();
    ASSERT_NE(nullptr, host);
    scene()->addChild(host, 3);
    driver.step();
    EXPECT_NE(nullptr, dynamic_cast<FriendsListLayer*>(host->pageLayer()));
    EXPECT_EQ(screenkit::visibleCentre(), host->pageLayer()->position());
    // Lambdas without captures convert to plain function pointers, which lets each row carry its
    // own type check.
    const struct {
        const char* title;
        int page;
        bool (*is)(engine::Node*);
    } cases[] = {
        {"最近", 2, [](engine::Node* n) { return dynamic_cast<FriendsAgreeLayer*>(n) != nullptr; }},
        {"黑名单", 3, [](engine::Node* n) { return dynamic_cast<FriendsBlackLayer*>(n) != nullptr; }},
        {"搜索", 4, [](engine::Node* n) { return dynamic_cast<FriendsSearchLayer*>(n) != nullptr; }},
        {"好友", 1, [](engine::Node* n) { return dynamic_cast<FriendsListLayer*>(n) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        engine::SystemFontLabel* title = byText(c.title, host);
        ASSERT_NE(nullptr, title);
        // The label only draws the title; its parent is the button that takes the touch.
        tap(title->parent());
        EXPECT_EQ(c.page, host->page());
        EXPECT_TRUE(c.is(host->pageLayer()));
        // One page and its four buttons.
        EXPECT_EQ(5u, host->childCount());
        // Button tags run from kFirstButtonTag in page order starting at 1, so page 3 has tag
        // kFirstButtonTag + 2.
        EXPECT_NE(nullptr, host->childByTag(FriendsLayer::kFirstButtonTag + c.page - 1));
    }
}

} // namespace
