#include "engine/ui/SwitchControl.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A finger that travels less than this (design units) still taps.
constexpr float kTapSlop = 7.f;

} // namespace

SwitchControl* SwitchControl::create(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb, Node* onLabel,
                                     Node* offLabel) {
    return createAutoreleased<SwitchControl>(mask, onSprite, offSprite, thumb, onLabel, offLabel);
}

bool SwitchControl::init(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb, Node* onLabel,
                         Node* offLabel) {
    if (!mask || !thumb) {
        logAt(LogLevel::Error, "switch control: a mask and a thumb are needed");
        return false;
    }
    if (!Control::init())
        return false;
    mask_ = mask;
    onSprite_ = onSprite;
    offSprite_ = offSprite;
    thumb_ = thumb;
    onLabel_ = onLabel;
    offLabel_ = offLabel;
    setContentSize(mask->contentSize());
    for (Node* part : {static_cast<Node*>(offSprite), static_cast<Node*>(onSprite), onLabel, offLabel})
        if (part) {
            part->setAnchorPoint(Point(0.5f, 0.5f));
            addChild(part, 0);
        }
    mask->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(mask, 1);
    thumb->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(thumb, 2);
    placeParts(rightEnd());
    return true;
}

float SwitchControl::leftEnd() const {
    return thumb_->contentSize().width * 0.5f;
}

float SwitchControl::rightEnd() const {
    return std::max(leftEnd(), contentSize().width - thumb_->contentSize().width * 0.5f);
}

float SwitchControl::thumbX() const {
    return thumb_->position().x;
}

void SwitchControl::placeParts(float x) {
    x = std::clamp(x, leftEnd(), rightEnd());
    const Size size = contentSize();
    const float y = size.height * 0.5f;
    mask_->setPosition(Point(size.width * 0.5f, y));
    thumb_->setPosition(Point(x, y));
    // The on side lies left of the thumb, the off side right of it.
    if (onSprite_)
        onSprite_->setPosition(Point(x - size.width * 0.5f + thumb_->contentSize().width * 0.5f, y));
    if (offSprite_)
        offSprite_->setPosition(Point(x + size.width * 0.5f - thumb_->contentSize().width * 0.5f, y));
    // Each word rides its side: centred in the part of the switch between the thumb and the side's
    // end while the side shows, and as far beyond the switch's edge, out of sight, while it does not.
    if (onLabel_)
        onLabel_->setPosition(Point(x - size.width * 0.5f, y));
    if (offLabel_)
        offLabel_->setPosition(Point(x + size.width * 0.5f, y));
}

void SwitchControl::setOn(bool on) {
    placeParts(on ? rightEnd() : leftEnd());
    if (on == on_)
        return;
    on_ = on;
    sendEvents(kControlValueChanged);
}

bool SwitchControl::onTouchBegan(Touch* touch) {
    if (trackedTouch() || !takesTouches() || !isTouchInside(touch))
        return false;
    trackTouch(touch);
    moved_ = false;
    startX_ = touchToLocal(touch).x;
    startThumbX_ = thumbX();
    setHighlighted(true);
    sendEvents(kControlTouchDown);
    return true;
}

void SwitchControl::onTouchMoved(Touch* touch) {
    if (touch != trackedTouch())
        return;
    const float dx = touchToLocal(touch).x - startX_;
    if (!moved_ && std::fabs(dx) < kTapSlop)
        return;
    moved_ = true;
    placeParts(startThumbX_ + dx);
}

void SwitchControl::onTouchEnded(Touch* touch) {
    if (touch != trackedTouch())
        return;
    trackTouch(nullptr);
    setHighlighted(false);
    if (moved_)
        setOn(thumbX() >= (leftEnd() + rightEnd()) * 0.5f);
    else
        setOn(!on_);
}

void SwitchControl::onTouchCancelled(Touch* touch) {
    if (touch != trackedTouch())
        return;
    trackTouch(nullptr);
    setHighlighted(false);
    placeParts(on_ ? rightEnd() : leftEnd());
}

namespace {

// The on and off backgrounds slide under the switch's mask: only its area shows.
void beginSwitch(Node& node, DrawContext& context) {
    context.pushClipRect(Rect(Point(), node.contentSize()));
}

void endSwitch(Node&, DrawContext& context) {
    context.popClip();
}

NodeDrawer makeDrawer() {
    return NodeDrawer::around(beginSwitch, endSwitch);
}

} // namespace

SwitchControl::SwitchControl() {
    DrawPass::registerOnce<SwitchControl>(makeDrawer);
}

} // namespace engine
