/*
 * Records what is drawn between begin and end as a flat list of snapshots and makes pixels only
 * when pictureFor is asked for them. shapeNode walks a node's tree and appends one entry per
 * visible node, in drawing order. Each change to the record takes a new record number, which goes
 * into the cache signature, so an unchanged canvas can reuse its picture while a changed one is
 * replayed through a draw list and the software rasterizer.
 */
#include "engine/ui/OffscreenCanvas.h"

#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SoftwareRasterizer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ShapeNode.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

OffscreenCanvas* OffscreenCanvas::create(float width, float height, PixelFormat format) {
    return createAutoreleased<OffscreenCanvas>(width, height, format);
}

bool OffscreenCanvas::init(float width, float height, PixelFormat format) {
    const float factor = Director::shared().contentScaleFactor();
    const float scale = factor > 0.f ? factor : 1.f;
    // Rounded up to whole pixels, and size_ is then derived back from them: a width of 10.3 at
    // factor 2 gives 21 pixels and a node 10.5 wide.
    const float w = std::ceil(width * scale), h = std::ceil(height * scale);
    // The negated test also turns away sizes that are not numbers.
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
    // Matches pictureFor, which marks its picture as having premultiplied alpha.
    sprite_->setBlendFunction(BlendFunction::forPremultipliedAlpha());
    addChild(sprite_);
    return true;
}

void OffscreenCanvas::begin() {
    if (drawing_) {
        logAt(LogLevel::Error, "render texture: begin while already drawing");
        return;
    }
    // Earlier entries stay in the record, so a plain begin adds to the picture; beginWithClear and
    // clear are what empty it.
    drawing_ = true;
}

void OffscreenCanvas::beginWithClear(const Color4F& color) {
    begin();
    if (!drawing_)
        return;
    clearColor_ = color;
    drawn_.clear();
    recordChanged();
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
    recordChanged();
}

void OffscreenCanvas::recordChanged() {
    // One counter serves all canvases, so two of them never take the same number here, even if
    // they hold the same nodes.
    static std::uint64_t lastRecordNumber = 0;
    recordNumber_ = ++lastRecordNumber;
}

void OffscreenCanvas::shapeNode(Node* node) {
    if (!drawing_) {
        logAt(LogLevel::Error, "render texture: a node was drawn outside begin and end");
        return;
    }
    if (node) {
        // The node's own transform places it on the canvas; its ancestors' transforms are not
        // applied.
        record(node, node->transformToParent());
        recordChanged();
    }
}

void OffscreenCanvas::record(Node* node, const AffineTransform& toPicture) {
    // Leaving here drops the node's children too.
    if (!node->isVisible())
        return;
    std::size_t i = 0;
    const std::vector<Node*>& children = node->children();
    // Children with a negative order lie behind the node, so they are recorded before it; i then
    // carries on with the rest after it. This relies on the children being sorted by order.
    for (; i < children.size() && children[i]->zOrder() < 0; ++i)
        record(children[i], toPicture.after(children[i]->transformToParent()));
    DrawnNode d;
    // The reference keeps the node alive until the record is cleared, even if it leaves the scene.
    // Transform, colour and opacity are copied, so moving or fading it later does not alter the
    // entry.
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

namespace {

template <class T> void appendRaw(std::string& out, const T& value) {
    // Copies the value's bytes as they are, so a pointer counts by its address and not by what it
    // points to; use it for plain values only.
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

// What was drawn into the canvas, replayed node by node with the transforms, colours and blend
// functions recorded at the time, over its clear colour.
std::shared_ptr<const Image> OffscreenCanvas::pictureFor(const Sprite& child) const {
    // The canvas supplies a picture for its own sprite alone.
    if (&child != sprite_)
        return nullptr;
    const OffscreenCanvas& texture = *this;
    const int width = texture.pixelWidth(), height = texture.pixelHeight();
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide)
        return nullptr;
    std::string signature = "render texture:";
    appendRaw(signature, texture.recordNumber_);
    appendRaw(signature, width);
    appendRaw(signature, height);
    appendRaw(signature, texture.clearColor());
    for (const OffscreenCanvas::DrawnNode& drawn : texture.drawnNodes()) {
        appendRaw(signature, drawn.node.get());
        appendRaw(signature, drawn.transform);
        appendRaw(signature, drawn.color);
        appendRaw(signature, drawn.opacity);
        appendRaw(signature, drawn.blend);
    }
    if (auto cached = PictureCache::shared().find(signature))
        return cached;

    DrawList list;
    for (const OffscreenCanvas::DrawnNode& drawn : texture.drawnNodes()) {
        Node* node = drawn.node.get();
        if (!node)
            continue;
        // The recorded blend function belongs to the kinds of node that have one.
        const bool hasBlend =
            dynamic_cast<Sprite*>(node) || dynamic_cast<NineSliceSprite*>(node) || dynamic_cast<ShapeNode*>(node);
        // Null for a node without a blend function of its own, since the recorded value was then
        // never filled in.
        DrawPass::shared().drawSingle(*node, drawn.transform, list, drawn.color, drawn.opacity,
                                      hasBlend ? &drawn.blend : nullptr);
    }
    auto picture = std::make_shared<Image>(width, height);
    if (picture->empty())
        return nullptr;
    const Color4F& c = texture.clearColor();
    // Clamped before scaling, so a value outside 0 to 1 cannot wrap around in the byte; 0.5
    // becomes 128.
    auto byte = [](float v) { return uint8_t(std::lround(std::min(1.f, std::max(0.f, v)) * 255.f)); };
    picture->fill(Color4(byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
    const float scale = texture.contentSize().width > 0.f ? float(width) / texture.contentSize().width : 1.f;
    AffineTransform toPixels;
    toPixels.a = scale;
    // Node space has y upwards and picture rows run down, so y is negated and shifted by the
    // height: at scale 2 and 200 rows, y 0 maps to 200 and y 100 to 0.
    toPixels.d = -scale;
    toPixels.ty = float(height);
    SoftwareRasterizer::draw(list, toPixels, *picture);
    picture->setPremultipliedAlpha(true);
    PictureCache::shared().store(signature, picture);
    return picture;
}

} // namespace engine
