#include "world/NPCTalkLayer.h"

#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "familytask.pb.h"
#include "object.pb.h"
#include "records/FamilyTaskEveryObj.h"
#include "records/FamilyTaskObject.h"
#include "task.pb.h"
#include "tests/support/PictureFiles.h"
#include "tests/world/QuestFixture.h"
#include "world/NPCRole.h"

#include <gtest/gtest.h>

namespace {

using testsupport::designRow;

constexpr int kNpc = 50001;

class NPCTalkLayerTest : public quests::QuestTest {
protected:
    NPCTalkLayerTest() {
        designRow("QuestTask", {{"a", "100"},
                                {"c", "10"},
                                {"f", "找村长"},
                                {"g", "50001"},
                                {"i", "1_50001"},
                                {"j", "50001"},
                                {"h", "村长：你来了"},
                                {"l", "我这就去"},
                                {"k", "村长：做得好"},
                                {"n", "小事一桩"}});
        designRow("NPC", {{"a", "50001"}, {"b", "村长"}, {"c", "1"}, {"g", "7"}, {"h", "今天天气不错"}, {"x", "1201"}});
        designRow("NPC", {{"a", "50002"}, {"b", "铁匠"}, {"c", "1"}, {"g", "0"}, {"h", "打铁"}, {"x", "1201"}});
        designRow("帮派任务目标表", {{"a", "9002"}, {"d", "帮派的事拜托了"}});
        assets.write("ui/npchead/7.pvr.gz", picturefiles::pvrGz(64, 64));
        frame("dialog_head_2_1.png", 64, 64);
        frame("npc_talk_bg.png", 400, 100);
        mainUI()->addChild(engine::Node::create(), 10, 10);
    }
    // Makes the main quest's target the NPC, in the state, and opens the dialogue with it.
    NPCTalkLayer* open(int npcId, int status = 1) {
        tasks()->setNowTaskNpcInfo(100, status, 0);
        NPCRole* npc = NPCRole::create(npcId);
        NPCTalkLayer* talk = NPCTalkLayer::createWithData(npc);
        talk->show();
        driver.step();
        return talk;
    }
    NPCTalkLayer* shown() const { return dynamic_cast<NPCTalkLayer*>(mainUI()->childByTag(NPCTalkLayer::kTag)); }
    void tapDialogue() { touch.tap(at(640.f, 480.f)); }
    void reply(int command, int extra = 0) {
        if (command == 1) {
            game::GTask::Msg_160_1_ body;
            body.mutable_taskobj()->set_id(100);
            body.mutable_taskobj()->set_status(2);
            deliver(160, 1, body, extra);
        } else {
            game::GTask::Msg_160_2_ body;
            body.mutable_taskdata()->set_currentmaintaskid(101);
            deliver(160, 2, body, extra);
        }
    }
    FamilyTaskObject* guildQuest() {
        game::MFamilyTaskData data;
        data.set_id(3);
        data.set_status(2);
        auto* quest = new FamilyTaskObject(data);
        auto* talkStep = new FamilyTaskEveryObj(9002, 0);
        talkStep->stepType = 82;
        talkStep->sceneId = 1201;
        talkStep->npcId = 50002;
        quest->taskDataList->addObject(talkStep);
        auto* next = new FamilyTaskEveryObj(9003, 0);
        next->stepType = 5;
        next->sceneId = 1201;
        next->posx = 70;
        next->posy = 80;
        quest->taskDataList->addObject(next);
        tasks()->nowBangTask->BangTaskArray->addObject(quest);
        tasks()->nowBangTask->bangTaskId = 3;
        return quest;
    }
};

// Accepting: the offer, one request however often the player taps before the reply, the player's answer after the
// reply, and automatic questing going on when the dialogue closes.
TEST_F(NPCTalkLayerTest, AcceptsTheQuestThroughTheServer) {
    connect();
    tasks()->isAutoTask = true;
    NPCTalkLayer* talk = open(kNpc);
    ASSERT_EQ(talk, shown());
    EXPECT_EQ(nullptr, mainUI()->childByTag(10));
    EXPECT_EQ(NPCTalkLayer::kQuestTalk, talk->mode());
    EXPECT_EQ(0, talk->step());
    EXPECT_EQ("村长：你来了", talk->words());
    EXPECT_EQ("村长:", talk->speakerName());
    ASSERT_NE(nullptr, talk->head());
    EXPECT_TRUE(called("hideButtons"));
    EXPECT_EQ(7, tasks()->preNpcHeadId);

    tapDialogue();
    tapDialogue();
    tapDialogue();
    const auto sent = requestsOf(160, 1);
    ASSERT_EQ(1u, sent.size());
    game::GTask::Msg_160_1 body;
    ASSERT_TRUE(body.ParseFromString(sent[0].body));
    EXPECT_EQ(100, body.taskid());
    EXPECT_EQ(-1, body.gridindex());
    EXPECT_TRUE(talk->isWaitingForReply());
    EXPECT_EQ(1, countOf("taskAnimation 1"));

    reply(1);
    EXPECT_EQ(1, talk->step());
    EXPECT_FALSE(talk->isWaitingForReply());
    EXPECT_EQ("我这就去", talk->words());
    EXPECT_EQ("李逍遥:", talk->speakerName());
    EXPECT_TRUE(called("marks"));
    // The fallback never comes after the reply.
    driver.advance(13.f);
    EXPECT_EQ(nullptr, talk->closeMenu());

    calls.clear();
    tapDialogue();
    EXPECT_EQ(nullptr, shown());
    EXPECT_TRUE(called("walk 0,0 50001"));
    EXPECT_TRUE(called("showButtons"));
}

// Handing in: the answer after the reply, then the announcements; automatic questing goes on or stops by the level.
TEST_F(NPCTalkLayerTest, HandsInTheQuest) {
    connect();
    struct Case {
        const char* what;
        int guideId;
        int level;
        std::vector<std::string> after;
        bool autoTask;
    };
    const Case cases[] = {
        {"a guide step pending announces new functions", 3, 30, {"newFunctionOpen"}, true},
        {"level reached: questing goes on", 0, 30, {"newActiveOpen", "closeMenu", "walk 0,0 50001"}, true},
        {"level too low: questing stops", 0, 30, {"newActiveOpen"}, false},
    };
    std::size_t sentBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tasks()->isAutoTask = true;
        NPCTalkLayer* talk = open(kNpc, 3);
        EXPECT_EQ(2, talk->step());
        EXPECT_EQ("村长：做得好", talk->words());
        tapDialogue();
        EXPECT_EQ(sentBefore + 1, requestsOf(160, 2).size());
        sentBefore += 1;
        reply(2);
        EXPECT_EQ(3, talk->step());
        EXPECT_EQ("小事一桩", talk->words());
        store()->guideId = c.guideId;
        if (std::string(c.what).find("too low") != std::string::npos)
            tasks()->nowMainTask->isReachLevel = false;
        calls.clear();
        tapDialogue();
        EXPECT_EQ(nullptr, shown());
        std::vector<std::string> seen;
        for (const std::string& call : calls)
            if (call != "showButtons")
                seen.push_back(call);
        EXPECT_EQ(c.after, seen);
        EXPECT_EQ(c.autoTask, tasks()->isAutoTask);
    }
}

