/*
 * Loads small generated images through the shared TextureCache and checks when a texture is
 * reused, dropped or read again. A file is found through the search path, which SetUp points at a
 * temporary folder, and its full path becomes the key of the texture. Loading adds an entry,
 * finding just looks, and removing gives up the cache's own reference, so a texture lives on while
 * something else retains it. The settings for pixel format and alpha are taken at the moment of
 * loading.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Texture.h"
#include "tests/engine/ImageHeaderFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using engine::PixelFormat;
using engine::Retained;
using engine::Texture;
using engine::TextureCache;
namespace fx = imagefixtures;

class TextureCacheTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // One object for the whole process, so it is reset both before and after each test. Otherwise
    // textures and settings would carry over.
    TextureCache& cache = TextureCache::shared();

    void SetUp() override {
        engine::FileUtils::shared().resetForTests();
        engine::FileUtils::shared().setSearchPaths({folder.path()});
        cache.resetForTests();
    }
    void TearDown() override {
        cache.resetForTests();
        engine::FileUtils::shared().resetForTests();
    }
};

TEST_F(TextureCacheTest, LoadsOncePerFileAndFindsItByNameOrFullPath) {
    // write returns the full path, which is compared with the key below.
    const std::string full = folder.write("ui/a.png", fx::png(120, 60));
    EXPECT_EQ(cache.findTexture("ui/a.png"), nullptr) << "finding never loads";

    Texture* texture = cache.loadTexture("ui/a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->key(), full);
    EXPECT_EQ(texture->pixelWidth(), 120);
    EXPECT_EQ(texture->pixelHeight(), 60);
    EXPECT_EQ(texture->imageFormat(), PixelFormat::RGBA8888);
    // The relative name and the full path lead to one entry, so this returns the first texture and
    // the count stays 1.
    EXPECT_EQ(cache.loadTexture(full), texture);
    EXPECT_EQ(cache.findTexture("ui/a.png"), texture);
    EXPECT_EQ(cache.findTexture(full), texture);
    EXPECT_EQ(cache.textureCount(), 1u);
}

TEST_F(TextureCacheTest, TexturesRecordTheSettingsInForceWhenLoaded) {
    folder.write("a.png", fx::png(4, 4));
    folder.write("b.png", fx::png(4, 4));
    folder.write("v2.pvr", fx::pvr2(4, 4, 0x10));
    folder.write("v2b.pvr", fx::pvr2(4, 4, 0x10));
    folder.write("v3.pvr.gz", fx::gzip(fx::pvr3(4, 4, 3, 0x02)));

    Texture* a = cache.loadTexture("a.png");
    Texture* v2 = cache.loadTexture("v2.pvr");
    // The settings change between the loads: a and v2 were loaded under the defaults, b, v2b and
    // v3 under the new values. Textures already loaded keep what they recorded.
    cache.setDefaultPixelFormat(PixelFormat::RGBA4444);
    cache.setPvrAlphaPremultiplied(true);
    Texture* b = cache.loadTexture("b.png");
    Texture* v2b = cache.loadTexture("v2b.pvr");
    Texture* v3 = cache.loadTexture("v3.pvr.gz");
    ASSERT_TRUE(a && b && v2 && v2b && v3);

    EXPECT_EQ(a->defaultFormatAtLoad(), PixelFormat::RGBA8888);
    EXPECT_EQ(b->defaultFormatAtLoad(), PixelFormat::RGBA4444);
    EXPECT_FALSE(v2->hasPremultipliedAlpha());
    EXPECT_TRUE(v2b->hasPremultipliedAlpha());
    EXPECT_TRUE(v3->hasPremultipliedAlpha()) << "version 3 carries its own flag";
    EXPECT_FALSE(b->hasPremultipliedAlpha()) << "the setting is for PVR images only";
    EXPECT_EQ(v3->imageFormat(), PixelFormat::PVRTC4A);
    EXPECT_EQ(v3->defaultBlendFunction(), engine::BlendFunction::forPremultipliedAlpha());
    EXPECT_EQ(a->defaultBlendFunction(), engine::BlendFunction::forStraightAlpha());
}

TEST_F(TextureCacheTest, MissingOrBrokenImagesGiveNullAndAreNotCached) {
    // Holds six of the eight signature bytes of a PNG file, so the file is found but no size can
    // be read from it.
    folder.write("broken.png", "\x89PNG\r\n");
    testsupport::LogCapture log;
    EXPECT_EQ(cache.loadTexture("absent.png"), nullptr);
    EXPECT_EQ(cache.loadTexture("broken.png"), nullptr);
    EXPECT_EQ(cache.loadTexture(""), nullptr);
    EXPECT_EQ(cache.textureCount(), 0u);
    EXPECT_EQ(log.lines().size(), 3u) << "one line per failure";
}

TEST_F(TextureCacheTest, RemovalDropsOnlyTheCachesReference) {
    const std::string fullA = folder.write("a.png", fx::png(4, 4));
    folder.write("b.png", fx::png(8, 8));
    // This reference keeps the first texture alive after the cache drops it. It also means the
    // texture loaded later cannot get the same address, so comparing the pointers is meaningful.
    Retained<Texture> held(cache.loadTexture("a.png"));
    Texture* b = cache.loadTexture("b.png");

    EXPECT_TRUE(cache.removeTextureByKey("a.png")) << "by the relative name of a full-path key";
    // Names the entry that was just removed by its relative name, so nothing is left to remove.
    EXPECT_FALSE(cache.removeTextureByKey(fullA));
    EXPECT_EQ(cache.findTexture("a.png"), nullptr);
    EXPECT_EQ(held->pixelWidth(), 4) << "what holds the texture keeps it";
    Texture* again = cache.loadTexture("a.png");
    EXPECT_NE(again, held.get()) << "a load after removal reads the file again";

    EXPECT_TRUE(cache.removeTexture(b));
    // The texture may be gone by now, so b serves just as an address to look for.
    EXPECT_FALSE(cache.removeTexture(b));
    EXPECT_FALSE(cache.removeTexture(nullptr));
    // What remains is the second load of a.png.
    EXPECT_EQ(cache.textureCount(), 1u);
}

TEST_F(TextureCacheTest, RemovingUnusedTexturesKeepsThoseInUse) {
    folder.write("a.png", fx::png(4, 4));
    folder.write("b.png", fx::png(4, 4));
    folder.write("c.png", fx::png(4, 4));
    // The other two textures are referenced by the cache alone, which is what makes them unused.
    Retained<Texture> used(cache.loadTexture("b.png"));
    cache.loadTexture("a.png");
    cache.loadTexture("c.png");
    EXPECT_EQ(cache.removeUnusedTextures(), 2u);
    EXPECT_EQ(cache.findTexture("b.png"), used.get());
    EXPECT_EQ(cache.textureCount(), 1u);
}

TEST_F(TextureCacheTest, ReloadingReadsTheFilesAgainAndKeepsTexturesWhoseFilesAreGone) {
    folder.write("a.png", fx::png(4, 4));
    const std::string gone = folder.write("gone.png", fx::png(16, 16));
    Texture* a = cache.loadTexture("a.png");
    Texture* g = cache.loadTexture("gone.png");
    // The new file differs in size and in pixel format, so the checks below can tell a real reload
    // from old values.
    folder.write("a.png", fx::png(32, 8, 2));
    std::remove(gone.c_str());

    testsupport::LogCapture log;
    // Counts the textures that were read again. The one whose file is gone is not counted, keeps
    // its width of 16 and leaves a log line.
    EXPECT_EQ(cache.reloadAllTextures(), 1u);
    // The object is updated in place, so pointers held elsewhere stay valid across a reload.
    EXPECT_EQ(cache.findTexture("a.png"), a) << "the same texture object, read again";
    EXPECT_EQ(a->pixelWidth(), 32);
    EXPECT_EQ(a->imageFormat(), PixelFormat::RGB888);
    EXPECT_EQ(g->pixelWidth(), 16);
    EXPECT_TRUE(log.contains("could not reload"));
}

} // namespace
