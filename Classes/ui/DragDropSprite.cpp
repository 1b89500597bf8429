/*
 * Builds the picture for a slot, item or locked cell and keeps its overlays up to date. The create
 * overloads all lead to one init, which picks the picture source, then adds the label for the
 * chosen mode and, for file pictures, the lock mark. The setters change only overlays that exist,
 * so callers need not know how a sprite was made. dropRect gives the area used for hit tests, and
 * createStroke is a separate helper that works on a label passed in.
 */
#include "ui/DragDropSprite.h"

#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The character map starts at '.', which ASCII follows with '/' and then 0 to 9, so both plain
// counts and "have/need" texts can be drawn.
engine::CharMapLabel* digitLabel(const std::string& text) {
    return engine::CharMapLabel::create(text, "fonts/number.png", 20, 26, '.');
}

std::string haveNeedText(int have, int need) {
    return std::to_string(have) + "/" + std::to_string(need);
}

} // namespace

DragDropSprite* DragDropSprite::create(const char* file, tXDragDropState role) {
    return engine::createAutoreleased<DragDropSprite>(file, nullptr, role, kNoLabel, 0, 0);
}

DragDropSprite* DragDropSprite::create(const char* file, tXDragDropState role, int count) {
    return engine::createAutoreleased<DragDropSprite>(file, nullptr, role, kCountLabel, count, 0);
}

DragDropSprite* DragDropSprite::create(const char* file, tXDragDropState role, int have, int need) {
    return engine::createAutoreleased<DragDropSprite>(file, nullptr, role, kHaveNeedLabel, have, need);
}

DragDropSprite* DragDropSprite::create(engine::SpriteFrame* frame, tXDragDropState role) {
    return engine::createAutoreleased<DragDropSprite>(nullptr, frame, role, kNoLabel, 0, 0);
}

DragDropSprite* DragDropSprite::create(engine::SpriteFrame* frame, tXDragDropState role, int count) {
    return engine::createAutoreleased<DragDropSprite>(nullptr, frame, role, kCountLabel, count, 0);
}

DragDropSprite* DragDropSprite::create(engine::SpriteFrame* frame, tXDragDropState role, int have, int need) {
    return engine::createAutoreleased<DragDropSprite>(nullptr, frame, role, kHaveNeedLabel, have, need);
}

bool DragDropSprite::init(const char* file, engine::SpriteFrame* frame, tXDragDropState role, int labelMode, int first,
                          int second) {
    // A null frame takes the file path even from the frame overloads; with no file name either,
    // the fallback picture is shown.
    const bool fromFile = frame == nullptr;
    if (fromFile) {
        engine::Texture* texture = file ? engine::TextureLibrary::shared().loadTexture(file) : nullptr;
        if (!texture) {
            engine::log("DragDropSprite: %s does not load, showing %s", file ? file : "(null)", kFallbackPicture);
            texture = engine::TextureLibrary::shared().loadTexture(kFallbackPicture);
        }
        const bool ok = texture
                            ? engine::Sprite::init(texture, engine::Rect(engine::Point(), texture->pixelSize()), false)
                            : engine::Sprite::init();
        if (!ok)
            return false;
    } else if (!engine::Sprite::init(frame)) {
        return false;
    }
    role_ = role;
    labelMode_ = labelMode;
    const engine::Size size = contentSize();
    if (labelMode == kCountLabel) {
        countLabel_ = digitLabel(std::to_string(first));
        if (countLabel_) {
            // Anchored at its right edge, so a longer count grows to the left and stays within the
            // picture's right border.
            countLabel_->setAnchorPoint(engine::Point(1.f, 0.f));
            countLabel_->setPosition(fromFile ? size.width - 5.f : size.width, 0.f);
            addChild(countLabel_, 0);
        }
    } else if (labelMode == kHaveNeedLabel) {
        countLabel_ = digitLabel(haveNeedText(first, second));
        if (countLabel_) {
            countLabel_->setAnchorPoint(engine::Point(0.5f, 0.f));
            countLabel_->setPosition(size.width / 2.f, 0.f);
            countLabel_->setColor(haveNeedColour(first, second));
            // The z orders stack the overlays: labels at 0 or 2, the lock mark at 5 and the
            // quality frame at 10.
            addChild(countLabel_, 2);
        }
    }
    if (fromFile) {
        lockMark_ = screenkit::frameSprite("item_lock.png");
        if (lockMark_) {
            lockMark_->setPosition(20.f, 70.f);
            lockMark_->setVisible(false);
            addChild(lockMark_, 5);
        }
    }
    return true;
}

