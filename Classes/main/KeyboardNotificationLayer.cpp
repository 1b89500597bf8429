/*
 * Turns touches on a screen into a hit-or-miss call for one tracked node, and measures how far a
 * keyboard would cover that node. A subclass supplies trackNode_ and onClickTrackNode; the start
 * point saved when a touch begins decides at its end whether it was a tap.
 */
#include "main/KeyboardNotificationLayer.h"

#include "engine/base/Log.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cstdlib>

bool KeyboardNotificationLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Clears the tracked node, so a subclass must assign trackNode_ after calling this init.
    trackNode_ = nullptr;
    setTouchPriority(29);
    setSwallowsTouches(false);
    return true;
}

void KeyboardNotificationLayer::onEnter() {
    engine::Layer::onEnter();
    setReceivesTouches(true);
}

void KeyboardNotificationLayer::onExit() {
    setReceivesTouches(false);
    engine::Layer::onExit();
}

bool KeyboardNotificationLayer::onTouchBegan(engine::Touch* touch) {
    touchStart_ = touch->location();
    // Accepts touches anywhere; the node's rectangle is tested only when the touch ends, so misses
    // are reported too.
    return true;
}

void KeyboardNotificationLayer::onTouchEnded(engine::Touch* touch) {
    if (!trackNode_) {
        engine::log("NULL");
        return;
    }
    const engine::Point end = touch->location();
    // The difference is truncated to an int before the test: a move of 5.9 counts as 5 and is
    // still a tap, 6.0 is a drag.
    if (std::abs(int(end.x - touchStart_.x)) > 5 || std::abs(int(end.y - touchStart_.y)) > 5) {
        touchStart_ = engine::Point(-1.f, -1.f);
        return;
    }
    // The point is in this layer's space and the rectangle in the node's parent's, so the two
    // match when the node is a direct child of this layer.
    onClickTrackNode(getRect(trackNode_).containsPoint(touchToLocal(touch)));
}

engine::Rect KeyboardNotificationLayer::getRect(engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Point position = node->position();
    // Assumes a centred anchor and ignores scale: position (100, 50) with size 40 x 20 gives
    // origin (80, 40).
    return engine::Rect(position.x - size.width / 2.f, position.y - size.height / 2.f, size.width, size.height);
}

float KeyboardNotificationLayer::keyboardOverlap(const engine::KeyboardInfo& info) const {
    if (!trackNode_)
        return 0.f;
    // With y pointing up, a keyboard from 0 to 300 and a node centred at 200 with height 60
    // (bottom at 170) overlap by 130.
    const float keyboardTop = info.end.origin.y + info.end.size.height;
    return std::max(0.f, keyboardTop - getRect(trackNode_).origin.y);
}
