#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/image/ImageInfo.h"
#include "engine/image/Texture.h"
#include "engine/render/ChildPictureSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <vector>

namespace engine {

// An off-screen picture that nodes are drawn into between `begin` and `end`, and that a sprite
// child shows centred on the render texture's origin (upside down, as drawn pictures are
// stored, so the sprite is flipped back vertically). The node's content size is the picture's
// size in design units (its anchor stays at the origin, so it places nothing).
//
// Without pixels yet, the picture is its size, its pixel format and what was drawn into it: each
// draw of a node subtree is recorded node by node (visible nodes only) with the transform from
// the node to the picture (a node is drawn at its own position, as if its parent stood at the
// picture's origin), its displayed colour and opacity, its content size and, for sprites, its
// blend function. A clear empties the record.
class OffscreenCanvas : public Node, public ChildPictureSource {
public:
    struct DrawnNode {
        WeakNodeRef node;
        AffineTransform transform;
        Color3 color;
        uint8_t opacity = 255;
        Size size;
        BlendFunction blend;
    };

    // Sizes in design units; the picture has them times the content scale factor in whole
    // pixels. Null, with a log line, for a size below one pixel.
    static OffscreenCanvas* create(float width, float height, PixelFormat format = PixelFormat::RGBA8888);
    bool init(float width, float height, PixelFormat format);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    PixelFormat pixelFormat() const { return format_; }
    // The picture's size in design units.
    const Size& size() const { return size_; }
    // The sprite child that shows the picture.
    Sprite* sprite() const { return sprite_; }

    void begin();
    void beginWithClear(const Color4F& color);
    // Draws the node and its visible descendants into the picture; only between begin and end.
    void shapeNode(Node* node);
    void end();
    bool isDrawing() const { return drawing_; }
    // Fills the picture with the colour (outside begin and end).
    void clear(const Color4F& color);
    const Color4F& clearColor() const { return clearColor_; }
    const std::vector<DrawnNode>& drawnNodes() const { return drawn_; }
    // The picture its sprite shows (null for any other sprite).
    std::shared_ptr<const Image> pictureFor(const Sprite& child) const override;

    void setAntiAliased(bool smooth) { antiAliased_ = smooth; }
    bool isAntiAliased() const { return antiAliased_; }

private:
    void record(Node* node, const AffineTransform& toPicture);
    // Gives the record a number no other record of any canvas had, so that a picture cached for an
    // earlier record (of this canvas, or of a freed one at the same address) is never shown for it.
    void recordChanged();

    Size size_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    Sprite* sprite_ = nullptr;
    bool drawing_ = false;
    bool antiAliased_ = true;
    Color4F clearColor_{0.f, 0.f, 0.f, 0.f};
    std::vector<DrawnNode> drawn_;
    std::uint64_t recordNumber_ = 0;
};

} // namespace engine
