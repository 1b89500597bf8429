#include "world/TaskManager.h"

#include "data/XDataArray.h"
#include "familytask.pb.h"
#include "object.pb.h"
#include "records/FamilyTaskEveryObj.h"
#include "records/FamilyTaskObject.h"
#include "records/TaskObject.h"
#include "role.pb.h"
#include "task.pb.h"
#include "tests/support/NodeQueries.h"
#include "tests/world/MapFileBuilder.h"
#include "tests/world/QuestFixture.h"
#include "world/AutoTaskNode.h"
#include "world/TaskMenuButton.h"

#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"

#include <gtest/gtest.h>

namespace {

using testsupport::designRow;

class TaskManagerTest : public quests::QuestTest {
protected:
    TaskManagerTest() {
        // Quest rows: id, level, text, target while available, kind record, target when finished.
        quest("100", "10", "找村长", "50001", "1_50002_0_0", "50003");
        quest("101", "40", "高级任务", "50001", "3_50002", "50001");
        quest("102", "1", "第四段", "1201", "6_1202_0_50002", "1203");
        quest("103", "1", "第二段", "1201", "7_1202_0_50002", "1203");
        quest("104", "1", "江湖行", "1201", "87_77", "1201");
        quest("105", "1", "边界一", "50000", "2_59999", "60000");
        quest("106", "1", "边界二", "50001", "2_0", "1201");
        quest("107", "1", "无名", "50009", "1_50008", "1201");
        quest("108", "1", "缺图", "50005", "1_50005", "1201");
        npc("50001", "1201");
        npc("50002", "1202");
        npc("50003", "1201");
        npc("59999", "1201");
        npc("50005", "1301");
        map(1201, {{50001, 300, 400}, {50003, 80, 90}, {59999, 5, 6}});
        map(1202, {{50002, 11, 22}});
        // The fallback map places NPC 50005, but the NPC stands on map 1301, which has no file.
        map(13101, {{50005, 999, 999}});
    }
    static void quest(const std::string& id, const std::string& level, const std::string& text,
                      const std::string& available, const std::string& kind, const std::string& finished) {
        designRow("QuestTask",
                  {{"a", id}, {"c", level}, {"f", text}, {"g", available}, {"i", kind}, {"j", finished}, {"r", "7"}});
    }
    static void npc(const std::string& id, const std::string& mapId) {
        designRow("NPC", {{"a", id}, {"b", "NPC " + id}, {"c", "1"}, {"x", mapId}});
    }
    void map(int id, const std::vector<std::array<int, 3>>& npcs) {
        MapFileBuilder file;
        file.header(id, "m", 2000, 1000, 1, 1).cells({0}).int16(std::int16_t(npcs.size()));
        for (const auto& placed : npcs)
            file.object(placed[0], 2, placed[1], placed[2]);
        assets.write("map/" + std::to_string(id) + "/phoneConfig", file.bytes());
    }
    static MainTaskData* target() { return tasks()->nowMainTask; }
    // A bare guild quest with its steps (step id, finish count, kind, scene, NPC, x, y).
    static FamilyTaskObject* guildQuest(int id, int status, const std::vector<std::array<int, 7>>& steps) {
        game::MFamilyTaskData data;
        data.set_id(id);
        data.set_status(status);
        auto* quest = new FamilyTaskObject(data);
        for (const auto& s : steps) {
            auto* step = new FamilyTaskEveryObj(s[0], s[1]);
            step->stepType = s[2];
            step->sceneId = s[3];
            step->npcId = s[4];
            step->posx = s[5];
            step->posy = s[6];
            quest->taskDataList->addObject(step);
        }
        tasks()->nowBangTask->BangTaskArray->addObject(quest);
        return quest;
    }
    // A quest button on the main interface, attached to the manager.
    TaskMenuButton* attachButton() {
        TaskMenuButton* button = TaskMenuButton::create();
        button->setPosition(900.f, 300.f);
        mainUI()->addChild(button, 5);
        tasks()->taskMenuButton = button;
        return button;
    }
};

// The quest's target by its row, its state, the NPC table and the NPC's map file.
TEST_F(TaskManagerTest, ResolvesTheTargetFromTheTables) {
    struct Case {
        const char* what;
        int quest, status, level;
        int sceneId, npcId, x, y, type;
        bool reachable;
    };
    const Case cases[] = {
        {"available: column g, an NPC placed on its map", 100, 1, 30, 1201, 50001, 300, 400, 1, true},
        {"in progress: field 1 of the kind record", 100, 2, 30, 1202, 50002, 11, 22, 1, true},
        {"finished: column j", 100, 3, 30, 1201, 50003, 80, 90, 1, true},
        {"kind 6 in progress takes field 3", 102, 2, 30, 1202, 50002, 11, 22, 6, true},
        {"kind 7 in progress takes field 1, a map", 103, 2, 30, 1202, 0, 0, 0, 7, true},
        {"kind 87 keeps its target as the script value", 104, 2, 30, 77, 77, 0, 0, 87, true},
        {"50000 is a map id", 105, 1, 30, 50000, 0, 0, 0, 2, true},
        {"59999 is an NPC id", 105, 2, 30, 1201, 59999, 5, 6, 2, true},
        {"60000 is a map id", 105, 3, 30, 60000, 0, 0, 0, 2, true},
        {"state 1 below the level", 101, 1, 39, 1201, 50001, 300, 400, 3, false},
        {"state 1 at the level", 101, 1, 40, 1201, 50001, 300, 400, 3, true},
        {"a target of 0 is no target", 106, 2, 30, 0, 0, 0, 0, 2, true},
        {"a state that is none of 1 to 3", 100, 4, 30, 0, 0, 0, 0, 1, true},
        {"an NPC without a row, in progress", 107, 2, 30, 0, 0, 0, 0, 0, false},
        {"an NPC without a row, available: the level is read again", 107, 1, 30, 0, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaskManager::purgeTaskData();
        role()->level = c.level;
        tasks()->setNowTaskNpcInfo(c.quest, c.status, 5);
        EXPECT_EQ(c.sceneId, target()->sceneId);
        EXPECT_EQ(c.npcId, target()->npcId);
        EXPECT_EQ(c.x, target()->x);
        EXPECT_EQ(c.y, target()->y);
        EXPECT_EQ(c.type, target()->type);
        EXPECT_EQ(c.reachable, target()->isReachLevel);
        EXPECT_EQ(c.quest, target()->taskId);
        EXPECT_EQ(c.status, target()->status);
        EXPECT_EQ(5, target()->num);
    }
    // A target of 0 is logged; no dialog is put up.
    EXPECT_TRUE(log.contains("TaskManager: quest 106 in state 2 has no target"));
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kYesNoDialogTag));

