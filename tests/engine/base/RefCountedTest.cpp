/*
 * Creates objects through createAutoreleased and drains the shared release pool to see when they
 * die, judged by a static count of live instances.
 */
#include "engine/base/RefCounted.h"

#include <gtest/gtest.h>

namespace {

struct Probe : engine::RefCounted {
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init(bool ok) { return ok; }
};
int Probe::alive = 0;

TEST(ReleasePool, DrainGivesBackTheCreatorsReference) {
    engine::ReleasePool::shared().drain();
    Probe* kept = engine::createAutoreleased<Probe>(true);
    Probe* dropped = engine::createAutoreleased<Probe>(true);
    ASSERT_NE(kept, nullptr);
    // This makes two references on kept. The drain takes one and leaves the count of 1 checked
    // below, while dropped loses its last one.
    kept->retain();
    EXPECT_EQ(Probe::alive, 2);
    EXPECT_TRUE(dropped->isInReleasePool());

    engine::ReleasePool::shared().drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_FALSE(kept->isInReleasePool());
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(ReleasePool, FailedInitDeletesAndYieldsNull) {
    EXPECT_EQ(engine::createAutoreleased<Probe>(false), nullptr);
    EXPECT_EQ(Probe::alive, 0);
    // A deleted object must not stay listed, or the next drain would touch freed memory.
    EXPECT_EQ(engine::ReleasePool::shared().size(), 0u);
}

TEST(ReleasePool, RetainedHoldsAReference) {
    engine::Retained<Probe> holder(engine::createAutoreleased<Probe>(true));
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(Probe::alive, 1);
    holder.reset();
    EXPECT_EQ(Probe::alive, 0);
}

} // namespace
