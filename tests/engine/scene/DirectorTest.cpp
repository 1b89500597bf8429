/*
 * Steps the shared director frame by frame and checks the outcome of a step: scene switches,
 * posted functions, scheduled callbacks, the release pool and the visible rectangle. Recording
 * scenes append to a list that the fixture owns, and frame() empties it, steps once and hands back
 * what was added. Requests such as start(), replace() and end() are expected to change nothing
 * until the next step, so the tests check state both before and after it. The director and the
 * main thread queue are shared objects, and the order of the fixture's members matters when a test
 * ends.
 */
#include "engine/scene/Director.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Director;
using engine::Point;
using engine::Size;

using Events = std::vector<std::string>;

// A scene that records its life-cycle events into a shared list.
class RecordingScene : public engine::Scene {
public:
    // The returned scene belongs to the release pool, so a caller that needs it past the next
    // drain has to retain it or hand it to the director.
    static RecordingScene* create(const std::string& name, Events* events) {
        return engine::createAutoreleased<RecordingScene>(name, events);
    }
    bool init(const std::string& name, Events* events) {
        name_ = name;
        events_ = events;
        return Scene::init();
    }
    void onEnter() override {
        Scene::onEnter();
        events_->push_back(name_ + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        events_->push_back(name_ + " finished");
    }
    void onExit() override {
        events_->push_back(name_ + " exit");
        Scene::onExit();
    }
    void cleanup() override {
        events_->push_back(name_ + " cleanup");
        Scene::cleanup();
    }

private:
    std::string name_;
    // Not owned: the list has to outlive the scene, which still writes to it in onExit() and
    // cleanup().
    Events* events_ = nullptr;
};

class DirectorTest : public ::testing::Test {
protected:
    // Declared first: scenes that the director still runs write into it while the driver resets.
    Events events;
    testsupport::FrameDriver driver;
    Director& director = Director::shared();

