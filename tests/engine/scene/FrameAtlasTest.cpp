/*
 * Writes small atlas property lists and pictures into a temporary folder, loads them through the
 * shared frame atlas and checks the frames that come out. Search paths point at that folder, so
 * the relative names used in the tests resolve there, and textures go through the shared texture
 * library. The helpers at the top build the XML text, and writeSheet() combines them into a
 * complete two-frame sheet. Since the atlas, the library and the file utilities are shared
 * objects, the fixture resets them before and after a test. Later tests cover who keeps a frame
 * alive, what removal touches and which bad input is skipped or refused.
 */
#include "engine/scene/FrameAtlas.h"

#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FrameAtlas;
using engine::Point;
using engine::Rect;
using engine::Retained;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::TextureLibrary;
namespace pf = picturefiles;

// An atlas property list: frame entries (already written as <key>..</key><dict>..</dict>) and
// the metadata entries.
std::string atlas(const std::string& frames, const std::string& metadata) {
    // Empty metadata leaves the whole key out, which is how a test gets an atlas that names no
    // texture.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n" +
           frames + "</dict>\n" + (metadata.empty() ? "" : "<key>metadata</key><dict>" + metadata + "</dict>\n") +
           "</dict></plist>\n";
}

std::string textureNamed(const std::string& file, int format = 2) {
    // The size entry is the same whatever picture is named, so it may disagree with the real one;
    // the test of frames outside their texture relies on that.
    return "<key>format</key><integer>" + std::to_string(format) + "</integer><key>textureFileName</key><string>" +
           file + "</string><key>size</key><string>{256,128}</string>";
}

// A frame in the form with "frame", "offset", "rotated" and "sourceSize".
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& offset, bool rotated,
                       const std::string& sourceSize) {
    // sourceColorRect is a fixed dummy. The expected offsets and sizes come from the other
    // entries, so a reader that took them from this one would fail.
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceColorRect</key><string>{{0,0},{1,1}}</string><key>sourceSize</key><string>" + sourceSize +
           "</string></dict>\n";
}

class FrameAtlasTest : public ::testing::Test {
protected:
    testsupport::FrameDriver driver;
    testsupport::TempFolder folder;
    FrameAtlas& frames = FrameAtlas::shared();

