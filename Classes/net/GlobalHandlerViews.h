#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "object.pb.h"
#include "scene.pb.h"

class BattleData;
class TaskObject;

// The screens and trackers of later subsystems that the global push handlers update: the main
// interface and its tips node, the task tracker, the tutorial layer, the map manager and the main
// role on the map, the battle model, the game scene, the level and power animations and the
// publisher kit's reports. Each owner fills its hooks when it lands; a hook left empty is logged
// as "<name>: no <owner> yet" and does nothing, so nothing is shown as done that was not done.
class GlobalHandlerViews {
public:
    static GlobalHandlerViews& shared();
    // Empties every hook (tests).
    void reset() { *this = GlobalHandlerViews(); }

    // Calls a hook, or logs that its owner has not filled it.
    template <class Hook, class... Args> static void call(const Hook& hook, const char* name, Args&&... args) {
        if (hook)
            hook(std::forward<Args>(args)...);
        else
            logMissing(name);
    }

    // Main interface (MainUILayer, MainUITipsNode, MainUIBtnData).
    std::function<void(int button, bool state, int kind)> setBlinkState;
    std::function<void(int button, int number)> updateFunctionIconNum;
    std::function<void()> updateFuliButtonBlink;
    std::function<void()> updataTopButton;
    std::function<void()> updataActiveButtonBlink;
    std::function<void(bool)> updateTurProcess;
    std::function<void()> updateTipsUI;
    std::function<void(bool)> setTipsNodeEnable;
    std::function<void(int level)> updataAsActiveTaskArray;
    std::function<void()> openLimitTimeAcTopBtn;
    std::function<void()> closeLimitTimeAcTopBtn;
    std::function<void()> deleteExperienceFashionButton;
    std::function<void()> deleteExperiencePetButton;
    // Whether the main interface's bottom-right node holds a child with the tag.
    std::function<bool(int tag)> bottomRightHasChild;

    // Task tracker (TaskManager) and its records nowMainTask and nowBangTask.
    std::function<void(const TaskObject&)> updateTaskInfo;
    std::function<void(int taskId)> updateTurProcessOfTask;
    std::function<void()> showNowButtonString;
    std::function<void(int id, int status, int finishCount)> setNowTaskNpcInfo;
    std::function<void(int status, int finishCount)> setNowMainTaskState;
    std::function<void(int id)> setCurrentMainTaskId;
    // The current main task's reach level and whether it is reached; false when there is no tracker.
    std::function<bool(int& reachLevel, bool& isReachLevel)> nowMainTaskReach;
    std::function<void()> setNowMainTaskReached;
    // The guild task record of the tracker: one task, or the whole list with its finish time.
    std::function<void(const game::MFamilyTaskData&)> changeBangTask;
    std::function<void(const google::protobuf::RepeatedPtrField<game::MFamilyTaskData>&, std::int64_t finishTime)>
        refillBangTasks;

    // Tutorial layer.
    std::function<void(int)> tutorialBackToMainUI;
    std::function<void()> tutorialHidePointNode;

    // Goal and seven-day screens.
    std::function<void()> zhongJiUpdateStatus;
    std::function<void()> sevenDayUpdateStatus;
    std::function<void()> sevenDayDoStartStatus;

    // Map manager, main role and game scene.
    std::function<bool()> mapShown; // MapManager state 1
    std::function<void(int sceneId, int mapId, int x, int y, int layerType)> changeMap;
    std::function<void(int sceneId, int x, int y)> createGameScene;
    std::function<void(int light)> setPetBuffer;
    std::function<void(const std::string& name)> setMainRoleName;
    std::function<void(int light)> setMainRoleTaoZhuang;
    std::function<void(int mode)> mainRoleSitdown;
    std::function<void()> mainRoleUpdateHangInfo;
    std::function<void()> mainRoleNormal;
    std::function<void()> exitHangByClient;
    std::function<void()> goBackToSceneWithTeamData;
    std::function<void()> showMapDownloadDialog;

    // Animations and views over the map.
    std::function<void()> playLevelupAnimation;
    std::function<void(int oldPower, int newPower)> playZhanliAnimation;
    std::function<void()> updateMainRoleHeadView;
    std::function<void()> updateMenoyView;
    std::function<void()> changeHorseModel;
    std::function<void()> changePetModel;
    std::function<void(int kind, int value)> showPackQuickTip;
    std::function<void(int bagIndex)> checkPackQuickTip;

    // Battle model: a fight report made into the record the scripts play.
    std::function<std::shared_ptr<BattleData>(const game::GScene::Msg_70_8_&)> makeBattleData;

    // Publisher kit reports.
    std::function<void(int level)> onAchieveLevel;
    std::function<void(int reportId, int amount)> onConsumeCredits;
    std::function<void(int reportId, int amount)> onTopup;
    std::function<void(int taskId)> onCompleteTutorial;

private:
    static void logMissing(const char* name);
};
