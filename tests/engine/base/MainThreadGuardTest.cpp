/*
 * Tests that changing shared engine state off the main thread aborts the process. Each forbidden
 * call runs as a death test, in a child process whose abort message is matched, and the same kind
 * of call is then made on the main thread to show that it passes.
 */
#include "engine/base/MainThreadGuard.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using engine::MainThreadGuard;

// Runs `work` on a thread of its own and waits for it.
template <class Work> void onOtherThread(Work work) {
    std::thread thread(work);
    // The work may capture the caller's locals by reference, so they must outlive it; destroying a
    // thread that was not joined would also end the program.
    thread.join();
}

class MainThreadGuardDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The "threadsafe" style starts the test program afresh for each death test instead of
        // only forking, which suits statements that start threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ASSERT_TRUE(MainThreadGuard::enabled()) << "the tests run with GAME_DEBUG_CHECKS=1";
    }
    testsupport::FrameDriver driver;
};

TEST_F(MainThreadGuardDeathTest, EngineStateChangedOffTheMainThreadAbortsNamingTheRemedy) {
    engine::Retained<engine::Node> parent(engine::Node::create());
    engine::Retained<engine::Node> child(engine::Node::create());
    const char* remedy = "off the main thread; post it to the main-thread queue";
    EXPECT_DEATH(onOtherThread([&] { parent->addChild(child.get()); }), remedy);
    EXPECT_DEATH(onOtherThread([&] {
                     parent->schedule(
                         "tick", [](float) {}, 0.1f);
                 }),
                 remedy);
    EXPECT_DEATH(onOtherThread([&] { parent->autorelease(); }), remedy);

    // The same calls on the main thread pass.
    EXPECT_TRUE(MainThreadGuard::onMainThread());
    // The deaths above happened in child processes, so here child still has no parent.
    parent->addChild(child.get());
    parent->schedule(
        "tick", [](float) {}, 0.1f);
    EXPECT_EQ(child->parent(), parent.get());
}

TEST_F(MainThreadGuardDeathTest, DestroyingAnObjectWhileTheReleasePoolHoldsItAborts) {
    // One autorelease is pending, hence the 1 in the message. The brackets are escaped because the
    // text is a regular expression.
    EXPECT_DEATH(
        {
            auto* object = new engine::RefCounted();
            object->autorelease();
            delete object;
        },
        "deleted while 1 release\\(s\\) wait in the release pool");
}

TEST(MainThreadGuard, OtherThreadsMayStillMakeAndReleaseObjectsTheyOwn) {
    // Only the shared engine state is guarded: an object a worker makes and drops itself is fine.
    bool done = false;
    onOtherThread([&] {
        auto value = engine::makeRetained<engine::RefCounted>();
        // makeRetained() takes over the creating reference instead of adding one, so the count is
        // 1. The join makes the plain bool readable afterwards.
        done = value->referenceCount() == 1;
    });
    EXPECT_TRUE(done);
}

} // namespace
