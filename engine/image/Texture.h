#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/image/ImageInfo.h"

#include <memory>
#include <string>

namespace engine {

// A factor of the blending equation: how much of the source (the picture being drawn) and of
// the destination (what is already drawn) goes into the result.
enum class BlendFactor {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

// How a textured node is blended onto what is drawn below it.
struct BlendFunction {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr BlendFunction() = default;
    constexpr BlendFunction(BlendFactor src, BlendFactor dst) : source(src), destination(dst) {}
    constexpr bool operator==(const BlendFunction& o) const {
        return source == o.source && destination == o.destination;
    }
    constexpr bool operator!=(const BlendFunction& o) const { return !(*this == o); }

    // Normal alpha blending for pictures whose colours are already multiplied by their alpha.
    static constexpr BlendFunction forPremultipliedAlpha() {
        return {BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
    }
    // Normal alpha blending for pictures with straight (not premultiplied) alpha.
    static constexpr BlendFunction forStraightAlpha() {
        return {BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
    }
};

// A picture loaded from an image file: what the image header says (size, stored pixel format),
// the settings of the texture cache that were in force when it was loaded, and the decoded
// pixels. Textures are made by the TextureLibrary; a texture always has pixels.
class Texture : public RefCounted {
public:
    // The full path of the image file; also the texture's key in the cache.
    const std::string& key() const { return key_; }

    int pixelWidth() const { return info_.width; }
    int pixelHeight() const { return info_.height; }
    Size pixelSize() const { return Size(float(info_.width), float(info_.height)); }
    // The layout of the image's stored pixels (PNG and JPEG: as decoded; PVR: as stored).
    PixelFormat imageFormat() const { return info_.format; }
    ImageKind imageKind() const { return info_.kind; }
    // The cache's default pixel format when this texture was loaded: the layout that decoded
    // PNG and JPEG pixels are converted to (PVR data keeps its own layout).
    PixelFormat defaultFormatAtLoad() const { return defaultFormatAtLoad_; }
    bool hasAlpha() const { return pixelFormatHasAlpha(info_.format); }
    // PVR version 3 says so in its header; for PVR version 2 the texture cache's setting in force
    // at load decides; PNG and JPEG pictures are straight alpha.
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    // The blending a sprite of this texture starts with.
    BlendFunction defaultBlendFunction() const {
        return premultiplied_ ? BlendFunction::forPremultipliedAlpha() : BlendFunction::forStraightAlpha();
    }
    // The decoded pixels: PNG and JPEG reduced to `defaultFormatAtLoad()`, PVR as stored; marked
    // premultiplied as `hasPremultipliedAlpha()` says.
    const std::shared_ptr<const Image>& pixels() const { return pixels_; }
    // Every decoded pixel has an alpha of 255 (worked out once, when the pixels are taken):
    // drawn at full opacity, the picture covers what lies below it.
    bool opaque() const { return opaque_; }

private:
    friend class TextureLibrary;
    Texture(std::string key, const ImageInfo& info, std::shared_ptr<Image> pixels, PixelFormat defaultFormat,
            bool pvrPremultiplied);
    // Takes what was read from the file (the pixels must not be null).
    void assign(const ImageInfo& info, std::shared_ptr<Image> pixels, bool pvrPremultiplied);

    std::string key_;
    ImageInfo info_;
    PixelFormat defaultFormatAtLoad_;
    bool premultiplied_ = false;
    bool opaque_ = false;
    std::shared_ptr<const Image> pixels_;
};

} // namespace engine
