/*
 * Keeps finished pictures under their signatures and lets go of those left unused for too long.
 * `slots_` maps a signature to an index in `entries_`; a find or store stamps the entry with the
 * current frame, and endFrame moves that clock on and sweeps out stale entries. Dropped slots are
 * reused, so serial numbers tell whether a remembered Place still names the same signature's
 * entry.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>

namespace engine {

PictureCache& PictureCache::shared() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<const Image> PictureCache::find(const std::string& signature) {
    auto found = slots_.find(signature);
    if (found == slots_.end())
        return nullptr;
    Entry& entry = entryAt(found->second);
    entry.lastUse = frame_;
    return entry.picture;
}

std::shared_ptr<const Image> PictureCache::find(const std::string& signature, Place& place) {
    if (place.entry) {
        Entry& entry = *const_cast<Entry*>(static_cast<const Entry*>(place.entry));
        if (entry.serial == place.serial) {
            entry.lastUse = frame_;
            return entry.picture;
        }
    }
    auto found = slots_.find(signature);
    if (found == slots_.end()) {
        // Forgets the stale entry, so the next call goes straight to the lookup.
        place = Place();
        return nullptr;
    }
    Entry& entry = entryAt(found->second);
    entry.lastUse = frame_;
    place.entry = &entry;
    place.serial = entry.serial;
    return entry.picture;
}

void PictureCache::store(const std::string& signature, std::shared_ptr<const Image> picture) {
    auto [found, added] = slots_.try_emplace(signature, 0);
    // Storing again under a kept signature replaces the picture but not the serial, so an earlier
    // Place gives the new picture.
    if (added) {
        if (freeSlots_.empty()) {
            found->second = entries_.size();
            entries_.emplace_back();
        } else {
            found->second = freeSlots_.back();
            freeSlots_.pop_back();
        }
        entryAt(found->second).serial = ++serials_;
    }
    Entry& entry = entryAt(found->second);
    entry.picture = std::move(picture);
    entry.lastUse = frame_;
}

void PictureCache::drop(std::size_t slot) {
    Entry& entry = entryAt(slot);
    entry.picture.reset();
    entry.serial = ++serials_;
    freeSlots_.push_back(slot);
}

void PictureCache::endFrame() {
    ++frame_;
    // No picture can have gone unused for long enough before the one used least lately at the last look could have.
    if (frame_ - oldestUse_ <= kKeepFrames)
        return;
    oldestUse_ = frame_;
    for (auto it = slots_.begin(); it != slots_.end();) {
        const uint64_t lastUse = entryAt(it->second).lastUse;
        // A picture last used in frame 10 is kept at frame 70 (70 - 10 = 60) and dropped at 71.
        if (frame_ - lastUse > kKeepFrames) {
            drop(it->second);
            it = slots_.erase(it);
        } else {
            oldestUse_ = std::min(oldestUse_, lastUse);
            ++it;
        }
    }
}

void PictureCache::clear() {
    // `entries_` itself is not emptied, since a Place may still point into it.
    for (const auto& [signature, slot] : slots_)
        drop(slot);
    slots_.clear();
    oldestUse_ = frame_;
}

} // namespace engine