    // Steps one frame and returns the events it produced.
    Events frame() {
        // Events recorded between frames are dropped here, so the result holds what the step
        // itself caused and nothing from a direct call made earlier.
        events.clear();
        driver.step();
        return events;
    }
};

TEST_F(DirectorTest, SceneSwitchesExitTheOldSceneBeforeTheNewOneEnters) {
    // Held here: the scenes outlive the release pool drain of each frame.
    engine::Retained<RecordingScene> a(RecordingScene::create("A", &events));
    engine::Retained<RecordingScene> b(RecordingScene::create("B", &events));
    engine::Retained<RecordingScene> c(RecordingScene::create("C", &events));

    director.start(a.get());
    EXPECT_EQ(director.runningScene(), nullptr) << "the switch waits for the next step";
    EXPECT_EQ(frame(), Events({"A enter", "A finished"}));

    director.replace(b.get());
    EXPECT_EQ(director.runningScene(), a.get());
    EXPECT_EQ(frame(), Events({"A exit", "A cleanup", "B enter", "B finished"}));

    // B stays on the stack beneath C, which is why the count below is 2 and why B can enter again
    // after the pop.
    director.push(c.get());
    EXPECT_EQ(frame(), Events({"B exit", "C enter", "C finished"})) << "a covered scene is not cleaned up";
    EXPECT_EQ(director.sceneCount(), 2u);

    director.pop();
    EXPECT_EQ(frame(), Events({"C exit", "C cleanup", "B enter", "B finished"}));
    EXPECT_EQ(director.runningScene(), b.get());

    director.pop();
    EXPECT_EQ(frame(), Events({"B exit", "B cleanup"})) << "popping the last scene ends the director";
    EXPECT_TRUE(director.hasEnded());
    EXPECT_FALSE(driver.step());
}

// B is requested and then superseded within one frame, so it records nothing, not even an exit or
// a clean-up. The scenes are not retained by the test: A has to survive the pool drain of its
// first frame through the director's own reference.
TEST_F(DirectorTest, OnlyTheLastSceneRequestedInAFrameEnters) {
    director.start(RecordingScene::create("A", &events));
    frame();
    director.replace(RecordingScene::create("B", &events));
    director.replace(RecordingScene::create("C", &events));
    EXPECT_EQ(frame(), Events({"A exit", "A cleanup", "C enter", "C finished"}));
    director.start(RecordingScene::create("D", &events));
    EXPECT_EQ(frame(), Events()) << "start is refused while a scene runs";
}

TEST_F(DirectorTest, EndExitsTheScenesAtTheNextStep) {
    director.start(RecordingScene::create("A", &events));
    frame();
    director.push(RecordingScene::create("B", &events));
    frame();
    director.end();
    EXPECT_FALSE(director.hasEnded());
    // Cleared by hand instead of through frame(), because the return value of step() is wanted as
    // well: it is false in the very step that ends the director.
    events.clear();
    EXPECT_FALSE(driver.step());
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(director.runningScene(), nullptr);
    // A gets a clean-up without an exit because it already exited when B was pushed over it.
    EXPECT_EQ(events, Events({"B exit", "B cleanup", "A cleanup"}));
}

TEST_F(DirectorTest, StepRunsTheMainThreadQueueThenTheSchedulerInPostingOrder) {
    engine::Retained<engine::Scene> owner(engine::Scene::create());
    // The scene is entered by hand, without the director, so that its schedule runs; onExit() at
    // the end balances this.
    owner->onEnter();
    std::vector<std::string> order;
    owner->schedule("tick", [&](float) { order.push_back("schedule"); });
    engine::MainThreadQueue& queue = engine::MainThreadQueue::shared();
    // The worker does nothing but post. The functions run inside step() on the test's thread, so
    // `order` needs no lock; `i` is captured by value because the loop has moved on by then.
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            queue.post([&order, i] { order.push_back("post " + std::to_string(i)); });
    });
    // Joining first puts posts 0 to 2 in the queue before post 3, which makes the expected order
    // certain.
    worker.join();
    queue.post([&] {
        order.push_back("post 3");
        // A function posted during the drain waits for the next frame, so one that keeps posting
        // itself cannot hold up a frame for ever.
        queue.post([&] { order.push_back("posted while draining"); });
    });
    driver.step();
    EXPECT_EQ(order, std::vector<std::string>({"post 0", "post 1", "post 2", "post 3", "schedule"}));
    order.clear();
    driver.step();
    EXPECT_EQ(order, std::vector<std::string>({"posted while draining", "schedule"}));
    owner->onExit();
}

struct Probe : engine::RefCounted {
    // Constructions minus destructions. It is static and shared between tests, so a test that
    // makes probes has to bring it back to 0 for the next one.
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init() { return true; }
};
int Probe::alive = 0;

TEST_F(DirectorTest, StepDrainsTheReleasePoolAtTheEndOfTheFrame) {
    engine::Retained<engine::Scene> owner(engine::Scene::create());
    owner->onEnter();
    // Stays -1 if "look" never runs, which cannot be mistaken for a count.
    int aliveDuringFrame = -1;
    // "make" has to run before "look" in the same frame: the probe made before the step plus this
    // one give the expected 2.
    owner->scheduleOnce(
        "make", [&](float) { engine::createAutoreleased<Probe>(); }, 0.f);
    owner->schedule(
        "look", [&](float) { aliveDuringFrame = Probe::alive; }, 0.f);
    engine::createAutoreleased<Probe>();
    EXPECT_EQ(Probe::alive, 1);
    driver.step();
    EXPECT_EQ(aliveDuringFrame, 2) << "objects made during the frame live until its end";
    EXPECT_EQ(Probe::alive, 0);
    owner->onExit();
}

