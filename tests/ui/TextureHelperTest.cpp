/*
 * Drives the shared TextureHelper against real files in a temporary folder and checks which copy
 * of an atlas it picks, when frames and textures leave the shared caches, and what its lookups
 * return for unknown names or ids. Each test writes its pictures and property lists below
 * "package/" or "writable/loaddir/", calls the helper, then looks into FrameAtlas and
 * TextureLibrary. Those caches, the file paths and the design data are process-wide, so the
 * fixture resets them around each test; the exact counts depend on that.
 */
#include "ui/TextureHelper.h"
#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteGroup.h"

#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::FrameAtlas;
using engine::TextureLibrary;
namespace pf = picturefiles;

// An atlas property list of 16 x 16 frames side by side.
std::string atlasPlist(const std::vector<std::string>& frameNames) {
    // The list names no texture file, so the picture has to be found from the atlas name. Frames
    // are placed by index: the names a, b, c get x = 0, 16 and 32.
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    int x = 0;
    for (const std::string& name : frameNames) {
        xml += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{16,16}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{16,16}</string></dict>\n";
        x += 16;
    }
    return xml + "</dict></dict></plist>\n";
}

// Gives each test empty caches and two separate roots, so a texture's path shows which root it
// came from.
class TextureHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Paths must be set before a test loads anything, and both end in a slash because names
        // are appended to them directly.
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        folder.write("writable/.keep", "");
        folder.write("package/.keep", "");
        TextureHelper::shared(); // its two atlases of the whole run do not exist
                                 // here
        FrameAtlas::shared().resetForTests();
        // Both caches are emptied after the helper exists, so nothing its construction loaded is
        // left and a test can expect exactly 0 or 1 textures.
        TextureLibrary::shared().resetForTests();
    }
    // The caches let go first and the pool is drained after them, so objects held only by the pool
    // do not live on into the next test. The file paths are reset last.
    void TearDown() override {
        FrameAtlas::shared().resetForTests();
        TextureLibrary::shared().resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::ReleasePool::shared().drain();
        engine::FileUtils::shared().resetForTests();
    }

    // Writes "<folder><base>.plist" and its texture "<folder><base><extension>" below `root`.
    void writeAtlas(const std::string& root, const std::string& base, const std::vector<std::string>& frames,
                    const std::string& extension = ".pvr.gz") {
        folder.write(root + base + ".plist", atlasPlist(frames));
        // Only ".png" gives a PNG; another extension gives gzipped PVR data. The picture is 256
        // wide, which is room for 256 / 16 = 16 frames.
        const std::string picture = extension == ".png" ? pf::png(256, 16) : pf::pvrGz(256, 16);
        folder.write(root + base + extension, picture);
    }
    static engine::SpriteFrame* frame(const std::string& name) { return FrameAtlas::shared().frameNamed(name); }
    static std::string textureOf(const std::string& frameName) {
        engine::SpriteFrame* found = frame(frameName);
        return found && found->texture() ? found->texture()->key() : "<none>";
    }

    testsupport::LogCapture quiet;
    // Destroyed with the fixture object, after TearDown, so the files still exist while the shared
    // state is being reset.
    testsupport::TempFolder folder;
    TextureHelper* helper = TextureHelper::shared();
};

TEST_F(TextureHelperTest, InterfaceAtlasPrefersTheDownloadCopyAndUnloadsCompletely) {
    // Only the package has the sheet at first, so it is the one to be used.
    writeAtlas("package/ui/pvr/", "bag", {"bag_0.png", "bag_1.png"});
    helper->addSpriteFramesWithPVRGZFile("bag");
    EXPECT_EQ(folder.path() + "package/ui/pvr/bag.pvr.gz", textureOf("bag_1.png"));
    helper->removeSpriteFramesAndPVRGZTexture("bag");
    EXPECT_EQ(nullptr, frame("bag_0.png"));
    EXPECT_EQ(0u, TextureLibrary::shared().textureCount());

    // With both copies, loading and unloading act on the download copy.
    writeAtlas("writable/loaddir/ui/pvr/", "bag", {"bag_0.png", "bag_1.png", "bag_new.png"});
    // The same name now resolves to the other root. The frame bag_new.png is listed only there, so
    // finding it shows that the property list, and not just the texture, came from the download
    // copy.
    helper->addSpriteFramesWithPVRGZFile("bag");
    EXPECT_EQ(folder.path() + "writable/loaddir/ui/pvr/bag.pvr.gz", textureOf("bag_0.png"));
    EXPECT_NE(nullptr, frame("bag_new.png"));
    // One texture means that the package picture was not loaded beside it.
    EXPECT_EQ(1u, TextureLibrary::shared().textureCount());
    helper->removeSpriteFramesAndPVRGZTexture("bag");
    // Unloading has to work from the download list as well: going by the package list would leave
    // bag_new.png behind.
    for (const char* name : {"bag_0.png", "bag_1.png", "bag_new.png"})
        EXPECT_EQ(nullptr, frame(name)) << name;
    EXPECT_EQ(0u, FrameAtlas::shared().frameCount());
    EXPECT_EQ(0u, TextureLibrary::shared().textureCount());

    // An atlas that exists nowhere loads nothing; unloading what is not loaded does nothing.
    helper->addSpriteFramesWithPVRGZFile("nowhere");
    helper->removeSpriteFramesAndPVRGZTexture("nowhere");
    EXPECT_EQ(0u, FrameAtlas::shared().frameCount());
}

