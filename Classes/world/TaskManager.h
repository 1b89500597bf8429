#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "world/BangTaskData.h"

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

class NPCRole;
class TaskMenuButton;
class TaskObject;

// The player's quest tracking: the main quest's target resolved from the design tables, the guild quests, and
// automatic questing (walking to the quest NPC or map point, entering a dungeon of this city or flying to another
// city, stopping and resuming). One instance, made on first use and destroyed on the way back to the login scene.
// Main thread only.
class TaskManager : public engine::RefCounted {
public:
    // What automatic questing follows.
    static constexpr int kAutoTaskSelect_Main = 0;
    static constexpr int kAutoTaskSelect_Bang = 1;
    // Quest kinds treated apart: kind 6 keeps its in-progress target in field 3 of its kind record, kind 87 opens a
    // script screen instead of being walked to.
    static constexpr int kKindFourthField = 6;
    static constexpr int kKindScriptScreen = 87;
    // Target ids in this range are NPCs; any other id is a map.
    static constexpr int kFirstNpcId = 50001;
    static constexpr int kLastNpcId = 59999;

    static TaskManager* sharedTask();
    // Destroys the manager; the next sharedTask() starts from scratch.
    static void purgeTaskData();

    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    // Resolves the main quest's target from its "QuestTask" row and its state.
    void setNowTaskNpcInfo(int taskId, int status, int num);
    // Zeroes the target while the server reports no main quest, else resolves the task's target.
    void updateTaskInfo(const TaskObject& task);
    // The quest button's label and marks.
    void showNowButtonString();
    // turProcess = column "r" of the quest's row, when there is the row.
    void UpdateTurProcess(int taskId);
    // The quest button's action.
    void functionButton();
    void startAutoTask();
    void stopAutoTask();
    void continueAutoTask();
    void startBangTask();
    // Walks to the target on this map, to the dungeon entrance of this city, or flies to the target's city.
    void goToTaskTarget(int sceneId, int x, int y, int npcId);
    // The attached quest button while it still exists; a button that went away with its interface is dropped.
    TaskMenuButton* liveMenuButton();
    // The assistant's guide page, for a player whose level is too low for the next quest.
    void wantLevelUp();
    // Opens the NPC's dialogue as reaching it on the map does.
    void startNPCTalkEvent(NPCRole* npc);

    // The attached quest button (not owned); null when none is attached.
    TaskMenuButton* taskMenuButton = nullptr;
    // The current main quest's target (owned).
    MainTaskData* nowMainTask = nullptr;
    // The guild quests (owned).
    BangTaskData* nowBangTask = nullptr;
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
    // A guild talk step was reported during automatic questing: the walk goes on once the server's guild quest
    // update has arrived (changeBangTask), so that it does not lead back to the step just reported.
    bool resumeAfterBangStep = false;

    // The server's update of one guild quest (push 460, 6), and of the whole list (push 460, 7).
    void changeBangTask(const game::MFamilyTaskData& data);
    void refillBangTasks(const google::protobuf::RepeatedPtrField<game::MFamilyTaskData>& tasks,
                         std::int64_t finishTime);

private:
    TaskManager();
    // Watches the attached button, so that a button freed with its host is never reached.
    engine::WeakNodeRef watchedButton_;
    TaskMenuButton* seenButton_ = nullptr;
    ~TaskManager();
};
