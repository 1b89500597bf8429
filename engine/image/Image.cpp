/*
 * Creates, edits and reduces RGBA pictures in memory and writes them as PNG. The pixels lie in one
 * vector, four bytes each, row after row. The alpha spans are a cache over them: code that changes
 * pixels has to clear alphaSpansKnown_, which the writable row() does for setPixel() and the
 * whole-picture methods do themselves. premultiplied_ records how the colours are stored, and
 * encodePng() relies on it to decide whether to divide the alpha out again.
 */
#include "engine/image/Image.h"

#include "engine/base/Log.h"
#include "engine/image/PngCodec.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// Gives a * b / 255, rounded, without a division: 200 and 128 give 100, and 255 and 255 give 255.
inline uint8_t multiplyByte(unsigned a, unsigned b) {
    const unsigned v = a * b + 128;
    return uint8_t((v + (v >> 8)) >> 8);
}

// The weights add up to 1000, so white stays 255; the 500 rounds to nearest. Pure red gives 76.
inline uint8_t grey(const uint8_t* p) {
    return uint8_t((p[0] * 299u + p[1] * 587u + p[2] * 114u + 500u) / 1000u);
}

} // namespace

Image::Image(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        logAt(LogLevel::Error, "image: refused a picture of %d x %d", width, height);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t(width) * std::size_t(height) * 4, 0);
}

Color4 Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color4(0, 0, 0, 0);
    const uint8_t* p = row(y) + std::size_t(x) * 4;
    return Color4(p[0], p[1], p[2], p[3]);
}

void Image::findAlphaSpans() {
    alphaSpans_.assign(std::size_t(height_), AlphaSpan());
    for (int y = 0; y < height_; ++y) {
        // Points at the alpha byte of the row's first pixel, so steps of 4 go from alpha to alpha.
        // Alphas 0 0 9 0 7 0 give the span 2 to 5: gaps inside it stay in.
        const uint8_t* alpha = pixels_.data() + std::size_t(y) * rowBytes() + 3;
        int first = 0, end = width_;
        while (first < end && alpha[std::size_t(first) * 4] == 0)
            ++first;
        while (end > first && alpha[std::size_t(end - 1) * 4] == 0)
            --end;
        alphaSpans_[std::size_t(y)] = first < end ? AlphaSpan{first, end} : AlphaSpan{0, 0};
    }
    white_ = true;
    // The AND of three bytes is 255 only when all three are. Fully transparent pixels count as
    // well.
    for (std::size_t i = 0; i < pixels_.size() && white_; i += 4)
        white_ = (pixels_[i] & pixels_[i + 1] & pixels_[i + 2]) == 255;
    alphaSpansKnown_ = true;
}

void Image::setPixel(int x, int y, const Color4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    uint8_t* p = row(y) + std::size_t(x) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Image::fill(const Color4& color) {
    alphaSpansKnown_ = false;
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = color.r;
        pixels_[i + 1] = color.g;
        pixels_[i + 2] = color.b;
        pixels_[i + 3] = color.a;
    }
}

void Image::premultiply() {
    // A second pass would darken the picture: 200 at alpha 128 becomes 100, then 50.
    if (premultiplied_)
        return;
    alphaSpansKnown_ = false;
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const unsigned a = pixels_[i + 3];
        pixels_[i] = multiplyByte(pixels_[i], a);
        pixels_[i + 1] = multiplyByte(pixels_[i + 1], a);
        pixels_[i + 2] = multiplyByte(pixels_[i + 2], a);
    }
    premultiplied_ = true;
}

void Image::reduceTo(PixelFormat format) {
    alphaSpansKnown_ = false;
    auto each = [this](auto&& fn) {
        for (std::size_t i = 0; i < pixels_.size(); i += 4)
            fn(&pixels_[i]);
    };
    // Each channel drops its low bits and is widened by repeating the high ones, so 0 and 255 stay
    // exact. A value of 200 becomes 204 with 4 bits, 206 with 5 and 203 with 6.
    switch (format) {
    case PixelFormat::RGBA4444:
        each([](uint8_t* p) {
            for (int c = 0; c < 4; ++c)
                p[c] = uint8_t((p[c] >> 4) * 17);
        });
        break;
    case PixelFormat::RGB565:
        each([](uint8_t* p) {
            const unsigned r = p[0] >> 3, g = p[1] >> 2, b = p[2] >> 3;
            p[0] = uint8_t((r << 3) | (r >> 2));
            p[1] = uint8_t((g << 2) | (g >> 4));
            p[2] = uint8_t((b << 3) | (b >> 2));
            p[3] = 255;
        });
        break;
    case PixelFormat::RGB5A1:
        each([](uint8_t* p) {
            for (int c = 0; c < 3; ++c) {
                const unsigned v = p[c] >> 3;
                p[c] = uint8_t((v << 3) | (v >> 2));
            }
            p[3] = p[3] >= 128 ? 255 : 0;
        });
        break;
    case PixelFormat::RGB888:
        each([](uint8_t* p) { p[3] = 255; });
        break;
    case PixelFormat::A8:
        each([](uint8_t* p) { p[0] = p[1] = p[2] = 0; });
        break;
    case PixelFormat::I8:
        each([](uint8_t* p) {
            p[0] = p[1] = p[2] = grey(p);
            p[3] = 255;
        });
        break;
    case PixelFormat::AI88:
        each([](uint8_t* p) { p[0] = p[1] = p[2] = grey(p); });
        break;
    default:
        break;
    }
}

std::string Image::encodePng() const {
    if (empty())
        return std::string();
    if (!premultiplied_)
        return PngCodec::encodeRgba(pixels_.data(), width_, height_);
    std::vector<uint8_t> straight(pixels_);
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        const unsigned a = straight[i + 3];
        // Undoes premultiply() with rounding, though not exactly: 200 at alpha 128 was stored as
        // 100 and comes back as 199. The cap catches colours larger than their alpha, and alpha 0
        // must not be divided by.
        for (int c = 0; c < 3; ++c)
            straight[i + c] = a == 0 ? 0 : uint8_t(std::min(255u, (straight[i + c] * 255u + a / 2) / a));
    }
    return PngCodec::encodeRgba(straight.data(), width_, height_);
}

bool Image::writePng(const std::string& path) const {
    const std::string bytes = encodePng();
    if (bytes.empty()) {
        logAt(LogLevel::Error, "image: nothing to write to %s", path.c_str());
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        logAt(LogLevel::Error, "image: cannot create %s", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even after a failed write, and the result counts, because buffered bytes
    // may reach the disk only now. A partial file is removed below.
    const bool closed = std::fclose(file) == 0;
    if (!ok || !closed) {
        logAt(LogLevel::Error, "image: writing %s failed", path.c_str());
        std::remove(path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
