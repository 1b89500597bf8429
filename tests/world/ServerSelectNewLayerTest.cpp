// The server screen opened from the login scene's server button, its two queries answered by a
// loopback HTTP server, and driven by taps on its tabs, range cells and server buttons.
#include "world/ServerSelectNewLayer.h"

#include "engine/base/UserDefaults.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/world/LoginFixture.h"
#include "world/LoginScene.h"

#include <algorithm>

namespace {

using logintest::LoginTest;
using Reply = httptest::LocalHttpServer::Reply;

// Hosts count from 0, numbers and names from 1: serverList(2) gives
// "s0.example_80_1_S1_1,s1.example_80_2_S2_1".
std::string serverList(int count, int status = 1) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + ("s" + std::to_string(i) + ".example_80_" + std::to_string(i + 1) + "_S" +
                                  std::to_string(i + 1) + "_" + std::to_string(status));
    return text;
}

// The text goes into the JSON unescaped, so it must contain no quotes or backslashes.
std::string listReply(const std::string& servers) {
    return "{\"ret\":0,\"server\":\"" + servers + "\"}";
}

class ServerSelectTest : public LoginTest {
protected:
    // Opens the screen from the login scene and answers the recent query, then the list query.
    ServerSelectNewLayer* open(const std::string& recentBody, const std::string& listBody) {
        // The stored server and the current one have different names, so a test that reads
        // "Current" knows which of the two it got.
        engine::UserDefaults::shared().setString(SocketHelper::kServerInfoKey, "old.example_1_1_Old_1");
        setCurrentServer("cur.example_80_3_Current_1");
        config()->setOpenId("5vesmoru1");
        config()->setOpenKey("key");
        login = show(LoginScene::create());
        // Both queries go to this path, so one route serves them in turn and its reply has to be
        // exchanged in between.
        api.route("/openapi.php", {200, recentBody});
        // Counted from here because a test may open the screen several times and the server keeps
        // the earlier requests.
        const size_t asked = api.received().size();
        engine::Node* panel = login->childByTag(LoginScene::kServerPanelTag);
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(panel))
            if (item->tag() == LoginScene::kServerButtonTag)
                tap(item);
        // The screen is a child of the login scene and this pointer doesn't own it; a test that
        // reads it after it has closed must hold it in a Retained.
        ServerSelectNewLayer* screen = testsupport::firstNodeOfType<ServerSelectNewLayer>(login);
        EXPECT_NE(nullptr, screen);
        // The recent reply is chosen when its request arrives; the list query goes out after it.
        EXPECT_TRUE(pumpUntil([&] { return api.received().size() == asked + 1; }));
        api.route("/openapi.php", {200, listBody});
        EXPECT_TRUE(pumpUntil([&] { return api.received().size() == asked + 2; }));
        // Lets the list reply reach the screen, so that callers can read its servers at once.
        EXPECT_TRUE(pumpHttp());
        return screen;
    }
    // The server buttons of the right pane, by tag.
    static std::vector<engine::MenuItem*> serverButtons(ServerSelectNewLayer* screen) {
        std::vector<engine::MenuItem*> buttons = testsupport::nodesOfType<engine::MenuItem>(screen->rightPane());
        // Tags rise with the position in the whole list, so after sorting the front button is the
        // first server of the selected range.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->tag() < b->tag(); });
        return buttons;
    }
    // Taps the middle of a table's cell.
    void tapCell(engine::TableView* table, unsigned index) {
        // A table gives cells only for rows in view. The assertion below leaves just this helper,
        // so the calling test goes on after a failure.
        engine::TableCell* cell = table->cellAtIndex(index);
        ASSERT_NE(nullptr, cell) << "cell " << index << " is not in view";
        const engine::Size size = table->dataSource()->cellSizeForTable(table);
        // The middle is worked out in the coordinates of the cell's parent, then turned into world
        // coordinates and finally into a screen point for the touch.
        const engine::Point at =
            cell->parent()->localToWorld(cell->position() + engine::Point(size.width / 2.f, size.height / 2.f));
        touch.tap(testsupport::TouchInjector::screenPointFor(at));
    }

    // Set by open, so it is null until a test has called that.
    LoginScene* login = nullptr;
};