// Having exactly what is needed counts as enough: 4/5 is red, 5/5 is white.
engine::Color3 DragDropSprite::haveNeedColour(int have, int need) {
    return have < need ? engine::Color3(200, 50, 50) : engine::Color3(255, 255, 255);
}

// Ignored unless the sprite was made with a plain count; the two-number version likewise needs a
// have-and-need label.
void DragDropSprite::setNumber(int count) {
    if (labelMode_ == kCountLabel && countLabel_)
        countLabel_->setString(std::to_string(count));
}

void DragDropSprite::setNumber(int have, int need) {
    if (labelMode_ != kHaveNeedLabel || !countLabel_)
        return;
    countLabel_->setString(haveNeedText(have, need));
    countLabel_->setColor(haveNeedColour(have, need));
}

void DragDropSprite::setNumberVisible(bool visible) {
    if (countLabel_)
        countLabel_->setVisible(visible);
}

// Qualities outside 1 to 12 are pulled to the nearest end, so 0 is treated as 1 and 20 as 12. The
// old frame is removed first, so repeated calls do not pile up frames; if the new picture is not
// found, the sprite is left without one.
void DragDropSprite::setBagColor(int quality) {
    const int limited = std::clamp(quality, 1, 12);
    if (childByTag(kQualityFrameTag))
        removeChildByTag(kQualityFrameTag, true);
    const std::string name =
        "bag_border" + std::to_string(GameHelper::sharedGameHelper()->getFinishColorByColorId(limited)) + ".png";
    if (engine::Sprite* frame = screenkit::frameSprite(name)) {
        frame->setPosition(contentSize().width / 2.f, contentSize().height / 2.f);
        addChild(frame, 10, kQualityFrameTag);
    }
}

// Does nothing for sprites made from a frame, which have no lock mark.
void DragDropSprite::setBinding(bool bound) {
    if (lockMark_)
        lockMark_->setVisible(bound);
}

// Works back from the anchor to the lower left corner: an 80 by 80 sprite at (100, 100) with
// anchor (0.5, 0.5) covers 60 to 140 on both axes. Points must be converted to the parent's space
// before they are tested against it.
engine::Rect DragDropSprite::dropRect() const {
    const engine::Size size = contentSize();
    const engine::Point anchor = anchorPoint();
    return engine::Rect(positionX() - size.width * anchor.x, positionY() - size.height * anchor.y, size.width,
                        size.height);
}

engine::OffscreenCanvas* DragDropSprite::createStroke(engine::SystemFontLabel* label, float width,
                                                      const engine::Color3& colour) {
    if (!label)
        return nullptr;
    const engine::Size size = label->contentSize();
    // The canvas has room for the outline on both sides: a 100 by 30 label with width 2 needs 104
    // by 34.
    engine::OffscreenCanvas* stroke =
        engine::OffscreenCanvas::create(std::ceil(size.width + 2.f * width), std::ceil(size.height + 2.f * width));
    if (!stroke)
        return nullptr;
    // The label itself is used as the brush, so the properties changed below are saved here and
    // put back after the last copy.
    const engine::Point position = label->position();
    const engine::Color3 colourBefore = label->color();
    const engine::BlendFunction blend = label->blendFunction();
    const bool visible = label->isVisible();
    const engine::Point anchor = label->anchorPoint();
    label->setColor(colour);
    label->setBlendFunction(engine::BlendFunction(engine::BlendFactor::SourceAlpha, engine::BlendFactor::One));
    label->setVisible(true);
    stroke->begin();
    for (int angle = 0; angle < 360; angle += 30) {
        const double radians = angle * kPi / 180.0;
        // Places the anchor inside the canvas, shifted by the margin and then by one step around
        // the circle. For that 100 by 30 label with a centred anchor the middle is (52, 17), and
        // angle 0 draws it at (52, 19).
        label->setPosition(size.width * anchor.x + width + float(std::sin(radians)) * width,
                           size.height * anchor.y + width + float(std::cos(radians)) * width);
        stroke->shapeNode(label);
    }
    stroke->end();
    label->setPosition(position);
    label->setColor(colourBefore);
    label->setBlendFunction(blend);
    label->setVisible(visible);
    // This is the label's centre in its parent's space. A 100 by 30 label at (10, 20) with anchor
    // (0, 0.5) gives (60, 20), so the stroke belongs under the same parent.
    stroke->setPosition(position.x - (size.width * anchor.x - size.width / 2.f),
                        position.y - (size.height * anchor.y - size.height / 2.f));
    return stroke;
}