    // The level is read in state 1 only: later states keep what state 1 found.
    TaskManager::purgeTaskData();
    role()->level = 20;
    tasks()->setNowTaskNpcInfo(101, 1, 0);
    EXPECT_EQ(40, target()->reachLevel);
    EXPECT_FALSE(target()->isReachLevel);
    role()->level = 50;
    tasks()->setNowTaskNpcInfo(101, 2, 0);
    EXPECT_FALSE(target()->isReachLevel);
    EXPECT_EQ(40, target()->reachLevel);

    // A missing row empties the target but keeps the name of the last quest.
    tasks()->setNowTaskNpcInfo(100, 1, 0);
    tasks()->setNowTaskNpcInfo(999, 1, 0);
    EXPECT_EQ(0, target()->sceneId);
    EXPECT_EQ(0, target()->taskId);
    EXPECT_FALSE(target()->isReachLevel);
    EXPECT_EQ("找村长", target()->getName());
}

// An NPC on a map without a file is reported and keeps its map, not the fallback map's placement.
TEST_F(TaskManagerTest, AnNpcOnAMapWithoutAFileIsReported) {
    tasks()->setNowTaskNpcInfo(108, 1, 0);
    EXPECT_TRUE(log.contains("TaskManager: map 1301 of NPC 50005 has no map file"));
    EXPECT_EQ(1301, target()->sceneId);
    EXPECT_EQ(50005, target()->npcId);
    EXPECT_EQ(0, target()->x);
    EXPECT_EQ(0, target()->y);
}

TEST_F(TaskManagerTest, UpdateTaskInfoAndTheButtonText) {
    TaskMenuButton* button = attachButton();
    TaskObject task;
    task.bId = 100;
    task.status = 2;
    task.finishCount = 3;
    tasks()->updateTaskInfo(task);
    EXPECT_TRUE(log.contains("任务数据:100,2"));
    tasks()->showNowButtonString();
    EXPECT_EQ("找村长", button->label()->string());
    EXPECT_TRUE(button->stateMark(1)->isVisible());
    EXPECT_TRUE(button->kindMark(0)->isVisible());
    EXPECT_FALSE(button->levelMark()->isVisible());

    // No main quest left: the target is zeroed, the name kept, the button says so.
    target()->currentMainTaskId = 0;
    tasks()->updateTaskInfo(task);
    EXPECT_EQ(0, target()->sceneId);
    EXPECT_EQ("找村长", target()->getName());
    tasks()->showNowButtonString();
    EXPECT_EQ("没有任务", button->label()->string());
    EXPECT_TRUE(button->levelMark()->isVisible());

    // Below the level the button says so.
    target()->currentMainTaskId = 101;
    role()->level = 5;
    tasks()->setNowTaskNpcInfo(101, 1, 0);
    tasks()->showNowButtonString();
    EXPECT_EQ("等级不足", button->label()->string());

    tasks()->UpdateTurProcess(100);
    EXPECT_EQ(7, tasks()->turProcess);
    tasks()->UpdateTurProcess(999);
    EXPECT_EQ(7, tasks()->turProcess);
}

