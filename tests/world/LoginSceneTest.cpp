// The login scene driven as a player would: its buttons tapped on the frame loop, the kit's login
// reported through the host bridge, the game-state and server-list queries answered by a loopback
// HTTP server through the real HTTP client, and the connection made to the test game server.
#include "world/LoginScene.h"

#include "engine/base/UserDefaults.h"
#include "engine/base/Values.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/world/LoginFixture.h"
#include "tools/testserver/Frames.h"
#include "tools/testserver/TestServer.h"
#include "ui/XLoadingBox.h"
#include "world/CreateRoleSceneNew.h"
#include "world/LoginHelper.h"
#include "world/WorldWindows.h"

#include "account.pb.h"

#include <atomic>
#include <thread>

namespace {

using logintest::LoginTest;
using testserver::Script;
using testserver::TestServer;
using Reply = httptest::LocalHttpServer::Reply;
using namespace std::chrono_literals;

class LoginSceneTest : public LoginTest {
protected:
    // A new login scene, shown, with a saved server (so that no list query goes out) unless told.
    LoginScene* openScene(bool saved = true) {
        if (saved)
            engine::UserDefaults::shared().setString(SocketHelper::kServerInfoKey, "old.example_1_1_Old_1");
        return show(LoginScene::create());
    }
    engine::Node* button(LoginScene* scene, int tag) {
        engine::Node* panel = scene->childByTag(LoginScene::kServerPanelTag);
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(panel))
            if (item->tag() == tag)
                return item;
        return nullptr;
    }
    engine::SystemFontLabel* panelLabel(LoginScene* scene, int tag) {
        engine::Node* panel = scene->childByTag(LoginScene::kServerPanelTag);
        return dynamic_cast<engine::SystemFontLabel*>(panel ? panel->childByTag(tag) : nullptr);
    }
    static bool hasLoginBox(engine::Node* scene) {
        for (engine::Node* child : scene->children())
            if (dynamic_cast<XLoadingBox*>(child) && child->tag() != SceneManager::kLongLoadingTag)
                return true;
        return false;
    }
    void secretsNeverLogged() {
        EXPECT_FALSE(log.contains(logintest::kApiKey));
        EXPECT_FALSE(log.contains(logintest::kRandnum));
    }
};

std::string loginReply(int state) {
    game::GAccount::Msg_10_2_ reply;
    reply.set_state(state);
    return reply.SerializeAsString();
}

