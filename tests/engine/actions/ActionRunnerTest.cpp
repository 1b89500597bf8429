/*
 * Drives the shared action runner through whole frames and checks how it steps, pauses and drops a
 * node's actions, reading the results from a recording action. Each test puts actions on a node
 * that SetUp has entered, lets the frame driver advance time by 0.25 s a step, and compares the
 * recorded progress, the stop count and the target. The later tests change the runner from inside
 * an update, through the probe's callback.
 */
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "tests/support/FrameDriver.h"

#include <functional>
#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Node;
using engine::Retained;

// Records the progress values it is given; runs `onUpdate` after each.
class ProbeAction : public engine::IntervalAction {
public:
    static ProbeAction* create(float duration) { return engine::createAutoreleased<ProbeAction>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    // The value is stored before the callback runs, so a callback can tell from the size of
    // progress_ which step it is in.
    void update(float progress) override {
        progress_.push_back(progress);
        if (onUpdate)
            onUpdate();
    }
    // Counts the call, then still runs the base version, so that the probe ends as a plain
    // interval action does.
    void stop() override {
        ++stops;
        IntervalAction::stop();
    }
    std::vector<float> progress_;
    std::function<void()> onUpdate;
    int stops = 0;
};

class ActionRunnerTest : public ::testing::Test {
protected:
    testsupport::FrameDriver driver{0.25f};
    engine::ActionRunner& actions = engine::Director::shared().actionRunner();
    Retained<Node> node{Node::create()};

    // Leaving the scene pauses a node's actions, so the node is entered before a test runs one on
    // it.
    void SetUp() override { node->onEnter(); }
    void TearDown() override { node->onExit(); }
};

TEST_F(ActionRunnerTest, IntervalActionsRunTheirDurationAndLeave) {
    Retained<ProbeAction> action(ProbeAction::create(1.f));
    node->runAction(action.get());
    EXPECT_EQ(action->target(), node.get());
    driver.steps(3);
    EXPECT_EQ(action->progress_, std::vector<float>({0.25f, 0.5f, 0.75f}));
    // The fourth step reaches 1 and the fifth finds the action gone, hence four values after five
    // steps.
    driver.steps(2);
    EXPECT_EQ(action->progress_.back(), 1.f);
    EXPECT_EQ(action->progress_.size(), 4u) << "a finished action is not stepped again";
    EXPECT_EQ(action->stops, 1);
    EXPECT_EQ(action->target(), nullptr);
    EXPECT_EQ(node->runningActionCount(), 0u);

    Retained<ProbeAction> instant(ProbeAction::create(0.f));
    node->runAction(instant.get());
    driver.step();
    EXPECT_EQ(instant->progress_, std::vector<float>({1.f})) << "a zero duration completes in one step";
}

TEST_F(ActionRunnerTest, ActionsFollowTheTimeScaleAndPauseWithTheirNode) {
    // Each 0.25 s frame now counts as 0.125 s for the action, so two steps give 0.125 and 0.25.
    engine::Director::shared().scheduler().setTimeScale(0.5f);
    Retained<ProbeAction> action(ProbeAction::create(1.f));
    node->runAction(action.get());
    driver.steps(2);
    EXPECT_EQ(action->progress_, std::vector<float>({0.125f, 0.25f}));
    node->onExit();
    driver.steps(3);
    EXPECT_EQ(action->progress_.size(), 2u);
    node->onEnter();
    // Time spent paused is not made up: the three steps in between add nothing, so the next value
    // is 0.25 + 0.125 = 0.375.
    driver.step();
    EXPECT_EQ(action->progress_.back(), 0.375f);
}

TEST_F(ActionRunnerTest, StoppingByTagEndsOnlyThatActionAndForGood) {
    Retained<ProbeAction> walk(ProbeAction::create(10.f));
    Retained<ProbeAction> loop(ProbeAction::create(10.f));
    walk->setTag(4);
    loop->setTag(21);
    node->runAction(walk.get());
    node->runAction(loop.get());
    EXPECT_EQ(node->actionByTag(21), loop.get());
    driver.step();
    node->stopActionByTag(4);
    EXPECT_EQ(node->actionByTag(4), nullptr);
    // The first action had one step before it was stopped; the other had that one and these two.
    driver.steps(2);
    EXPECT_EQ(walk->progress_.size(), 1u);
    EXPECT_EQ(loop->progress_.size(), 3u);
    node->stopActionByTag(99);
    node->stopAllActions();
    driver.step();
    EXPECT_EQ(loop->progress_.size(), 3u);
}

TEST_F(ActionRunnerTest, ActionsMayChangeTheManagerWhileItSteps) {
    Retained<ProbeAction> first(ProbeAction::create(10.f));
    Retained<ProbeAction> second(ProbeAction::create(10.f));
    Retained<ProbeAction> added(ProbeAction::create(10.f));
    first->onUpdate = [&] {
        // Limits the change to the first step; without it the second step would run `added` again
        // while it is already running.
        if (first->progress_.size() == 1) {
            node->stopAction(second.get());
            node->runAction(added.get());
        }
    };
    node->runAction(first.get());
    node->runAction(second.get());
    driver.step();
    EXPECT_TRUE(second->progress_.empty()) << "an action removed during the update is not stepped";
    EXPECT_TRUE(added->progress_.empty()) << "an action added during the update waits for the next frame";
    driver.step();
    EXPECT_EQ(added->progress_.size(), 1u);
}

TEST_F(ActionRunnerTest, AnActionMayDestroyItsOwnTarget) {
    Node* doomed = Node::create();
    // This extra reference carries the node until the callback releases it in the middle of the
    // step.
    doomed->retain();
    doomed->onEnter();
    Retained<ProbeAction> action(ProbeAction::create(10.f));
    action->onUpdate = [doomed] {
        doomed->onExit();
        doomed->release();
    };
    doomed->runAction(action.get());
    driver.step();
    // The node went away at the end of its action's step and took the action off the manager.
    EXPECT_EQ(actions.totalActionCount(), 0u);
    EXPECT_EQ(action->target(), nullptr);
    driver.step();
    // The callback keeps a bare pointer to the node, so a second update would use a destroyed
    // object; one recorded value shows that none came.
    EXPECT_EQ(action->progress_.size(), 1u);
}

} // namespace
