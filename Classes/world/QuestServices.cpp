#include "world/QuestServices.h"

#include "engine/base/Log.h"
#include "net/GlobalHandlerViews.h"
#include "records/TaskObject.h"
#include "ui/SceneManager.h"
#include "world/AutoTaskNode.h"
#include "world/BigMapLayer.h"
#include "world/CollectingProgressNode.h"
#include "world/MapManager.h"
#include "world/NPCRole.h"
#include "world/NPCTalkLayer.h"
#include "world/TaskManager.h"
#include "world/TaskMenuButton.h"
#include "world/TutorialLayer.h"
#include "world/WorldMapLayer.h"
#include "world/ZhongJiLayer.h"

int QuestServices::mapKind() {
    // The map manager's kind, as the fight reads it too.
    return services().mapLayerType();
}

int QuestServices::mapId() {
    return services().currentMapId();
}

namespace {

BigMapLayer* cityLayer() {
    return dynamic_cast<BigMapLayer*>(MapManager::sharedMapManager()->mapLayer());
}

AutoTaskNode* indicator() {
    return dynamic_cast<AutoTaskNode*>(SceneManager::sharedSceneManager()->getAutoTaskBox());
}

// The map side of quest tracking, from the map manager and the city map layer.
void installMapSide(GameHelper::Services& hooks) {
    hooks.walkToQuestTarget = [](int x, int y, int npcId) {
        BigMapLayer* layer = cityLayer();
        if (!layer) {
            engine::log("TaskManager: no city map to walk on");
            return;
        }
        layer->comeToNpc(engine::Point(float(x), float(y)));
        layer->findAndRunToNpcSchedule(npcId);
    };
    hooks.walkToDungeonEntrance = [] {
        if (BigMapLayer* layer = cityLayer())
            layer->comeToCopeMapPoint();
    };
    hooks.resumeAutoTaskOnNextCity = [] { MapManager::sharedMapManager()->resumeAutoTask = true; };
    hooks.createFlyScene = [](int city) { return static_cast<engine::Node*>(WorldMapLayer::createFlyScene(city)); };
    hooks.refreshNpcQuestMarks = [] {
        if (BigMapLayer* layer = cityLayer())
            layer->showNpcHeadTaskPoint();
    };
}

} // namespace

void QuestServices::install() {
    GameHelper::Services& hooks = services();
    installMapSide(hooks);
    // What the map layers and the main interface ask of quest tracking, the dialogue and the guide.
    hooks.startAutoTask = [] { TaskManager::sharedTask()->startAutoTask(); };
    hooks.stopAutoTask = [] { TaskManager::sharedTask()->stopAutoTask(); };
    hooks.showAutoTaskBreakHint = [](bool shown) {
        if (AutoTaskNode* box = indicator()) {
            if (shown)
                box->showSecondLable();
            else
                box->hideSecondLable();
        }
    };
    hooks.openNpcTalk = [](engine::Node* npc) {
        if (auto* role = dynamic_cast<NPCRole*>(npc))
            TaskManager::sharedTask()->startNPCTalkEvent(role);
    };
    hooks.createCollectingProgress = [](int npcId) {
        return static_cast<engine::Node*>(CollectingProgressNode::create(npcId));
    };
    hooks.isCollectingRequestPending = [](engine::Node* bar) {
        auto* gathering = dynamic_cast<CollectingProgressNode*>(bar);
        return gathering && gathering->isSendMessage();
    };
    // The quest button lives on the main interface: the first request while an interface is up makes it there and
    // attaches it to the manager, which keeps its text and marks.
    hooks.taskMenuButton = []() -> engine::Node* {
        TaskManager* tasks = TaskManager::sharedTask();
        if (TaskMenuButton* button = tasks->liveMenuButton())
            return button;
        engine::Node* main = SceneManager::sharedSceneManager()->getMainUILayer();
        if (!main)
            return nullptr;
        TaskMenuButton* button = TaskMenuButton::create();
        main->addChild(button, TaskMenuButton::kZOrder);
        tasks->taskMenuButton = button;
        tasks->showNowButtonString();
        return button;
    };
    hooks.dropTaskMenuButton = [] { TaskManager::sharedTask()->taskMenuButton = nullptr; };
    hooks.taskMenuSetImage = [](int image) {
        if (TaskMenuButton* button = TaskManager::sharedTask()->liveMenuButton())
            button->setMenuImage(image);
    };
    hooks.taskMenuSetTutorialNodeShow = [](bool shown) {
        if (TaskMenuButton* button = TaskManager::sharedTask()->liveMenuButton())
            button->setTutorialNodeShow(shown);
    };
    hooks.tutorialInitButtonPos = [](int anchor, const engine::Point& at) {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->initButtonPos(anchor, at);
    };
    hooks.tutorialPointToButton = [](int anchor, int mode) {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->pointToButton(anchor, mode);
    };
    hooks.tutorialPointToNode = [](const engine::Point& at, int direction, int mode) {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->pointToNode(at, direction, mode);
    };
    // The manager and the overlay are looked up at each call: the manager is made anew after a return to the login
    // scene, and the overlay lives with the game scene.
    hooks.continueAutoTask = [] { TaskManager::sharedTask()->continueAutoTask(); };
    hooks.tutorialShowPointNode = [] {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->showPointNode();
    };

    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.updateTaskInfo = [](const TaskObject& task) { TaskManager::sharedTask()->updateTaskInfo(task); };
    views.updateTurProcessOfTask = [](int taskId) { TaskManager::sharedTask()->UpdateTurProcess(taskId); };
    views.showNowButtonString = [] { TaskManager::sharedTask()->showNowButtonString(); };
    views.setNowTaskNpcInfo = [](int id, int status, int count) {
        TaskManager::sharedTask()->setNowTaskNpcInfo(id, status, count);
    };
    views.setNowMainTaskState = [](int status, int count) {
        MainTaskData* task = TaskManager::sharedTask()->nowMainTask;
        task->status = status;
        task->num = count;
    };
    views.setCurrentMainTaskId = [](int id) { TaskManager::sharedTask()->nowMainTask->currentMainTaskId = id; };
    views.nowMainTaskReach = [](int& reachLevel, bool& isReachLevel) {
        const MainTaskData* task = TaskManager::sharedTask()->nowMainTask;
        reachLevel = task->reachLevel;
        isReachLevel = task->isReachLevel;
        return true;
    };
    views.setNowMainTaskReached = [] { TaskManager::sharedTask()->nowMainTask->isReachLevel = true; };
    views.changeBangTask = [](const game::MFamilyTaskData& data) { TaskManager::sharedTask()->changeBangTask(data); };
    views.refillBangTasks = [](const google::protobuf::RepeatedPtrField<game::MFamilyTaskData>& tasks,
                               std::int64_t finishTime) {
        TaskManager::sharedTask()->refillBangTasks(tasks, finishTime);
    };
    views.tutorialBackToMainUI = [](int mode) {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->BackToMainUI(mode);
    };
    views.tutorialHidePointNode = [] {
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->hidePointNode();
    };
    views.zhongJiUpdateStatus = [] { ZhongJiLayer::updateStatus(); };
}