    void SetUp() override {
        // Reset here as well as in TearDown(), because a test of another fixture in the same
        // program may have left search paths, frames or textures behind.
        engine::FileUtils::shared().resetForTests();
        engine::FileUtils::shared().setSearchPaths({folder.path()});
        frames.resetForTests();
        TextureLibrary::shared().resetForTests();
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the temporary folder and the driver still
        // exist while the shared objects let go of their contents.
        frames.resetForTests();
        TextureLibrary::shared().resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    // "ui/pvr/<name>.plist" with two frames "<name>_0.png" and "<name>_1.png" of "<name>.png".
    void writeSheet(const std::string& name) {
        // The picture is larger than both frames need. The first frame is marked rotated, so its
        // 30x40 rectangle covers 40x30 pixels and reaches (42, 34), well inside 256x128.
        folder.write("ui/pvr/" + name + ".png", pf::png(256, 128));
        folder.write("ui/pvr/" + name + ".plist",
                     atlas(frameEntry(name + "_0.png", "{{2,4},{30,40}}", "{1,-2}", true, "{32,44}") +
                               frameEntry(name + "_1.png", "{{40,0},{16,16}}", "{0,0}", false, "{16,16}"),
                           textureNamed(name + ".png")));
    }
};

TEST_F(FrameAtlasTest, ReadsTheCommonAtlasFormatIntoFrames) {
    writeSheet("hero");
    ASSERT_TRUE(frames.loadAtlas("ui/pvr/hero.plist"));
    EXPECT_EQ(frames.frameCount(), 2u);

    SpriteFrame* first = frames.frameNamed("hero_0.png");
    ASSERT_NE(first, nullptr);
    // The rectangle keeps the width and height as written even though the frame is rotated;
    // swapping the sides is left to whoever reads isRotated().
    EXPECT_EQ(first->rect(), Rect(2, 4, 30, 40));
    EXPECT_TRUE(first->isRotated());
    EXPECT_EQ(first->offset(), Point(1, -2));
    EXPECT_EQ(first->originalSize(), Size(32, 44));
    ASSERT_NE(first->texture(), nullptr);
    EXPECT_EQ(first->texture()->key(), folder.path() + "ui/pvr/hero.png") << "named relative to the atlas's folder";
    // A lookup by relative name gives the very same object, so the atlas loaded its picture
    // through the library and did not make a private copy.
    EXPECT_EQ(first->texture(), TextureLibrary::shared().findTexture("ui/pvr/hero.png"));
    EXPECT_FALSE(frames.frameNamed("hero_1.png")->isRotated());

    EXPECT_EQ(frames.frameNamed("hero_2.png"), nullptr);
    EXPECT_EQ(frames.frameNamed(""), nullptr);
}

// Three further ways to describe a frame: separate numbers, "frame" without "rotated", and
// "textureRect" with aliases. The first has an originalWidth of -14 and expects 14, so the sign is
// dropped, while the negative offset -1.5 is kept. The second has spaces inside its braces and,
// lacking "rotated", reads as not rotated. In the third, the alias is a second name with the same
// values.
TEST_F(FrameAtlasTest, ReadsTheOtherFrameDescriptionForms) {
    folder.write("sheet.png", pf::png(64, 64));
    const struct {
        const char* name;
        std::string entry;
        // The names under which the frame must be found: its key first, then its aliases.
        std::vector<std::string> names;
        Rect rect;
        bool rotated;
        Point offset;
        Size original;
    } cases[] = {
        {"numbers",
         "<key>a.png</key><dict><key>x</key><integer>3</integer><key>y</key><integer>5</integer>"
         "<key>width</key><integer>10</integer><key>height</key><real>12</real><key>offsetX</key><real>-1.5</real>"
         "<key>offsetY</key><integer>2</integer><key>originalWidth</key><integer>-14</integer>"
         "<key>originalHeight</key><integer>16</integer></dict>",
         {"a.png"},
         Rect(3, 5, 10, 12),
         false,
         Point(-1.5f, 2),
         Size(14, 16)},
        {"frame_without_rotation",
         "<key>b.png</key><dict><key>frame</key><string>{{1, 2}, {3, 4}}</string><key>offset</key>"
         "<string>{0.5,0}</string><key>sourceSize</key><string>{5,6}</string></dict>",
         {"b.png"},
         Rect(1, 2, 3, 4),
         false,
         Point(0.5f, 0),
         Size(5, 6)},
        {"texture_rect_with_aliases",
         "<key>c.png</key><dict><key>spriteSize</key><string>{20,10}</string><key>spriteOffset</key>"
         "<string>{-1,1}</string><key>spriteSourceSize</key><string>{24,12}</string><key>textureRect</key>"
         "<string>{{7,9},{20,10}}</string><key>textureRotated</key><true/><key>aliases</key><array>"
         "<string>c_alias.png</string></array></dict>",
         {"c.png", "c_alias.png"},
         Rect(7, 9, 20, 10),
         true,
         Point(-1, 1),
         Size(24, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, names from the previous round would still count in the check of
        // frameCount() below.
        frames.removeAllFrames();
        folder.write("sheet.plist", atlas(c.entry, ""));
        // These atlases have no metadata, so the texture has to be given. It also shows that a
        // missing format entry is accepted.
        ASSERT_TRUE(frames.loadAtlas("sheet.plist", "sheet.png"));
        for (const std::string& name : c.names) {
            SpriteFrame* frame = frames.frameNamed(name);
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_EQ(frame->rect(), c.rect);
            EXPECT_EQ(frame->isRotated(), c.rotated);
            EXPECT_EQ(frame->offset(), c.offset);
            EXPECT_EQ(frame->originalSize(), c.original);
        }
        // Names are counted, not frame descriptions: the case with one alias gives 2 from a single
        // entry.
        EXPECT_EQ(frames.frameCount(), c.names.size());
    }
}

TEST_F(FrameAtlasTest, AnExplicitTextureWinsOverTheOneTheAtlasNames) {
    writeSheet("hero");
    // Twice the size of the .png beside it, so the pixel width tells which picture was used: 512
    // for this one, 256 for the one that the atlas names.
    folder.write("ui/pvr/hero.pvr.gz", pf::pvrGz(512, 256));
    ASSERT_TRUE(frames.loadAtlas("ui/pvr/hero.plist", "ui/pvr/hero.pvr.gz"));
    EXPECT_EQ(frames.frameNamed("hero_0.png")->texture()->pixelWidth(), 512);

    engine::Texture* texture = TextureLibrary::shared().loadTexture("ui/pvr/hero.png");
    // The overload that takes a texture object. The atlas is already loaded at this point, so
    // hero_0.png has to move from the 512-pixel texture to this one.
    ASSERT_TRUE(frames.loadAtlas("ui/pvr/hero.plist", texture));
    EXPECT_EQ(frames.frameNamed("hero_0.png")->texture(), texture) << "loading again replaces the frames";
}

TEST_F(FrameAtlasTest, AFrameOutlivesItsSheetWhileLookupsFail) {
    writeSheet("hero");
    ASSERT_TRUE(frames.loadAtlas("ui/pvr/hero.plist"));
    // The sprite holds hero_0.png and `kept` holds hero_1.png: one frame is kept alive through a
    // user of it, the other directly.
    Retained<Sprite> sprite(Sprite::createFromFrameName("hero_0.png"));
    ASSERT_TRUE(sprite);
    Retained<SpriteFrame> kept(frames.frameNamed("hero_1.png"));
    driver.step(); // the release pool lets go of everything made above

    frames.removeFramesOfAtlas("ui/pvr/hero.plist");
    // Returns true because the texture was still registered. This ends the library's hold on it,
    // but the two surviving frames keep the object itself alive.
    EXPECT_TRUE(TextureLibrary::shared().removeTextureByKey("ui/pvr/hero.png"));
    // Drains the pool again, so that whatever is read below lives through real references and not
    // through a pending release.
    driver.step();

    EXPECT_EQ(frames.frameNamed("hero_0.png"), nullptr);
    EXPECT_EQ(frames.frameNamed("hero_1.png"), nullptr);
    {
        // Limited to this block, so that the captured lines belong to the failed creation alone.
        testsupport::LogCapture log;
        EXPECT_EQ(Sprite::createFromFrameName("hero_0.png"), nullptr);
        EXPECT_TRUE(log.contains("hero_0.png"));
    }
    ASSERT_NE(sprite->shownFrame(), nullptr);
    EXPECT_EQ(sprite->textureRect(), Rect(2, 4, 30, 40));
    // The content size is the sourceSize of 32x44, not the 30x40 cut from the sheet, and it still
    // reads correctly after the sheet is gone.
    EXPECT_EQ(sprite->contentSize(), Size(32, 44));
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->pixelWidth(), 256);
    EXPECT_EQ(kept->rect(), Rect(40, 0, 16, 16));
    // Both frames of a sheet point at one texture object, even after the library has dropped it.
    EXPECT_EQ(kept->texture(), sprite->texture());
}

TEST_F(FrameAtlasTest, RemovalByTextureOrByAtlasTouchesNothingElse) {
    writeSheet("hero");
    writeSheet("pet");
    ASSERT_TRUE(frames.loadAtlas("ui/pvr/hero.plist"));
    ASSERT_TRUE(frames.loadAtlas("ui/pvr/pet.plist"));
    // Shares the texture of the pet sheet without coming from its list, so removing by atlas must
    // not reach it through the texture.
    engine::SpriteFrame* manual = SpriteFrame::create(frames.frameNamed("pet_0.png")->texture(), Rect(0, 0, 1, 1));
    frames.addFrame(manual, "pet_extra.png");

    frames.removeFramesOfTexture(frames.frameNamed("hero_0.png")->texture());
    EXPECT_EQ(frames.frameNamed("hero_0.png"), nullptr);
    EXPECT_EQ(frames.frameNamed("hero_1.png"), nullptr);
    EXPECT_NE(frames.frameNamed("pet_0.png"), nullptr);

    // A name that another atlas took over stays when the first atlas goes.
    folder.write("ui/other.plist",
                 atlas(frameEntry("pet_1.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"), textureNamed("pvr/pet.png")));
    // The list lies in "ui/", so "pvr/pet.png" names the same picture that the pet sheet uses.
    // pet_1.png now comes from this list, with an 8x8 rectangle in place of the 16x16 one.
    ASSERT_TRUE(frames.loadAtlas("ui/other.plist"));
    // Of the two names that this atlas brought, just pet_0.png goes. That leaves pet_1.png, now
    // owned by the other atlas, and pet_extra.png.
    frames.removeFramesOfAtlas("ui/pvr/pet.plist");
    EXPECT_EQ(frames.frameNamed("pet_0.png"), nullptr);
    ASSERT_NE(frames.frameNamed("pet_1.png"), nullptr);
    EXPECT_EQ(frames.frameNamed("pet_1.png")->rect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(frames.frameNamed("pet_extra.png"), manual) << "frames added one by one belong to no atlas";
    EXPECT_EQ(frames.frameCount(), 2u);

    // Removing the same atlas a second time is reported in the log and changes nothing.
    testsupport::LogCapture log;
    frames.removeFramesOfAtlas("ui/pvr/pet.plist");
    EXPECT_TRUE(log.contains("not loaded"));
}

TEST_F(FrameAtlasTest, AtlasesThatDoNotLoadAddNothing) {
    folder.write("t.png", pf::png(4, 4));
    const std::string oneFrame = frameEntry("x.png", "{{0,0},{2,2}}", "{0,0}", false, "{2,2}");
    const struct {
        const char* name;
        // Left empty for the case in which no file is written at all.
        std::string plist;
        const char* logged;
    } cases[] = {
        {"missing", "", ""},
        {"no_frames", "<plist version=\"1.0\"><dict><key>metadata</key><dict/></dict></plist>", "\"frames\""},
        {"unknown_format", atlas(oneFrame, textureNamed("t.png", 7)), "unknown format 7"},
        {"names_no_texture", atlas(oneFrame, ""), "names no texture"},
        {"texture_missing", atlas(oneFrame, textureNamed("absent.png")), "absent.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate file for each case, so no round can read the list of another.
        const std::string path = std::string(c.name) + ".plist";
        if (!c.plist.empty())
            folder.write(path, c.plist);
        testsupport::LogCapture log;
        EXPECT_FALSE(frames.loadAtlas(path));
        EXPECT_EQ(frames.frameCount(), 0u);
        // Exactly one line: a failure deep down, such as a picture that cannot be found, must not
        // be reported again by the code that asked for it.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.logged));
    }

    // Descriptions in no known form are skipped; the rest of the atlas loads.
    folder.write("mixed.plist", atlas(oneFrame + "<key>odd.png</key><dict><key>what</key><string>?</string></dict>"
                                                 "<key>not_a_dict.png</key><string>{{0,0},{1,1}}</string>",
                                      textureNamed("t.png")));
    testsupport::LogCapture log;
    EXPECT_TRUE(frames.loadAtlas("mixed.plist"));
    EXPECT_NE(frames.frameNamed("x.png"), nullptr);
    EXPECT_EQ(frames.frameCount(), 1u);
    // The dictionary without known keys and the entry that is a string are added up in a single
    // message, and the load still succeeds.
    EXPECT_TRUE(log.contains("2 frame descriptions"));
}

// A frame counts as unused when nothing but the atlas refers to it. b.png and b2.png come from one
// description, so being listed under two names must not make that frame look used.
TEST_F(FrameAtlasTest, RemovingUnusedFramesKeepsFramesThatSpritesShow) {
    folder.write("t.png", pf::png(64, 64));
    folder.write("s.plist", atlas(frameEntry("a.png", "{{0,0},{2,2}}", "{0,0}", false, "{2,2}") +
                                      "<key>b.png</key><dict><key>textureRect</key><string>{{4,4},{2,2}}</string>"
                                      "<key>aliases</key><array><string>b2.png</string></array></dict>",
                                  textureNamed("t.png")));
    ASSERT_TRUE(frames.loadAtlas("s.plist"));
    Retained<Sprite> sprite(Sprite::createFromFrameName("a.png"));
    // The pool may still hold references from loading, which would make frames look used; the
    // drain has to come before the removal.
    driver.step();
    EXPECT_EQ(frames.removeUnusedFrames(), 2u) << "both names of the unused frame";
    EXPECT_EQ(frames.frameNamed("a.png"), sprite->shownFrame());
    EXPECT_EQ(frames.frameNamed("b2.png"), nullptr);
}

} // namespace

namespace {

// The texture is 64x32. past_right.png ends at 60 + 5 = 65. rotated_past_bottom.png would fit
// upright, but turned it covers 8x40 and passes 32. NaN needs a check of its own, since
// comparisons such as "greater than the width" are false for it; nan_offset.png has a good
// rectangle and is refused for its offset alone.
TEST_F(FrameAtlasTest, FramesOutsideTheirTextureOrNotFiniteAreSkipped) {
    folder.write("t.png", pf::png(64, 32));
    // Takes the numbers as text, so that "inf" and "3e9" reach the parser as written. 3e9 is above
    // 2147483647, the largest 32-bit signed integer, so a size like this has to be refused before
    // it is narrowed to one.
    const auto numbers = [](const std::string& name, const std::string& x, const std::string& y, const std::string& w,
                            const std::string& h) {
        return "<key>" + name + "</key><dict><key>x</key><real>" + x + "</real><key>y</key><real>" + y +
               "</real><key>width</key><real>" + w + "</real><key>height</key><real>" + h + "</real></dict>";
    };
    const std::string bad[] = {
        frameEntry("huge.png", "{{1000,0},{3e9,8}}", "{0,0}", false, "{8,8}"),
        frameEntry("past_right.png", "{{60,0},{5,8}}", "{0,0}", false, "{5,8}"),
        frameEntry("rotated_past_bottom.png", "{{0,0},{40,8}}", "{0,0}", true, "{40,8}"),
        frameEntry("negative.png", "{{-1,0},{4,4}}", "{0,0}", false, "{4,4}"),
        frameEntry("nan_offset.png", "{{0,0},{4,4}}", "{nan,0}", false, "{4,4}"),
        numbers("wide.png", "0", "0", "3e9", "4"),
        numbers("infinite.png", "0", "inf", "4", "4"),
        numbers("negative_height.png", "0", "0", "4", "-4"),
    };
    std::string entries;
    for (const std::string& entry : bad)
        entries += entry;
    // Frames that reach the texture's edges exactly stay.
    entries += frameEntry("edge.png", "{{32,0},{32,32}}", "{0,0}", false, "{32,32}");
    // Turned, 32x64 covers 64x32, which is the whole texture. Testing the unturned sides would
    // refuse it, since 64 is more than 32.
    entries += frameEntry("rotated_edge.png", "{{0,0},{32,64}}", "{0,0}", true, "{32,64}");
    // The metadata claims 256x128, in which past_right.png would fit. The message below names 64 x
    // 32, so the limit comes from the picture that was loaded.
    folder.write("sheet.plist", atlas(entries, textureNamed("t.png")));

    testsupport::LogCapture log;
    ASSERT_TRUE(frames.loadAtlas("sheet.plist"));
    EXPECT_EQ(frames.frameCount(), 2u);
    EXPECT_NE(frames.frameNamed("edge.png"), nullptr);
    EXPECT_NE(frames.frameNamed("rotated_edge.png"), nullptr);
    // Eight refused frames give one summary line, not eight, and the atlas still loads with the
    // two good ones.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("8 frames outside their 64 x 32 texture"));
}

} // namespace
