// The fight and the replay prompt against the test game server on 127.0.0.1: the pass request
// of the fights that ask the server, and the replay request and the report that answers it.
#include "battle/BattleUnit.h"
#include "battle/ZhanbaoLayer.h"
#include "engine/base/NotificationCenter.h"
#include "net/MessageCenter.h"
#include "net/NetObserver.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"

#include "tests/battle/FightSceneFixture.h"
#include "tests/support/ScreenFixture.h"
#include "tools/testserver/Frames.h"
#include "tools/testserver/TestServer.h"
#include "ui/YesNoDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using battletest::addStep;

class FightServerTest : public battletest::FightSceneFixture {
protected:
    void connect(testserver::Script script) {
        connection = std::make_unique<testsupport::ServerConnection>(std::move(script));
        ASSERT_TRUE(connection->open(driver));
    }
    void TearDown() override {
        connection.reset();
        driver.steps(2);
        FightSceneFixture::TearDown();
    }
    testserver::TestServer& server() { return connection->server(); }
    // Hands out what the receive thread queues until the condition holds.
    bool arrives(const std::function<bool()>& condition) { return testsupport::awaitReplies(driver, condition); }

    std::unique_ptr<testsupport::ServerConnection> connection;
};

// Counts the replies of one module and command that reach the dispatch tick.
class ReplyCounter : public NetObserver {
public:
    ReplyCounter(int module, int command) : id_(module * 10000 + command) {
        MessageCenter::shared()->addNetObserver(this, id_);
    }
    ~ReplyCounter() override { MessageCenter::shared()->removeNetObserver(this, id_); }
    void updateViewForMessage(ResponseData*) override { ++count; }
    int count = 0;

private:
    int id_;
};

std::string passRequest(int battleType) {
    game::GScene::Msg_70_20 request;
    request.set_battletype(battleType);
    return request.SerializeAsString();
}

std::string passReply(int status) {
    game::GScene::Msg_70_20_ reply;
    reply.set_status(status);
    return reply.SerializeAsString();
}

TEST_F(FightServerTest, FightsOfTypesThreeToFiveAskTheServerBeforePassing) {
    ReplyCounter passReplies(70, 20);
    connect(testserver::Script()
                .expect(70, 20, passRequest(4))
                .reply(70, 20, std::string("\x08", 1)) // cut short: does not parse
                .reply(70, 20, passReply(0))
                .expect(70, 20, passRequest(5))
                .reply(70, 20, passReply(1)));

    game::GScene::Msg_70_8_ message = report(4, 1);
    addStep(message, 1, 1, 0, {2});
    addStep(message, 1, 2, 0, {1});
    FightScene* fight = start(message);
    ASSERT_NE(fight, nullptr);
    until([&] { return fight->state() == FightScene::kFighting; });
    fight->menuCallback();
    EXPECT_EQ(SceneManager::sharedSceneManager()->quickLoadingModule, 70);
    EXPECT_EQ(SceneManager::sharedSceneManager()->quickLoadingCommand, 20);
    ASSERT_TRUE(arrives([&] { return passReplies.count == 2; }));
    EXPECT_TRUE(log.contains("parse game::GScene::Msg_70_20_ error"));
    EXPECT_EQ(fight->state(), FightScene::kFighting); // the status-0 reply changes nothing
    fight->menuCallback();                            // the button works once
    EXPECT_EQ(server().requests().size(), 1u);
    // The fight plays on to its end.
    until([&] { return fight->stepsPlayed() == 2; });
    until([&] { return !fightShown(); });
    scene->removeChildByTag(SceneManager::kFightFadeOutTag);

    // Status 1 ends the fight at once.
    FightScene* second = start(report(5, 0));
    ASSERT_NE(second, nullptr);
    until([&] { return second->state() == FightScene::kFighting; });
    second->menuCallback();
    ASSERT_TRUE(arrives([&] { return second->state() == FightScene::kEnded; }));
    EXPECT_TRUE(server().failures().empty()) << server().failures().front();
}

TEST_F(FightServerTest, ReplayPromptStartsTheFightOfTheReportThatAnswersIt) {
    game::GScene::Msg_70_8_ replay = report(9, 1, 1);
    addStep(replay, 1, 1, 0, {2});
    game::GScene::Msg_70_8_ notReplay = report(9, 1, 0);
    game::GScene::Msg_70_9 request;
    request.set_fileid(7000000001LL);
    // No: nothing is sent and the prompt goes.
    ZhanbaoLayer* declined = ZhanbaoLayer::createWithText("watch?", 5);
    ASSERT_NE(declined, nullptr);
    scene->addChild(declined);
    auto questionIn = [&]() -> YesNoDialog* {
        engine::Node* holder = scene->childByTag(SceneManager::kYesNoDialogTag);
        return holder && holder->childCount() == 1 ? dynamic_cast<YesNoDialog*>(holder->children().front()) : nullptr;
    };
    YesNoDialog* declining = questionIn();
    ASSERT_NE(declining, nullptr);
    declining->noClicked(nullptr);
    EXPECT_EQ(declined->parent(), nullptr);
    // The question goes with its holder (a holder left behind would keep other questions, such as
    // the main interface's "leave this map?", from being asked).
    EXPECT_EQ(scene->childByTag(SceneManager::kYesNoDialogTag), nullptr);

    // The prompt stands before the server speaks, so its first report cannot arrive ahead of it.
    ZhanbaoLayer* prompt = ZhanbaoLayer::createWithText("watch the fight?", 7000000001LL);
    ASSERT_NE(prompt, nullptr);
    engine::Retained<ZhanbaoLayer> held(prompt);
    scene->addChild(prompt);
    EXPECT_NE(scene->childByTag(SceneManager::kYesNoDialogTag), nullptr);
    connect(testserver::Script()
                .reply(70, 8, replay.SerializeAsString()) // before the question is answered
                .expect(70, 9, request.SerializeAsString())
                .reply(70, 8, std::string("\xff\xff\xff", 3))
                .reply(70, 8, notReplay.SerializeAsString())
                .reply(70, 8, replay.SerializeAsString()));
    ASSERT_TRUE(arrives([&] { return log.contains("answers no replay request of this prompt"); }));
    EXPECT_FALSE(fightShown());
    EXPECT_EQ(prompt->parent(), scene.get());

    // Yes, through the question's own button: it asks for the replay, and the question goes.
    YesNoDialog* question = questionIn();
    ASSERT_NE(question, nullptr);
    question->yesClicked(nullptr);
    EXPECT_EQ(scene->childByTag(SceneManager::kYesNoDialogTag), nullptr);
    EXPECT_TRUE(prompt->isWaiting());
    EXPECT_EQ(SceneManager::sharedSceneManager()->quickLoadingCommand, 9);
    ASSERT_TRUE(arrives([&] { return fightShown(); }));
    EXPECT_TRUE(log.contains("parse game::GScene::Msg_70_8_ error"));
    EXPECT_EQ(log.count("answers no replay request of this prompt"), 2u);
    EXPECT_EQ(prompt->parent(), nullptr);
    auto* fight = dynamic_cast<FightScene*>(scene->childByTag(SceneManager::kFightSceneTag));
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->battleData()->isVideo, 1);
    EXPECT_EQ(fight->battleData()->stepCount(), 1);
    EXPECT_TRUE(server().failures().empty()) << server().failures().front();
}