// Automatic questing walks on this map, to the dungeon entrance of this city, or flies to another city and resumes
// once the next city map has loaded.
TEST_F(TaskManagerTest, GoToTaskTargetRoutes) {
    tasks()->setNowTaskNpcInfo(100, 1, 0);
    tasks()->startAutoTask();
    EXPECT_EQ((std::vector<std::string>{"closeMenu", "walk 300,400 50001"}), calls);
    EXPECT_TRUE(tasks()->isAutoTask);
    EXPECT_TRUE(tasks()->isAutoXunLuFirstTouch);
    engine::Node* box = SceneManager::sharedSceneManager()->getAutoTaskBox();
    ASSERT_NE(nullptr, dynamic_cast<AutoTaskNode*>(box));
    EXPECT_TRUE(box->isVisible());

    // A dungeon of this city.
    calls.clear();
    tasks()->stopAutoTask();
    EXPECT_FALSE(box->isVisible());
    tasks()->goToTaskTarget(1203, 0, 0, 0);
    EXPECT_TRUE(log.contains("_tmpBid:1201"));
    EXPECT_EQ(std::vector<std::string>{"dungeonEntrance"}, calls);
    EXPECT_TRUE(tasks()->isAutoTask);
    EXPECT_TRUE(box->isVisible());

    // Another city: the guide overlay is hidden and the flight scene goes on the game scene at 501.
    calls.clear();
    tasks()->stopAutoTask();
    mapId = 1101;
    store()->isTutorial = true;
    engine::Layer* guide = engine::Layer::create();
    scene()->addChild(guide, 7, 7);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    tasks()->goToTaskTarget(1203, 0, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"waitShowButtonFinish", "resumeOnNextCity", "fly 1201"}), calls);
    EXPECT_NE(nullptr, scene()->childByTag(501));
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(tasks()->isAutoTask);

    // The next city map has loaded: its map layer starts automatic questing again and the walk goes on there.
    calls.clear();
    mapId = 1201;
    tasks()->startAutoTask();
    EXPECT_EQ((std::vector<std::string>{"closeMenu", "walk 300,400 50001"}), calls);
}

TEST_F(TaskManagerTest, StopAndContinueRules) {
    tasks()->setNowTaskNpcInfo(100, 1, 0);
    // Stopping while nothing runs changes nothing.
    tasks()->stopAutoTask();
    EXPECT_FALSE(tasks()->isStopByOpenUI);

    tasks()->startAutoTask();
    tasks()->stopAutoTask();
    EXPECT_FALSE(tasks()->isAutoTask);
    EXPECT_TRUE(tasks()->isStopByOpenUI);

    // On a dungeon map nothing resumes, and the interruption stays pending.
    calls.clear();
    mapKind = 2;
    tasks()->continueAutoTask();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(tasks()->isStopByOpenUI);

    // Back on the city, the full-screen frame's hook resumes it, once.
    mapKind = 1;
    GameHelper::sharedGameHelper()->services().continueAutoTask();
    EXPECT_EQ((std::vector<std::string>{"closeMenu", "walk 300,400 50001"}), calls);
    EXPECT_FALSE(tasks()->isStopByOpenUI);
    calls.clear();
    tasks()->continueAutoTask();
    EXPECT_TRUE(calls.empty());

    // A kind-87 quest is never resumed; starting it calls the script instead of walking.
    tasks()->setNowTaskNpcInfo(104, 2, 0);
    tasks()->isStopByOpenUI = true;
    tasks()->continueAutoTask();
    EXPECT_TRUE(calls.empty());
    tasks()->startAutoTask();
    EXPECT_EQ(std::vector<std::string>{"closeMenu"}, calls);
    EXPECT_TRUE(log.contains("openJiangHuXingWithIDLayer"));
}

