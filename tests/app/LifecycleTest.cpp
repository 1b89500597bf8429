// The library's life cycle: the first init and a second one after a loss of the drawing context,
// the engine's background and foreground, the host's pause and resume, and the reconnect they
// schedule, all on a manual frame clock and a manual seconds clock.
#include "app/AppDelegate.h"
#include "app/LoadResourcesScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/SocketHelper.h"
#include "records/ServerObject.h"
#include "records/TeamDataObject.h"
#include "tests/app/AppShellFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/XTextImageSprite.h"

namespace {

using apptest::AppShellFixture;

// Tests that set `scene` through startPlainScene drive AppDelegate and PlatformHelper directly,
// while the ones going through ClientEntry leave it null and use the director's running scene.
// Time away is simulated by adding to `seconds`, so no test waits for real time to pass.
class LifecycleTest : public AppShellFixture {
protected:
    LifecycleTest() {
        // The comparison yields a bool that is added to the counter: an event with the text "2"
        // adds 1, and another text or an event that is no StringValue adds 0.
        engine::NotificationCenter::shared().addObserver(this, SocketHelper::kEventNotification,
                                                         [this](engine::RefCounted* event) {
                                                             auto* text = dynamic_cast<engine::StringValue*>(event);
                                                             failedConnects += text && text->text() == "2";
                                                         });
    }
    // A plain running scene for the tests that do not launch the client.
    void startPlainScene() {
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        driver.step();
    }
    // The callback captures this object and the notification centre is shared, so the callback has
    // to go before the object does. Without this a later event would write into a destroyed
    // counter.
    ~LifecycleTest() override { engine::NotificationCenter::shared().removeAllObservers(this); }

    void setTeamType(int type) {
        auto* team = new TeamDataObject();
        team->type = type;
        GlobalDataHelper::sharedGlobalDataHelper()->teamdata = team;
    }
    // The scheduler finds the reconnect by the pair of scene and key, so startPlainScene has to
    // run first.
    bool reconnectPending() const {
        return engine::Director::shared().scheduler().isScheduled(scene, PlatformHelper::kReconnectKey);
    }

    engine::Scene* scene = nullptr;
    int failedConnects = 0;
};

// The limits are strict. Without a team the engine path needs more than 1 s and the host path more
// than 180 s: 1 and 180 give no reconnect, 2 and 181 do. With team type 1 or 2 a single second is
// enough, but not the same second. Team type 3 behaves on the engine path like no team. Outside
// the game scene even 1000 s schedules nothing.
TEST_F(LifecycleTest, AwayLongerThanTheThresholdSchedulesOneReconnect) {
    startPlainScene();
    struct Case {
        const char* name;
        bool hostPath; // false: the engine's background and foreground
        int teamType;  // 0: no team
        int away;
        bool inGame;
        bool reconnects;
    };
    const Case cases[] = {
        {"engine, exactly 1 s", false, 0, 1, true, false},
        {"engine, 2 s", false, 0, 2, true, true},
        {"engine, team 1, same second", false, 1, 0, true, false},
        {"engine, team 1, 1 s", false, 1, 1, true, true},
        {"engine, team 2, 1 s", false, 2, 1, true, true},
        {"engine, team 3, 1 s", false, 3, 1, true, false},
        {"engine, before the game scene", false, 0, 100, false, false},
        {"host, exactly 180 s", true, 0, 180, true, false},
        {"host, 181 s", true, 0, 181, true, true},
        {"host, team 2, 1 s", true, 2, 1, true, true},
        {"host, team 1, same second", true, 1, 0, true, false},
        {"host, before the game scene", true, 0, 1000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppDelegate app;
        // The purge comes before setTeamType, so a case with team type 0 does not inherit the team
        // of the case before it.
        GlobalDataHelper::purgeGlobalData();
        if (c.teamType)
            setTeamType(c.teamType);
        ConfigDataHelper::sharedConfigDataHelper()->isInGame = c.inGame;
        if (c.hostPath) {
            PlatformHelper::shared()->onPauseForAndroid();
            // The host's pause slows the frames to one per 0.5 s in the game scene and leaves them
            // at 30 per second elsewhere. The engine's background, below, slows them in both
            // situations and stops the animation as well.
            EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), c.inGame ? 0.5 : 1.0 / 30.0);
            seconds += c.away;
            PlatformHelper::shared()->onResumeForAndroid();
            // The clock has already moved on here, so this shows that the resume stores the
            // current time and the moment of the pause is overwritten.
            EXPECT_EQ(PlatformHelper::shared()->pauseTime(), int(seconds));
        } else {
            app.applicationDidEnterBackground();
            EXPECT_FALSE(engine::Director::shared().isAnimating());
            EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 0.5);
            seconds += c.away;
            app.applicationWillEnterForeground();
            EXPECT_TRUE(engine::Director::shared().isAnimating());
            EXPECT_EQ(app.backgroundTime(), int(seconds));
        }
        EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 1.0 / 30.0);
        EXPECT_EQ(reconnectPending(), c.reconnects);
        // No frame runs in this loop, so a scheduled reconnect would stay pending on the shared
        // scene and make the next case look as if it had scheduled one.
        engine::Director::shared().scheduler().unschedule(scene, PlatformHelper::kReconnectKey);
        engine::Director::shared().setFrameInterval(1.0 / 30.0);
    }
}

