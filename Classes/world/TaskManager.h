#pragma once

#include "engine/base/RefCounted.h"

#include <string>

// A resolved quest target: the map (0 = no target), the NPC (0 for a map point), the position in the map file's
// coordinates (y down from the top), the quest's kind, id, state and progress, and the quest text of the quest button.
class TaskBaseData : public engine::RefCounted {
public:
    static TaskBaseData* create() { return engine::createAutoreleased<TaskBaseData>(); }
    // Zeroes the eight integers and empties the name.
    virtual bool init();

    const std::string& getName() const { return name; }
    void setName(const std::string& text) { name = text; }

    int sceneId = 0;
    int npcId = 0;
    int x = 0;
    int y = 0;
    int type = 0;
    int taskId = 0;
    int status = 0;
    int num = 0;
    std::string name;
};

// The target of the current main quest, with the level it needs and whether the player has it, and the id of the
// main quest the server reports (0: no main quest left).
class MainTaskData : public TaskBaseData {
public:
    static MainTaskData* create() { return engine::createAutoreleased<MainTaskData>(); }
    bool init() override;
    // Zeroes the eight integers of the target only: the name, the level fields and the quest id stay.
    void setDataZero();

    bool isReachLevel = true;
    int reachLevel = 0;
    int currentMainTaskId = 1;
};

// The player's quest tracking: the main quest's target and the flags of automatic questing. One instance, made on
// first use and destroyed on the way back to the login scene.
class TaskManager {
public:
    // What automatic questing follows.
    static constexpr int kAutoTaskSelect_Main = 0;
    static constexpr int kAutoTaskSelect_Bang = 1;

    static TaskManager* sharedTask();
    // Destroys the manager; the next sharedTask() starts from scratch.
    static void purgeTaskData();

    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    // The current main quest's target (owned).
    MainTaskData* nowMainTask = nullptr;
    // Automatic questing runs.
    bool isAutoTask = false;
    // The next touch of the map during automatic questing is a first touch (it shows the break hint).
    bool isAutoXunLuFirstTouch = false;
    // Automatic questing was stopped by an interruption and resumes when it ends.
    bool isStopByOpenUI = false;
    int autoTaskSelect = kAutoTaskSelect_Main;
    // Read by scripts only.
    int AutoListPoint = 0;
    // The head picture of the first NPC the player talked to.
    int preNpcHeadId = 0;
    // Column "r" of the current main quest's row.
    int turProcess = 0;

private:
    TaskManager();
    ~TaskManager();
};