TEST_F(ServerSelectTest, ListIsGroupedInTabsOf150AndRangesOf10) {
    struct Case {
        int servers;
        int groups;
        int group;
        unsigned rangeCells;
        int range;
        size_t buttons;
        int firstPosition;
    };
    // The screen starts on the last group and its last range. For 700 servers, four full groups
    // hold 600 and the fifth holds 100, which makes 10 ranges; the last of them starts at position
    // 690. For 151 the second group has one range with one button, at position 150.
    const Case cases[] = {
        {10, 1, 0, 1, 0, 10, 0},     {150, 1, 0, 15, 14, 10, 140},  {151, 2, 1, 1, 0, 1, 150},
        {700, 5, 4, 10, 9, 10, 690}, {1300, 9, 8, 10, 9, 10, 1290},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servers);
        ServerSelectNewLayer* screen = open("{\"ret\":20015}", listReply(serverList(c.servers)));
        ASSERT_NE(nullptr, screen);
        ASSERT_EQ(static_cast<size_t>(c.servers), screen->allServers().size());
        EXPECT_EQ(static_cast<unsigned>(c.groups), screen->groupTable()->cellCount());
        EXPECT_EQ(c.group, screen->selectedGroup());
        EXPECT_EQ(c.rangeCells, screen->rangeTable()->cellCount());
        EXPECT_EQ(c.range, screen->selectedRange());
        const std::vector<engine::MenuItem*> buttons = serverButtons(screen);
        ASSERT_EQ(c.buttons, buttons.size());
        EXPECT_EQ(c.firstPosition + ServerSelectNewLayer::kServerButtonBase, buttons.front()->tag());
        // The selected tab is in view, however many groups there are.
        EXPECT_NE(nullptr, screen->groupTable()->cellAtIndex(static_cast<unsigned>(c.group)));
        // The last server can be chosen.
        EXPECT_NE(nullptr, testsupport::labelWithText(screen->rightPane(), "S" + std::to_string(c.servers)));
        // The handler is called directly, so there is no sender to pass.
        screen->closeMenuClicked(nullptr);
        driver.step();
    }
}

TEST_F(ServerSelectTest, TabsAndRangesAreTapped) {
    ServerSelectNewLayer* screen = open("{\"ret\":20015}", listReply(serverList(700)));
    ASSERT_NE(nullptr, screen);
    // Group 0 by its tab, then its fourth range by its cell.
    tapCell(screen->groupTable(), 0);
    EXPECT_EQ(0, screen->selectedGroup());
    // A tapped tab starts at its first range, whereas the opening of the screen picks the last
    // one.
    EXPECT_EQ(0, screen->selectedRange());
    // Group 0 is full: 150 servers in ranges of 10.
    EXPECT_EQ(15u, screen->rangeTable()->cellCount());
    EXPECT_EQ(ServerSelectNewLayer::kServerButtonBase, serverButtons(screen).front()->tag());
    // The table kept its offset: tap the first range in view.
    ASSERT_FALSE(screen->rangeTable()->cellsInUse().empty());
    // The lowest index is searched for, as the order of the cells in use is not relied on.
    unsigned shown = screen->rangeTable()->cellsInUse().front()->index();
    for (engine::TableCell* cell : screen->rangeTable()->cellsInUse())
        shown = std::min(shown, cell->index());
    // Range 0 is already selected, so tapping it would prove nothing.
    ASSERT_NE(0u, shown);
    tapCell(screen->rangeTable(), shown);
    EXPECT_EQ(static_cast<int>(shown), screen->selectedRange());
    // In group 0 a range starts at ten times its index; a later group would add 150 for each group
    // before it.
    EXPECT_EQ(ServerSelectNewLayer::kServerButtonBase + 10 * static_cast<int>(shown),
              serverButtons(screen).front()->tag());
    // The fifth group (servers 601 to 700) is reachable again by its tab.
    tapCell(screen->groupTable(), 4);
    EXPECT_EQ(4, screen->selectedGroup());
    // Four full groups come before this one, 4 times 150, and its first range is selected.
    // Positions count from 0, so 600 is server 601.
    EXPECT_EQ(ServerSelectNewLayer::kServerButtonBase + 600, serverButtons(screen).front()->tag());
}

TEST_F(ServerSelectTest, RecentServerReplies) {
    struct Case {
        const char* name;
        std::string recent;
        bool rowShown;
        const char* tip;
    };
    // Code 20015 is an ordinary answer that hides the row without a tip, while another non-zero
    // code also brings a tip. With two recent servers the row takes the first, number 42.
    const Case cases[] = {
        {"no recent server", "{\"ret\":20015}", false, nullptr},
        {"a recent server", listReply("r.example_80_42_Recent_2,r.example_80_43_Other_1"), true, nullptr},
        {"refused", "{\"ret\":3,\"msg\":\"x\"}", false, "ServerSelectLayer_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerSelectNewLayer* screen = open(c.recent, listReply(serverList(12)));
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.rowShown, screen->recentButton()->isVisible());
        // The full list arrives in each case, so a refused recent query must not hold back the
        // list query.
        EXPECT_EQ(12u, screen->allServers().size());
        if (c.tip)
            EXPECT_TRUE(tipShown(c.tip));
        else
            EXPECT_TRUE(tips().empty());
        if (c.rowShown) {
            // Choosing the server closes the screen, and its parent is read after that.
            engine::Retained<ServerSelectNewLayer> keep(screen);
            EXPECT_NE(nullptr, testsupport::labelWithText(screen, "Recent"));
            tap(screen->recentButton());
            EXPECT_EQ(42, socket()->getCurrServer()->getServerNum());
            EXPECT_EQ(nullptr, screen->parent());
        } else {
            screen->closeMenuClicked(nullptr);
        }
        driver.step();
    }
}