TEST_F(DirectorTest, NoFrameRunsWhileTheAnimationIsStopped) {
    engine::Retained<engine::Scene> owner(engine::Scene::create());
    owner->onEnter();
    int ticks = 0;
    bool posted = false;
    owner->schedule("tick", [&](float) { ++ticks; });
    director.stopAnimation();
    engine::MainThreadQueue::shared().post([&] { posted = true; });
    engine::createAutoreleased<Probe>();
    EXPECT_FALSE(driver.step());
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(posted);
    EXPECT_EQ(Probe::alive, 1);
    director.startAnimation();
    // One step catches up with the held post and the pool, but the tick count is 1: the refused
    // step is not made up for.
    EXPECT_TRUE(driver.step());
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(posted);
    EXPECT_EQ(Probe::alive, 0);
    owner->onExit();
}

struct FitCase {
    Size frame;
    Size visible;
    Point origin;
};

// Cover takes the larger of the two scales and centres the crop. For 1920x1080 that is
// max(1920/1280, 1080/960) = 1.5, so 1280x720 is visible and the origin is (960 - 720) / 2 = 120
// up. For 960x1280 the height decides: 720x960 is visible, starting at x = 280.
TEST_F(DirectorTest, CoverFitFillsTheFrameAndCropsTheExcess) {
    const std::vector<FitCase> cases = {
        {{1280, 960}, {1280, 960}, {0, 0}},    {{640, 480}, {1280, 960}, {0, 0}},
        {{1920, 1080}, {1280, 720}, {0, 120}}, {{2560, 1600}, {1280, 800}, {0, 80}},
        {{960, 1280}, {720, 960}, {280, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
        director.setFrameSize(c.frame.width, c.frame.height);
        director.setDesignResolution(1280, 960, engine::FitPolicy::Cover);
        EXPECT_EQ(director.designResolution(), Size(1280, 960));
        EXPECT_NEAR(director.visibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(director.visibleSize().height, c.visible.height, 1e-3);
        EXPECT_TRUE(director.visibleOrigin().nearlyEquals(c.origin, 1e-3f));
        // The frame's corners show the corners of the visible rectangle.
        Point topLeft = director.screenToDesign(Point(0, 0));
        // Screen y runs down while design y runs up, so the top left of a 1920x1080 frame is
        // design (0, 840) and its bottom right is (1280, 120).
        Point bottomRight = director.screenToDesign(Point(c.frame.width, c.frame.height));
        EXPECT_TRUE(topLeft.nearlyEquals(Point(c.origin.x, c.origin.y + c.visible.height), 1e-3f));
        EXPECT_TRUE(bottomRight.nearlyEquals(Point(c.origin.x + c.visible.width, c.origin.y), 1e-3f));
        EXPECT_TRUE(
            director.designToScreen(Point(640, 480)).nearlyEquals(Point(c.frame.width / 2, c.frame.height / 2), 1e-3f));
    }
    director.setFrameSize(0, 0);
    EXPECT_EQ(director.visibleSize(), Size(1280, 960)) << "a zero frame falls back without dividing by zero";
}

TEST_F(DirectorTest, ResetForTestsReturnsToTheInitialState) {
    // The values set here differ from the defaults checked below, so a setting that the reset
    // forgot would show.
    director.setFrameSize(1920, 1080);
    director.setDesignResolution(1280, 960, engine::FitPolicy::Cover);
    director.setFrameInterval(0.5);
    director.setContentScaleFactor(2.f);
    director.stopAnimation();
    director.scheduler().setTimeScale(3.f);
    // No step follows, so the reset meets a scene that is requested but has not entered.
    director.start(RecordingScene::create("A", &events));
    director.resetForTests();
    EXPECT_EQ(director.runningScene(), nullptr);
    EXPECT_EQ(director.sceneCount(), 0u);
    EXPECT_EQ(director.frameSize(), Size(1280, 960));
    EXPECT_EQ(director.visibleSize(), Size(1280, 960));
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60.0);
    EXPECT_EQ(director.contentScaleFactor(), 1.f);
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(director.scheduler().timeScale(), 1.f);
    EXPECT_EQ(director.scheduler().timerCount(), 0u);
}

} // namespace
