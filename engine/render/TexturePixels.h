#pragma once

#include "engine/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

// The pixels of the textures that are drawn, decoded from their image files on first use and
// kept while they are drawn. PNG and JPEG pixels are reduced to the default pixel format that was
// in force when the texture was loaded; PVR pixels keep their stored layout. The alpha is marked
// premultiplied as the texture says. A texture whose file does not decode has no pixels (logged
// once). Main thread only.
class TexturePixels {
public:
    static TexturePixels& shared();

    // Null for a null texture or one whose file does not decode.
    std::shared_ptr<const Image> pixelsFor(const Texture* texture);

    // Marks the end of a drawn frame: pixels not asked for during the last `kKeepFrames` frames
    // are dropped (they are decoded again when asked for).
    void endFrame();
    static constexpr uint64_t kKeepFrames = 120;

    // Drops the pixels of one texture (after its file changed) or of all.
    void forget(const Texture* texture);
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    TexturePixels() = default;

    struct Entry {
        std::string key;
        std::shared_ptr<const Image> image;
        uint64_t lastUse = 0;
    };
    std::map<const Texture*, Entry> entries_;
    uint64_t frame_ = 0;
};

} // namespace engine
