// The game's calls into the host and the publisher kit through the host bridge (recording and
// desktop forms), and the kit's callbacks arriving on another thread.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/AndroidSDKHelper.h"
#include "platform/DesktopHostBridge.h"
#include "platform/RecordingHostBridge.h"
#include "tests/app/AppShellFixture.h"
#include "tests/support/LogCapture.h"

#include <thread>

namespace {

using AndroidSDK::AndroidSDKHelper;
using apptest::AppShellFixture;
using platform::HostValue;

// Both helpers are shared objects that keep their state from one test to the next, so a test that
// sets a delegate on its own stack must clear it again.
class PlatformBridgeTest : public AppShellFixture {
protected:
    PlatformHelper* host = PlatformHelper::shared();
    AndroidSDKHelper* kit = AndroidSDKHelper::shared();
};

TEST_F(PlatformBridgeTest, HostAndKitCallsReachTheBridgeWithTheirArguments) {
    // This bridge is in place from its construction and gone after its destruction; no install
    // call is needed.
    platform::RecordingHostBridge bridge;
    bridge.answers["getGameInstallChannel"] = HostValue::ofInt(7);
    bridge.answers["getMac"] = HostValue::ofText("02:00:00:00:00:01");
    bridge.answers["sdkGetZelkuaid"] = HostValue::ofText("ua9");
    // The keys are the host's method names letter for letter, with their spelling as it stands; a
    // corrected spelling would no longer match the call.
    bridge.answers["sdkGetGameAcount"] = HostValue::ofInt(10001);

    EXPECT_EQ(host->getGameInstallChannel(), 7);
    EXPECT_EQ(host->getMac(), "02:00:00:00:00:01");
    // No answer was prepared for this one: the result is empty, yet the call is recorded like the
    // others.
    EXPECT_EQ(host->getDeviceId(), "");
    EXPECT_EQ(kit->getZelkUAID(), "ua9");
    EXPECT_EQ(kit->getGameAccount(), 10001);
    // This call gives an empty text without going to the bridge, which is why the expected list
    // has no entry for it.
    EXPECT_EQ(host->getIPAddress(), "");
    host->openBrowser("https://example.test/a?b=1");
    host->openKorvaneSDKView("a", 1, "b", 2, "c");
    kit->showPay(9.9f, 2, 31, "5vesmorabc", "123456789012", "bill-1", 100, 3, 45, "guild", "role", "server");
    kit->submitExtendData("12", "role", 45, 31, "server");
    kit->showSdkFloatButton(true);
    kit->onTopup(60, 600);
    kit->onCompleteTutorial(8);
    kit->gotoGooglePlay();
    const std::vector<std::string> expected = {
        "getGameInstallChannel()",
        "getMac()",
        "getDeviceId()",
        "sdkGetZelkuaid()",
        "sdkGetGameAcount()",
        "openBrowser(https://example.test/a?b=1)",
        "openKorvaneSDKView(a,1,b,2,c)",
        "sdkPay(9.9,2,31,5vesmorabc,123456789012,bill-1,100,3,45,guild,role,server)",
        "sdkSubmitExtendData(12,role,45,31,server)",
        "sdkShowFloatButton(true)",
        "onTouup(60,600)",
        "onCompleteTutorial(8)",
        "gotoGooglePlayInfoPage()",
    };
    // Comparing the whole list checks the order too, and makes an additional or a lost call fail
    // as well as a wrong argument.
    EXPECT_EQ(bridge.calls, expected);
}

TEST_F(PlatformBridgeTest, MissingMethodsNullTextsAndNoBridgeGiveEmptyResults) {
    {
        // The inner block ends this bridge's life, so that the checks after it run with no bridge
        // at all.
        platform::RecordingHostBridge bridge;
        // A missing method wins over a prepared answer: the channel comes back as 0 although 7 is
        // set below.
        bridge.missing = {"getGameInstallChannel", "getMid", "startPortal"};
        bridge.answers["getGameInstallChannel"] = HostValue::ofInt(7);
        testsupport::LogCapture log;
        EXPECT_EQ(host->getGameInstallChannel(), 0);
        EXPECT_EQ(host->getMid(), "");
        host->startPortal("https://portal.test/");
        host->openBrowser(nullptr);
        host->openKorvaneSDKView("a", 1, nullptr, 2, "c");
        // Neither the missing methods nor the calls with a null text count as made, whichever
        // position the null has among the arguments.
        EXPECT_TRUE(bridge.calls.empty());
        EXPECT_TRUE(log.contains("host call getMid()Ljava/lang/String;: the host has no such method"));
        EXPECT_TRUE(log.contains("host call openBrowser: a text argument is null; not called"));
    }
    testsupport::LogCapture log;
    // Without a bridge a number falls back to 0 and a text to empty, the same results as for a
    // missing method.
    EXPECT_EQ(kit->getGameAccount(), 0);
    EXPECT_EQ(kit->getZelkUWID(), "");
    EXPECT_TRUE(log.contains("host call sdkGetGameAcount: no host bridge installed"));
}

TEST_F(PlatformBridgeTest, ExitGameEndsTheDirectorBeforeAskingTheHost) {
    platform::RecordingHostBridge bridge;
    engine::Director::shared().start(engine::Scene::create());
    driver.step();
    host->exitGame();
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"exitGame()"});
    // Once the director has ended, a step reports false, which is how the main loop learns to
    // stop.
    EXPECT_FALSE(driver.step());
    EXPECT_TRUE(engine::Director::shared().hasEnded());
}