// A reply carrying the error flag (a server notice re-posted) closes the dialogue and marks nothing done; no reply at
// all shows the fallback close button after 12 s and lets the player try again.
TEST_F(NPCTalkLayerTest, ErrorRepliesAndNoReply) {
    connect();
    NPCTalkLayer* talk = open(kNpc);
    engine::Retained<NPCTalkLayer> keep(talk);
    tapDialogue();
    reply(1, 1);
    EXPECT_TRUE(log.contains("任务接不到"));
    EXPECT_EQ(0, talk->step());
    EXPECT_EQ(nullptr, shown());

    talk = open(kNpc);
    tasks()->isAutoTask = true;
    tapDialogue();
    driver.advance(11.5f);
    tapDialogue();
    EXPECT_EQ(nullptr, talk->closeMenu());
    EXPECT_EQ(2u, requestsOf(160, 1).size());
    driver.advance(0.6f);
    ASSERT_NE(nullptr, talk->closeMenu());
    EXPECT_FALSE(talk->isWaitingForReply());
    // Touches send again once the fallback has come.
    tapDialogue();
    EXPECT_EQ(3u, requestsOf(160, 1).size());
    // The close button stops automatic questing.
    talk->function_close(nullptr);
    EXPECT_EQ(nullptr, shown());
    EXPECT_FALSE(tasks()->isAutoTask);
    EXPECT_TRUE(tasks()->isStopByOpenUI);
}

