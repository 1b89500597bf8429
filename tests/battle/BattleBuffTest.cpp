/*
 * Checks how lists of buff ids become looping sprites on a unit's node. Ids map to kinds, and a
 * record passed to dealwithBuffer is compared by kind with what is shown: missing kinds are added,
 * absent ones removed and the rest left untouched. The fixture writes small sprite sheets into a
 * temporary package folder and clears the shared frame and texture caches around each test, so
 * every look comes from these sheets. The frame driver then advances the animation in fixed steps.
 */
#include "battle/BattleBuff.h"

#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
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

// An atlas of 16 x 16 frames side by side whose metadata names the picture beside it.
std::string atlasPlist(const std::vector<std::string>& frameNames, const std::string& texture) {
    // Frames sit in one row from left to right, so the third of them gets the rectangle
    // {{32,0},{16,16}}. The picture therefore has to be 16 pixels wide per name, in the same
    // order. Names go into the XML unescaped and must not contain markup characters.
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    int x = 0;
    for (const std::string& name : frameNames) {
        xml += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{16,16}}</string><key>offset</key><string>{0,0}</string>"
               "<key>sourceSize</key><string>{16,16}</string></dict>\n";
        x += 16;
    }
    xml += "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
           texture + "</string></dict>\n";
    return xml + "</dict></plist>\n";
}

class BattleBuffTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        folder.write("writable/.keep", "");
        TextureHelper::shared();
        FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        // Kind 1: two looks in one sheet; kind 2: one frame in front; kind 3: behind.
        sheet(31807, {"31809_0_0.png", "31809_0_1.png", "31807_0_0.png", "31807_0_1.png", "31807_0_2.png"});
        sheet(32607, {"32607_0_0.png"});
        sheet(33507, {"33507_0_0.png", "33507_0_1.png"});
        // No scene owns this node, so the test enters it by hand, and TearDown makes the matching
        // onExit call.
        unit->onEnter();
    }
    void TearDown() override {
        unit->onExit();
        unit->removeAllChildren();
        FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::ReleasePool::shared().drain();
        engine::FileUtils::shared().resetForTests();
    }

    // Both files share one base name because the metadata refers to the picture by its bare file
    // name. Five frames give a picture of 80 x 16.
    void sheet(int id, const std::vector<std::string>& frames) {
        const std::string base = "package/effect/" + std::to_string(id);
        folder.write(base + ".plist", atlasPlist(frames, std::to_string(id) + ".png"));
        folder.write(base + ".png", picturefiles::png(16 * static_cast<int>(frames.size()), 16));
    }

    testsupport::LogCapture quiet;
    // One step is a tenth of a second, which the step counts in the animation checks rely on.
    testsupport::FrameDriver driver{0.1f};
    testsupport::TempFolder folder;
    engine::Retained<engine::Node> unit{engine::Node::create()};
};

// The table probes both ends of each range and the ids just outside several of them. Ranges start
// 20 apart: kind 3 begins at 39001 + 2 * 20 = 39041 and ends at 39055. Kind 8 is shorter and stops
// at 39145. Gaps, zero and negative ids give 0, meaning no kind.
TEST(BattleBuffKinds, IdRanges) {
    const std::pair<int, int> cases[] = {
        {39001, 1}, {39015, 1}, {39016, 0}, {39020, 0}, {39021, 2}, {39035, 2}, {39041, 3}, {39055, 3},  {39061, 4},
        {39075, 4}, {39081, 5}, {39095, 5}, {39101, 6}, {39115, 6}, {39121, 7}, {39135, 7}, {39141, 8},  {39145, 8},
        {39146, 0}, {39150, 0}, {39161, 9}, {39175, 9}, {39176, 0}, {39000, 0}, {0, 0},     {-39001, 0},
    };
    for (const auto& [id, kind] : cases)
        EXPECT_EQ(BattleBuff::intBufferDic(id), kind) << id;
}

TEST_F(BattleBuffTest, RecordsAddAndRemoveTheirKinds) {
    BattleBuff buff(unit.get());
    buff.dealwithBuffer({39001, 39021});
    EXPECT_TRUE(buff.isShown(1));
    EXPECT_TRUE(buff.isShown(2));
    // Kind 1 has a front and a back sprite and kind 2 only a front one, which makes three.
    ASSERT_EQ(buff.spriteCount(), 3);
    engine::Sprite* front = buff.frontSprite(1);
    engine::Sprite* back = buff.backSprite(1);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(front->parent(), unit.get());
    EXPECT_EQ(front->zOrder(), 5);
    EXPECT_EQ(back->zOrder(), -1);
    EXPECT_FLOAT_EQ(front->scaleX(), 2.0f);
    EXPECT_EQ(buff.frontSprite(2)->zOrder(), 5);
    EXPECT_EQ(unit->childCount(), 3u);
    // The sheets' frames are dropped from the cache once the sprites are built.
    EXPECT_EQ(FrameAtlas::shared().frameNamed("31809_0_0.png"), nullptr);

    // The front sprite loops its own two frames at 0.4 s each.
    engine::SpriteFrame* first = front->shownFrame();
    // Five steps make 0.5 s, inside the second frame's span from 0.4 to 0.8 s. Four more reach 0.9
    // s, just past the 0.8 s loop, so the first frame shows again. The extra step keeps both
    // checks off the exact switching times.
    for (int i = 0; i < 5; ++i)
        driver.step();
    EXPECT_NE(front->shownFrame(), first);
    for (int i = 0; i < 4; ++i)
        driver.step();
    EXPECT_EQ(front->shownFrame(), first);

    // Kind 2 goes, kind 3 comes; kind 1 stays the same sprite.
    buff.dealwithBuffer({39005, 39041});
    EXPECT_FALSE(buff.isShown(2));
    EXPECT_EQ(buff.frontSprite(2), nullptr);
    // 39005 differs from the earlier 39001 but is also kind 1, so the very same sprite must
    // survive and its animation is not restarted by a replacement.
    EXPECT_EQ(buff.frontSprite(1), front);
    ASSERT_NE(buff.backSprite(3), nullptr);
    EXPECT_EQ(buff.frontSprite(3), nullptr);
    // Kind 1 still contributes two sprites and kind 3 adds one at the back, so the count matches
    // the earlier one although its makeup changed.
    EXPECT_EQ(unit->childCount(), 3u);

    // A record without buffs removes them all.
    buff.dealwithBuffer({});
    EXPECT_EQ(buff.spriteCount(), 0);
    EXPECT_EQ(unit->childCount(), 0u);
    EXPECT_FALSE(buff.isShown(1));
}

TEST_F(BattleBuffTest, KindsWithoutALookOrWithoutFramesShowNothing) {
    BattleBuff buff(unit.get());
    buff.dealwithBuffer({39150});               // in no range
    buff.dealwithBuffer({39150, 39061, 39161}); // kind 4 has no sheet here; kind 9 has no look
    EXPECT_EQ(buff.spriteCount(), 0);
    EXPECT_EQ(unit->childCount(), 0u);
    // The form with a count and a pointer accepts an empty record as zero and null.
    buff.dealwithBuffer(0, nullptr);
    // addBuffer takes a kind, not an id. Kind 2 has a sheet and adds one sprite, while 99 is no
    // known kind and adds nothing.
    buff.addBuffer(2);
    buff.addBuffer(99);
    EXPECT_EQ(buff.spriteCount(), 1);
    buff.removeAllBuffer();
    EXPECT_EQ(unit->childCount(), 0u);
    EXPECT_EQ(buff.spriteCount(), 0);
}

} // namespace
