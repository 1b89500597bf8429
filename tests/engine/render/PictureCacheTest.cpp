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

// A place where a picture was found serves the next frames until that picture is dropped (unused for the frames kept,
// or by a clear): the place of a dropped picture gives nothing, even once another picture has taken its room, and the
// places of the others keep serving.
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
    // The dropped picture's room goes to the next one stored.
    auto next = std::make_shared<const Image>(5, 5);
    cache.store("next", next);
    const PictureCache::Place staleDropped = droppedPlace;
    EXPECT_EQ(cache.find("dropped", droppedPlace), nullptr);
    EXPECT_EQ(droppedPlace.entry, nullptr);
    PictureCache::Place nextPlace;
    EXPECT_EQ(cache.find("next", nextPlace), next);
    EXPECT_EQ(nextPlace.entry, staleDropped.entry) << "the room is taken again";
    droppedPlace = staleDropped;
    EXPECT_EQ(cache.find("dropped", droppedPlace), nullptr);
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

// A picture is dropped at the end of the frame that leaves it unused for more than the frames kept, whenever it was
// stored or last asked for, and not a frame sooner, while others are asked for every frame.
TEST_F(PictureCacheTest, EachPictureIsDroppedTheFrameAfterItsLastKeptFrame) {
    PictureCache& cache = PictureCache::shared();
    const uint64_t keep = PictureCache::kKeepFrames;
    struct Picture {
        const char* signature;
        uint64_t storedAt, lastAskedAt;
    };
    const Picture pictures[] = {{"at start", 0, 0},
                                {"stored later", 30, 30},
                                {"asked for later", 0, 45},
                                {"stored after the first drop", keep + 5, keep + 20}};
    auto always = std::make_shared<const Image>(1, 1);
    cache.store("always", always);
    for (uint64_t frame = 0; frame <= 3 * keep; ++frame) {
        for (const Picture& p : pictures) {
            if (frame == p.storedAt)
                cache.store(p.signature, std::make_shared<const Image>(2, 2));
            if (frame == p.lastAskedAt) {
                EXPECT_NE(cache.find(p.signature), nullptr) << p.signature;
            }
        }
        EXPECT_EQ(cache.find("always"), always);
        cache.endFrame();
        // After the end of frame f, a picture last used in frame u is kept while f - u < keep (counted, since
        // looking one up would use it).
        std::size_t kept = 1;
        for (const Picture& p : pictures) {
            const uint64_t lastUse = frame >= p.lastAskedAt ? p.lastAskedAt : p.storedAt;
            kept += frame >= p.storedAt && frame - lastUse < keep;
        }
        EXPECT_EQ(cache.size(), kept) << "after frame " << frame;
    }
}

} // namespace