// Stands for the map screen: hands each fight report it observes to the scene manager.
class MapScreenStandIn : public NetObserver {
public:
    MapScreenStandIn() { MessageCenter::shared()->addNetObserver(this, 700008); }
    ~MapScreenStandIn() override { MessageCenter::shared()->removeNetObserver(this, 700008); }
    void updateViewForMessage(ResponseData* response) override {
        game::GScene::Msg_70_8_ report;
        if (report.ParseFromArray(response->payloadBytes(), response->getLen()))
            SceneManager::sharedSceneManager()->changeToBaFightScene(report);
    }
};

// A fight report pushed by the server plays every kind of movement of the demonstration skills,
// each target ends with the hp of its last record, and the fight ends once and hands back to the map.
TEST_F(FightServerTest, PushedReportPlaysEveryRoutineAndReturnsToTheMap) {
    // One demonstration skill per routine ("d" 1-21 without 12, 14, 15, 18), plus one that plays
    // nothing; steps of 1.5 s.
    std::vector<battletest::BattleArt::Skill> skills;
    for (int d = 1; d <= 21; ++d)
        skills.push_back({36100 + d, d == 16 ? 6 : 1, "demo", d, 15, 0, 0, d % 4, 0});
    art.designTables({battletest::BattleArt::skillTable(skills)});

    game::GScene::Msg_70_8_ message;
    message.set_battletype(2);
    message.mutable_result()->set_result(1);
    battletest::addUnit(message, 1, 1, 1, 11, 1000);
    battletest::addUnit(message, 2, 3, 1, 12, 1000);
    for (int bid : {3, 4, 5})
        battletest::addUnit(message, bid, 0, 2, bid == 3 ? 11 : bid == 4 ? 22 : 33, 1000);
    std::map<int, int> lastHp{{3, 1000}, {4, 1000}, {5, 1000}};
    int turn = 0;
    auto step = [&](int actor, int skill, std::vector<int> targets) {
        game::MBAttckObj* action = addStep(message, ++turn, actor, skill);
        action->set_hp(1000);
        for (int bid : targets) {
            game::MBAttckObj* hit = action->add_atksprites();
            hit->set_bid(bid);
            lastHp[bid] -= 7;
            hit->set_hp(lastHp[bid]);
            hit->set_status(turn % 5 == 0 ? 4 : turn % 7 == 0 ? 1 : 0);
        }
    };
    step(1, 0, {3});
    for (int d = 1; d <= 21; ++d) {
        if (d == 5 || d == 16)
            step(d == 16 ? 2 : 1, 36100 + d, std::vector<int>(d == 16 ? 3 : 2, 4)); // several hits of one unit
        else
            step(1, 36100 + d, {3, 4, 5});
    }
    int ended = 0;
    engine::NotificationCenter::shared().addObserver(this, FightScene::kEndNotification,
                                                     [&](engine::RefCounted*) { ++ended; });
    MapScreenStandIn map;
    connect(testserver::Script().reply(70, 8, message.SerializeAsString()));
    ASSERT_TRUE(arrives([&] { return fightShown(); }));
    auto* fight = dynamic_cast<FightScene*>(scene->childByTag(SceneManager::kFightSceneTag));
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->battleData()->stepCount(), 22);

    driver.setFrameInterval(0.02f);
    ASSERT_GE(until([&] { return fight->state() == FightScene::kEnded; }, 60.0), 0.0);
    EXPECT_EQ(fight->stepsPlayed(), 22);
    for (const auto& [bid, hp] : lastHp)
        EXPECT_EQ(fight->unitManager()->findUnit(bid)->hp(), hp) << bid;
    ASSERT_GE(until([&] { return !fightShown(); }, 10.0), 0.0);
    EXPECT_NE(scene->childByTag(SceneManager::kFightFadeOutTag), nullptr);
    driver.advance(2.f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::Director::shared().scheduler().timeScale(), 1.f);
    engine::NotificationCenter::shared().removeObserver(this, FightScene::kEndNotification);
    EXPECT_TRUE(server().failures().empty()) << server().failures().front();
}

} // namespace
