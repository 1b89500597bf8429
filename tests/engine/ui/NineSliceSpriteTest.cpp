/*
 * Checks how a picture is cut into nine parts by a cap rectangle and how those parts fill a
 * preferred size. The tests read the patches, indexed row by row from the top left, and compare
 * their source and destination rectangles with values worked out by hand. Missing pictures are
 * checked through the log.
 */
#include "engine/ui/NineSliceSprite.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

#include <array>

namespace {

using engine::NineSliceSprite;
using engine::Rect;
using engine::Size;

class NineSliceSpriteTest : public uitest::UiTest {};

// The destination sizes of the nine parts, top row first.
std::array<Size, 9> partSizes(const NineSliceSprite& sprite) {
    std::array<Size, 9> out;
    for (std::size_t i = 0; i < 9; ++i)
        out[i] = sprite.patches()[i].destination.size;
    return out;
}

TEST_F(NineSliceSpriteTest, CornersKeepTheirSizeAndTheCentreStretches) {
    picture("ui/minipop.png", 40, 30);
    struct Case {
        Rect caps;
        Size preferred;
        std::array<Size, 9> parts;
    };
    // The picture is 40 x 30. At 720 x 320 the centre gets 720 - 30 = 690 by 320 - 20 = 300. At 15
    // x 10 the borders of 30 and 20 are halved, so the left one becomes 5 and the bottom one 7.5.
    // Without caps the side borders are 40 / 3 and the upright ones 10.
    const Case cases[] = {
        // Borders 10 left, 20 right, 5 top, 15 bottom.
        {Rect(10, 5, 10, 10),
         Size(720, 320),
         {Size(10, 5), Size(690, 5), Size(20, 5), Size(10, 300), Size(690, 300), Size(20, 300), Size(10, 15),
          Size(690, 15), Size(20, 15)}},
        // Too small for the borders: they shrink in proportion and the centre goes.
        {Rect(10, 5, 10, 10),
         Size(15, 10),
         {Size(5, 2.5f), Size(0, 2.5f), Size(10, 2.5f), Size(5, 0), Size(0, 0), Size(10, 0), Size(5, 7.5f),
          Size(0, 7.5f), Size(10, 7.5f)}},
        // No cap rectangle: the middle third each way.
        {Rect(),
         Size(100, 60),
         {Size(40.f / 3, 10), Size(100 - 80.f / 3, 10), Size(40.f / 3, 10), Size(40.f / 3, 40),
          Size(100 - 80.f / 3, 40), Size(40.f / 3, 40), Size(40.f / 3, 10), Size(100 - 80.f / 3, 10),
          Size(40.f / 3, 10)}},
    };
    for (const Case& c : cases) {
        auto* sprite = NineSliceSprite::create("ui/minipop.png", c.caps);
        ASSERT_TRUE(sprite);
        // Until a preferred size is set, the sprite is as large as its picture.
        EXPECT_EQ(sprite->contentSize(), Size(40, 30));
        sprite->setPreferredSize(c.preferred);
        EXPECT_EQ(sprite->contentSize(), c.preferred);
        const std::array<Size, 9> parts = partSizes(*sprite);
        for (std::size_t i = 0; i < 9; ++i) {
            // A tolerance is needed because thirds of 40 have no exact float value.
            EXPECT_NEAR(parts[i].width, c.parts[i].width, 1e-3) << "part " << i;
            EXPECT_NEAR(parts[i].height, c.parts[i].height, 1e-3) << "part " << i;
        }
    }
}

TEST_F(NineSliceSpriteTest, PartsCoverTheSizeAndComeFromThePicture) {
    frame("rank_row.png", 801, 105);
    auto* sprite = NineSliceSprite::createFromFrameName("rank_row.png", Rect(400, 52, 1, 1));
    ASSERT_TRUE(sprite);
    sprite->setPreferredSize(Size(884, 69));
    const auto& p = sprite->patches();
    // The one-pixel centre leaves borders of 400 at the sides and 52 above and below. 69 is less
    // than 52 + 52, so the rows shrink to 34.5 on screen, while the source rectangles keep their
    // full size.
    EXPECT_EQ(p[0].source, Rect(0, 0, 400, 52));
    EXPECT_EQ(p[8].source, Rect(401, 53, 400, 52));
    // The top-left part sits in the top-left corner (y grows upwards).
    EXPECT_EQ(p[0].destination.origin, engine::Point(0, 69 - p[0].destination.size.height));
    EXPECT_EQ(p[8].destination.origin, engine::Point(884 - p[8].destination.size.width, 0));
}

TEST_F(NineSliceSpriteTest, MissingPicturesGiveNullAndOneLogLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(NineSliceSprite::createFromFrameName("none.png"), nullptr);
    EXPECT_EQ(log.count("nine-slice sprite"), 1u);
    EXPECT_EQ(NineSliceSprite::create("ui/none.png"), nullptr);
    EXPECT_EQ(log.count("nine-slice sprite"), 2u);
}

} // namespace