// Records where and in which order the callbacks arrive.
class RecordingDelegate : public AndroidSDK::AndroidSDKHelperDelegate {
public:
    void onAndroidLoginSuccess(const std::string& uid, const std::string& key, const std::string& gameId) override {
        heard("login " + uid + " " + key + " " + gameId);
    }
    void onAndroidPaySuccess(bool ok, const std::string& text) override {
        heard(std::string("pay ") + (ok ? "ok " : "failed ") + text);
    }
    void onAndroidLogoutCallback() override { heard("logout"); }
    // Both lists grow together, so threads[i] is the thread that delivered events[i]. There is no
    // lock: the delegate counts on being called on the thread that reads the lists.
    void heard(const std::string& what) {
        events.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

TEST_F(PlatformBridgeTest, KitCallbacksFromAnotherThreadReachTheDelegateOnTheMainThread) {
    RecordingDelegate delegate;
    kit->setAndroidSDKHelperDelegate(&delegate);
    std::thread kitThread([] {
        AndroidSDKHelper::postLoginSuccess("u1", "k1", "g7");
        AndroidSDKHelper::postPaySuccess(true, "bill-1");
        AndroidSDKHelper::postLogout();
    });
    // Joining first means all three posts are done, so the empty list below shows that they were
    // queued and not merely late.
    kitThread.join();
    EXPECT_TRUE(delegate.events.empty());
    // One step delivers everything queued, in the order it was posted.
    driver.step();
    const std::vector<std::string> expected = {"login u1 k1 g7", "pay ok bill-1", "logout"};
    EXPECT_EQ(delegate.events, expected);
    for (std::thread::id id : delegate.threads)
        EXPECT_EQ(id, std::this_thread::get_id());

    // Without a delegate the callbacks are only logged; the credentials are not.
    kit->setAndroidSDKHelperDelegate(nullptr);
    testsupport::LogCapture log;
    std::thread([] {
        AndroidSDKHelper::postLoginSuccess("secret-uid", "secret-key", "g7");
        AndroidSDKHelper::postLogout();
    }).join();
    driver.step();
    // Two callbacks were posted, the login and the logout, and each logs its own line.
    EXPECT_EQ(log.count("getAndroidSDKHelperDelegate = false"), 2u);
    EXPECT_TRUE(log.contains("Java_com_korvanegame_helper_QuDaoSDKHelper_doSDKLogoutSuccess"));
    EXPECT_FALSE(log.contains("secret-"));
    // Still the three events from before: after the delegate was cleared, nothing reached it.
    EXPECT_EQ(delegate.events.size(), 3u);
}

TEST_F(PlatformBridgeTest, TheDesktopFormAnswersFromItsValuesAndLogsWhatAPhoneWouldDo) {
    platform::DesktopHostBridge bridge;
    // Unlike the recording bridge, this one has to be installed by hand.
    platform::HostBridge::install(&bridge);
    // Answers are plain texts here; the helper's int call turns "3" into 3, and a method without
    // an answer gives 0, as for the game account below.
    bridge.answers["getGameInstallChannel"] = "3";
    bridge.answers["getMac"] = "02:00:00:00:00:02";
    int logins = 0;
    // The reaction runs inside showLogin itself, so the counter is already 1 without a driver
    // step.
    bridge.reactions["sdkLogin"] = [&] { ++logins; };
    testsupport::LogCapture log;
    EXPECT_EQ(host->getGameInstallChannel(), 3);
    EXPECT_EQ(host->getMac(), "02:00:00:00:00:02");
    EXPECT_EQ(kit->getGameAccount(), 0);
    kit->showLogin();
    kit->showPay(1.f, 0, 1, "open-id", "role", "bill-secret", 0, 0, 1, "", "", "");
    host->openBrowser("https://example.test/");
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(log.contains("desktop host: sdkLogin()"));
    EXPECT_TRUE(log.contains("desktop host: openBrowser(https://example.test/)"));
    // For a payment the log gives just the number of arguments, 12 here, so that the bill passed
    // among them stays out of it.
    EXPECT_TRUE(log.contains("desktop host: sdkPay(12 argument(s))"));
    EXPECT_FALSE(log.contains("bill-secret"));
}

TEST_F(PlatformBridgeTest, ALoginScreenGetsTheDesktopKitsLogin) {
    // The login screen sets itself as the kit helper's delegate and asks the kit for its login; the
    // desktop kit answers through the kit helper's callback, on the main thread.
    platform::DesktopHostBridge bridge;
    platform::HostBridge::install(&bridge);
    // The reaction only posts the login. It goes through the same queue as a callback from another
    // thread, so the delegate hears of it in the driver step that follows.
    bridge.reactions["sdkLogin"] = [] { AndroidSDKHelper::postLoginSuccess("u2", "k2", "g1"); };
    RecordingDelegate delegate;
    kit->setAndroidSDKHelperDelegate(&delegate);
    kit->showLogin();
    driver.step();
    EXPECT_EQ(delegate.events, std::vector<std::string>{"login u2 k2 g1"});
    // The delegate and the bridge both live on this test's stack, while the kit helper and the
    // installed bridge pointer outlast it. Both are cleared here so that later tests don't reach
    // destroyed objects.
    kit->setAndroidSDKHelperDelegate(nullptr);
    platform::HostBridge::install(nullptr);
}

} // namespace
