// The map figures as the scripts see them: players' figures, pets and NPCs.
#include "data/ConfigDataHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/DesignTables.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptTestSupport.h"
#include "world/TaskManager.h"

#include <gtest/gtest.h>

namespace {

class WorldBindingTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        engine::Director::shared().start(engine::Scene::create());
        frames.step();
    }
    void TearDown() override {
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        ScriptFixture::TearDown();
    }
    testsupport::FrameDriver frames;
};

TEST_F(WorldBindingTest, ScriptsBuildAndTurnFigures) {
    testsupport::designRow("NPC", {{"a", "401"}, {"b", "Elder"}, {"c", "3"}, {"f", "3001"}});
    ASSERT_EQ(run("role = MainRole:create(1, 1, 'hero', 0, 0, 0, 0)\n"
                  "role:setDirection(Up_Right)\n"
                  "role:setMoveSpeed(3)\n"
                  "pet = Pet:create(role, 'cat', 20701)\n"
                  "role:setMainPet(pet)\n"
                  "role:sitdown(0)\n"
                  "npc = NPCRole:create(401)\n"
                  "npc:addSymbol(1)"),
              "");
    EXPECT_EQ("true", eval("role.hasPet"));
    EXPECT_EQ("true", eval("role.isSitDown"));
    EXPECT_EQ("false", eval("role.isRider"));
    EXPECT_EQ("true", eval("role:getMainPet() ~= nil"));
    EXPECT_EQ("401", eval("npc:getID()"));
    EXPECT_EQ("3", eval("npc:getType()"));
    EXPECT_EQ("16000", eval("npc:getRangeDistance()"));
}

// A player's figure and a pet stand on the walking node, which scripts know by name only: the
// engine node's members are not theirs to call, their own members and the pet link still work.
TEST_F(WorldBindingTest, FiguresAnswerTheirOwnMembersButNotTheEngineNodes) {
    ASSERT_EQ(run("role = MainRole:create(1, 1, 'hero', 0, 0, 0, 0)\n"
                  "pet = Pet:create(role, 'cat', 20701)\n"
                  "role:setMainPet(pet)\n"
                  "role:setOpacity(120)\n"
                  "pet:setPetbuffer(2)"),
              "");
    EXPECT_EQ("MainRole", eval("tolua.type(role)"));
    EXPECT_EQ("Pet", eval("tolua.type(pet)"));
    EXPECT_EQ("true", eval("role:getMainPet() ~= nil"));
    const char* const nodeCalls[] = {"role:setTag(5)", "pet:setTag(5)", "role:positionX()", "pet:removeFromParent()"};
    for (const char* call : nodeCalls) {
        SCOPED_TRACE(call);
        const std::string error = run(call);
        EXPECT_NE(std::string::npos, error.find("a nil value")) << error;
    }
    // A figure is no engine node to a member that takes one.
    EXPECT_NE("", run("engine.Node:create():addChild(role)"));
}

// Scripts read and drive quest tracking and the guide overlay.
TEST_F(WorldBindingTest, ScriptsReachQuestTrackingAndTheGuide) {
    testsupport::designRow("QuestTask", {{"a", "100"}, {"c", "1"}, {"f", "找村长"}, {"g", "1201"}, {"i", "1_1201"}});
    ASSERT_EQ(run("tasks = TaskManager:sharedTask()\n"
                  "tasks:setNowTaskNpcInfo(100, 1, 0)\n"
                  "tasks.preNpcHeadId = 9\n"
                  "guide = TutorialLayer:create()\n"
                  "guide:pointToButton(1, 0)\n"
                  "guide:setNowState(2)\n"
                  "counted = guide:sendMsgWithCallBackForLua(4500)"),
              "");
    EXPECT_EQ("1201", eval("tasks.nowMainTask.sceneId"));
    EXPECT_EQ("找村长", eval("tasks.nowMainTask:getName()"));
    EXPECT_EQ("false", eval("tasks.isAutoTask"));
    EXPECT_EQ("9", eval("TaskManager:sharedTask().preNpcHeadId"));
    EXPECT_EQ("2", eval("guide:getNowState()"));
    EXPECT_EQ("false", eval("counted"));
    TaskManager::purgeTaskData();
}

} // namespace
