/*
 * Splits the glyph list at its commas and lays the pictures out from left to right in one
 * container node. init and updateText store the list and leave the work to updateView, which
 * clears the row, rebuilds it and shifts the container left by half its width.
 */
#include "ui/XTextImageSprite.h"

#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "ui/ScreenKit.h"

#include <cstdio>

XTextImageSprite* XTextImageSprite::create(int style, const std::string& glyphs) {
    auto* sprite = new (std::nothrow) XTextImageSprite();
    if (sprite && sprite->init(style, glyphs)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool XTextImageSprite::init(int style, const std::string& glyphs) {
    if (!engine::Node::init())
        return false;
    glyphs_ = glyphs;
    style_ = style;
    container_ = engine::Node::create();
    addChild(container_);
    updateView();
    return true;
}

void XTextImageSprite::updateText(const std::string& glyphs) {
    glyphs_ = glyphs;
    updateView();
}

void XTextImageSprite::updateView() {
    if (glyphs_.empty())
        return;
    container_->removeAllChildren(true);
    float x = 0.f;
    std::size_t start = 0;
    // After the last part start becomes size + 1, which ends the loop. Empty parts, as in "a,,b",
    // take no room.
    while (start <= glyphs_.size()) {
        std::size_t end = glyphs_.find(',', start);
        if (end == std::string::npos)
            end = glyphs_.size();
        const std::string part = glyphs_.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        char name[128];
        std::snprintf(name, sizeof name, "%s%d.png", part.c_str(), style_);
        if (!engine::FrameAtlas::shared().frameNamed(name)) {
            engine::log("图片--%s--没有", name);
            // A missing picture leaves a fixed space, so the rest of the title still shows.
            x += kMissingGlyphAdvance;
            continue;
        }
        engine::Sprite* glyph = screenkit::frameSprite(name);
        glyph->setAnchorPoint(engine::Point(0.f, 0.5f));
        glyph->setPosition(x, 0.f);
        container_->addChild(glyph);
        // Adds a gap of 2 and drops the fraction: a picture 40.5 wide at x = 0 puts the next one
        // at 42.
        x = float(int(x + glyph->contentSize().width + 2.f));
    }
    container_->setPosition(-x / 2.f, 0.f);
}
