// The account identity made from the kit's login, and the login request (10, 2) as the test game
// server receives it over a real connection.
#include "world/LoginHelper.h"

#include "tests/world/LoginFixture.h"
#include "tools/testserver/TestServer.h"

#include "account.pb.h"

namespace {

using logintest::LoginTest;
using testserver::Script;
using testserver::TestServer;
using namespace std::chrono_literals;

using LoginHelperTest = LoginTest;

TEST_F(LoginHelperTest, OpenIdByChannel) {
    struct Case {
        int channel;
        const char* uid;
        const char* openId;
    };
    const Case cases[] = {{11001, "abc", "11001pelkabc"}, {5, "abc", "5vesmorabc"}, {18, "u1", "18vesmoru1"}};
    int posted = 0;
    engine::NotificationCenter::shared().addObserver(this, LoginHelper::kOpenIdNotification,
                                                     [&](engine::RefCounted*) { ++posted; });
    for (const Case& c : cases) {
        host.answers["sdkGetGameAcount"] = platform::HostValue::ofInt(c.channel);
        LoginHelper::shared()->genOpenId(c.uid);
        EXPECT_EQ(c.openId, config()->openId);
        EXPECT_EQ(c.uid, config()->uin);
    }
    EXPECT_EQ(3, posted);
    engine::NotificationCenter::shared().removeAllObservers(this);
    // The edition switches ask the channel through the installed hook.
    LoginHelper::shared()->installServices();
    host.answers["sdkGetGameAcount"] = platform::HostValue::ofInt(GameHelper::kYinniGameAccount);
    EXPECT_TRUE(GameHelper::sharedGameHelper()->isYinni());
    host.answers["sdkGetGameAcount"] = platform::HostValue::ofInt(5);
    EXPECT_FALSE(GameHelper::sharedGameHelper()->isYinni());
}

TEST_F(LoginHelperTest, LoginRequestFields) {
    struct Case {
        const char* name;
        int channel;
        bool relogin;
        bool identity;
        std::string mac;
    };
    const Case cases[] = {
        {"first login", 5, false, true, "aa:bb"},
        {"relogin without identity or MAC", 5, true, false, ""},
        {"combined uin", 18, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer game(Script().expect(10, 2).hold());
        ASSERT_TRUE(game.start());
        setCurrentServer("127.0.0.1_" + std::to_string(game.port()) + "_9_Zone_1");
        ASSERT_EQ(0, socket()->startConnectThread());
        GameHelper::sharedGameHelper()->sendTGWMsg();
        host.answers["sdkGetGameAcount"] = platform::HostValue::ofInt(c.channel);
        host.answers["sdkGetZelkuaid"] = platform::HostValue::ofText("ua");
        host.answers["sdkGetZelkuwid"] = platform::HostValue::ofText("uw");
        host.answers["getPushDeviceToken"] = platform::HostValue::ofText("push");
        host.answers["getMac"] = platform::HostValue::ofText(c.mac);
        config()->setOpenId(c.identity ? "5vesmoru1" : "");
        config()->setOpenKey(c.identity ? "key" : "");
        config()->setUin(c.identity ? "u1" : "");
        config()->setGameId("g7");

        LoginHelper::shared()->doLoginAndReconnect(c.relogin, "ignored");
        EXPECT_EQ(10, SceneManager::sharedSceneManager()->longLoadingModule);
        EXPECT_EQ(2, SceneManager::sharedSceneManager()->longLoadingCommand);
        ASSERT_TRUE(game.waitForRequests(1, 3s));
        game::GAccount::Msg_10_2 request;
        ASSERT_TRUE(request.ParseFromString(game.requests()[0].body));
        EXPECT_EQ(9, request.zoneid());
        EXPECT_EQ("1.5.5", request.clientversion());
        EXPECT_EQ("push", request.pushdevicetoken());
        EXPECT_EQ(!c.mac.empty(), request.has_mac());
        EXPECT_EQ(!c.mac.empty(), request.has_umacid());
        EXPECT_EQ(c.mac, request.mac());
        EXPECT_EQ(c.relogin, request.has_relogin());
        if (c.relogin) {
            EXPECT_EQ(1, request.relogin());
        }
        EXPECT_EQ("ua", request.platformid());
        EXPECT_EQ("uw", request.terminaltype());
        EXPECT_EQ("0", request.uadid());
        EXPECT_EQ("0", request.usite());
        EXPECT_EQ(1, request.opid());
        EXPECT_EQ(c.channel, request.accountsystem());
        EXPECT_EQ(c.identity, request.has_openid());
        EXPECT_EQ(c.identity, request.has_token());
        EXPECT_EQ(c.identity, request.has_uin());
        if (c.identity) {
            EXPECT_EQ(c.channel == 18 ? "u1##g7" : "u1", request.uin());
        }
        socket()->exitConnectThread();
        socket()->waitForReceiveThreads(5s);
        driver.steps(2);
    }
}

} // namespace
