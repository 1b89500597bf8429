// The game scene: its making from the design table of its sheets, the reconnect dialog on broken
// connections, the back key's exit dialog, the login messages it observes and the kit's logout.
#include "app/GameScene.h"
#include "app/GameWindows.h"
#include "configwriter/ConfigWriter.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "main/MainUILayer.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "platform/RecordingHostBridge.h"
#include "records/ServerObject.h"
#include "tests/app/AppShellFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeQueries.h"
#include "ui/SceneManager.h"
#include "ui/YesNoDialog.h"
#include "world/BigMapLayer.h"
#include "world/MapManager.h"

#include "account.pb.h"

namespace {

using apptest::AppShellFixture;

class GameSceneTest : public AppShellFixture {
protected:
    GameSceneTest() { writeTexts({{"GameSce_1", "connection lost"}, {"CreateRole_3", "leave the game?"}}); }

    // Writes a config file into the package folder and reads it back through the config helper.
    // The table "other" is there in both variants, so the two files differ only in GameSceneRes. A
    // failed assertion leaves just this helper, and its caller goes on.
    void loadDesign(bool withSceneSheets) {
        using configwriter::Table;
        std::vector<Table> tables = {Table{"other", {configwriter::kIntegerColumn}, {{1}}}};
        if (withSceneSheets)
            tables.push_back(Table{"GameSceneRes",
                                   {configwriter::kIntegerColumn, configwriter::kTextColumn},
                                   {{1, "scene_a"}, {2, "scene_b"}}});
        std::string error;
        ASSERT_TRUE(configwriter::writeFile(folder.path() + "package/config", tables, &error)) << error;
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        // Opening gives the number of reading steps; each needs one readNextFile call, and the end
        // call must follow the last of them.
        const int count = config->startOpenConfigFile();
        for (int i = 0; i < count; ++i)
            config->readNextFile();
        config->endOpenConfigFile();
    }
    // Gives null when the scene can't be made, so callers check the result before using it. The
    // first frame is stepped here, so a returned scene is already running.
    GameScene* start() {
        loadDesign(true);
        GameScene* scene = GameScene::create(10101, 300, 400);
        if (scene) {
            engine::Director::shared().start(scene);
            driver.step();
        }
        return scene;
    }
    // The event number travels as decimal text inside a string object, so event 5 is posted as
    // "5".
    static void connectionEvent(int event) {
        engine::NotificationCenter::shared().post(SocketHelper::kEventNotification,
                                                  engine::StringValue::createWithFormat("%d", event));
    }
    // Counts all children with the tag, because looking up one child would hide a second dialog.
    static std::size_t dialogsTagged(engine::Node* scene, int tag) {
        return testsupport::childrenWithTag(scene, tag).size();
    }
};

TEST_F(GameSceneTest, IsMadeOnlyWithItsDesignTableAndEntersTheGame) {
    loadDesign(false);
    testsupport::LogCapture log;
    EXPECT_EQ(GameScene::create(10101, 300, 400), nullptr);
    EXPECT_TRUE(log.contains("GameScene: no design table GameSceneRes"));

    // Drops the tables loaded without GameSceneRes before start() loads the complete set.
    ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(log.contains("TextureHelper: no atlas ui/pvr/scene_a.plist") || log.contains("scene_a"));
    // The scene holds the real main interface and a city map layer, and the map manager knows them.
    auto* main = dynamic_cast<MainUILayer*>(scene->childByTag(GameScene::kMainUITag));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getMainUILayer(), main);
    MapManager* maps = MapManager::sharedMapManager();
    EXPECT_EQ(maps->gameScene(), scene);
    auto* city = dynamic_cast<BigMapLayer*>(scene->childByTag(GameScene::kMapLayerTag));
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(maps->mapLayer(), city);
    // The main interface lies over the map (drawn after it), not hidden under it.
    EXPECT_GT(main->zOrder(), city->zOrder());
    // The main interface's tag number also serves as its drawing order, so changing the tag moves
    // the layer.
    EXPECT_EQ(main->zOrder(), GameScene::kMainUITag);
    EXPECT_EQ(maps->kind, kMapLayerCity);
    EXPECT_EQ(maps->sceneId, 10101);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getGameScene(), scene);
    EXPECT_TRUE(ConfigDataHelper::sharedConfigDataHelper()->isInGame);
    EXPECT_EQ(AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate(), scene);
    // One observer now; the same count is checked again after the scene has been replaced.
    EXPECT_EQ(MessageCenter::shared()->observersFor(GameScene::kLoginAskId).size(), 1u);
    EXPECT_TRUE(log.contains("winsize = [1280,960]") || log.contains("winsize = ["));

    // A new game scene replaces this one: the old one lets go of everything when it leaves.
    GameScene* next = GameScene::create(10102, 1, 2);
    // The new scene is made while the old one is still running, so for a time both exist.
    ASSERT_NE(next, nullptr);
    engine::Director::shared().replace(next);
    driver.step();
    // Two observers would mean that the old scene had not let go; none would mean that its leaving
    // had also removed the new scene's observer.
    EXPECT_EQ(MessageCenter::shared()->observersFor(GameScene::kLoginAskId).size(), 1u);
    // The old scene leaves after the new one was made, and its leaving must not clear a delegate
    // that now belongs to its successor.
    EXPECT_EQ(AndroidSDK::AndroidSDKHelper::shared()->getAndroidSDKHelperDelegate(), next);
}

