#pragma once

#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <string>

namespace engine {

// A node whose sprite children all show parts of one texture, so that they can be drawn
// together. It holds a reference to the texture; the capacity is how many children it expects
// (a hint for drawing; more may be added).
class SpriteGroup : public Node {
public:
    static constexpr std::size_t kDefaultCapacity = 16;

    // Null when the texture is null.
    static SpriteGroup* createFromTexture(Texture* texture, std::size_t capacity = kDefaultCapacity);
    // Through the texture cache; null when the image does not load.
    static SpriteGroup* createFromFile(const std::string& path, std::size_t capacity = kDefaultCapacity);

    bool init(Texture* texture, std::size_t capacity);

    Texture* texture() const { return texture_.get(); }
    std::size_t capacity() const { return capacity_; }

private:
    Retained<Texture> texture_;
    std::size_t capacity_ = kDefaultCapacity;
};

} // namespace engine
