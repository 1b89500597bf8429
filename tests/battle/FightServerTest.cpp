// The fight and the replay prompt against the test game server on 127.0.0.1: the pass request
// of the fights that ask the server, and the replay request and the report that answers it.
#include "battle/ZhanbaoLayer.h"
#include "net/SocketHelper.h"
#include "world/ServerObject.h"

#include "tests/battle/FightSceneFixture.h"
#include "tools/testserver/Frames.h"
#include "tools/testserver/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using battletest::addStep;

class FightServerTest : public battletest::FightSceneFixture {
protected:
    void connect(testserver::TestServer& server) {
        ASSERT_TRUE(server.start());
        target.setHost("127.0.0.1");
        target.setPort(server.port());
        SocketHelper* socket = SocketHelper::sharedSocketHelper();
        socket->setServerInfo(&target);
        ASSERT_EQ(0, socket->startConnectThread());
        ASSERT_TRUE(socket->isConnected());
    }
    void TearDown() override {
        SocketHelper* socket = SocketHelper::sharedSocketHelper();
        socket->exitConnectThread();
        for (int i = 0; i < 500 && socket->liveReceiveThreads() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        driver.steps(2);
        FightSceneFixture::TearDown();
    }
    // Runs frames (and lets the receive thread work) until the condition holds or 5 s pass.
    bool pump(const std::function<bool()>& condition) {
        for (int i = 0; i < 5000; ++i) {
            if (condition())
                return true;
            driver.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    ServerObject target;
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
    testserver::TestServer server(testserver::Script()
                                      .expect(70, 20, passRequest(4))
                                      .reply(70, 20, std::string("\x08", 1)) // cut short: does not parse
                                      .reply(70, 20, passReply(0))
                                      .expect(70, 20, passRequest(5))
                                      .reply(70, 20, passReply(1)),
                                  false);
    connect(server);

    game::GScene::Msg_70_8_ message = report(4, 1);
    addStep(message, 1, 1, 0, {2});
    addStep(message, 1, 2, 0, {1});
    FightScene* fight = start(message);
    ASSERT_NE(fight, nullptr);
    until([&] { return fight->state() == FightScene::kFighting; });
    fight->menuCallback();
    EXPECT_EQ(SceneManager::sharedSceneManager()->quickLoadingModule, 70);
    EXPECT_EQ(SceneManager::sharedSceneManager()->quickLoadingCommand, 20);
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(pump([&] { return log.contains("parse game::GScene::Msg_70_20_ error"); }));
    EXPECT_EQ(fight->state(), FightScene::kFighting);
    for (int i = 0; i < 200; ++i) { // the status-0 reply arrives and changes nothing
        driver.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(fight->state(), FightScene::kFighting);
    fight->menuCallback(); // the button works once
    EXPECT_EQ(server.requests().size(), 1u);
    // The fight plays on to its end.
    until([&] { return fight->stepsPlayed() == 2; });
    until([&] { return !fightShown(); });
    scene->removeChildByTag(SceneManager::kFightFadeOutTag);

    // Status 1 ends the fight at once.
    FightScene* second = start(report(5, 0));
    ASSERT_NE(second, nullptr);
    until([&] { return second->state() == FightScene::kFighting; });
    second->menuCallback();
    ASSERT_TRUE(pump([&] { return second->state() == FightScene::kEnded; }));
    EXPECT_TRUE(server.failures().empty()) << server.failures().front();
}

TEST_F(FightServerTest, ReplayPromptStartsTheFightOfTheReportThatAnswersIt) {
    game::GScene::Msg_70_8_ replay = report(9, 1, 1);
    addStep(replay, 1, 1, 0, {2});
    game::GScene::Msg_70_8_ notReplay = report(9, 1, 0);
    game::GScene::Msg_70_9 request;
    request.set_fileid(7000000001LL);
    testserver::TestServer server(testserver::Script()
                                      .reply(70, 8, replay.SerializeAsString()) // before the question is answered
                                      .expect(70, 9, request.SerializeAsString())
                                      .reply(70, 8, std::string("\xff\xff\xff", 3))
                                      .reply(70, 8, notReplay.SerializeAsString())
                                      .reply(70, 8, replay.SerializeAsString()),
                                  false);
    connect(server);

    // No: nothing is sent and the prompt goes.
    ZhanbaoLayer* declined = ZhanbaoLayer::createWithText("watch?", 5);
    ASSERT_NE(declined, nullptr);
    scene->addChild(declined);
    declined->close();
    EXPECT_EQ(declined->parent(), nullptr);

    ZhanbaoLayer* prompt = ZhanbaoLayer::createWithText("watch the fight?", 7000000001LL);
    ASSERT_NE(prompt, nullptr);
    engine::Retained<ZhanbaoLayer> held(prompt);
    scene->addChild(prompt);
    EXPECT_NE(scene->childByTag(SceneManager::kYesNoDialogTag), nullptr);
    ASSERT_TRUE(pump([&] { return log.contains("answers no replay request of this prompt"); }));
    EXPECT_FALSE(fightShown());
    EXPECT_EQ(prompt->parent(), scene.get());

    prompt->menuCallback();
    EXPECT_TRUE(prompt->isWaiting());
    EXPECT_EQ(SceneManager::sharedSceneManager()->quickLoadingCommand, 9);
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(pump([&] { return fightShown(); }));
    EXPECT_TRUE(log.contains("parse game::GScene::Msg_70_8_ error"));
    EXPECT_EQ(log.count("answers no replay request of this prompt"), 2u);
    EXPECT_EQ(prompt->parent(), nullptr);
    auto* fight = dynamic_cast<FightScene*>(scene->childByTag(SceneManager::kFightSceneTag));
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->battleData()->isVideo, 1);
    EXPECT_EQ(fight->battleData()->stepCount(), 1);
    EXPECT_TRUE(server.failures().empty()) << server.failures().front();
}

} // namespace
