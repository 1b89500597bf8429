#pragma once

// Set-up of the quest, dialogue, guide, story and goal tests: the toolkit's running scene on the manual clock, a
// fresh game state and quest manager, the interface texts, a main interface layer on the game scene, the folder's
// windows and hooks registered as at start-up, the map side and the main interface stood in for by recording hooks,
// responses delivered through the real queue and dispatch tick, and a test game server on 127.0.0.1 that records
// every request the client sends.

#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/Layer.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/ServerObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenFixture.h"
#include "tests/ui/ToolkitFixture.h"
#include "tools/testserver/TestServer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "world/TaskManager.h"
#include "world/WorldWindows.h"

#include <google/protobuf/message_lite.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quests {

inline std::string plist(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts)
        xml += "  <key>" + key + "</key>\n  <string>" + text + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

class QuestTest : public toolkit::ToolkitTest {
protected:
    QuestTest() {
        LocalizeUtil::resetForTests();
        assets.write("content_cn.plist", plist({{"TaskManager_1", "没有任务"},
                                                {"TaskManager_2", "等级不足"},
                                                {"NPCTalkLayer_1", "关闭"},
                                                {"NPCTalkLayer_2", "点击继续"},
                                                {"NPCTalkLayer_3", "帮主放心"},
                                                {"TaskBaseData_1", "帮派任务完成"},
                                                {"StoryTalkLayer_1", "点击继续"},
                                                {"StoryTalkLayer_2", "师父"},
                                                {"StoryTalkLayer_3", "师妹"},
                                                {"TutorialTalkLayer_1", "小师妹"},
                                                {"TutorialTalkLayer_2", "知道了"},
                                                {"ZhongJiLayer_1", "奖励"},
                                                {"ZhongJiLayer_2", "神器"},
                                                {"ZhongJiLayer_3", "（神器）"},
                                                {"ZhongJiLayer_5", "第%d阶段"},
                                                {"ZhongJiLayer_6", "已完成"},
                                                {"ZhongJiLayer_7", "前往"},
                                                {"ZhongJiLayer_8", "领取成功"}}));
        assets.write("tip_cn.plist", plist({}));
        engine::UserDefaults::shared().resetStore();
        GlobalDataHelper::purgeGlobalData();
        TaskManager::purgeTaskData();
        GlobalHandlerViews::shared().reset();
        savedServices_ = GameHelper::sharedGameHelper()->services();
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        MessageCenter::shared()->removeAllMessage();
        MessageCenter::shared()->ensureDispatching();
        WorldWindows::registerAll();
        recordHooks();

        role()->level = 30;
        role()->name = "李逍遥";
        role()->job = 2;
        role()->sex = 1;
        role()->rid = 4242;

        mainUI_.reset(engine::Layer::create());
        scene()->addChild(mainUI_.get(), 1);
        SceneManager::sharedSceneManager()->setGameScene(scene());
        SceneManager::sharedSceneManager()->setMainUILayer(mainUI_.get());
    }
    ~QuestTest() override {
        if (globalHandlers_) {
            GCScheduleHelper::sharedGCScheduleHelper()->unregisterIdentifiers();
            MessageCenter::shared()->setPreDispatch(nullptr);
        }
        disconnect();
        MessageCenter::shared()->removeAllMessage();
        GameHelper::sharedGameHelper()->services() = savedServices_;
        GlobalHandlerViews::shared().reset();
        TaskManager::purgeTaskData();
        GlobalDataHelper::purgeGlobalData();
        engine::UserDefaults::shared().resetStore();
    }

    // The hooks of the map side and the main interface record their calls; the map is city 1201 until a test says
    // otherwise.
    void recordHooks() {
        GameHelper::Services& s = GameHelper::sharedGameHelper()->services();
        s.mapLayerType = [this] { return mapKind; };
        s.currentMapId = [this] { return mapId; };
        s.walkToQuestTarget = [this](int x, int y, int npc) {
            calls.push_back("walk " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(npc));
        };
        s.walkToDungeonEntrance = [this] { calls.push_back("dungeonEntrance"); };
        s.resumeAutoTaskOnNextCity = [this] { calls.push_back("resumeOnNextCity"); };
        s.createFlyScene = [this](int city) {
            calls.push_back("fly " + std::to_string(city));
            return engine::Layer::create();
        };
        s.dungeonWalkOn = [this] { calls.push_back("dungeonWalkOn"); };
        s.refreshNpcQuestMarks = [this] { calls.push_back("marks"); };
        s.closeMainUIFunctionMenu = [this] { calls.push_back("closeMenu"); };
        s.mainUIWaitShowButtonFinish = [this] { calls.push_back("waitShowButtonFinish"); };
        s.mainUINewFunctionOpen = [this] { calls.push_back("newFunctionOpen"); };
        s.mainUINewActiveOpen = [this] { calls.push_back("newActiveOpen"); };
        s.fastOpenMainUIButton = [this](int button, int function) {
            calls.push_back("open " + std::to_string(button) + "/" + std::to_string(function));
        };
        s.showMainUIButtons = [this](bool shown) { calls.push_back(shown ? "showButtons" : "hideButtons"); };
        s.playTaskAnimation = [this](int kind) { calls.push_back("taskAnimation " + std::to_string(kind)); };
    }

    // The global pre-dispatch and push handlers, as a connection installs them.
    void installGlobalHandlers() {
        GCResponseHelper::installPreDispatch();
        GCResponseHelper::sharedGCResponseHelper();
        GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
        globalHandlers_ = true;
    }

    // A response through the real queue and dispatch tick.
    void deliver(int module, int command, const google::protobuf::MessageLite& body, int extra = 0) {
        testsupport::deliverReply(driver, module, command, body, extra);
    }

    // Connects the client to a test server that records every request and never answers.
    void connect() { ASSERT_TRUE(connection_.open(driver)); }
    void disconnect() { connection_.close(); }
    // Every request the client has sent so far (heartbeats left out), all read by the server.
    std::vector<testserver::Request> requests() { return connection_.sent(); }
    std::vector<testserver::Request> requestsOf(int module, int command) { return connection_.sent(module, command); }

    static RoleObject* role() { return GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject; }
    static GlobalDataHelper* store() { return GlobalDataHelper::sharedGlobalDataHelper(); }
    static ConfigDataHelper* config() { return ConfigDataHelper::sharedConfigDataHelper(); }
    static TaskManager* tasks() { return TaskManager::sharedTask(); }
    engine::Layer* mainUI() const { return mainUI_.get(); }
    bool called(const std::string& call) const {
        for (const std::string& c : calls)
            if (c == call)
                return true;
        return false;
    }
    int countOf(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    int mapKind = 1;
    int mapId = 1201;
    std::vector<std::string> calls;
    testsupport::LogCapture log;

private:
    bool globalHandlers_ = false;
    GameHelper::Services savedServices_;
    engine::Retained<engine::Layer> mainUI_;
    testsupport::ServerConnection connection_;
};

} // namespace quests