TEST_F(LifecycleTest, BothPathsShareOnePendingReconnectWhichRenewsTheConnection) {
    startPlainScene();
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->isInGame = true;
    AppDelegate app;
    app.applicationDidEnterBackground();
    PlatformHelper::shared()->onPauseForAndroid();
    // 500 s is beyond both limits, 1 s for the engine and 180 s for the host, so each of the two
    // returns below has its own reason to schedule a reconnect.
    seconds += 500;
    app.applicationWillEnterForeground();
    PlatformHelper::shared()->onResumeForAndroid();
    EXPECT_TRUE(reconnectPending());

    // The reconnect dialog goes when the reconnect runs.
    auto* dialog = engine::Node::create();
    dialog->setTag(SceneManager::kReconnectDialogTag);
    scene->addChild(dialog);
    // After 0.4 s the reconnect is still waiting, which leaves time to put the dialog on the scene
    // and to set the server address before the connection is reopened.
    driver.advance(0.4f);
    EXPECT_FALSE(config->isReconnecting);
    // No game server listens on port 1 of this machine: the one reopening fails at once.
    ServerObject nowhere;
    nowhere.setHost("127.0.0.1");
    nowhere.setPort(1);
    SocketHelper::sharedSocketHelper()->setServerInfo(&nowhere);
    // The wait needs both conditions: the flag shows that the reconnect ran, and the counter shows
    // that its failed connect was reported to the fixture's observer.
    EXPECT_TRUE(stepUntil([&] { return config->isReconnecting && failedConnects > 0; }));
    // One more second of frames gives a second reconnect the chance to run. A count still at 1
    // shows that both paths led to one attempt.
    driver.advance(1.f);
    EXPECT_EQ(failedConnects, 1);
    EXPECT_EQ(scene->childByTag(SceneManager::kReconnectDialogTag), nullptr);
    EXPECT_FALSE(reconnectPending());
    SocketHelper::sharedSocketHelper()->exitConnectThread();
}

TEST_F(LifecycleTest, TheRechargeScreenKeepsTheWindowsOnAHostResumeOnly) {
    startPlainScene();
    ConfigDataHelper::sharedConfigDataHelper()->isInGame = true;
    SceneManager::sharedSceneManager()->setGameScene(scene);
    // A bare node with the dialog's tag is enough here, because the test recognises a closed
    // window by the tag being gone from the scene.
    auto putDialog = [&] {
        auto* holder = engine::Node::create();
        holder->setTag(SceneManager::kYesNoDialogTag);
        scene->addChild(holder);
    };
    for (bool recharge : {true, false}) {
        SCOPED_TRACE(recharge ? "recharge screen shown" : "no recharge screen");
        putDialog();
        PlatformHelper::shared()->setRechargeScreenShown(recharge);
        PlatformHelper::shared()->onPauseForAndroid();
        PlatformHelper::shared()->onResumeForAndroid();
        EXPECT_EQ(scene->childByTag(SceneManager::kYesNoDialogTag) != nullptr, recharge);
        // With the recharge flag on the node survives the resume, so it is taken away here and the
        // next round starts with a single one.
        scene->removeChildByTag(SceneManager::kYesNoDialogTag);
    }
    // The engine's background closes them whatever the flag says.
    putDialog();
    // The loop ended with the flag off. It has to be on again here, or the closing below would say
    // nothing about the engine's path ignoring it.
    PlatformHelper::shared()->setRechargeScreenShown(true);
    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_EQ(scene->childByTag(SceneManager::kYesNoDialogTag), nullptr);
    // The background call stopped the shared director's animation, and this starts it again.
    app.applicationWillEnterForeground();
}