// The hooks the map layers and the main interface use: the break hint, stopping, the quest button they host.
TEST_F(TaskManagerTest, HooksOfTheMapAndTheMainInterface) {
    GameHelper::Services& hooks = GameHelper::sharedGameHelper()->services();
    tasks()->setNowTaskNpcInfo(100, 1, 0);
    hooks.startAutoTask();
    EXPECT_TRUE(tasks()->isAutoTask);
    auto* box = static_cast<AutoTaskNode*>(SceneManager::sharedSceneManager()->getAutoTaskBox());
    hooks.showAutoTaskBreakHint(true);
    EXPECT_TRUE(box->breakHint()->isVisible());
    hooks.showAutoTaskBreakHint(false);
    EXPECT_FALSE(box->breakHint()->isVisible());
    hooks.showAutoTaskBreakHint(true);
    hooks.stopAutoTask();
    EXPECT_FALSE(tasks()->isAutoTask);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->breakHint()->isVisible());

    // The quest button is made on the main interface once and kept up to date.
    engine::Node* button = hooks.taskMenuButton();
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(mainUI(), button->parent());
    EXPECT_EQ(button, hooks.taskMenuButton());
    EXPECT_EQ("找村长", tasks()->taskMenuButton->label()->string());
    hooks.taskMenuSetImage(2);
    EXPECT_FALSE(tasks()->taskMenuButton->label()->isVisible());
    hooks.taskMenuSetTutorialNodeShow(true);
    EXPECT_NE(nullptr, button->childByTag(TaskMenuButton::kGuideArrowTag));
    // A button that went away with its interface is never reached again.
    button->removeFromParent(true);
    engine::ReleasePool::shared().drain();
    tasks()->showNowButtonString();
    EXPECT_EQ(nullptr, tasks()->liveMenuButton());
    hooks.dropTaskMenuButton();
    EXPECT_EQ(nullptr, tasks()->taskMenuButton);
}

// The quest button, pressed on screen: at most once per second; with no main quest it opens the guide page only.
TEST_F(TaskManagerTest, QuestButtonActsOncePerSecond) {
    frame("taskBtn_bg_n1.png", 100, 60);
    frame("taskBtn_bg_s1.png", 100, 60);
    TaskMenuButton* button = attachButton();
    tasks()->setNowTaskNpcInfo(100, 1, 0);
    const engine::Point face = button->questFace()->parent()->localToWorld(button->questFace()->position());
    const engine::Point centre = at(face.x + 80.f, face.y + 50.f);
    touch.tap(centre);
    driver.advance(0.5f);
    touch.tap(centre);
    EXPECT_EQ(1, countOf("walk 300,400 50001"));
    driver.advance(0.6f);
    touch.tap(centre);
    EXPECT_EQ(2, countOf("walk 300,400 50001"));

    calls.clear();
    driver.advance(1.1f);
    target()->currentMainTaskId = 0;
    touch.tap(centre);
    EXPECT_EQ((std::vector<std::string>{"open 4100/4140", "closeMenu"}), calls);
    EXPECT_EQ("没有任务", button->label()->string());

    // Below the level the button opens the guide page instead of walking.
    calls.clear();
    driver.advance(1.1f);
    target()->currentMainTaskId = 101;
    role()->level = 1;
    tasks()->setNowTaskNpcInfo(101, 1, 0);
    touch.tap(centre);
    EXPECT_EQ((std::vector<std::string>{"open 4100/4140", "closeMenu"}), calls);

    // On a dungeon map the dungeon walks on; elsewhere only a log line.
    calls.clear();
    mapKind = 2;
    tasks()->functionButton();
    EXPECT_EQ(std::vector<std::string>{"dungeonWalkOn"}, calls);
    mapKind = 4;
    tasks()->functionButton();
    EXPECT_TRUE(log.contains("不是主城没有响应"));
}

TEST_F(TaskManagerTest, QuestButtonMarksAndFaces) {
    TaskMenuButton* button = attachButton();
    struct Case {
        int state, kind;
        bool reached;
        int stateMark, kindMark;
        bool levelMark;
    };
    const Case cases[] = {
        {1, 1, true, 0, 0, false},  {2, 3, true, 1, 1, false},  {3, 6, true, 2, 3, false},
        {2, 2, true, 1, -1, false}, {0, 4, true, -1, 2, false}, {3, 6, false, -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << "/" << c.kind << "/" << c.reached);
        button->tanhaoSpriteAtIndex(c.state, c.kind, c.reached);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i == c.stateMark, button->stateMark(i)->isVisible());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(i == c.kindMark, button->kindMark(i)->isVisible());
        EXPECT_EQ(c.levelMark, button->levelMark()->isVisible());
    }
    button->setMenuImage(4);
    EXPECT_EQ(engine::Point(0.f, 0.f), button->dungeonFace()->position());
    EXPECT_EQ(engine::Point(2000.f, 2000.f), button->questFace()->position());
    EXPECT_FALSE(button->label()->isVisible());
    button->setMenuImage(1);
    EXPECT_EQ(engine::Point(2000.f, 2000.f), button->dungeonFace()->position());
    EXPECT_TRUE(button->label()->isVisible());

    button->setTutorialNodeShow(true);
    button->setTutorialNodeShow(true);
    EXPECT_EQ(1u, testsupport::childrenWithTag(button, TaskMenuButton::kGuideArrowTag).size());
    button->setTutorialNodeShow(false);
    EXPECT_EQ(nullptr, button->childByTag(TaskMenuButton::kGuideArrowTag));
}

