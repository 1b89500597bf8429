#include "engine/ui/OffscreenCanvas.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ShapeNode.h"
#include "engine/ui/NineSliceSprite.h"

#include <cmath>

namespace engine {

OffscreenCanvas* OffscreenCanvas::create(float width, float height, PixelFormat format) {
    return createAutoreleased<OffscreenCanvas>(width, height, format);
}

bool OffscreenCanvas::init(float width, float height, PixelFormat format) {
    const float factor = Director::shared().contentScaleFactor();
    const float scale = factor > 0.f ? factor : 1.f;
    const float w = std::ceil(width * scale), h = std::ceil(height * scale);
    if (!(w >= 1.f && h >= 1.f)) {
        logAt(LogLevel::Error, "render texture: size %gx%g has no pixels", double(width), double(height));
        return false;
    }
    if (!Node::init())
        return false;
    pixelWidth_ = int(w);
    pixelHeight_ = int(h);
    format_ = format;
    size_ = Size(w / scale, h / scale);
    setContentSize(size_);
    sprite_ = Sprite::create();
    sprite_->setContentSize(size_);
    sprite_->setFlippedY(true);
    sprite_->setBlendFunction(BlendFunction::forPremultipliedAlpha());
    addChild(sprite_);
    return true;
}

void OffscreenCanvas::begin() {
    if (drawing_) {
        logAt(LogLevel::Error, "render texture: begin while already drawing");
        return;
    }
    drawing_ = true;
}

void OffscreenCanvas::beginWithClear(const Color4F& color) {
    begin();
    if (!drawing_)
        return;
    clearColor_ = color;
    drawn_.clear();
}

void OffscreenCanvas::end() {
    if (!drawing_)
        logAt(LogLevel::Error, "render texture: end without begin");
    drawing_ = false;
}

void OffscreenCanvas::clear(const Color4F& color) {
    if (drawing_) {
        logAt(LogLevel::Error, "render texture: clear while drawing; use beginWithClear");
        return;
    }
    clearColor_ = color;
    drawn_.clear();
}

void OffscreenCanvas::shapeNode(Node* node) {
    if (!drawing_) {
        logAt(LogLevel::Error, "render texture: a node was drawn outside begin and end");
        return;
    }
    if (node)
        record(node, node->transformToParent());
}

void OffscreenCanvas::record(Node* node, const AffineTransform& toPicture) {
    if (!node->isVisible())
        return;
    std::size_t i = 0;
    const std::vector<Node*>& children = node->children();
    for (; i < children.size() && children[i]->zOrder() < 0; ++i)
        record(children[i], toPicture.after(children[i]->transformToParent()));
    DrawnNode d;
    d.node.reset(node);
    d.transform = toPicture;
    d.color = node->displayedColor();
    d.opacity = node->displayedOpacity();
    d.size = node->contentSize();
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        d.blend = sprite->blendFunction();
    else if (auto* slices = dynamic_cast<NineSliceSprite*>(node))
        d.blend = slices->blendFunction();
    else if (auto* shapes = dynamic_cast<ShapeNode*>(node))
        d.blend = shapes->blendFunction();
    drawn_.push_back(d);
    for (; i < children.size(); ++i)
        record(children[i], toPicture.after(children[i]->transformToParent()));
}

} // namespace engine
