/*
 * Checks how animations and animated sprites are put together from numbered atlas frames, and when
 * a missing frame shortens or prevents them. Property lists and pictures are written into a
 * temporary package folder, loaded into the shared frame cache or left for the helper to load, and
 * the results are compared with the cached frames by pointer. Time moves only when a test steps
 * the frame driver, so the frame shown after a number of steps can be worked out. The caches, the
 * file paths and the configuration data are shared by the whole process, so the fixture resets
 * them around the tests.
 */
#include "ui/AnimationHelper.h"
#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "ui/TextureHelper.h"

#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FrameAtlas;
namespace pf = picturefiles;

// Numbering starts at 0: numbered("door_", 5) gives door_0.png to door_4.png. A count of 0 gives
// an empty list.
std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + std::to_string(i) + ".png");
    return names;
}

// An atlas property list of 16 x 16 frames side by side, with the texture named in its metadata when `texture` is
// given.
std::string atlasPlist(const std::vector<std::string>& frameNames, const std::string& texture = "") {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    // Frame i starts at x = 16 * i, so the third one is {{32,0},{16,16}}. The picture that goes
    // with the list must be at least 16 pixels wide per name.
    int x = 0;
    for (const std::string& name : frameNames) {
        // The name goes into the XML as it is, so it must not contain characters such as & or <.
        xml += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{16,16}}</string><key>offset</key><string>{0,0}</string>"
               "<key>sourceSize</key><string>{16,16}</string></dict>\n";
        x += 16;
    }
    xml += "</dict>\n";
    // Without a texture the whole metadata block is left out, which is how a test describes an
    // atlas that does not name its picture.
    if (!texture.empty())
        xml += "<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
               texture + "</string></dict>\n";
    return xml + "</dict></plist>\n";
}

// SetUp points the file lookup at the temporary folder before anything is loaded, and TearDown
// undoes this last. Tests that need frames in the cache call loadFrames first; the others write
// files for the helper to load.
class AnimationHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        // Writing this file is what creates the writable folder.
        folder.write("writable/.keep", "");
        TextureHelper::shared();
        // A frame left over from an earlier test would be found by name and change the counts, for
        // instance where a test expects no frame at all.
        FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        // The root is in no scene, so it is entered by hand here and left by hand in TearDown.
        root->onEnter();
    }
    void TearDown() override {
        root->onExit();
        // The sprites go before the caches are emptied, and the release pool is drained after
        // both, so that references still waiting in it are given up before the next test.
        root->removeAllChildren();
        FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::ReleasePool::shared().drain();
        engine::FileUtils::shared().resetForTests();
    }

    // Loads frames named by `names` straight into the frame cache (one texture for all).
    void loadFrames(const std::vector<std::string>& names) {
        // The counter gives each call a list of its own, loose1.plist, loose2.plist and so on, so
        // a second call in the same test does not load the same path again.
        const std::string plist = "package/loose" + std::to_string(++atlases_) + ".plist";
        folder.write(plist, atlasPlist(names));
        // 2048 pixels have room for 128 frames; the longest list in use, 60 frames, takes 960.
        folder.write("package/loose.png", pf::png(2048, 16));
        // ASSERT_TRUE leaves just this method. The test that called it runs on, already marked as
        // failed.
        ASSERT_TRUE(FrameAtlas::shared().loadAtlas(folder.path() + plist, folder.path() + "package/loose.png"));
    }
    // The frames a sprite shows over `count` frames of the loop.
    std::vector<engine::SpriteFrame*> shownOver(engine::Sprite* sprite, int count) {
        // The step comes before the look, so the frame shown at the start is not in the result.
        // Callers that need it put sprite->shownFrame() in front themselves.
        std::vector<engine::SpriteFrame*> shown;
        for (int i = 0; i < count; ++i) {
            driver.step();
            shown.push_back(sprite->shownFrame());
        }
        return shown;
    }

    testsupport::LogCapture quiet;
    testsupport::FrameDriver driver{0.1f};
    testsupport::TempFolder folder;
    // Retained holds a reference, so draining the pool does not free the root.
    engine::Retained<engine::Node> root{engine::Node::create()};
    AnimationHelper* helper = AnimationHelper::sharedAnimationHelper();
    int atlases_ = 0;
};