TEST_F(TaskManagerTest, GuildQuests) {
    designRow("帮派任务目标表", {{"a", "9002"}, {"d", "帮派的事拜托了"}});
    BangTaskData* guild = tasks()->nowBangTask;
    EXPECT_EQ(-1, guild->selectCanJieShou());
    guildQuest(1, 1, {});
    guildQuest(2, 1, {});
    EXPECT_EQ(-1, guild->selectCanJieShou());
    guildQuest(3, 2,
               {{9001, 1, 82, 1201, 50001, 10, 20},
                {9004, 0, 9, 1201, 50001, 10, 20},
                {9002, 0, 82, 1201, 50001, 30, 40},
                {9003, 0, 5, 1203, 0, 50, 60}});
    EXPECT_EQ(2, guild->selectCanJieShou());

    EXPECT_EQ(engine::Point(2.f, 2.f), guild->isNPCinBangTask(50001));
    EXPECT_EQ(engine::Point(-1.f, -1.f), guild->isNPCinBangTask(50002));
    EXPECT_EQ("帮派的事拜托了", guild->bangNpcTalk(engine::Point(2.f, 2.f)));
    EXPECT_EQ("", guild->bangNpcTalk(engine::Point(2.f, 3.f)));
    EXPECT_EQ("", guild->bangNpcTalk(engine::Point(7.f, 0.f)));

    guild->bangTaskId = 3;
    EXPECT_TRUE(guild->isNowfubenIdInBang(1203));
    EXPECT_FALSE(guild->isNowfubenIdInBang(1201 + 5));
    // Automatic questing walks to the first open step of a walked kind.
    tasks()->startBangTask();
    EXPECT_EQ(TaskManager::kAutoTaskSelect_Bang, tasks()->autoTaskSelect);
    EXPECT_EQ(std::vector<std::string>{"walk 30,40 50001"}, calls);
    // A quest not in state 2 is not walked.
    calls.clear();
    guild->bangTaskId = 1;
    tasks()->startBangTask();
    EXPECT_TRUE(calls.empty());
}

// The pushes of the global handlers reach the manager through the hooks installed at start-up.
TEST_F(TaskManagerTest, PushesReachTheManager) {
    installGlobalHandlers();
    TaskMenuButton* button = attachButton();
    game::GTask::Msg_160_4_ push;
    push.mutable_taskdata()->set_currentmaintaskid(100);
    game::MTaskObj* quest = push.mutable_taskdata()->add_maintask();
    quest->set_id(100);
    quest->set_status(2);
    quest->set_finishcount(1);
    deliver(160, 4, push);
    EXPECT_EQ(100, target()->currentMainTaskId);
    EXPECT_EQ(1202, target()->sceneId);
    EXPECT_EQ(50002, target()->npcId);
    EXPECT_EQ("找村长", button->label()->string());

    // A level rise reaches the quest's level.
    role()->level = 5;
    tasks()->setNowTaskNpcInfo(101, 1, 0);
    EXPECT_FALSE(target()->isReachLevel);
    game::GRole::Msg_20_15_ rise;
    rise.mutable_role()->set_level(45);
    deliver(20, 15, rise);
    EXPECT_TRUE(target()->isReachLevel);

    // A guild quest push updates the record and tells the player when it is done.
    guildQuest(3, 2, {{9001, 0, 82, 1201, 50001, 10, 20}});
    game::GFamilyTask::Msg_460_6_ done;
    done.mutable_familytaskdata()->set_id(3);
    done.mutable_familytaskdata()->set_status(3);
    deliver(460, 6, done);
    EXPECT_EQ(3, static_cast<FamilyTaskObject*>(tasks()->nowBangTask->BangTaskArray->objectAtIndex(0))->status);
    EXPECT_NE(nullptr, SceneManager::sharedSceneManager()->quickTipView());
}

} // namespace
