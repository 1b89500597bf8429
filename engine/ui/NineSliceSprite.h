#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <array>
#include <string>

namespace engine {

// A picture stretched to any size without stretching its borders: the cap rectangle (in the
// picture's pixels, origin at its top-left corner) is the centre part that stretches both ways;
// the corners keep their size, the edges stretch along their length. A size smaller than the two
// borders together shrinks the borders in proportion and drops the centre.
//
// The content size is the preferred size (the picture's own size until one is set); the anchor
// is the centre. A zero cap rectangle takes the middle third of the picture each way.
class NineSliceSprite : public Node {
public:
    NineSliceSprite();
    // One of the nine parts: where it comes from in the picture (pixels, origin at the picture's
    // top-left corner) and where it goes in the node's space. Zero-sized parts draw nothing.
    struct Patch {
        Rect source;
        Rect destination;
    };

    // Null, with a log line, when the picture or frame is missing.
    static NineSliceSprite* create(const std::string& file, const Rect& capInsets = Rect());
    static NineSliceSprite* createFromFrameName(const std::string& frameName, const Rect& capInsets = Rect());
    static NineSliceSprite* createFromFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    bool init(SpriteFrame* frame, const Rect& capInsets);

    void setPreferredSize(const Size& size);
    const Size& preferredSize() const { return contentSize(); }
    // The same as setPreferredSize.
    void setContentSize(const Size& size) override;
    void setCapInsets(const Rect& capInsets);
    const Rect& capInsets() const { return capInsets_; }
    // The picture's untrimmed size.
    const Size& originalSize() const { return original_; }
    SpriteFrame* frame() const { return frame_.get(); }

    // Top row first, left to right.
    const std::array<Patch, 9>& patches() const { return patches_; }

    void setBlendFunction(const BlendFunction& blend) { blend_ = blend; }
    const BlendFunction& blendFunction() const { return blend_; }

private:
    void layoutPatches();

    Retained<SpriteFrame> frame_;
    Size original_;
    Rect capInsets_;
    std::array<Patch, 9> patches_{};
    BlendFunction blend_ = BlendFunction::forStraightAlpha();
};

} // namespace engine
