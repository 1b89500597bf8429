/*
 * Exercises the shared texture cache with image files written to a temporary folder. Names are
 * resolved through the search path of the shared FileUtils, and a loaded texture is cached under
 * its full path, so a relative name and a full path lead to the same object. The tests follow a
 * texture through loading under the current settings, failure, removal and reloading. Both shared
 * objects outlive a single test, so the fixture resets them before and after each one.
 */
#include "engine/image/TextureLibrary.h"

#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "tests/engine/image/ImageHeaderFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using engine::Color4;
using engine::PixelFormat;
using engine::Retained;
using engine::Texture;
using engine::TextureLibrary;
namespace fx = imagefixtures;
namespace pf = picturefiles;

const Color4 kColour(0x12, 0x7f, 0xee, 255);
// A 4-bit channel value n expands to n * 17: 0x12 lands on 1 and returns as 0x11, 0x7f lands on 7
// and returns as 0x77, and 0xee is exactly 14 * 17. Truncating and rounding agree on these values,
// so the expectation depends on neither.
const Color4 kColourIn4Bits(0x11, 0x77, 0xee, 255);

class TextureLibraryTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    TextureLibrary& cache = TextureLibrary::shared();

    void SetUp() override {
        engine::FileUtils::shared().resetForTests();
        // Set after the reset, so that this test's folder is the one place where relative names
        // are looked up.
        engine::FileUtils::shared().setSearchPaths({folder.path()});
        cache.resetForTests();
    }
    // Runs before the fixture's members are destroyed, so the search path stops naming the folder
    // while the folder object still exists.
    void TearDown() override {
        cache.resetForTests();
        engine::FileUtils::shared().resetForTests();
    }
};

TEST_F(TextureLibraryTest, LoadsOncePerFileAndFindsItByNameOrFullPath) {
    const std::string full = folder.write("ui/a.png", pf::png(120, 60, kColour));
    EXPECT_EQ(cache.findTexture("ui/a.png"), nullptr) << "finding never loads";

    Texture* texture = cache.loadTexture("ui/a.png");
    ASSERT_NE(texture, nullptr);
    // The key is the resolved path, not the name that was asked for. This is what lets the lookups
    // below find one entry by either spelling.
    EXPECT_EQ(texture->key(), full);
    EXPECT_EQ(texture->pixelWidth(), 120);
    EXPECT_EQ(texture->pixelHeight(), 60);
    EXPECT_EQ(texture->imageFormat(), PixelFormat::RGBA8888);
    ASSERT_NE(texture->pixels(), nullptr);
    EXPECT_EQ(texture->pixels()->width(), 120);
    EXPECT_EQ(texture->pixels()->height(), 60);
    // The last pixel of a 120 by 60 image; coordinates count from zero.
    EXPECT_EQ(texture->pixels()->pixelAt(119, 59), kColour);
    EXPECT_EQ(cache.loadTexture(full), texture);
    EXPECT_EQ(cache.findTexture("ui/a.png"), texture);
    EXPECT_EQ(cache.findTexture(full), texture);
    EXPECT_EQ(cache.textureCount(), 1u);
}