// Two screens holding one sheet (a window opened from another, two pages of the guild): the one that
// closes first leaves the other its frames; the last one unloads the sheet.
TEST_F(TextureHelperTest, SheetLoadedTwiceStaysUntilBothLetGo) {
    writeAtlas("package/ui/pvr/", "gang", {"item_bg_2_s.png"});
    helper->addSpriteFramesWithPVRGZFile("gang");
    helper->addSpriteFramesWithPVRGZFile("gang");
    // Two loads make two holds, and this gives back the first: 2 - 1 = 1, so frames and texture
    // stay.
    helper->removeSpriteFramesAndPVRGZTexture("gang");
    EXPECT_NE(nullptr, frame("item_bg_2_s.png"));
    EXPECT_EQ(1u, TextureLibrary::shared().textureCount());
    // The last hold goes, and the frames and the texture go with it.
    helper->removeSpriteFramesAndPVRGZTexture("gang");
    EXPECT_EQ(nullptr, frame("item_bg_2_s.png"));
    EXPECT_EQ(0u, TextureLibrary::shared().textureCount());
    // Unloading once more than loaded does nothing more; the next load holds it anew.
    helper->removeSpriteFramesAndPVRGZTexture("gang");
    // The surplus unload must not count below zero. From 0 this load makes one hold and the next
    // unload ends it; from -1 the two would not balance.
    helper->addSpriteFramesWithPVRGZFile("gang");
    EXPECT_NE(nullptr, frame("item_bg_2_s.png"));
    helper->removeSpriteFramesAndPVRGZTexture("gang");
    EXPECT_EQ(nullptr, frame("item_bg_2_s.png"));
    // Holds of a sheet whose texture the cache dropped meanwhile do not keep its next load.
    helper->addSpriteFramesWithPVRGZFile("gang");
    helper->addSpriteFramesWithPVRGZFile("gang");
    // Empties both caches without telling the helper, which has been asked to hold the sheet
    // twice.
    FrameAtlas::shared().removeAllFrames();
    TextureLibrary::shared().removeAllTextures();
    // This load has to start again at one hold. If the two old ones still counted there would be
    // three, and the single unload below would leave the frame in place.
    helper->addSpriteFramesWithPVRGZFile("gang");
    helper->removeSpriteFramesAndPVRGZTexture("gang");
    EXPECT_EQ(nullptr, frame("item_bg_2_s.png"));
    EXPECT_EQ(0u, TextureLibrary::shared().textureCount());
}

TEST_F(TextureHelperTest, SpriteOfAnAtlasKeepsItsFrameAfterUnloading) {
    writeAtlas("package/ui/pvr/", "tips", {"tip_0.png"});
    helper->addSpriteFramesWithPVRGZFile("tips");
    // Retained keeps the sprite alive for the whole test; the sprite is then what keeps the
    // texture, once the caches have dropped it.
    engine::Retained<engine::Sprite> sprite(engine::Sprite::createFromFrameName("tip_0.png"));
    ASSERT_TRUE(sprite);
    helper->removeSpriteFramesAndPVRGZTexture("tips");
    // The name can no longer be looked up, although the sprite made from it goes on working.
    EXPECT_EQ(nullptr, helper->getSpriteFrameByName("tip_0.png"));
    ASSERT_NE(nullptr, sprite->texture());
    EXPECT_EQ(folder.path() + "package/ui/pvr/tips.pvr.gz", sprite->texture()->key());
}

