#include "engine/render/TexturePixels.h"

#include "engine/render/ImageDecoder.h"
#include "engine/scene/Texture.h"

namespace engine {

TexturePixels& TexturePixels::shared() {
    static TexturePixels store;
    return store;
}

std::shared_ptr<const Image> TexturePixels::pixelsFor(const Texture* texture) {
    if (!texture)
        return nullptr;
    auto found = entries_.find(texture);
    // The same address under another key is a new texture that took the place of a freed one.
    if (found != entries_.end() && found->second.key == texture->key()) {
        found->second.lastUse = frame_;
        return found->second.image;
    }
    std::shared_ptr<Image> image = ImageDecoder::decodeFile(texture->key());
    if (image) {
        if (texture->imageKind() != ImageKind::Pvr)
            image->reduceTo(texture->defaultFormatAtLoad());
        // The texture's own account of its alpha wins (a version 2 PVR file does not say).
        if (texture->hasPremultipliedAlpha())
            image->setPremultipliedAlpha(true);
        else if (image->premultipliedAlpha())
            image->setPremultipliedAlpha(false);
    }
    Entry& entry = entries_[texture];
    entry.key = texture->key();
    entry.image = std::move(image);
    entry.lastUse = frame_;
    return entry.image;
}

void TexturePixels::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUse > kKeepFrames)
            it = entries_.erase(it);
        else
            ++it;
    }
}

void TexturePixels::forget(const Texture* texture) {
    entries_.erase(texture);
}

void TexturePixels::clear() {
    entries_.clear();
}

} // namespace engine
