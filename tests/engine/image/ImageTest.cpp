/*
 * Checks when an Image holds its alpha spans, the range in each row that encloses the pixels that
 * are not clear. They exist after findAlphaSpans, survive const reads and copying, and are dropped
 * by each listed call that may write pixels.
 */
#include "engine/image/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::Color4;
using engine::Image;

// Rows of 6 pixels: clear at both ends, wholly clear, and without a clear pixel.
Image picture() {
    Image image(6, 3);
    image.setPixel(2, 0, Color4(255, 255, 255, 1));
    image.setPixel(3, 0, Color4(255, 255, 255, 200));
    for (int x = 0; x < 6; ++x)
        image.setPixel(x, 2, Color4(10, 20, 30, 255));
    // Colour without alpha is clear all the same.
    image.setPixel(0, 1, Color4(255, 0, 0, 0));
    return image;
}

// Gives an empty list when the image holds no spans, which cannot equal the three rows expected
// below.
std::vector<std::pair<int, int>> spansOf(const Image& image) {
    std::vector<std::pair<int, int>> spans;
    if (const auto* found = image.alphaSpans())
        for (const Image::AlphaSpan& span : *found)
            spans.emplace_back(span.first, span.end);
    return spans;
}

TEST(ImageTest, AlphaSpansHoldEachRowsPixelsThatAreNotClearUntilThePixelsMayChange) {
    Image image = picture();
    EXPECT_EQ(image.alphaSpans(), nullptr);
    image.findAlphaSpans();
    // Ends are exclusive: pixels 2 and 3 of the first row give {2, 4}, and alpha 1 already counts
    // as not clear. The row without alpha gives {0, 0}.
    const std::vector<std::pair<int, int>> expected = {{2, 4}, {0, 0}, {0, 6}};
    EXPECT_EQ(spansOf(image), expected);
    // Reading keeps them, and a copy has the same pixels.
    const Image& reader = image;
    // Goes through the const reference, because the writable overloads of pixels and row drop the
    // spans.
    EXPECT_EQ(reader.pixelAt(3, 0).a, 200);
    (void)reader.pixels();
    (void)reader.row(1);
    EXPECT_EQ(spansOf(Image(image)), expected);

    struct Change {
        const char* name;
        std::function<void(Image&)> apply;
    };
    const Change changes[] = {
        {"writable pixels", [](Image& i) { i.pixels()[7] = 255; }},
        {"writable row", [](Image& i) { i.row(1)[3] = 255; }},
        {"a pixel set", [](Image& i) { i.setPixel(5, 1, Color4(0, 0, 0, 9)); }},
        {"a fill", [](Image& i) { i.fill(Color4(1, 2, 3, 4)); }},
        {"reduced to one alpha bit", [](Image& i) { i.reduceTo(engine::PixelFormat::RGB5A1); }},
        {"premultiplied", [](Image& i) { i.premultiply(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each change gets its own copy that still has spans, so the null result comes from that
        // change alone.
        Image changed = image;
        change.apply(changed);
        EXPECT_EQ(changed.alphaSpans(), nullptr);
        changed.findAlphaSpans();
        EXPECT_NE(changed.alphaSpans(), nullptr);
    }
}

} // namespace