TEST_F(LoginSceneTest, GameStateReplyDecidesWhetherToConnect) {
    struct Case {
        const char* name;
        Reply reply;
        bool connects;
        const char* tip;         // the quick tip shown, or null
        const char* serverAfter; // the current server's name afterwards
    };
    const Case cases[] = {
        {"transport failure", {200, "{\"ret\":0,\"msg\":4}", Reply::Kind::CloseMidBody}, true, nullptr, "Current"},
        {"unparseable body", {200, "<html>busy</html>"}, true, nullptr, "Current"},
        {"ret not 0", {200, "{\"ret\":3,\"msg\":4}"}, false, "LoginScene_17", "Current"},
        {"msg 4", {200, "{\"ret\":0,\"msg\":4}"}, false, "0_0", "Current"},
        {"msg \"4\"", {200, "{\"ret\":0,\"msg\":\"4\"}"}, false, "0_0", "Current"},
        {"msg 5", {200, "{\"ret\":0,\"msg\":5}"}, false, "10_12", "Current"},
        {"valid server",
         {200, "{\"ret\":0,\"msg\":2,\"server\":\"127.0.0.1_PORT_7_Fresh_1\"}"},
         true,
         nullptr,
         "Fresh"},
        {"server with an empty field",
         {200, "{\"ret\":0,\"server\":\"127.0.0.1__7_Fresh_1\"}"},
         true,
         nullptr,
         "Current"},
        {"server with a bad host",
         {200, "{\"ret\":0,\"server\":\"bad host_PORT_7_Fresh_1\"}"},
         true,
         nullptr,
         "Current"},
        {"no msg", {200, "{\"ret\":0,\"server\":\"127.0.0.1_PORT_8_NoMsg_2\"}"}, true, nullptr, "NoMsg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer game(Script().hold());
        ASSERT_TRUE(game.start());
        const std::string port = std::to_string(game.port());
        Reply reply = c.reply;
        for (size_t at; (at = reply.body.find("PORT")) != std::string::npos;)
            reply.body.replace(at, 4, port);
        api.route("/openapi.php", reply);
        const size_t asked = api.received().size();
        setCurrentServer("127.0.0.1_" + port + "_3_Current_1");
        config()->setOpenId("5vesmoru1");

        LoginScene* scene = openScene();
        tap(button(scene, LoginScene::kStartButtonTag));
        EXPECT_NE(nullptr, running()->childByTag(SceneManager::kLongLoadingTag)); // the query waits under it
        ASSERT_TRUE(pumpHttp());
        ASSERT_EQ(asked + 1, api.received().size());
        EXPECT_EQ("/openapi.php?cmd=101002&key=" + std::string(logintest::kApiKey) + "&randnum=" + logintest::kRandnum +
                      "&mod=gamemsg&op=gamestate&openid=5vesmoru1&zoneid=3",
                  api.received().back().target);
        if (c.connects)
            EXPECT_TRUE(game.waitForConnections(1, 3s));
        else
            EXPECT_EQ(0, game.connectionCount());
        EXPECT_EQ(c.connects, socket()->isConnected());
        if (c.tip)
            EXPECT_TRUE(tipShown(c.tip));
        else
            EXPECT_TRUE(tips().empty());
        EXPECT_EQ(c.serverAfter, socket()->getCurrServer()->getServerName());
        EXPECT_EQ(c.serverAfter, panelLabel(scene, LoginScene::kServerNameTag)->string());
        EXPECT_EQ(nullptr, running()->childByTag(SceneManager::kLongLoadingTag));
        socket()->exitConnectThread();
        socket()->waitForReceiveThreads(5s);
        driver.steps(3);
    }
    secretsNeverLogged();
}

TEST_F(LoginSceneTest, LoginExchangeAnswersThePromptAndActsOnTheState) {
    switches()->isRequestServerState = 0;
    for (int state : {0, 1, 4}) {
        SCOPED_TRACE(state);
        TestServer game(Script().reply(10, 3, std::string()).expect(10, 2).reply(10, 2, loginReply(state)).hold());
        ASSERT_TRUE(game.start());
        const std::string current = "127.0.0.1_" + std::to_string(game.port()) + "_3_Current_1";
        setCurrentServer(current);
        config()->setOpenId("5vesmoru1");
        config()->setOpenKey("open-key");
        LoginScene* scene = openScene();
        engine::Retained<LoginScene> keep(scene);

        tap(button(scene, LoginScene::kStartButtonTag));
        ASSERT_TRUE(game.waitForConnections(1, 3s));
        // Event 1 sent the gateway header.
        ASSERT_TRUE(game.waitUntil([&] { return game.gatewayHeaders().size() == 1; }, 3s));
        EXPECT_EQ(testserver::gatewayHeader("127.0.0.1", game.port()), game.gatewayHeaders()[0]);
        // The prompt (10, 3) is answered with (10, 2) without the re-login flag, under the long box.
        ASSERT_TRUE(pumpUntil([&] { return !game.requests().empty(); }));
        const testserver::Request request = game.requests()[0];
        EXPECT_EQ(10, request.module);
        EXPECT_EQ(2, request.command);
        game::GAccount::Msg_10_2 login;
        ASSERT_TRUE(login.ParseFromString(request.body));
        EXPECT_FALSE(login.has_relogin());
        EXPECT_EQ(3, login.zoneid());
        EXPECT_EQ("5vesmoru1", login.openid());
        EXPECT_EQ("open-key", login.token());
        EXPECT_EQ("1.5.5", login.clientversion());
        // The server record was saved with the first response.
        EXPECT_EQ(current, engine::UserDefaults::shared().getString(SocketHelper::kServerInfoKey));

        switch (state) {
        case 0:
            // The global handler closes the box that awaited (10, 2); the scene's own box stays.
            ASSERT_TRUE(pumpUntil([&] { return hasLoginBox(scene); }));
            EXPECT_EQ(SceneManager::kNothingAwaited, SceneManager::sharedSceneManager()->longLoadingModule);
            EXPECT_EQ(scene, running());
            break;
        case 1:
            ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<CreateRoleSceneNew*>(running()) != nullptr; }));
            break;
        case 4:
            ASSERT_TRUE(pumpUntil([] { return tipShown("LoginScene_9"); }));
            EXPECT_FALSE(hasLoginBox(scene));
            EXPECT_EQ(scene, running());
            break;
        }
        EXPECT_TRUE(game.failures().empty());
        socket()->exitConnectThread();
        socket()->waitForReceiveThreads(5s);
        driver.steps(3);
    }
}

