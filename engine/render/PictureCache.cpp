#include "engine/render/PictureCache.h"

#include <algorithm>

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

std::shared_ptr<const Image> PictureCache::find(const std::string& signature, Place& place) {
    if (place.entry && place.drops == drops_) {
        // Entries keep their place in the map until one is dropped.
        Entry& entry = *const_cast<Entry*>(static_cast<const Entry*>(place.entry));
        entry.lastUse = frame_;
        return entry.picture;
    }
    auto found = entries_.find(signature);
    if (found == entries_.end()) {
        place = Place();
        return nullptr;
    }
    found->second.lastUse = frame_;
    place.entry = &found->second;
    place.drops = drops_;
    return found->second.picture;
}

void PictureCache::store(const std::string& signature, std::shared_ptr<const Image> picture) {
    Entry& entry = entries_[signature];
    entry.picture = std::move(picture);
    entry.lastUse = frame_;
}

void PictureCache::endFrame() {
    ++frame_;
    // No picture can have gone unused for long enough before the one used least lately at the last look could have.
    if (frame_ - oldestUse_ <= kKeepFrames)
        return;
    oldestUse_ = frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUse > kKeepFrames) {
            it = entries_.erase(it);
            ++drops_;
        } else {
            oldestUse_ = std::min(oldestUse_, it->second.lastUse);
            ++it;
        }
    }
}

void PictureCache::clear() {
    entries_.clear();
    oldestUse_ = frame_;
    ++drops_;
}

} // namespace engine