TEST_F(AnimationHelperTest, ProbingStopsAtTheFirstGapAndAtFiftyFrames) {
    loadFrames(numbered("three_", 3));
    loadFrames(numbered("sixty_", 60));
    // Number 2 is missing, so probing ends after gap_0 and gap_1 although gap_3 exists.
    loadFrames({"gap_0.png", "gap_1.png", "gap_3.png"});
    const struct {
        const char* prefix;
        std::size_t frames;
    } cases[] = {{"three_", 3}, {"sixty_", 50}, {"gap_", 2}, {"none_", 0}};
    for (const auto& c : cases) {
        engine::Animation* animation = helper->getAnimationForUIPVR(0.1f, c.prefix);
        // A prefix without frames still gives an animation, one with 0 frames, so callers cannot
        // take null as the sign for "none".
        ASSERT_NE(nullptr, animation) << c.prefix;
        EXPECT_EQ(c.frames, animation->frameCount()) << c.prefix;
        EXPECT_FLOAT_EQ(0.1f, animation->delayPerUnit());
    }
    engine::Animation* sixty = helper->getAnimationForUIPVR(0.1f, "sixty_");
    // The limit keeps the first fifty, numbers 0 to 49, so the last frame is sixty_49 and not
    // sixty_59.
    EXPECT_EQ(FrameAtlas::shared().frameNamed("sixty_49.png"), sixty->frames().back().frame.get());
}

TEST_F(AnimationHelperTest, AtlasAnimationsTakeAsManyFramesAsTheAtlasLists) {
    // Four entries, of which only three follow the numbering: the fourth frame number is absent.
    folder.write("package/ui/icon_light.plist",
                 atlasPlist({"iconlight_0.png", "iconlight_1.png", "iconlight_2.png", "other.png"}));
    folder.write("package/ui/icon_light.png", pf::png(64, 16));
    // The path has no extension: this form finds both the .plist and the .png beside it and loads
    // them itself.
    engine::Animation* light = helper->getAnimationForPlist("ui/icon_light", 0.1f, "iconlight_");
    ASSERT_NE(nullptr, light);
    EXPECT_EQ(3u, light->frameCount());
    EXPECT_EQ(FrameAtlas::shared().frameNamed("iconlight_2.png"), light->frames().back().frame.get());

    // The compressed-texture form loads nothing: without the atlas loaded there is no frame.
    folder.write("package/ui/pvr/door.plist", atlasPlist(numbered("door_", 5)));
    folder.write("package/ui/pvr/door.pvr.gz", pf::pvrGz(80, 16));
    EXPECT_EQ(0u, helper->getAnimationForPVRGZFile("ui/pvr/door", 0.2f, "door_")->frameCount());
    // Here the bare name "door" is enough to load the files under ui/pvr. Afterwards the same call
    // as before finds all five frames.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("door");
    EXPECT_EQ(5u, helper->getAnimationForPVRGZFile("ui/pvr/door", 0.2f, "door_")->frameCount());
}