TEST_F(TextureHelperTest, BatchNodeOnlyForAnAlreadyLoadedTexture) {
    writeAtlas("package/ui/pvr/", "map_icons", {"icon_0.png"});
    // The file exists but its texture is not loaded yet, so there is no group to be had.
    EXPECT_EQ(nullptr, helper->addSpriteGroupWithPVRGZFile("map_icons", 8));
    EXPECT_EQ(0u, TextureLibrary::shared().textureCount()); // it loads nothing
    helper->addSpriteFramesWithPVRGZFile("map_icons");
    engine::SpriteGroup* batch = helper->addSpriteGroupWithPVRGZFile("map_icons", 8);
    ASSERT_NE(nullptr, batch);
    EXPECT_EQ(8u, batch->capacity());
    // The group must use the very texture object of the frames, not a second load of the same
    // file.
    EXPECT_EQ(frame("icon_0.png")->texture(), batch->texture());
    EXPECT_EQ(nullptr, helper->addSpriteGroupWithPVRGZFile("nowhere", 8));
}

TEST_F(TextureHelperTest, DungeonAndPlainPictureAtlases) {
    writeAtlas("package/ui/fuben/", "1201", {"fb_0.png"});
    writeAtlas("writable/loaddir/ui/fuben/", "1202", {"fb2_0.png"});
    // Atlas 1202 exists in both roots and 1201 only in the package, so one run covers the
    // preference and the plain case.
    writeAtlas("package/ui/fuben/", "1202", {"fb2_0.png"});
    helper->addSpriteFramesWithFubenFile(1201);
    helper->addSpriteFramesWithFubenFile(1202);
    EXPECT_EQ(folder.path() + "package/ui/fuben/1201.pvr.gz", textureOf("fb_0.png"));
    EXPECT_EQ(folder.path() + "writable/loaddir/ui/fuben/1202.pvr.gz", textureOf("fb2_0.png"));
    // The number is the base name of the file, and unloading 1202 must not touch the frames of
    // 1201.
    helper->removeSpriteFramesAndFubenTexture(1202);
    EXPECT_EQ(nullptr, frame("fb2_0.png"));
    EXPECT_NE(nullptr, frame("fb_0.png"));
    helper->removeSpriteFramesAndFubenTexture(1201);
    EXPECT_EQ(0u, TextureLibrary::shared().textureCount());

    writeAtlas("package/ui/pvr/", "login", {"login_0.png"}, ".png");
    writeAtlas("writable/loaddir/ui/pvr/", "login", {"login_0.png"},
               ".png"); // no download copy for these
    helper->addSpriteFramesWithPNGFile("login");
    // Both roots have this sheet and the package one is used, the reverse of the rule for the
    // compressed atlases above.
    EXPECT_EQ(folder.path() + "package/ui/pvr/login.png", textureOf("login_0.png"));
    helper->removeSpriteFramesAndPNGTexture("login");
    EXPECT_EQ(nullptr, frame("login_0.png"));
    EXPECT_EQ(0u, TextureLibrary::shared().textureCount());
}

TEST_F(TextureHelperTest, IconsFromTheDesignTables) {
    using configwriter::kIntegerColumn;
    std::vector<configwriter::Table> tables = {
        // "Skill技能表" with the icon in column "r" (column 17).
        {"Skill技能表", std::vector<signed char>(18, kIntegerColumn), {}},
        {"401Item", {kIntegerColumn, kIntegerColumn}, {{40001, 3001}}},
        {"901Equipment", {kIntegerColumn, kIntegerColumn}, {{90001, 9001}}},
    };
    // Columns count from 0 for "a", so "r" is index 17 and a row needs 18 cells. The row says that
    // skill 101 has icon 5101.
    std::vector<configwriter::Cell> skill(18, configwriter::Cell(0));
    skill[0] = 101;
    skill[17] = 5101;
    tables[0].rows.push_back(skill);
    std::string bytes, error;
    ASSERT_TRUE(configwriter::encode(tables, bytes, &error)) << error;
    folder.write("package/config", bytes);
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->resetForTests();
    // The start call returns how many files are to be read, and the loop reads one per turn before
    // the end call closes the load.
    for (int i = config->startOpenConfigFile(); i > 0; --i)
        config->readNextFile();
    config->endOpenConfigFile();
    // An icon number becomes a frame name by adding ".png", so icon 5101 is the frame "5101.png".
    writeAtlas("package/ui/pvr/", "icons", {"5101.png", "3001.png", "9001.png"});
    helper->addSpriteFramesWithPVRGZFile("icons");

    // Comparing pointers shows that the helper returns the cached frame itself.
    EXPECT_EQ(frame("5101.png"), helper->getSkillSpriteFrameFromSkillId(101));
    engine::Sprite* skillIcon = helper->getSkillSpriteFromSkillId(101);
    ASSERT_NE(nullptr, skillIcon);
    EXPECT_EQ(frame("5101.png"), skillIcon->shownFrame());
    EXPECT_EQ(nullptr, helper->getSkillSpriteFromSkillId(102));
    EXPECT_EQ(nullptr, helper->getSkillSpriteFrameFromSkillId(102));

    // Goods 40001 is found in the item table and 90001 in the equipment table. 40002 and 50001
    // have no row, and 3001 is an icon number, which must not be accepted as a goods id.
    const struct {
        int goodsId;
        const char* frame; // null: no icon
    } goods[] = {{40001, "3001.png"}, {90001, "9001.png"}, {40002, nullptr}, {50001, nullptr}, {3001, nullptr}};
    for (const auto& c : goods) {
        SCOPED_TRACE(c.goodsId);
        engine::SpriteFrame* expected = c.frame ? frame(c.frame) : nullptr;
        EXPECT_EQ(expected, helper->getItemSpriteFrameFromSkillId(c.goodsId));
        engine::Sprite* icon = helper->getItemSpriteFromSkillId(c.goodsId);
        // For an id without an icon both sides are null, so one check serves the hits and the
        // misses.
        EXPECT_EQ(expected, icon ? icon->shownFrame() : nullptr);
    }
}

