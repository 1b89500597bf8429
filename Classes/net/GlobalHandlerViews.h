#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Hook.h"
#include "object.pb.h"
#include "scene.pb.h"

class BattleData;
class TaskObject;
namespace engine {
class Node;
}

// The screens and trackers above the network layer that the global push handlers update: the main
// interface and its tips node, the task tracker, the guide layer, the map manager and the main role
// on the map, the battle model, the game scene, the level and power animations, the overlay host's
// tips and banners, the shared helper, the scripts and the publisher kit's reports. Each owner fills its hooks at start-up (or while its screen is shown); a call to an
// empty hook logs "<name>: not available (filled by <owner>)" and does nothing, so nothing is shown
// as done that was not done.
class GlobalHandlerViews {
public:
    static GlobalHandlerViews& shared();
    // Empties every hook (tests).
    void reset() { *this = GlobalHandlerViews(); }

    // Main interface (MainUILayer, MainUITipsNode, MainUIBtnData).
    Hook<void(int button, bool state, int kind)> setBlinkState{"setBlinkState", "MainUILayer"};
    Hook<void(int button, int number)> updateFunctionIconNum{"updateFunctionIconNum", "MainUILayer"};
    Hook<void()> updateFuliButtonBlink{"updateFuliButtonBlink", "MainUILayer"};
    Hook<void()> updataTopButton{"updataTopButton", "MainUILayer"};
    Hook<void()> updataActiveButtonBlink{"updataActiveButtonBlink", "MainUILayer"};
    Hook<void(bool)> updateTurProcess{"updateTurProcess", "MainUILayer",
                                      "the main interface has no guide progress display to refresh"};
    Hook<void()> updateTipsUI{"updateTipsUI", "MainUITipsNode"};
    Hook<void(bool)> setTipsNodeEnable{"setTipsNodeEnable", "MainUITipsNode"};
    Hook<void(int level)> updataAsActiveTaskArray{"updataAsActiveTaskArray", "MainUILayer"};
    Hook<void()> openLimitTimeAcTopBtn{"openLimitTimeAcTopBtn", "MainUILayer"};
    Hook<void()> closeLimitTimeAcTopBtn{"closeLimitTimeAcTopBtn", "MainUILayer"};
    Hook<void()> deleteExperienceFashionButton{"deleteExperienceFashionButton", "MainUILayer"};
    Hook<void()> deleteExperiencePetButton{"deleteExperiencePetButton", "MainUILayer"};
    // Whether the main interface's bottom-right node holds a child with the tag.
    Hook<bool(int tag)> bottomRightHasChild{"bottomRightHasChild", "MainUILayer"};

    // Task tracker (TaskManager) and its records nowMainTask and nowBangTask.
    Hook<void(const TaskObject&)> updateTaskInfo{"updateTaskInfo", "TaskManager"};
    Hook<void(int taskId)> updateTurProcessOfTask{"updateTurProcessOfTask", "TaskManager"};
    Hook<void()> showNowButtonString{"showNowButtonString", "TaskManager"};
    Hook<void(int id, int status, int finishCount)> setNowTaskNpcInfo{"setNowTaskNpcInfo", "TaskManager"};
    Hook<void(int status, int finishCount)> setNowMainTaskState{"setNowMainTaskState", "TaskManager"};
    Hook<void(int id)> setCurrentMainTaskId{"setCurrentMainTaskId", "TaskManager"};
    // The current main task's reach level and whether it is reached; false when there is no tracker.
    Hook<bool(int& reachLevel, bool& isReachLevel)> nowMainTaskReach{"nowMainTaskReach", "TaskManager"};
    Hook<void()> setNowMainTaskReached{"setNowMainTaskReached", "TaskManager"};
    // The guild task record of the tracker: one task, or the whole list with its finish time.
    Hook<void(const game::MFamilyTaskData&)> changeBangTask{"changeBangTask", "TaskManager"};
    Hook<void(const google::protobuf::RepeatedPtrField<game::MFamilyTaskData>&, std::int64_t finishTime)>
        refillBangTasks{"refillBangTasks", "TaskManager"};

    // Tutorial layer.
    Hook<void(int)> tutorialBackToMainUI{"tutorialBackToMainUI", "TutorialLayer"};
    Hook<void()> tutorialHidePointNode{"tutorialHidePointNode", "TutorialLayer"};

    // Goal and seven-day screens.
    Hook<void()> zhongJiUpdateStatus{"zhongJiUpdateStatus", "ZhongJiLayer"};
    Hook<void()> sevenDayUpdateStatus{"sevenDayUpdateStatus", "SevenDayAwardLayer"};
    Hook<void()> sevenDayDoStartStatus{"sevenDayDoStartStatus", "SevenDayAwardLayer"};