// The start-up registration connects the global handlers to this folder: the first scene push makes the game scene
// the running one, and the role's progress reaches the publisher kit.
TEST_F(GameSceneTest, TheRegisteredViewsMakeTheGameSceneAndReportToTheKit) {
    // Records the calls that reach the host as text, so they can be compared below.
    platform::RecordingHostBridge bridge;
    loadDesign(true);
    GameWindows::registerAll();
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    // The view has to be registered before it can be called on the next line.
    ASSERT_TRUE(views.createGameScene);
    views.createGameScene(10101, 300, 400);
    driver.step();
    auto* scene = dynamic_cast<GameScene*>(engine::Director::shared().runningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getGameScene(), scene);

    views.onAchieveLevel(30);
    views.onTopup(7, 60);
    views.onConsumeCredits(7, 20);
    views.onCompleteTutorial(1004);
    // Needed before the next line: with fewer than four calls, end() - 4 would lie before the
    // beginning of the vector.
    ASSERT_GE(bridge.calls.size(), 4u);
    // Only the last four calls are compared, so any made while the scene was being set up do not
    // matter.
    const std::vector<std::string> reports(bridge.calls.end() - 4, bridge.calls.end());
    // onTouup is how the host call for a top-up is spelled; the text has to match it letter for
    // letter.
    EXPECT_EQ(reports, (std::vector<std::string>{"onAchieveLevel(30)", "onTouup(7,60)", "onConsumeCredits(7,20)",
                                                 "onCompleteTutorial(1004)"}));
}