TEST_F(LifecycleTest, ASecondFirstInitAfterAContextLossMakesNoSecondDelegate) {
    int hooks = 0, foregrounds = 0;
    engine::NotificationCenter::shared().addObserver(this, ClientEntry::kComeToForegroundNotification,
                                                     [&](engine::RefCounted*) { ++foregrounds; });
    ClientEntry& entry = ClientEntry::shared();
    // The hook is added before the first init, so the count of 0 after that init shows that a
    // normal launch runs no hook.
    entry.addContextLossHook([&] { ++hooks; });
    ASSERT_TRUE(entry.nativeInit(640, 480));
    AppDelegate* first = entry.delegate();
    ASSERT_NE(first, nullptr);
    driver.step();
    engine::Director& director = engine::Director::shared();
    EXPECT_NE(dynamic_cast<LoadResourcesScene*>(director.runningScene()), nullptr);
    // The 640 by 480 surface gives a design size of 1280 by 960, twice as much on both axes.
    EXPECT_EQ(director.designResolution().width, 1280.f);
    EXPECT_EQ(director.designResolution().height, 960.f);
    EXPECT_EQ(director.fitPolicy(), engine::FitPolicy::Cover);
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 30.0);
    EXPECT_EQ(ConfigDataHelper::sharedConfigDataHelper()->frameSize.width, 640.f);
    // Window titles are drawn with glyph pictures from now on.
    ASSERT_TRUE(GameHelper::sharedGameHelper()->services().createTextImageSprite);
    EXPECT_NE(
        dynamic_cast<XTextImageSprite*>(GameHelper::sharedGameHelper()->services().createTextImageSprite(1, "a,b")),
        nullptr);
    EXPECT_TRUE(WindowRegistry::shared().hasWindow(3615));
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(foregrounds, 0);

    ASSERT_TRUE(entry.nativeInit(800, 600));
    EXPECT_EQ(entry.delegate(), first);
    // The second init takes the context-loss path: the hook and the foreground notification each
    // run once, and the delegate made by the first init is kept.
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(foregrounds, 1);
    // The surface of the first init stays; the running scene too.
    EXPECT_EQ(director.frameSize().width, 640.f);
    driver.step();
    EXPECT_NE(dynamic_cast<LoadResourcesScene*>(director.runningScene()), nullptr);
}

TEST_F(LifecycleTest, PauseAndResumeReachTheDelegateOnceAndStopTheFrames) {
    ClientEntry& entry = ClientEntry::shared();
    entry.pause(); // before the launch: nothing
    EXPECT_FALSE(entry.isPaused());
    ASSERT_TRUE(entry.nativeInit(640, 480));
    driver.step();
    entry.pause();
    entry.pause();
    EXPECT_TRUE(entry.isPaused());
    // step() returns false while the client is paused and true again after resume().
    EXPECT_FALSE(driver.step());
    EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 0.5);
    seconds += 10;
    entry.resume();
    EXPECT_TRUE(driver.step());
    EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 1.0 / 30.0);
    // One resume updates both records, the delegate's background time and the host helper's pause
    // time, to the clock after the 10 s.
    EXPECT_EQ(entry.delegate()->backgroundTime(), int(seconds));
    EXPECT_EQ(PlatformHelper::shared()->pauseTime(), int(seconds));
}

} // namespace