TEST_F(TextureLibraryTest, TexturesRecordTheSettingsInForceWhenLoaded) {
    folder.write("a.png", pf::png(4, 4, kColour));
    // Same content under a second name: loading a.png again would return the cached texture, with
    // the settings of its first load.
    folder.write("b.png", pf::png(4, 4, kColour));
    const std::string v2File = pf::pvr2(PixelFormat::RGBA4444, 4, 4, pf::solid(4, 4, kColour));
    folder.write("v2.pvr", v2File);
    folder.write("v2b.pvr", v2File);
    folder.write("v3.pvr.gz", pf::pvrGz(4, 4, true));

    Texture* a = cache.loadTexture("a.png");
    Texture* v2 = cache.loadTexture("v2.pvr");
    // Changed between the two groups of loads. The textures already loaded must keep what they
    // recorded, and any difference within a pair of equal files comes from these two settings.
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
    // The default format is RGBA4444 by now, yet it does not apply to PVR images.
    EXPECT_EQ(v3->imageFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(v3->defaultBlendFunction(), engine::BlendFunction::forPremultipliedAlpha());
    EXPECT_EQ(a->defaultBlendFunction(), engine::BlendFunction::forStraightAlpha());

    // The pixels follow the same settings: PNG reduced to the default format, alpha as said.
    EXPECT_EQ(a->pixels()->pixelAt(1, 1), kColour);
    EXPECT_EQ(b->pixels()->pixelAt(1, 1), kColourIn4Bits);
    // The 4-bit values come from the file itself, which was written as RGBA4444. The colour is
    // opaque, so multiplying by alpha would not alter it either.
    EXPECT_EQ(v2b->pixels()->pixelAt(1, 1), kColourIn4Bits) << "PVR keeps its stored layout";
    EXPECT_FALSE(v2->pixels()->premultipliedAlpha());
    EXPECT_TRUE(v2b->pixels()->premultipliedAlpha());
    EXPECT_TRUE(v3->pixels()->premultipliedAlpha());
    EXPECT_FALSE(b->pixels()->premultipliedAlpha());
}

TEST_F(TextureLibraryTest, MissingOrBrokenImagesGiveNullAndAreNotCached) {
    // Six bytes, not even a whole PNG signature, which has eight.
    folder.write("broken.png", "\x89PNG\r\n");
    testsupport::LogCapture log;
    EXPECT_EQ(cache.loadTexture("absent.png"), nullptr);
    EXPECT_EQ(cache.loadTexture("broken.png"), nullptr);
    EXPECT_EQ(cache.loadTexture(""), nullptr);
    EXPECT_EQ(cache.textureCount(), 0u);
    EXPECT_EQ(log.lines().size(), 3u) << "one line per failure";
}

TEST_F(TextureLibraryTest, ImagesWhoseDataDoesNotDecodeGiveNullAndOneLogLineAndAreNotCached) {
    const std::string png = pf::png(4, 4, kColour);
    const std::string pvr = pf::pvr2(PixelFormat::RGBA8888, 4, 4, pf::solid(4, 4));
    // Unlike the broken file in the previous test, these get past the signature, and the failure
    // has to come from the pixel data or its layout. For example, truncated.pvr lacks 8 of its 4 *
    // 4 * 4 = 64 bytes of pixels, which is two pixels.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated.png", png.substr(0, png.size() / 2)},
        {"headeronly.png", fx::png(4, 4)},
        {"truncated.pvr", pvr.substr(0, pvr.size() - 8)},
        {"compressed.pvr.gz", fx::gzip(fx::pvr3(4, 4, 3))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        testsupport::LogCapture log;
        EXPECT_EQ(cache.loadTexture(c.name), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        // The single line has to name the file, or a failed load could not be traced to its image.
        EXPECT_EQ(log.count(c.name), 1u);
        EXPECT_EQ(cache.findTexture(c.name), nullptr);
        EXPECT_EQ(cache.textureCount(), 0u);
    }
}

TEST_F(TextureLibraryTest, RemovalDropsOnlyTheCachesReference) {
    const std::string fullA = folder.write("a.png", pf::png(4, 4));
    folder.write("b.png", pf::png(8, 8));
    // Adds a reference besides the cache's own, so the texture outlives its removal below. The
    // pointer to b is a plain one and relies on the cache.
    Retained<Texture> held(cache.loadTexture("a.png"));
    Texture* b = cache.loadTexture("b.png");

    EXPECT_TRUE(cache.removeTextureByKey("a.png")) << "by the relative name of a full-path key";
    // The call by relative name already removed this entry, so the full path finds nothing.
    EXPECT_FALSE(cache.removeTextureByKey(fullA));
    EXPECT_EQ(cache.findTexture("a.png"), nullptr);
    EXPECT_EQ(held->pixelWidth(), 4) << "what holds the texture keeps it";
    Texture* again = cache.loadTexture("a.png");
    // Comparing addresses is meaningful because the old texture is still held: the new one cannot
    // have been given its memory.
    EXPECT_NE(again, held.get()) << "a load after removal reads the file again";

    EXPECT_TRUE(cache.removeTexture(b));
    EXPECT_FALSE(cache.removeTexture(b));
    EXPECT_FALSE(cache.removeTexture(nullptr));
    EXPECT_EQ(cache.textureCount(), 1u);
}

TEST_F(TextureLibraryTest, RemovingUnusedTexturesKeepsThoseInUse) {
    folder.write("a.png", pf::png(4, 4));
    folder.write("b.png", pf::png(4, 4));
    folder.write("c.png", pf::png(4, 4));
    Retained<Texture> used(cache.loadTexture("b.png"));
    cache.loadTexture("a.png");
    cache.loadTexture("c.png");
    // The textures of a.png and c.png have no holder but the cache, so two go and the retained one
    // stays.
    EXPECT_EQ(cache.removeUnused(), 2u);
    EXPECT_EQ(cache.findTexture("b.png"), used.get());
    EXPECT_EQ(cache.textureCount(), 1u);
}

TEST_F(TextureLibraryTest, ReloadingDecodesTheFilesAgainAndKeepsTexturesWhoseFilesNoLongerDecode) {
    cache.setDefaultPixelFormat(PixelFormat::RGBA4444);
    folder.write("a.png", pf::png(4, 4));
    folder.write("p.pvr", pf::pvr2(PixelFormat::RGBA8888, 4, 4, pf::solid(4, 4)));
    const std::string gone = folder.write("gone.png", pf::png(16, 16));
    folder.write("cut.png", pf::png(8, 8));
    Texture* a = cache.loadTexture("a.png");
    Texture* p = cache.loadTexture("p.pvr");
    Texture* g = cache.loadTexture("gone.png");
    Texture* cut = cache.loadTexture("cut.png");
    ASSERT_TRUE(a && p && g && cut);
    // Kept to show later that a failed reload leaves the very same pixel object, not an equal one.
    const auto cutPixels = cut->pixels();
    // Differs from the format at load, so the reduced colour expected after reloading proves that
    // each texture uses its recorded default, not the current one.
    cache.setDefaultPixelFormat(PixelFormat::RGBA8888);

    folder.write("a.png", pf::png(32, 8, kColour));
    folder.write("p.pvr", pf::pvr2(PixelFormat::RGB565, 2, 2, pf::solid(2, 2, Color4(0, 0, 255, 255))));
    std::remove(gone.c_str());
    const std::string cutFile = pf::png(8, 8, kColour);
    folder.write("cut.png", cutFile.substr(0, cutFile.size() / 2));

    testsupport::LogCapture log;
    // Counts the successes: a.png and p.pvr decode again, while the deleted and the cut file each
    // fail and log a line.
    EXPECT_EQ(cache.reloadAllTextures(), 2u);
    EXPECT_EQ(cache.findTexture("a.png"), a) << "the same texture object, read again";
    EXPECT_EQ(a->pixelWidth(), 32);
    EXPECT_EQ(a->pixels()->width(), 32);
    EXPECT_EQ(a->pixels()->pixelAt(31, 7), kColourIn4Bits) << "reduced to the default format at its load";
    // A PVR image takes format and size from the new file, here RGB565 instead of RGBA8888.
    EXPECT_EQ(p->imageFormat(), PixelFormat::RGB565);
    EXPECT_EQ(p->pixels()->pixelAt(1, 1), Color4(0, 0, 255, 255));
    EXPECT_EQ(g->pixelWidth(), 16);
    ASSERT_NE(g->pixels(), nullptr);
    EXPECT_EQ(cut->pixels(), cutPixels) << "a file that no longer decodes leaves the pixels it had";
    EXPECT_EQ(log.count("could not reload"), 2u);
}

} // namespace