TEST_F(GameSceneTest, ABrokenConnectionShowsOneReconnectDialogUnlessAReconnectRuns) {
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    struct Case {
        const char* name;
        std::vector<int> events;
        bool reconnecting;
        std::size_t dialogs;
    };
    // Events 4 and 5 are closed connections and ask to reconnect, but the second one adds no
    // further dialog. While a reconnect runs, event 5 shows none, and events 2 and 3 show none
    // either.
    const Case cases[] = {
        {"closed twice", {4, 5}, false, 1},
        {"closed while reconnecting", {5}, true, 0},
        {"connect failed", {2, 3}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag lives in the shared config helper and would carry over from the case before, so
        // each case sets it.
        ConfigDataHelper::sharedConfigDataHelper()->isReconnecting = c.reconnecting;
        testsupport::LogCapture log;
        for (int event : c.events)
            connectionEvent(event);
        driver.steps(2);
        EXPECT_EQ(dialogsTagged(scene, SceneManager::kReconnectDialogTag), c.dialogs);
        // Checks the log for the last event only, so a case needs at least one event.
        EXPECT_TRUE(log.contains("GameScene::socketConnectEvent:" + std::to_string(c.events.back())));
        // Takes the dialog away so that the next case counts from zero; a case that showed none
        // passes through here too.
        scene->removeChildByTag(SceneManager::kReconnectDialogTag);
    }
    // Its button connects again (nothing listens on port 1 of this machine: the connection fails).
    ServerObject nowhere;
    nowhere.setHost("127.0.0.1");
    nowhere.setPort(1);
    SocketHelper::sharedSocketHelper()->setServerInfo(&nowhere);
    ConfigDataHelper::sharedConfigDataHelper()->isReconnecting = false;
    connectionEvent(5);
    driver.steps(2);
    auto* dialog = dynamic_cast<YesNoDialog*>(scene->childByTag(SceneManager::kReconnectDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message(), "connection lost");
    // Begins after the dialog is up, so the message must come from the click itself.
    testsupport::LogCapture log;
    dialog->noClicked(dialog);
    EXPECT_TRUE(log.contains("GameScene::reconnectToServer"));
    // The click set off a connection attempt; it is ended here while the local server object still
    // exists.
    SocketHelper::sharedSocketHelper()->exitConnectThread();
}

TEST_F(GameSceneTest, ARenewedConnectionClearsTheWindowsAndSendsTheGatewayHeader) {
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    // A plain node with the dialog's tag is enough, because the scene is checked for that tag and
    // not for a type.
    auto* holder = engine::Node::create();
    holder->setTag(SceneManager::kYesNoDialogTag);
    scene->addChild(holder);
    testsupport::LogCapture log;
    // No frame is stepped after the event, so the log, the stored event number and the removal
    // must all be done by the time the post returns.
    connectionEvent(1);
    EXPECT_TRUE(log.contains("Socket_Connect_OK"));
    EXPECT_TRUE(log.contains("sendTGWMsg---------"));
    EXPECT_EQ(ConfigDataHelper::sharedConfigDataHelper()->connectEvent, 1);
    EXPECT_EQ(scene->childByTag(SceneManager::kYesNoDialogTag), nullptr);
}

TEST_F(GameSceneTest, TheBackKeyAsksOnceAndAYesEndsTheGame) {
    platform::RecordingHostBridge bridge;
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    engine::Director& director = engine::Director::shared();
    director.deviceKeyDispatcher().dispatch(engine::DeviceKey::Back);
    // The second press comes before any frame is stepped, so the scene has to know at once that
    // the question is already up.
    director.deviceKeyDispatcher().dispatch(engine::DeviceKey::Back);
    std::vector<YesNoDialog*> dialogs = testsupport::nodesOfType<YesNoDialog>(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->message(), "leave the game?");
    dialogs[0]->noClicked(dialogs[0]);
    driver.step();
    // The mark must be cleared along with the dialog, otherwise the next press of the back key
    // would ask nothing.
    EXPECT_FALSE(scene->isExitDialogShown());
    EXPECT_TRUE(testsupport::nodesOfType<YesNoDialog>(scene).empty());

    director.deviceKeyDispatcher().dispatch(engine::DeviceKey::Back);
    dialogs = testsupport::nodesOfType<YesNoDialog>(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    dialogs[0]->yesClicked(dialogs[0]);
    // A yes has two effects: the host is told to leave the game, and the director stops, which the
    // false result of the next step shows.
    EXPECT_EQ(bridge.calls.back(), "exitGame()");
    EXPECT_FALSE(driver.step());
}

// Over a full-screen window the back key asks the same question (it closes no window), drawn and
// touched above the window; answering no leaves the window as it was.
TEST_F(GameSceneTest, TheBackKeyOverAFullScreenWindowAsksAboveItAndLeavesTheWindow) {
    GameWindows::registerAll();
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    SceneManager* manager = SceneManager::sharedSceneManager();
    engine::Layer* window = engine::Layer::create();
    manager->openFullScreenLayer(window, 1);
    driver.step();
    // The manager hands back the frame it put around the window, not the layer that was passed in.
    engine::Node* frame = manager->getFullScreenLayer();
    ASSERT_NE(frame, nullptr);
    engine::Director::shared().deviceKeyDispatcher().dispatch(engine::DeviceKey::Back);
    driver.step();
    std::vector<YesNoDialog*> dialogs = testsupport::nodesOfType<YesNoDialog>(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->message(), "leave the game?");
    // The dialog's holder stands above the window's frame on the scene.
    engine::Node* holder = dialogs[0];
    // Drawing orders can be compared only between children of the same parent, so both nodes are
    // followed up to the child that hangs directly on the scene. The loop ends because the dialog
    // was found below that scene.
    while (holder->parent() != scene)
        holder = holder->parent();
    engine::Node* windowOnScene = frame;
    while (windowOnScene->parent() != scene)
        windowOnScene = windowOnScene->parent();
    EXPECT_GT(holder->zOrder(), windowOnScene->zOrder());
    // The lower number is served first, so the dialog must have the smaller touch priority.
    EXPECT_LT(dialogs[0]->touchPriority(), window->touchPriority()) << "the question takes the touches first";
    dialogs[0]->noClicked(dialogs[0]);
    driver.step();
    EXPECT_TRUE(testsupport::nodesOfType<YesNoDialog>(scene).empty());
    // The same frame as before and a window that still has its parent show that the answer closed
    // nothing.
    EXPECT_EQ(manager->getFullScreenLayer(), frame);
    EXPECT_NE(window->parent(), nullptr);
}

TEST_F(GameSceneTest, ObservesTheLoginRepliesAndTheKitsLogout) {
    platform::RecordingHostBridge bridge;
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    game::GAccount::Msg_10_2_ reply;
    reply.set_state(3);
    testsupport::LogCapture log;
    MessageCenter* center = MessageCenter::shared();
    // A proper login reply carrying state 3, which should turn up in the log below.
    center->addMessage(new ResponseData(10, 2, reply.SerializeAsString()));
    // Both bytes have their continuation bit set, so the first field's number never ends and
    // parsing must fail. The error is logged and the message after it is still handled.
    center->addMessage(new ResponseData(10, 2, std::string("\xff\xff", 2)));
    center->addMessage(new ResponseData(10, 3, std::string()));
    // The server's call for the login makes the login helper send its request (10, 2) behind the long loading.
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // Cleared first, so that module 10 and command 2 seen later can only come from the login
    // request sent in answer to the message (10, 3).
    scenes->longLoadingModule = scenes->longLoadingCommand = 0;
    // An empty queue alone is not enough: the wait also needs the request to have gone out, which
    // shows in the long loading's module.
    ASSERT_TRUE(stepUntil([&] { return center->queuedCount() == 0 && scenes->longLoadingModule == 10; }));
    driver.steps(2);
    EXPECT_TRUE(log.contains("login state = 3"));
    EXPECT_TRUE(log.contains("parse game::GAccount::Msg_10_2_ error"));
    EXPECT_EQ(scenes->longLoadingCommand, 2);

    AndroidSDK::AndroidSDKHelper::postLogout();
    driver.step();
    // (The login request found no connection here, so the reconnect dialog is up as well.)
    YesNoDialog* logout = nullptr;
    // Told apart by its text, since more than one dialog of the same type may be on the scene.
    for (YesNoDialog* dialog : testsupport::nodesOfType<YesNoDialog>(scene))
        if (dialog->message() == "您已经注销账号,需要退出游戏重新登录!")
            logout = dialog;
    ASSERT_NE(logout, nullptr);
    // Here the "no" callback ends the game, unlike in the back key's dialog, where it only closes
    // the question.
    logout->noClicked(logout);
    EXPECT_EQ(bridge.calls.back(), "exitGame()");
}

} // namespace
