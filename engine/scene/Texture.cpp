/*
 * Describes a loaded image; assign replaces the image data but leaves the key and default format
 * from construction.
 */
#include "engine/scene/Texture.h"

#include <utility>

namespace engine {

Texture::Texture(std::string key, const ImageInfo& info, PixelFormat defaultFormat, bool pvrPremultiplied)
    : key_(std::move(key)), defaultFormatAtLoad_(defaultFormat) {
    assign(info, pvrPremultiplied);
}

// pvrPremultiplied counts only for a Pvr image whose info does not report premultiplied alpha.
void Texture::assign(const ImageInfo& info, bool pvrPremultiplied) {
    info_ = info;
    if (info.kind != ImageKind::Pvr)
        premultiplied_ = false;
    else if (info.premultipliedAlpha)
        premultiplied_ = true;
    else
        premultiplied_ = pvrPremultiplied;
}

} // namespace engine