    // Map manager, main role and game scene.
    Hook<bool()> mapShown{"mapShown", "MapManager"}; // MapManager state 1
    Hook<void(int sceneId, int mapId, int x, int y, int layerType)> changeMap{"changeMap", "MapManager"};
    Hook<void(int sceneId, int x, int y)> createGameScene{"createGameScene", "GameScene"};
    Hook<void(int light)> setPetBuffer{"setPetBuffer", "MapManager"};
    Hook<void(const std::string& name)> setMainRoleName{"setMainRoleName", "MapManager"};
    Hook<void(int light)> setMainRoleTaoZhuang{"setMainRoleTaoZhuang", "MapManager"};
    Hook<void(int mode)> mainRoleSitdown{"mainRoleSitdown", "MapManager"};
    Hook<void()> mainRoleUpdateHangInfo{"mainRoleUpdateHangInfo", "MapManager"};
    Hook<void()> mainRoleNormal{"mainRoleNormal", "MapManager"};
    Hook<void()> exitHangByClient{"exitHangByClient", "SceneManager"};
    Hook<void()> goBackToSceneWithTeamData{"goBackToSceneWithTeamData", "SceneManager"};
    Hook<void()> showMapDownloadDialog{"showMapDownloadDialog", "MapModelDownloadLayer"};

    // Animations and views over the map.
    Hook<void()> playLevelupAnimation{"playLevelupAnimation", "SceneManager"};
    Hook<void(int oldPower, int newPower)> playZhanliAnimation{"playZhanliAnimation", "SceneManager"};
    Hook<void()> updateMainRoleHeadView{"updateMainRoleHeadView", "SceneManager"};
    Hook<void()> updateMenoyView{"updateMenoyView", "SceneManager"};
    Hook<void()> changeHorseModel{"changeHorseModel", "SceneManager"};
    Hook<void()> changePetModel{"changePetModel", "SceneManager"};
    Hook<void(int kind, int value)> showPackQuickTip{"showPackQuickTip", "SceneManager"};
    Hook<void(int bagIndex)> checkPackQuickTip{"checkPackQuickTip", "SceneManager"};

    // The overlay host: tips, banners and the loudspeaker line, the full-screen frame (the
    // login-award window opens in it), the game scene, the function bar and the fight shown.
    Hook<void(const std::vector<std::string>& lines)> showQuickTipLines{"showQuickTipLines", "SceneManager"};
    Hook<void(const std::string& text)> showActivityBanner{"showActivityBanner", "SceneManager"};
    Hook<void(const std::string& text)> showRoleBanner{"showRoleBanner", "SceneManager"};
    Hook<void(const std::string& text)> showChatLoudSpeaker{"showChatLoudSpeaker", "SceneManager"};
    Hook<engine::Node*()> fullScreenLayer{"fullScreenLayer", "SceneManager"};
    Hook<void(engine::Node* layer, int kind)> openFullScreenLayer{"openFullScreenLayer", "SceneManager"};
    Hook<bool()> gameSceneShown{"gameSceneShown", "SceneManager"};
    Hook<void(int tag)> removeMainUILayer{"removeMainUILayer", "SceneManager"};
    // Whether the running scene shows a fight or the fade-out of one.
    Hook<bool()> fightShown{"fightShown", "SceneManager"};

    // The shared helper: the guide of a task, whether a map's files are present, an item's name
    // and the edition.
    Hook<int(int taskId)> guideIdOfTask{"guideIdOfTask", "GameHelper"};
    Hook<int(int taskId)> finishGuideIdOfTask{"finishGuideIdOfTask", "GameHelper"};
    Hook<bool(int sceneId)> mapFilesPresent{"mapFilesPresent", "GameHelper"};
    Hook<std::string(int goodsId)> itemName{"itemName", "GameHelper"};
    Hook<bool()> isYinni{"isYinni", "GameHelper"};

    // The scripts: their own global observers, registered between the two halves of the always-on
    // observer (true when the scripts took them), and the fight report held for them.
    Hook<bool()> addScriptObservers{"addScriptObservers", "LuaHelper"};
    Hook<void()> removeScriptObservers{"removeScriptObservers", "LuaHelper"};
    Hook<void(std::shared_ptr<BattleData> fight)> holdFightForScripts{"holdFightForScripts", "LuaHelper"};

    // Battle model: a fight report made into the record the scripts play.
    Hook<std::shared_ptr<BattleData>(const game::GScene::Msg_70_8_&)> makeBattleData{"makeBattleData", "BattleData"};

    // Publisher kit reports.
    Hook<void(int level)> onAchieveLevel{"onAchieveLevel", "AndroidSDKHelper"};
    Hook<void(int reportId, int amount)> onConsumeCredits{"onConsumeCredits", "AndroidSDKHelper"};
    Hook<void(int reportId, int amount)> onTopup{"onTopup", "AndroidSDKHelper"};
    Hook<void(int taskId)> onCompleteTutorial{"onCompleteTutorial", "AndroidSDKHelper"};
};
