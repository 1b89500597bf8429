#pragma once

#include "engine/image/Image.h"

#include <memory>

namespace engine {

class Sprite;

// A node whose child sprite shows a picture the node makes (an off-screen canvas shows what was
// drawn into it). The sprite drawer asks the sprite's parent for it when the sprite has no frame
// and texture of its own.
class ChildPictureSource {
public:
    virtual ~ChildPictureSource() = default;
    // Null when `child` is not the sprite that shows the picture, or there is nothing to show.
    virtual std::shared_ptr<const Image> pictureFor(const Sprite& child) const = 0;
};

} // namespace engine
