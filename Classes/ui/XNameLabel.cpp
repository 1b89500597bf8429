/*
 * Draws a name with an optional icon inside container_. init and updateName store the values and
 * then call draw, which makes new children, while setAnchor shifts the finished result.
 */
#include "ui/XNameLabel.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"

#include <cstdio>

XNameLabel* XNameLabel::create(const std::string& name, int iconLevel, int extra, int fontSize) {
    return engine::createAutoreleased<XNameLabel>(name, iconLevel, extra, fontSize);
}

bool XNameLabel::init(const std::string& name, int iconLevel, int extra, int fontSize) {
    if (!engine::Node::init())
        return false;
    container_ = engine::Node::create();
    addChild(container_, 0, kContainerTag);
    iconLevel_ = iconLevel;
    extra_ = extra;
    fontSize_ = fontSize;
    draw(name);
    return true;
}

void XNameLabel::updateName(const std::string& name, int iconLevel, int extra, int fontSize) {
    iconLevel_ = iconLevel;
    extra_ = extra;
    fontSize_ = fontSize;
    // draw only adds children, so the old name and icon must go first or they would show beneath
    // the new ones.
    while (engine::Node* old = container_->childByTag(kNameTag))
        container_->removeChild(old, true);
    while (engine::Node* old = container_->childByTag(kIconTag))
        container_->removeChild(old, true);
    draw(name);
}

void XNameLabel::draw(const std::string& name) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(name, screenkit::kDefaultFont, float(fontSize_));
    if (!label)
        return;
    container_->addChild(label, 0, kNameTag);
    if (iconLevel_ < 1)
        return;
    char frame[48];
    std::snprintf(frame, sizeof frame, "wuhun_n_l%d.png", iconLevel_);
    const float w = label->contentSize().width;
    // Name and icon move apart so that the pair stays centred. With size 20 and a name 80 wide,
    // the name's centre is at 11 and the icon's at -41; an icon scaled to 20 wide then makes the
    // block run from -51 to 51.
    label->setPosition(float(fontSize_ + 2) / 2.f, 0.f);
    engine::Sprite* icon = screenkit::frameSprite(frame);
    if (!icon) {
        engine::log("XNameLabel: no rank icon %s", frame);
        return;
    }
    icon->setScale(float(fontSize_) / 56.f);
    icon->setPosition(-(w + 2.f) / 2.f, 0.f);
    container_->addChild(icon, 0, kIconTag);
}

// Without an icon the label takes the anchor itself; with one the container moves instead. For the
// 80-wide name in size 20 the block is 102 wide, so anchor x = 0 moves it by 51 and its left edge
// meets the origin. Call this again after updateName, which creates a new label and may change the
// width.
void XNameLabel::setAnchor(const engine::Point& anchor) {
    auto* label = container_->childByTag(kNameTag);
    if (!label)
        return;
    if (iconLevel_ < 1) {
        label->setAnchorPoint(anchor);
        return;
    }
    const float b = label->contentSize().width + 2.f + float(fontSize_);
    const float h = float(fontSize_);
    container_->setPosition(b / 2.f - b * anchor.x, h / 2.f - h * anchor.y);
}
