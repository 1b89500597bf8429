#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace engine {

// A node that shows one sprite frame: a rectangle of a texture. Its content size is the frame's
// untrimmed size, its anchor the centre. The sprite holds a reference to the frame it shows
// (and so to its texture). A sprite without a texture shows nothing and serves as a container.
class Sprite : public Node {
public:
    // Without a texture.
    static Sprite* create();
    // The whole picture of an image file (through the texture cache); null when it does not load.
    static Sprite* createFromFile(const std::string& path);
    static Sprite* createFromFile(const std::string& path, const Rect& rect);
    // The frame of that name in the sprite-frame cache; null, with a log line, when unknown.
    static Sprite* createFromFrameName(const std::string& name);
    // Null when the frame is null.
    static Sprite* createFromFrame(SpriteFrame* frame);
    // The whole texture, or a rectangle of it; null when the texture is null.
    static Sprite* createFromTexture(Texture* texture);
    static Sprite* createFromTexture(Texture* texture, const Rect& rect, bool rotated = false);

    // Stops the sprite's actions while it is still whole (an animation may restore a frame).
    ~Sprite() override;

    bool init() override;
    bool init(Texture* texture, const Rect& rect, bool rotated);
    bool init(SpriteFrame* frame);

    // Shows the frame: its texture and rectangle; the content size becomes its untrimmed size.
    // A null frame is ignored (with a log line).
    virtual void showFrame(SpriteFrame* frame);
    // The frame shown now (a sprite made from a texture and rectangle shows a frame of its own);
    // null for a sprite without a texture.
    SpriteFrame* shownFrame() const { return frame_.get(); }

    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    // Shows the whole of another texture (null: nothing); keeps the blending unless it was
    // the old texture's default.
    virtual void setTexture(Texture* texture);
    // Shows another rectangle of the current texture, untrimmed; the content size follows.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    Rect textureRect() const { return frame_ ? frame_->rect() : Rect(); }
    bool isTextureRectRotated() const { return frame_ && frame_->isRotated(); }
    // Where the trimmed picture's centre lies from the centre of the content.
    Point frameOffset() const { return frame_ ? frame_->offset() : Point(); }

    // Mirror the picture horizontally or vertically (the content size and anchor stay).
    virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
    virtual void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // Starts as the texture's default (premultiplied or straight alpha).
    virtual void setBlendFunction(const BlendFunction& blend) { blend_ = blend; }
    const BlendFunction& blendFunction() const { return blend_; }

private:
    void show(SpriteFrame* frame);

    Retained<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunction blend_ = BlendFunction::forStraightAlpha();
};

} // namespace engine