TEST_F(AnimationHelperTest, RepeatingSpriteKeepsItsFramesAfterTheAtlasLeavesTheCache) {
    folder.write("package/effect/ring.plist", atlasPlist(numbered("ring_", 3), "ring.png"));
    folder.write("package/effect/ring.png", pf::png(48, 16));
    engine::Sprite* sprite = helper->getAnimateSpriteWithRepeatAction("effect/ring.plist", 0.1f, "ring_");
    ASSERT_NE(nullptr, sprite);
    // The helper takes the atlas out of the cache again before it returns, so from here on the
    // frames live through the sprite and its animation.
    EXPECT_EQ(0u, FrameAtlas::shared().frameCount());
    root->addChild(sprite);
    // The three frames follow each other, round and round; they are no longer in the cache. Two steps of the loop per
    // frame, so that no step lands on a frame boundary.
    driver.setFrameInterval(0.05f);
    // The sequence keeps changes only, since a frame is seen for about two steps. 18 steps of 0.05
    // s make 0.9 s, about nine frames of 0.1 s, enough for the seven needed.
    std::vector<engine::SpriteFrame*> sequence{sprite->shownFrame()};
    for (engine::SpriteFrame* frame : shownOver(sprite, 18))
        if (frame != sequence.back())
            sequence.push_back(frame);
    // Seven entries are two rounds of three and the start of the next.
    ASSERT_GE(sequence.size(), 7u);
    // Neighbours in the list differ by construction. With the first and third different as well,
    // there really are three frames and not two taking turns.
    EXPECT_NE(sequence[0], sequence[2]);
    for (std::size_t i = 3; i < 7; ++i)
        EXPECT_EQ(sequence[i - 3], sequence[i]) << "frame " << i;
    // One action does all the repeating; a new action for each round would pile up here.
    EXPECT_EQ(1u, sprite->runningActionCount());

    // An atlas without a texture of its own name uses the picture beside it; no frame 0: null.
    folder.write("package/effect/spark.plist", atlasPlist({"spark_1.png"}));
    folder.write("package/effect/spark.png", pf::png(16, 16));
    EXPECT_EQ(nullptr, helper->getAnimateSpriteWithRepeatAction("effect/spark.plist", 0.1f, "spark_"));
    // The atlas is taken out of the cache on the failing path too.
    EXPECT_EQ(0u, FrameAtlas::shared().frameCount());
}

TEST_F(AnimationHelperTest, EmoticonsLoopTheirFramesOrThoseOfTheFirstEmoticon) {
    loadFrames({"ani_001_0.png", "ani_001_1.png", "ani_007_0.png", "ani_007_1.png", "ani_007_2.png", "ani_007_4.png"});
    FrameAtlas& cache = FrameAtlas::shared();
    const struct {
        const char* id;
        std::vector<std::string> frames;
    } cases[] = {
        {"007", {"ani_007_0.png", "ani_007_1.png", "ani_007_2.png"}}, // up to the first missing number
        {"042", {"ani_001_0.png", "ani_001_1.png"}},                  // no frames: those of "001"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Sprite* sprite = helper->getAnimateSpriteWithEmId(c.id);
        ASSERT_NE(nullptr, sprite);
        EXPECT_FLOAT_EQ(0.9f, sprite->scale());
        root->addChild(sprite);
        // 0.3 s per frame: over 1.8 s the frames follow each other in order, round and round.
        std::vector<engine::SpriteFrame*> sequence{sprite->shownFrame()};
        // The driver still steps by 0.1 s, three steps per frame, so 18 steps bring about six
        // changes. Asking for five entries leaves room for a change that rounding moves by one
        // step.
        for (engine::SpriteFrame* frame : shownOver(sprite, 18))
            if (frame != sequence.back())
                sequence.push_back(frame);
        ASSERT_GE(sequence.size(), 5u);
        // The index wraps at the number of frames. For "042", with the two frames of "001", the
        // expected order is 0, 1, 0, 1, 0.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(cache.frameNamed(c.frames[i % c.frames.size()]), sequence[i]) << "frame " << i;
    }
    // With the cache empty the frames of "001" are missing as well, so there is nothing to fall
    // back on and the result is null.
    cache.resetForTests();
    EXPECT_EQ(nullptr, helper->getAnimateSpriteWithEmId("007"));
}

