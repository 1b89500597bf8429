#include "engine/render/PictureCache.h"

namespace engine {

PictureCache& PictureCache::shared() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<const Image> PictureCache::find(const std::string& signature) {
    auto found = entries_.find(signature);
    if (found == entries_.end())
        return nullptr;
    found->second.lastUse = frame_;
    return found->second.picture;
}

void PictureCache::store(const std::string& signature, std::shared_ptr<const Image> picture) {
    Entry& entry = entries_[signature];
    entry.picture = std::move(picture);
    entry.lastUse = frame_;
}

void PictureCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUse > kKeepFrames)
            it = entries_.erase(it);
        else
            ++it;
    }
}

void PictureCache::clear() {
    entries_.clear();
}

} // namespace engine
