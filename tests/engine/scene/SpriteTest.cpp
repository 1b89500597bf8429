/*
 * Checks how a Sprite takes its size, texture rectangle and blending from a picture, a texture or
 * a SpriteFrame, and that a SpriteGroup keeps its texture alive. The fixture writes two small
 * pictures to a temporary folder and makes it the search path, so tests load them by bare name.
 * Sprites and tests reach the same textures through the shared TextureLibrary. That library and
 * FileUtils are singletons, so both are reset before and after each test.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteGroup.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::BlendFactor;
using engine::BlendFunction;
using engine::Point;
using engine::Rect;
using engine::Retained;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Texture;
using engine::TextureLibrary;
namespace pf = picturefiles;

class SpriteTest : public ::testing::Test {
protected:
    testsupport::FrameDriver driver;
    testsupport::TempFolder folder;

    void SetUp() override {
        engine::FileUtils::shared().resetForTests();
        engine::FileUtils::shared().setSearchPaths({folder.path()});
        TextureLibrary::shared().resetForTests();
        folder.write("a.png", pf::png(120, 60));
        // The later tests expect premultiplied blending for this picture and straight alpha for
        // the PNG, which is why both kinds are written.
        folder.write("b.pvr.gz", pf::pvrGz(64, 64, true));
    }
    void TearDown() override {
        TextureLibrary::shared().resetForTests();
        engine::FileUtils::shared().resetForTests();
    }
};

TEST_F(SpriteTest, ShowsTheWholePictureOrARectangleOfIt) {
    Sprite* whole = Sprite::createFromFile("a.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->contentSize(), Size(120, 60));
    EXPECT_EQ(whole->textureRect(), Rect(0, 0, 120, 60));
    EXPECT_EQ(whole->anchorPoint(), Point(0.5f, 0.5f));
    // Compares pointers: the sprite must show the library's own texture rather than a second copy.
    EXPECT_EQ(whole->texture(), TextureLibrary::shared().findTexture("a.png"));

    Sprite* part = Sprite::createFromTexture(whole->texture(), Rect(10, 0, 20, 30));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->contentSize(), Size(20, 30));
    // The content size follows the rectangle, so it grows from 20 by 30 to 60 by 60.
    part->setTextureRect(Rect(60, 0, 60, 60));
    EXPECT_EQ(part->contentSize(), Size(60, 60));

    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->texture(), nullptr);
    EXPECT_EQ(empty->contentSize(), Size());

    testsupport::LogCapture log;
    EXPECT_EQ(Sprite::createFromFile("absent.png"), nullptr);
    EXPECT_EQ(Sprite::createFromTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createFromFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, ShowingAFrameTakesItsTextureRectangleAndUntrimmedSize) {
    Sprite* sprite = Sprite::createFromFile("a.png");
    Texture* other = TextureLibrary::shared().loadTexture("b.pvr.gz");
    // The content size must come from the untrimmed 24 by 16, not from the 20 by 10 rectangle.
    // That rectangle is reported as given, with the rotation kept as a separate flag.
    SpriteFrame* trimmed = SpriteFrame::create(other, Rect(4, 4, 20, 10), true, Point(1, -1), Size(24, 16));
    sprite->showFrame(trimmed);
    EXPECT_EQ(sprite->shownFrame(), trimmed);
    EXPECT_EQ(sprite->texture(), other);
    EXPECT_EQ(sprite->textureRect(), Rect(4, 4, 20, 10));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->frameOffset(), Point(1, -1));
    EXPECT_EQ(sprite->contentSize(), Size(24, 16));

    testsupport::LogCapture log;
    // A null frame is refused with one log line, and the frame already shown stays.
    sprite->showFrame(nullptr);
    EXPECT_EQ(sprite->shownFrame(), trimmed);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SpriteTest, BlendingFollowsThePictureUntilTheGameSetsItsOwn) {
    Sprite* sprite = Sprite::createFromFile("b.pvr.gz");
    EXPECT_EQ(sprite->blendFunction(), BlendFunction::forPremultipliedAlpha());
    // Until a blend function is set explicitly, a new texture brings its own. The whole new
    // picture is shown too, so the size becomes 120 by 60.
    sprite->setTexture(TextureLibrary::shared().loadTexture("a.png"));
    EXPECT_EQ(sprite->blendFunction(), BlendFunction::forStraightAlpha());
    EXPECT_EQ(sprite->contentSize(), Size(120, 60));

    const BlendFunction additive(BlendFactor::SourceAlpha, BlendFactor::One);
    sprite->setBlendFunction(additive);
    // This texture would switch the sprite back to premultiplied blending if the explicit choice
    // did not take precedence.
    sprite->setTexture(TextureLibrary::shared().loadTexture("b.pvr.gz"));
    EXPECT_EQ(sprite->blendFunction(), additive);
}

TEST_F(SpriteTest, BatchNodesHoldTheirTexture) {
    // Held in a Retained so that the group keeps a reference across the frame stepped below.
    Retained<engine::SpriteGroup> batch(engine::SpriteGroup::createFromFile("a.png", 30));
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->capacity(), 30u);
    Texture* texture = batch->texture();
    // Takes the library's hold away, and the step lets a frame pass, so the group's own reference
    // has to keep the texture alive.
    TextureLibrary::shared().removeAllTextures();
    driver.step();
    EXPECT_EQ(batch->texture(), texture);
    // Equal pointers alone would not show that the object still exists, so this reads through the
    // pointer.
    EXPECT_EQ(texture->pixelWidth(), 120);

    testsupport::LogCapture log;
    EXPECT_EQ(engine::SpriteGroup::createFromFile("absent.png"), nullptr);
    EXPECT_EQ(engine::SpriteGroup::createFromTexture(nullptr), nullptr);
}

} // namespace