// Equipment of level 15 (level band 10), whose top refine step is therefore 4.
TEST_F(AnimationHelperTest, EquipmentGlowsAtTheTopRefineStepOrFromStrengtheningLevelTen) {
    using configwriter::kIntegerColumn;
    // All ten columns are integers and start at 0; the rows below fill in the three that matter
    // here.
    configwriter::Table equipment{"901Equipment", std::vector<signed char>(10, kIntegerColumn), {}};
    for (const auto& piece : {std::vector<int>{90005, 15, 5}, std::vector<int>{90004, 15, 4}}) {
        std::vector<configwriter::Cell> row(10, configwriter::Cell(0));
        row[0] = piece[0]; // a: id
        row[3] = piece[1]; // d: level
        row[9] = piece[2]; // j: quality
        equipment.rows.push_back(row);
    }
    // Each row is a refine step and the equipment level it needs. For level 15 the last row within
    // band 10 is step 4, as step 5 already needs 20. Steps end at 6, so a refine level of 7 has no
    // row.
    const configwriter::Table refining{
        "jinglian", {kIntegerColumn, kIntegerColumn}, {{0, 0}, {1, 0}, {2, 0}, {3, 10}, {4, 10}, {5, 20}, {6, 30}}};
    std::string bytes, error;
    ASSERT_TRUE(configwriter::encode({equipment, refining}, bytes, &error)) << error;
    folder.write("package/config", bytes);
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->resetForTests();
    // startOpenConfigFile returns how many files are to be read, and readNextFile is called once
    // for each before endOpenConfigFile finishes the loading. The encoded file must be in the
    // package folder by then.
    for (int i = config->startOpenConfigFile(); i > 0; --i)
        config->readNextFile();
    config->endOpenConfigFile();
    std::vector<std::string> frames = numbered("item_effect2_", 5);
    for (const std::string& name : numbered("equip_10star_effect", 10))
        frames.push_back(name);
    loadFrames(frames);

    // The two glows use different frame prefixes, so a case shows which rule applied and not just
    // that something glows. At refine 5, one above the top step, the quality 5 piece falls back to
    // the strengthening rule.
    const struct {
        int sysId, refine, strength;
        const char* glow; // null: none
    } cases[] = {
        {90005, 4, 12, "item_effect2_"}, // quality 5 at the top step, whatever the strengthening
        {90005, 4, 0, "item_effect2_"},
        {90004, 4, 10, "equip_10star_effect"}, // quality 4: strengthening 10 glows
        {90004, 4, 9, nullptr},
        {90005, 3, 0, nullptr},                // below the top step
        {90005, 5, 10, "equip_10star_effect"}, // above it
        {90005, 7, 12, nullptr},               // no refine row at that position
        {90009, 4, 12, nullptr},               // no equipment row
        {40001, 4, 12, nullptr},               // not equipment
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sysId) + " refine " + std::to_string(c.refine) + " strength " +
                     std::to_string(c.strength));
        BagObject record;
        record.sysId = c.sysId;
        record.eaObject->jinglianLevel = c.refine;
        record.eaObject->strengthLevel = c.strength;
        // Glows from earlier cases stay on the root, so the count is compared with the one just
        // before the call, not with 0.
        const std::size_t before = root->childCount();
        engine::Sprite* glow = helper->addEquipEffect(&record, root.get(), engine::Point(30, 40), 7);
        if (!c.glow) {
            EXPECT_EQ(nullptr, glow);
            EXPECT_EQ(before, root->childCount());
            continue;
        }
        ASSERT_NE(nullptr, glow);
        EXPECT_EQ(root.get(), glow->parent());
        EXPECT_EQ(7, glow->zOrder());
        EXPECT_EQ(engine::Point(30, 40), glow->position());
        EXPECT_EQ(FrameAtlas::shared().frameNamed(std::string(c.glow) + "0.png"), glow->shownFrame());
        // 0.3 s lies in the middle of the second frame's time, from 0.2 to 0.4 s, so rounding
        // cannot tip the result.
        driver.steps(3); // 0.2 s per frame: the second frame after 0.3 s
        EXPECT_EQ(FrameAtlas::shared().frameNamed(std::string(c.glow) + "1.png"), glow->shownFrame());
    }
    // This record did glow in the table above, so null can only come from the missing parent.
    BagObject record;
    record.sysId = 90005;
    record.eaObject->jinglianLevel = 4;
    EXPECT_EQ(nullptr, helper->addEquipEffect(&record, nullptr, engine::Point(), 0));
    EXPECT_EQ(nullptr, helper->addEquipEffect(nullptr, root.get(), engine::Point(), 0));
}

} // namespace