TEST_F(TextureHelperTest, PictureFilesFromThePackageOrTheDownloadFolder) {
    // These are whole pictures without an atlas, and the sprite takes its size from the file.
    folder.write("package/ui/bg.png", pf::png(64, 32));
    folder.write("writable/loaddir/ui/new.png", pf::png(8, 4));
    engine::Sprite* packaged = helper->getSpriteFromFile("ui/bg.png");
    ASSERT_NE(nullptr, packaged);
    EXPECT_EQ(64.f, packaged->contentSize().width);
    engine::Sprite* downloaded = helper->getSpriteFromFile("ui/new.png");
    ASSERT_NE(nullptr, downloaded);
    EXPECT_EQ(folder.path() + "writable/loaddir/ui/new.png", downloaded->texture()->key());
    EXPECT_EQ(nullptr, helper->getSpriteFromFile("ui/none.png"));
}

TEST_F(TextureHelperTest, RolePartAtlasesAndTheirFallbacks) {
    // The content "x" is no property list, so the lookup can depend only on the file being there.
    folder.write("package/role/role2_1_3.plist", "x");
    folder.write("writable/loaddir/role/Pet/pet_20750.plist", "x");
    folder.write("package/weapon/weapon2_1_7.plist", "x");
    const std::string download = folder.path() + "writable/loaddir/";
    // The numbers go into the name last to first: kind 0 with 3, 1, 2 gives role2_1_3. When that
    // file is missing, a default replaces part of the name, as in kind 2 with 4, 1, 2, which gives
    // role2_1_0. A package file is reported by its relative name, a downloaded one by its full
    // path.
    const struct {
        int kind, first, second, third;
        bool found;
        std::string file;
        bool fallback;
    } cases[] = {
        {0, 3, 1, 2, true, "role/role2_1_3.plist", false},
        {2, 4, 1, 2, false, "role/role2_1_0.plist", true},
        {1, 20750, 0, 0, true, download + "role/Pet/pet_20750.plist", false},
        {3, 20799, 0, 0, false, "role/Pet/pet_20701.plist", true},
        {4, 100, 0, 0, false, "role/baseTestNodeAnimate.plist", true},
        {5, 53002, 0, 0, false, "enemy/53001.plist", true},
        {6, 7, 1, 2, true, "weapon/weapon2_1_7.plist", false},
        {6, 8, 1, 2, false, "weapon/weapon2_1_1.plist", true},
        {7, 24502, 0, 0, false, "role/rider/rider_24501.plist", true},
        {8, 0, 1, 2, false, "role/mapweapen/mapweapen_2_1.plist", true},
        {10, 3, 0, 0, false, "wings/wings_1.plist", true},
        {11, 3, 0, 0, false, "role/soul/soul_1.plist", true},
        {14, 3, 0, 0, false, "role/sprite/sprite_12304.plist", true},
        {15, 3, 0, 0, false, "", false},
        {-1, 3, 0, 0, false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The caller owns the result. It is an object even for kinds 15 and -1, which have neither
        // a file nor a fallback.
        std::unique_ptr<ResFileData> result(helper->getBaseRoleRes(c.kind, c.first, c.second, c.third));
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(c.found, result->isFileEixt);
        EXPECT_EQ(c.file, result->fileName);
        // None of the fallback files is written by this test, so a fallback name is reported
        // without the file having to exist, and the found flag stays false.
        EXPECT_EQ(c.fallback, result->isFallback);
    }
}

} // namespace
