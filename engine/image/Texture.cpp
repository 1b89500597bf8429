/*
 * Turns decoded pixels into a texture's state, once when it is built and again on each reload,
 * settling premultiplication first, then pixel layout, then opacity.
 */
#include "engine/image/Texture.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// ANDs the alpha bytes together, so one value below 255 clears a bit for good: 255 & 254 gives
// 254, not opaque. It reads four bytes per pixel with alpha last. An empty image counts as not
// opaque.
bool allOpaque(const Image& image) {
    if (image.empty())
        return false;
    const uint8_t* p = image.pixels();
    uint8_t all = 255;
    for (std::size_t i = 3; i < image.byteCount(); i += 4)
        all &= p[i];
    return all == 255;
}

} // namespace

Texture::Texture(std::string key, const ImageInfo& info, std::shared_ptr<Image> pixels, PixelFormat defaultFormat,
                 bool pvrPremultiplied)
    : key_(std::move(key)), defaultFormatAtLoad_(defaultFormat) {
    assign(info, std::move(pixels), pvrPremultiplied);
}

void Texture::assign(const ImageInfo& info, std::shared_ptr<Image> pixels, bool pvrPremultiplied) {
    info_ = info;
    if (info.kind != ImageKind::Pvr)
        premultiplied_ = false;
    else if (info.premultipliedAlpha)
        premultiplied_ = true;
    else
        premultiplied_ = pvrPremultiplied;
    // Runs before the opacity scan, so `opaque_` describes the pixels that are kept. PVR data
    // skips the conversion.
    if (info.kind != ImageKind::Pvr)
        pixels->reduceTo(defaultFormatAtLoad_);
    // The texture's own account of its alpha wins (a version 2 PVR file does not say).
    pixels->setPremultipliedAlpha(premultiplied_);
    opaque_ = allOpaque(*pixels);
    pixels_ = std::move(pixels);
}

} // namespace engine
