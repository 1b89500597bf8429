#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

namespace engine {
class CharMapLabel;
class OffscreenCanvas;
class SpriteFrame;
class SystemFontLabel;
} // namespace engine

// The role of a drag-and-drop sprite.
enum tXDragDropState {
    kDragDropEmptySlot = 0,
    kDragDropSlot = 1,
    kDragDropItem = 2,
    kDragDropLockedSlot = 3,
};

// The picture of one slot, item or locked cell of the drag-and-drop areas, with an optional count
// label (a count, or "have/need" in red while have is short of need), a quality frame and, for
// sprites made from a picture file, a hidden lock mark.
class DragDropSprite : public engine::Sprite {
public:
    static constexpr int kQualityFrameTag = 44;
    static constexpr const char* kFallbackPicture = "ui/item/500000.png";

    // Label modes.
    static constexpr int kNoLabel = 0;
    static constexpr int kCountLabel = 1;
    static constexpr int kHaveNeedLabel = 2;

    static DragDropSprite* create(const char* file, tXDragDropState role);
    static DragDropSprite* create(const char* file, tXDragDropState role, int count);
    static DragDropSprite* create(const char* file, tXDragDropState role, int have, int need);
    static DragDropSprite* create(engine::SpriteFrame* frame, tXDragDropState role);
    static DragDropSprite* create(engine::SpriteFrame* frame, tXDragDropState role, int count);
    static DragDropSprite* create(engine::SpriteFrame* frame, tXDragDropState role, int have, int need);
    using engine::Sprite::init;
    bool init(const char* file, engine::SpriteFrame* frame, tXDragDropState role, int labelMode, int first, int second);

    void setNumber(int count);
    void setNumber(int have, int need);
    void setNumberVisible(bool visible);
    void setBagColor(int quality);
    void setBinding(bool bound);
    // The sprite's rectangle in its parent's space (scale ignored).
    engine::Rect dropRect() const;

    // A new render texture holding only the outline of the label (twelve copies in the colour
    // around a circle of the width), placed so that it lies under the label. The label is left as
    // it was.
    static engine::OffscreenCanvas* createStroke(engine::SystemFontLabel* label, float width,
                                                 const engine::Color3& colour);

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    tXDragDropState role() const { return role_; }
    void setRole(tXDragDropState role) { role_ = role; }
    int labelMode() const { return labelMode_; }
    engine::CharMapLabel* countLabel() const { return countLabel_; }
    engine::Sprite* lockMark() const { return lockMark_; }

    // The colours of a have-and-need label.
    static engine::Color3 haveNeedColour(int have, int need);

private:
    int index_ = 0;
    int labelMode_ = kNoLabel;
    tXDragDropState role_ = kDragDropEmptySlot;
    engine::CharMapLabel* countLabel_ = nullptr;
    engine::Sprite* lockMark_ = nullptr;
};
