#pragma once

#include "engine/image/Image.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Pictures the draw pass makes itself (the text of labels, the contents of render textures),
// kept by a signature of everything that decides them, so that a picture is made again only when
// one of those changes. Pictures not asked for during `kKeepFrames` frames are dropped. Main
// thread only.
class PictureCache {
public:
    static PictureCache& shared();

    // Null when no picture has the signature; marks it as used in this frame.
    std::shared_ptr<const Image> find(const std::string& signature);
    void store(const std::string& signature, std::shared_ptr<const Image> picture);

    // Where a picture was found, for whoever asks for the same signature frame after frame: while that picture has
    // not been dropped since, `find` with it gives the picture (marking it used) without looking the signature up.
    struct Place {
        const void* entry = nullptr;
        uint64_t serial = 0;
    };
    std::shared_ptr<const Image> find(const std::string& signature, Place& place);

    void endFrame();
    static constexpr uint64_t kKeepFrames = 60;
    void clear();
    std::size_t size() const { return slots_.size(); }

private:
    PictureCache() = default;
    struct Entry {
        std::shared_ptr<const Image> picture;
        uint64_t lastUse = 0;
        // New whenever the entry takes a picture or drops one: a place that saw another is stale.
        uint64_t serial = 0;
    };
    Entry& entryAt(std::size_t slot) { return entries_[slot]; }
    void drop(std::size_t slot);

    // The slot of each signature's entry. Entries keep their address for good, so that a place can always look at
    // the entry it names; a dropped one waits in the free slots for the next picture.
    std::unordered_map<std::string, std::size_t> slots_;
    std::deque<Entry> entries_;
    std::vector<std::size_t> freeSlots_;
    uint64_t serials_ = 0;
    uint64_t frame_ = 0;
    // At most the last use of every picture kept (the least of them when they were last looked over).
    uint64_t oldestUse_ = 0;
};

} // namespace engine
