#pragma once

#include "engine/base/Color.h"
#include "engine/image/ImageInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture in memory: 8-bit RGBA pixels, rows from the top down, 4 bytes per pixel. The colour
// channels are either straight or already multiplied by the alpha (`premultipliedAlpha`), as the
// picture's source stored them; drawing needs to know which.
class Image {
public:
    // The largest width or height accepted anywhere (decoding, creating).
    static constexpr int kMaxSide = 16384;
    // The most pixels a decoded picture may have: the game's largest texture, 4096 x 4096.
    // Checked against an image file's header before any pixel memory is taken.
    static constexpr std::size_t kMaxPixels = std::size_t(4096) * 4096;

    Image() = default;
    // Transparent black; an empty image when a side is not in 1..kMaxSide.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    std::size_t byteCount() const { return pixels_.size(); }
    std::size_t rowBytes() const { return std::size_t(width_) * 4; }

    // The writable forms forget the alpha spans (see below).
    uint8_t* pixels() {
        alphaSpansKnown_ = false;
        return pixels_.data();
    }
    const uint8_t* pixels() const { return pixels_.data(); }
    uint8_t* row(int y) {
        alphaSpansKnown_ = false;
        return pixels_.data() + std::size_t(y) * rowBytes();
    }
    const uint8_t* row(int y) const { return pixels_.data() + std::size_t(y) * rowBytes(); }

    // Where each row holds pixels that are not fully transparent: the columns [first, end) outside
    // which every pixel of the row has an alpha of 0 (first == end: all of them have).
    struct AlphaSpan {
        int first = 0;
        int end = 0;
    };
    // Works the spans out from the pixels as they are (the maker of a picture calls it when the
    // picture is done, for drawing to skip what shows nothing).
    void findAlphaSpans();
    // One span per row as found last; null when they were not worked out, or forgotten since by a
    // call that may change the pixels (a writable pixels() or row() among them: whoever writes
    // through such a pointer after finding the spans finds them again).
    const std::vector<AlphaSpan>* alphaSpans() const { return alphaSpansKnown_ ? &alphaSpans_ : nullptr; }
    // Whether every pixel's colour channels were 255 when the spans were found (a picture that says only how much
    // of it covers, as glyphs' pictures do); false when the spans are not known.
    bool whiteWhenSpansFound() const { return alphaSpansKnown_ && white_; }

    // Outside the picture: transparent black, and writes are ignored.
    Color4 pixelAt(int x, int y) const;
    void setPixel(int x, int y, const Color4& color);
    void fill(const Color4& color);

    bool premultipliedAlpha() const { return premultiplied_; }
    void setPremultipliedAlpha(bool premultiplied) { premultiplied_ = premultiplied; }
    // Multiplies the colours by their alpha (once; nothing when already premultiplied).
    void premultiply();

    // Reduces every pixel to what a texture of that layout keeps (4-bit channels for RGBA4444,
    // no alpha for RGB565, one alpha bit for RGB5A1, grey for I8 and AI88, alpha only for A8)
    // and widens it back to 8 bits, so that drawing shows what such a texture shows.
    // RGBA8888 and the layouts without a meaning here change nothing.
    void reduceTo(PixelFormat format);

    // PNG file bytes of the picture (straight alpha: a premultiplied picture is converted).
    // Empty for an empty image.
    std::string encodePng() const;
    // Writes the PNG file; false, with a log line, when the image is empty or the file cannot be
    // written.
    bool writePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = false;
    std::vector<uint8_t> pixels_;
    bool alphaSpansKnown_ = false;
    bool white_ = false;
    std::vector<AlphaSpan> alphaSpans_;
};

} // namespace engine
