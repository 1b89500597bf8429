/*
 * Queues rich texts on a strip and moves them left on a timer until the queue is empty. New texts
 * line up behind the last one, and the drawing hooks clip whatever lies outside the strip. texts_
 * holds plain pointers to children of strip_, so a text must leave both together.
 */
#include "ui/XBanner.h"

#include "engine/render/DrawContext.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

#include <algorithm>

XBanner* XBanner::create() {
    return engine::createAutoreleased<XBanner>();
}

bool XBanner::init() {
    if (!engine::Node::init())
        return false;
    strip_ = screenkit::frameSprite("banner_bg.png");
    if (!strip_)
        strip_ = engine::Sprite::create();
    addChild(strip_);
    kind_ = kRoleBanner;
    onEnter();
    schedule(
        "updateText", [this](float dt) { updateText(dt); }, kStepSeconds);
    return true;
}

int XBanner::lineWidth(const XColorText* text) {
    return text->getFactWidth();
}

void XBanner::addColorText(const std::string& text) {
    XColorText* line = XColorText::create(text, 30, screenkit::kDefaultFont, 2000, engine::Color3(255, 255, 0));
    if (!line)
        return;
    float x = 1650.f;
    if (!texts_.empty()) {
        const XColorText* last = texts_.back();
        // x is the middle of a 2000-wide text box, so x - 1000 is where its text starts. With the
        // last text at 1650 and 300 wide, the new one gets 650 + 300 + 80 + 1000 = 2030: it starts
        // 80 behind the other's end.
        x = std::max(1650.f, (last->positionX() - 1000.f) + float(lineWidth(last)) + 80.f + 1000.f);
    }
    line->setPosition(x, 25.f);
    strip_->addChild(line);
    texts_.push_back(line);
}

void XBanner::updateText(float dt) {
    // Leaving the parent may drop the last reference, yet forgetBanner still needs this object.
    engine::Retained<XBanner> keep(this);
    for (auto it = texts_.begin(); it != texts_.end();) {
        XColorText* line = *it;
        const float x = line->positionX() - kSpeed * dt;
        line->setPosition(x, 25.f);
        // The text's right end has passed the left edge by more than 10: a 300-wide text goes once
        // x is below 690.
        if (x - 1000.f + float(lineWidth(line)) < -10.f) {
            strip_->removeChild(line, true);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    if (texts_.empty()) {
        removeFromParent(false);
        SceneManager::sharedSceneManager()->forgetBanner(this);
    }
}

engine::Rect XBanner::getViewRect() const {
    const engine::Point world =
        strip_->parent() ? strip_->parent()->localToWorld(strip_->position()) : strip_->position();
    const engine::Size size = strip_->contentSize();
    return engine::Rect(world.x - size.width / 2.f, world.y - size.height / 2.f, size.width, size.height);
}

void XBanner::beforeChildren(engine::DrawContext& context) {
    const engine::Size size = strip_->contentSize();
    const engine::Point at = strip_->position();
    context.pushClipRect(engine::Rect(at.x - size.width / 2.f, at.y - size.height / 2.f, size.width, size.height));
}

void XBanner::afterChildren(engine::DrawContext& context) {
    context.popClip();
}
