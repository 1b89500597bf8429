#pragma once

#include "engine/image/Image.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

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

    // Where a picture was found, for whoever asks for the same signature frame after frame: while no picture has
    // been dropped since, `find` with it gives that picture (marking it used) without looking the signature up.
    struct Place {
        const void* entry = nullptr;
        uint64_t drops = 0;
    };
    std::shared_ptr<const Image> find(const std::string& signature, Place& place);

    void endFrame();
    static constexpr uint64_t kKeepFrames = 60;
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    PictureCache() = default;
    struct Entry {
        std::shared_ptr<const Image> picture;
        uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
    // At most the last use of every picture kept (the least of them when they were last looked over).
    uint64_t oldestUse_ = 0;
    // Counts the times pictures were dropped (a place found before is stale after one).
    uint64_t drops_ = 1;
};

} // namespace engine