TEST_F(LoginSceneTest, PromptRequestAwaitsItsReplyUnderTheLongBox) {
    switches()->isRequestServerState = 0;
    TestServer game(Script().reply(10, 3, std::string()).expect(10, 2).hold());
    ASSERT_TRUE(game.start());
    setCurrentServer("127.0.0.1_" + std::to_string(game.port()) + "_3_Current_1");
    config()->setOpenId("5vesmoru1");
    LoginScene* scene = openScene();
    tap(button(scene, LoginScene::kStartButtonTag));
    ASSERT_TRUE(pumpUntil([&] { return !game.requests().empty(); }));
    EXPECT_EQ(10, SceneManager::sharedSceneManager()->longLoadingModule);
    EXPECT_EQ(2, SceneManager::sharedSceneManager()->longLoadingCommand);
    EXPECT_NE(nullptr, running()->childByTag(SceneManager::kLongLoadingTag));
}

TEST_F(LoginSceneTest, ConnectionEventsShowTheirTipOnTheNextFrameOfTheMainThread) {
    switches()->isRequestServerState = 0;
    config()->setOpenId("5vesmoru1");
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> offMain{false};
    engine::NotificationCenter::shared().addObserver(this, SocketHelper::kEventNotification, [&](engine::RefCounted*) {
        if (std::this_thread::get_id() != mainThread)
            offMain = true;
    });
    struct Case {
        const char* name;
        Script script;
        bool listen;     // false: nothing listens on the port
        const char* tip; // null: no tip
    };
    const Case cases[] = {
        {"connect failed", Script(), false, "LoginScene_3"},
        // A frame longer than any buffer: the receive thread ends the connection (event 5).
        {"receive error", Script().write(testserver::bigEndianLength(0x7ffffff0u)).hold(), true, "LoginScene_5"},
        {"closed by the server", Script().close(), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer game(c.script);
        ASSERT_TRUE(game.start());
        const int port = game.port();
        if (!c.listen)
            game.stop();
        setCurrentServer("127.0.0.1_" + std::to_string(port) + "_3_Current_1");
        LoginScene* scene = openScene();
        // The box that a game-state query would have put up (it takes every touch).
        SceneManager::sharedSceneManager()->showLongLoading();
        scene->goOnToConnect();
        if (!c.listen) {
            // Event 2 came at once; its tip waits for the next frame.
            EXPECT_EQ(SocketHelper::kEventConnectFailed, scene->connectEvent());
            EXPECT_TRUE(tips().empty());
            driver.step();
        } else {
            pumpUntil([&] { return scene->connectEvent() != 0 || socket()->liveReceiveThreads() == 0; }, 3s);
            driver.steps(2);
        }
        if (c.tip) {
            EXPECT_TRUE(tipShown(c.tip));
            EXPECT_EQ(nullptr, running()->childByTag(SceneManager::kLongLoadingTag));
        } else {
            driver.steps(5);
            EXPECT_TRUE(tips().empty());
            EXPECT_EQ(0, scene->connectEvent());
        }
        socket()->exitConnectThread();
        socket()->waitForReceiveThreads(5s);
        driver.steps(3);
    }
    engine::NotificationCenter::shared().removeObserver(this, SocketHelper::kEventNotification);
    EXPECT_FALSE(offMain);
}

TEST_F(LoginSceneTest, KitLoginFlows) {
    switches()->isRequestServerState = 0;
    TestServer game(Script().hold());
    ASSERT_TRUE(game.start());
    setCurrentServer("127.0.0.1_" + std::to_string(game.port()) + "_3_Current_1");
    host.answers["sdkGetGameAcount"] = platform::HostValue::ofInt(5);
    LoginHelper::shared()->installServices();

    // The server button before any login: a tip and the kit's login, after which nothing connects.
    LoginScene* scene = openScene();
    EXPECT_EQ(scene, AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate());
    tap(button(scene, LoginScene::kServerButtonTag));
    EXPECT_TRUE(tipShown("LoginScene_16"));
    EXPECT_EQ(std::vector<std::string>{"sdkLogin()"}, kitCalls());
    EXPECT_EQ(LoginScene::kIntentStay, scene->loginIntent());
    AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate()->onAndroidLoginSuccess(
        "u1", "secret-open-key", "g7");
    driver.steps(3);
    EXPECT_EQ(0, game.connectionCount());
    EXPECT_EQ("5vesmoru1", config()->openId);
    EXPECT_EQ("u1", config()->uin);
    EXPECT_EQ("secret-open-key", config()->openKey);
    EXPECT_EQ("g7", config()->gameId);
    driver.advance(0.35f);
    EXPECT_EQ("5vesmoru1",
              dynamic_cast<engine::SystemFontLabel*>(scene->childByTag(LoginScene::kOpenIdLabelTag))->string());

    // The start button before any login: the kit's login, whose success connects without a second press.
    config()->setOpenId("");
    host.calls.clear();
    scene = openScene();
    tap(button(scene, LoginScene::kStartButtonTag));
    EXPECT_EQ(std::vector<std::string>{"sdkLogin()"}, kitCalls());
    EXPECT_EQ(0, game.connectionCount());
    AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate()->onAndroidLoginSuccess(
        "u2", "secret-open-key", "g7");
    EXPECT_TRUE(game.waitForConnections(1, 3s));
    EXPECT_EQ("5vesmoru2", config()->openId);
    // The query is switched off: no HTTP request went out.
    EXPECT_TRUE(api.received().empty());
    // The open key never reaches the log.
    EXPECT_FALSE(log.contains("secret-open-key"));
    EXPECT_TRUE(log.contains("android---u2---"));

    // Leaving clears the kit delegate.
    show(engine::Scene::create());
    EXPECT_EQ(nullptr, AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate());
}

TEST_F(LoginSceneTest, FirstStartChoosesTheServerFromTheList) {
    struct Case {
        const char* name;
        Reply reply;
        const char* chosen; // the current server's name afterwards
    };
    const Case cases[] = {
        {"ret not 0", {200, "{\"ret\":7,\"msg\":\"no\",\"server\":\"s.example_80_1_A_1\"}"}, "Current"},
        {"empty list", {200, "{\"ret\":0,\"server\":\"\"}"}, "Current"},
        {"not a list", {200, "[1,2]"}, "Current"},
        {"transport failure", {200, "{\"ret\":0}", Reply::Kind::CloseMidBody}, "Current"},
        {"all of status 2",
         {200, "{\"ret\":0,\"server\":\"s.example_80_1_First_2,s.example_80_2_Second_2\"}"},
         "First"},
        {"one usable of status 1",
         {200, "{\"ret\":0,\"server\":\"s.example__1_Broken_1,s.example_80_2_Closed_2,s.example_80_3_Open_1\"}"},
         "Open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        api.route("/openapi.php", c.reply);
        const size_t asked = api.received().size();
        setCurrentServer("127.0.0.1_9_3_Current_1");
        engine::UserDefaults::shared().remove(SocketHelper::kServerInfoKey);
        LoginScene* scene = openScene(false);
        ASSERT_TRUE(pumpHttp());
        ASSERT_EQ(asked + 1, api.received().size());
        const std::string target = api.received().back().target;
        EXPECT_NE(std::string::npos,
                  target.find("&mod=gamemsg&op=transdetail&transportid=123456789&page=1&number=50&openid=unknowopenid"))
            << target;
        EXPECT_EQ(c.chosen, socket()->getCurrServer()->getServerName());
        EXPECT_EQ(c.chosen, panelLabel(scene, LoginScene::kServerNameTag)->string());
        EXPECT_TRUE(tips().empty());
    }
    // With a saved server no list is asked for.
    const size_t asked = api.received().size();
    openScene(true);
    driver.steps(3);
    EXPECT_EQ(asked, api.received().size());
    EXPECT_TRUE(log.contains("requestServerList url=http://127.0.0.1:"));
    secretsNeverLogged();
}

TEST_F(LoginSceneTest, ServerPanelShowsTheStatus) {
    struct Case {
        int status;
        const char* text;
        engine::Color3 colour;
    };
    const Case cases[] = {
        {1, "LoginScene_6", {0, 255, 0}},   {2, "LoginScene_7", {255, 255, 0}}, {3, "LoginScene_8", {255, 0, 0}},
        {4, "GangInfo_6", {166, 166, 166}}, {0, "LoginScene_6", {0, 255, 0}},   {9, "LoginScene_6", {0, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        setCurrentServer("s.example_80_3_Name_" + std::to_string(c.status));
        LoginScene* scene = openScene();
        engine::SystemFontLabel* status = panelLabel(scene, LoginScene::kServerStatusTag);
        ASSERT_NE(nullptr, status);
        EXPECT_EQ(c.text, status->string());
        EXPECT_EQ(c.colour.r, status->color().r);
        EXPECT_EQ(c.colour.g, status->color().g);
        EXPECT_EQ(c.colour.b, status->color().b);
        EXPECT_EQ("Name", panelLabel(scene, LoginScene::kServerNameTag)->string());
    }
    // A change of server posted by the server screen is shown at once.
    LoginScene* scene = openScene();
    setCurrentServer("s.example_80_4_Other_2");
    engine::NotificationCenter::shared().post(LoginScene::kServerInfoNotification);
    EXPECT_EQ("Other", panelLabel(scene, LoginScene::kServerNameTag)->string());

    // The channel that takes server reports gets one 0.3 s later.
    host.answers["sdkGetGameAcount"] = platform::HostValue::ofInt(LoginScene::kServerReportChannel);
    LoginHelper::shared()->installServices();
    host.calls.clear();
    openScene();
    EXPECT_TRUE(kitCalls().empty());
    driver.advance(0.35f);
    EXPECT_EQ(std::vector<std::string>{"sdkSubmitExtendData(,,0,4,Other)"}, kitCalls());

    // The Indonesian edition has no status label and the name further right.
    host.answers["sdkGetGameAcount"] = platform::HostValue::ofInt(GameHelper::kYinniGameAccount);
    scene = openScene();
    EXPECT_EQ(nullptr, panelLabel(scene, LoginScene::kServerStatusTag));
    EXPECT_FLOAT_EQ(70.f, panelLabel(scene, LoginScene::kServerNameTag)->position().x);
}

} // namespace

namespace {

TEST_F(LoginSceneTest, RegisteredAsTheLoginPartAndSafeWhenNeverShown) {
    WorldWindows::registerAll();
    engine::Node* part = WindowRegistry::shared().createPart(WindowRegistry::kLoginScene, nullptr, 0);
    EXPECT_NE(nullptr, dynamic_cast<LoginScene*>(part));
    EXPECT_EQ(1u, engine::NotificationCenter::shared().observerCount(SocketHelper::kEventNotification));
    // Dropped without being shown: it observes nothing any more.
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(0u, engine::NotificationCenter::shared().observerCount(SocketHelper::kEventNotification));
    engine::NotificationCenter::shared().post(SocketHelper::kEventNotification, engine::StringValue::create("2"));
    driver.step();
    EXPECT_TRUE(tips().empty());
}

} // namespace
