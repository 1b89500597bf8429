#include "engine/image/Texture.h"

#include <utility>

namespace engine {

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
    if (info.kind != ImageKind::Pvr)
        pixels->reduceTo(defaultFormatAtLoad_);
    // The texture's own account of its alpha wins (a version 2 PVR file does not say).
    pixels->setPremultipliedAlpha(premultiplied_);
    pixels_ = std::move(pixels);
}

} // namespace engine