// A guild talk step: the NPC's words, the player's answer, the report; the step is done when the server says so and
// automatic questing then walks on to the next step.
TEST_F(NPCTalkLayerTest, GuildTalkStep) {
    connect();
    installGlobalHandlers();
    FamilyTaskObject* quest = guildQuest();
    // Automatic questing follows the guild quest, as startBangTask left it.
    tasks()->isAutoTask = true;
    NPCTalkLayer* talk = open(50002);
    tasks()->autoTaskSelect = TaskManager::kAutoTaskSelect_Bang;
    EXPECT_EQ(NPCTalkLayer::kGuildTalk, talk->mode());
    EXPECT_EQ(4, talk->step());
    EXPECT_EQ("帮派的事拜托了", talk->words());
    EXPECT_EQ(nullptr, talk->head());
    tapDialogue();
    EXPECT_EQ(5, talk->step());
    EXPECT_EQ("帮主放心", talk->words());
    // No portrait stays no portrait for the player's answer.
    EXPECT_EQ(nullptr, talk->head());
    calls.clear();
    tapDialogue();
    EXPECT_EQ(nullptr, shown());
    const auto sent = requestsOf(160, 17);
    ASSERT_EQ(1u, sent.size());
    game::GTask::Msg_160_17 body;
    ASSERT_TRUE(body.ParseFromString(sent[0].body));
    EXPECT_EQ(50002, body.npcid());
    auto* step = static_cast<FamilyTaskEveryObj*>(quest->taskDataList->objectAtIndex(0));
    EXPECT_EQ(0, step->finishCount);
    EXPECT_FALSE(called("walk 0,0 50002"));

    game::GFamilyTask::Msg_460_6_ push;
    push.mutable_familytaskdata()->set_id(3);
    game::MFamilyTaskObj* done = push.mutable_familytaskdata()->add_taskdatalist();
    done->set_id(9002);
    done->set_finishcount(1);
    deliver(460, 6, push);
    EXPECT_EQ(1, step->finishCount);
    EXPECT_TRUE(called("walk 70,80 0"));
}

// The main quest's NPC below the quest's level talks normally (or as the guild step's NPC); only one dialogue at a
// time.
TEST_F(NPCTalkLayerTest, NormalTalkAndOneDialogueAtATime) {
    role()->level = 5;
    NPCTalkLayer* talk = open(kNpc);
    EXPECT_EQ(NPCTalkLayer::kNormalTalk, talk->mode());
    EXPECT_EQ("今天天气不错", talk->words());
    EXPECT_EQ("村长:", talk->speakerName());
    EXPECT_FALSE(called("hideButtons"));

    NPCTalkLayer* second = NPCTalkLayer::createWithData(NPCRole::create(50002));
    second->show();
    EXPECT_EQ(talk, shown());
    EXPECT_TRUE(log.contains("NPCTalkLayer: a dialogue is already open"));
    // Touching a normal talk does nothing; its close button closes it.
    tapDialogue();
    EXPECT_EQ(talk, shown());
    talk->function_close(nullptr);
    EXPECT_EQ(nullptr, shown());

    guildQuest()->taskDataList->objectAtIndex(0);
    static_cast<FamilyTaskEveryObj*>(tasks()->nowBangTask->stepAt(engine::Point(0.f, 0.f)))->npcId = kNpc;
    talk = open(kNpc);
    EXPECT_EQ(NPCTalkLayer::kGuildTalk, talk->mode());
}

} // namespace
