#include "engine/render/PictureCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Image;
using engine::PictureCache;

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { PictureCache::shared().clear(); }
    void TearDown() override { PictureCache::shared().clear(); }
};

// A place where a picture was found serves the next frames while no picture is dropped; once one is (unused for
// the frames kept, or by a clear), every place found before is looked up again, and a dropped picture is not given.
TEST_F(PictureCacheTest, APlaceServesUntilAPictureIsDropped) {
    PictureCache& cache = PictureCache::shared();
    auto kept = std::make_shared<const Image>(2, 2), dropped = std::make_shared<const Image>(3, 3);
    cache.store("kept", kept);
    cache.store("dropped", dropped);
    PictureCache::Place keptPlace, droppedPlace;
    EXPECT_EQ(cache.find("kept", keptPlace), kept);
    EXPECT_EQ(cache.find("dropped", droppedPlace), dropped);
    EXPECT_NE(keptPlace.entry, nullptr);

    // Asked for through its place every frame, a picture is kept as when asked for by its signature.
    for (uint64_t frame = 0; frame <= PictureCache::kKeepFrames; ++frame) {
        EXPECT_EQ(cache.find("kept", keptPlace), kept);
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.find("dropped", droppedPlace), nullptr);
    EXPECT_EQ(droppedPlace.entry, nullptr);
    EXPECT_EQ(cache.find("kept", keptPlace), kept);

    const PictureCache::Place beforeClear = keptPlace;
    cache.clear();
    PictureCache::Place stale = beforeClear;
    EXPECT_EQ(cache.find("kept", stale), nullptr);
    auto again = std::make_shared<const Image>(4, 4);
    cache.store("kept", again);
    stale = beforeClear;
    EXPECT_EQ(cache.find("kept", stale), again);
}

} // namespace