TEST_F(ServerSelectTest, ChoosingAServer) {
    ServerSelectNewLayer* screen =
        open("{\"ret\":20015}", listReply("a.example_80_5_Open_1,b.example_80_6_Shut_4,c.example__7_Broken_1"));
    ASSERT_NE(nullptr, screen);
    // The entry with an empty field is not offered.
    ASSERT_EQ(2u, screen->allServers().size());
    // Keeps the screen readable for the last check, made after it has closed.
    engine::Retained<ServerSelectNewLayer> keep(screen);

    // Touches outside its buttons never reach the login scene below.
    for (engine::MenuItem* item :
         testsupport::nodesOfType<engine::MenuItem>(login->childByTag(LoginScene::kServerPanelTag)))
        if (item->tag() == LoginScene::kStartButtonTag)
            tap(item);
    // Two frames give a touch that slipped through time to act before its effects are looked for.
    driver.steps(2);
    // The recent query and the list query.
    EXPECT_EQ(2u, api.received().size()); // a start would have sent the game-state query
    EXPECT_TRUE(kitCalls().empty());

    // A server under maintenance: a tip, the screen stays and the current server stays.
    tap(serverButtons(screen)[1]);
    // Button 1 is server 6 with status 4; the refusal must come before anything is written to the
    // current server.
    EXPECT_TRUE(tipShown("ServerSelectLayer_1"));
    EXPECT_EQ(login, screen->parent());
    EXPECT_EQ("Current", socket()->getCurrServer()->getServerName());

    // An open server becomes current, the login scene shows it, the screen closes.
    tap(serverButtons(screen)[0]);
    // Button 0 is server 5 with status 1, tapped on the same screen, so the refusal before it has
    // not blocked further choices.
    EXPECT_EQ("Open", socket()->getCurrServer()->getServerName());
    EXPECT_EQ(5, socket()->getCurrServer()->getServerNum());
    auto* name = dynamic_cast<engine::SystemFontLabel*>(
        login->childByTag(LoginScene::kServerPanelTag)->childByTag(LoginScene::kServerNameTag));
    EXPECT_EQ("Open", name->string());
    EXPECT_EQ(nullptr, screen->parent());
}

// The screen is added to the login scene directly and the replies are passed whole, because the
// open helper takes only body texts and could not express a broken transfer.
TEST_F(ServerSelectTest, FailedQueriesLeaveTheScreenOpen) {
    struct Case {
        const char* name;
        Reply recent;
        Reply list;
        const char* tip;
    };
    // CloseMidBody ends the connection before the body is complete, which is a transport failure,
    // while a body with a non-zero ret is a refusal. Each kind of list failure has its own tip.
    const Case cases[] = {
        {"recent transport failure", {200, "{}", Reply::Kind::CloseMidBody}, {200, "{}"}, "ServerSelectLayer_2"},
        {"list transport failure",
         {200, "{\"ret\":20015}"},
         {200, "{}", Reply::Kind::CloseMidBody},
         "ServerSelectLayer_4"},
        {"list refused", {200, "{\"ret\":20015}"}, {200, "{\"ret\":9}"}, "ServerSelectLayer_5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefaults::shared().setString(SocketHelper::kServerInfoKey, "old.example_1_1_Old_1");
        config()->setOpenKey("key");
        LoginScene* scene = show(LoginScene::create());
        api.route("/openapi.php", c.recent);
        // Taken anew in each round, as the server still holds the requests of the rounds before.
        const size_t asked = api.received().size();
        ServerSelectNewLayer* screen = ServerSelectNewLayer::create();
        scene->addChild(screen, LoginScene::kServerScreenZ);
        // Only the first request is waited for; whether a list query follows a failed recent query
        // is left open here.
        ASSERT_TRUE(pumpUntil([&] { return api.received().size() == asked + 1; }));
        // Exchanged before the client is pumped further, so that a following list query meets this
        // reply.
        api.route("/openapi.php", c.list);
        ASSERT_TRUE(pumpHttp());
        EXPECT_TRUE(tipShown(c.tip));
        EXPECT_EQ(scene, screen->parent());
        EXPECT_TRUE(screen->allServers().empty());
        // The loading sign has to go on failure as well, not just when a list arrives.
        EXPECT_EQ(nullptr, running()->childByTag(SceneManager::kLongLoadingTag));
    }
}

} // namespace
