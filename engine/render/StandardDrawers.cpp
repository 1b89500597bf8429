#include "engine/render/StandardDrawers.h"

#include "engine/input/TextField.h"
#include "engine/render/DrawPass.h"
#include "engine/render/GlyphPictures.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/BitmapFont.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MaskNode.h"
#include "engine/ui/ShapeNode.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SwitchControl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// --- Parts of sprite frames ---------------------------------------------------------------

// Where the trimmed picture of a frame starts inside its untrimmed picture (pixels, y down).
Point trimOrigin(const SpriteFrame& frame) {
    const Size& original = frame.originalSize();
    const Size& size = frame.rect().size;
    return Point((original.width - size.width) * 0.5f + frame.offset().x,
                 (original.height - size.height) * 0.5f - frame.offset().y);
}

// A point of a frame's untrimmed picture (pixels, y down) in its texture's pixels.
Point framePoint(const SpriteFrame& frame, const Point& picture) {
    const Point trim = trimOrigin(frame);
    const Rect& r = frame.rect();
    const float x = picture.x - trim.x, y = picture.y - trim.y;
    if (frame.isRotated())
        return Point(r.origin.x + (r.size.height - y), r.origin.y + x);
    return Point(r.origin.x + x, r.origin.y + y);
}

struct FramePart {
    bool empty = true;
    Rect texture;     // as DrawContext::addTexture takes it (the shown size; rotated storage)
    Rect destination; // node space
};

// The part `part` of a frame's untrimmed picture (pixels, y down) shown over `destination` (node
// space, y up): what of it the trimmed picture holds, and where that goes.
FramePart framePart(const SpriteFrame& frame, const Rect& part, const Rect& destination) {
    FramePart out;
    if (!(part.size.width > 0.f) || !(part.size.height > 0.f))
        return out;
    const Point trim = trimOrigin(frame);
    const Rect& r = frame.rect();
    const float x0 = std::max(part.minX(), trim.x), x1 = std::min(part.maxX(), trim.x + r.size.width);
    const float y0 = std::max(part.minY(), trim.y), y1 = std::min(part.maxY(), trim.y + r.size.height);
    if (!(x1 > x0) || !(y1 > y0))
        return out;
    const float kx = destination.size.width / part.size.width, ky = destination.size.height / part.size.height;
    const float top = destination.maxY() - (y0 - part.minY()) * ky;
    out.destination = Rect(Point(destination.minX() + (x0 - part.minX()) * kx, top - (y1 - y0) * ky),
                           Size((x1 - x0) * kx, (y1 - y0) * ky));
    const float ix = x0 - trim.x, iy = y0 - trim.y, iw = x1 - x0, ih = y1 - y0;
    if (frame.isRotated())
        out.texture = Rect(Point(r.origin.x + (r.size.height - iy - ih), r.origin.y + ix), Size(iw, ih));
    else
        out.texture = Rect(Point(r.origin.x + ix, r.origin.y + iy), Size(iw, ih));
    out.empty = false;
    return out;
}

// --- Render textures ------------------------------------------------------------------------

template <class T> void appendRaw(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The picture of a render texture: what was drawn into it, replayed node by node with the
// transforms, colours and blend functions recorded at the time, over its clear colour.
std::shared_ptr<const Image> offscreenCanvasPicture(const OffscreenCanvas& texture) {
    const int width = texture.pixelWidth(), height = texture.pixelHeight();
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide)
        return nullptr;
    std::string signature = "render texture:";
    appendRaw(signature, &texture);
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
        DrawPass::shared().drawSingle(*node, drawn.transform, list, drawn.color, drawn.opacity,
                                      hasBlend ? &drawn.blend : nullptr);
    }
    auto picture = std::make_shared<Image>(width, height);
    if (picture->empty())
        return nullptr;
    const Color4F& c = texture.clearColor();
    auto byte = [](float v) { return uint8_t(std::lround(std::min(1.f, std::max(0.f, v)) * 255.f)); };
    picture->fill(Color4(byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
    const float scale = texture.contentSize().width > 0.f ? float(width) / texture.contentSize().width : 1.f;
    AffineTransform toPixels;
    toPixels.a = scale;
    toPixels.d = -scale;
    toPixels.ty = float(height);
    SoftwareRasterizer::draw(list, toPixels, *picture);
    picture->setPremultipliedAlpha(true);
    PictureCache::shared().store(signature, picture);
    return picture;
}

// --- Drawers --------------------------------------------------------------------------------

void drawSprite(Node& node, DrawContext& context) {
    auto& sprite = static_cast<Sprite&>(node);
    const SpriteFrame* frame = sprite.shownFrame();
    const Texture* texture = sprite.texture();
    if (!frame || !texture) {
        // The sprite that shows a render texture's picture.
        auto* owner = dynamic_cast<OffscreenCanvas*>(sprite.parent());
        if (owner && owner->sprite() == &sprite) {
            auto picture = offscreenCanvasPicture(*owner);
            if (picture)
                // The picture is kept top row first, not upside down as a drawn GPU picture is,
                // so the sprite's vertical flip is undone.
                context.addImage(Rect(Point(), sprite.contentSize()), picture,
                                 Rect(Point(), Size(float(picture->width()), float(picture->height()))),
                                 context.nodeColor(true), context.blendOr(sprite.blendFunction()), sprite.isFlippedX(),
                                 !sprite.isFlippedY());
        }
        return;
    }
    // The trimmed picture sits in the untrimmed content with its centre moved by the offset
    // (mirrored with the picture).
    const Rect& rect = frame->rect();
    const Size& content = sprite.contentSize();
    const float offsetX = sprite.isFlippedX() ? -frame->offset().x : frame->offset().x;
    const float offsetY = sprite.isFlippedY() ? -frame->offset().y : frame->offset().y;
    const Rect placed(
        Point((content.width - rect.size.width) * 0.5f + offsetX, (content.height - rect.size.height) * 0.5f + offsetY),
        rect.size);
    context.addTexture(placed, texture, rect, frame->isRotated(), context.nodeColor(texture->hasPremultipliedAlpha()),
                       context.blendOr(sprite.blendFunction()), sprite.isFlippedX(), sprite.isFlippedY());
}

void drawColorLayer(Node& node, DrawContext& context) {
    context.addFill(Rect(Point(), node.contentSize()), context.nodeColor(false),
                    context.blendOr(BlendFunction::forStraightAlpha()));
}

void drawLabel(Node& node, DrawContext& context) {
    auto& label = static_cast<SystemFontLabel&>(node);
    auto picture = GlyphPictures::shared().pictureFor(label);
    if (!picture)
        return;
    Color4F color = context.nodeColor(false);
    auto* field = dynamic_cast<TextField*>(&label);
    if (field && field->isShowingPlaceHolder())
        color = DrawContext::quadColor(field->placeHolderColor(), field->displayedOpacity(), false);
    context.addImage(Rect(Point(), label.contentSize()), picture, label.visibleTextureRect(), color,
                     context.blendOr(label.blendFunction()), label.isFlippedX(), label.isFlippedY());
}

void drawNineSlice(Node& node, DrawContext& context) {
    auto& slices = static_cast<NineSliceSprite&>(node);
    const SpriteFrame* frame = slices.frame();
    const Texture* texture = frame ? frame->texture() : nullptr;
    if (!texture)
        return;
    const Color4F color = context.nodeColor(texture->hasPremultipliedAlpha());
    const BlendFunction blend = context.blendOr(slices.blendFunction());
    for (const NineSliceSprite::Patch& patch : slices.patches()) {
        if (!(patch.destination.size.width > 0.f) || !(patch.destination.size.height > 0.f))
            continue;
        const FramePart part = framePart(*frame, patch.source, patch.destination);
        if (!part.empty)
            context.addTexture(part.destination, texture, part.texture, frame->isRotated(), color, blend);
    }
}

void beginClipping(Node& node, DrawContext& context) {
    auto& clip = static_cast<MaskNode&>(node);
    const Rect own(Point(), clip.contentSize());
    if (clip.kind() == MaskNode::Kind::Stencil) {
        context.beginMask(clip.alphaThreshold(), clip.isInverted());
        context.drawSubtree(clip.stencil());
        context.endMask();
    } else if (clip.isInverted()) {
        context.beginMask(1.f, true);
        context.addFill(own, Color4F(1.f, 1.f, 1.f, 1.f));
        context.endMask();
    } else {
        context.pushClipRect(own);
    }
}

void endClipping(Node&, DrawContext& context) {
    context.popClip();
}

// A line as a rectangle along it, `radius` to each side.
void addSegment(DrawContext& context, const Point& from, const Point& to, float radius, const Color4F& color,
                const BlendFunction& blend) {
    const float dx = to.x - from.x, dy = to.y - from.y, length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.f) || !(radius > 0.f))
        return;
    const Point normal(-dy / length * radius, dx / length * radius);
    DrawQuad quad;
    quad.corners[DrawQuad::BottomLeft] = from - normal;
    quad.corners[DrawQuad::BottomRight] = to - normal;
    quad.corners[DrawQuad::TopLeft] = from + normal;
    quad.corners[DrawQuad::TopRight] = to + normal;
    quad.color = color;
    quad.blend = blend;
    context.addQuad(std::move(quad));
}

void drawShapes(Node& node, DrawContext& context) {
    auto& shapes = static_cast<ShapeNode&>(node);
    const BlendFunction blend = context.blendOr(shapes.blendFunction());
    const float opacity = context.nodeColor(false).a;
    auto faded = [opacity](Color4F c) {
        c.a = std::min(1.f, std::max(0.f, c.a)) * opacity;
        return c;
    };
    for (const ShapeNode::Shape& shape : shapes.shapes()) {
        switch (shape.kind) {
        case ShapeNode::Kind::Segment:
            if (shape.points.size() >= 2)
                addSegment(context, shape.points[0], shape.points[1], shape.width, faded(shape.fill), blend);
            break;
        case ShapeNode::Kind::Polygon: {
            const std::vector<Point>& p = shape.points;
            if (p.size() < 3)
                break;
            if (shape.fill.a > 0.f)
                for (std::size_t i = 1; i + 1 < p.size(); ++i)
                    context.addTriangle(p[0], p[i], p[i + 1], faded(shape.fill), blend);
            if (shape.width > 0.f && shape.border.a > 0.f)
                for (std::size_t i = 0; i < p.size(); ++i)
                    addSegment(context, p[i], p[(i + 1) % p.size()], shape.width * 0.5f, faded(shape.border), blend);
            break;
        }
        case ShapeNode::Kind::Dot: {
            if (shape.points.empty() || !(shape.width > 0.f))
                break;
            const Point c = shape.points[0];
            const int sides = 32;
            for (int i = 0; i < sides; ++i) {
                const float a0 = 2.f * kPi * float(i) / sides, a1 = 2.f * kPi * float(i + 1) / sides;
                context.addTriangle(c, c + Point(std::cos(a0), std::sin(a0)) * shape.width,
                                    c + Point(std::cos(a1), std::sin(a1)) * shape.width, faded(shape.fill), blend);
            }
            break;
        }
        }
    }
}

void drawProgress(Node& node, DrawContext& context) {
    auto& progress = static_cast<ProgressView&>(node);
    Sprite* sprite = progress.sprite();
    const SpriteFrame* frame = sprite ? sprite->shownFrame() : nullptr;
    const Texture* texture = sprite ? sprite->texture() : nullptr;
    if (!frame || !texture)
        return;
    const Color4F color = context.nodeColor(texture->hasPremultipliedAlpha());
    const BlendFunction blend = context.blendOr(sprite->blendFunction());
    const float height = progress.contentSize().height;
    if (progress.type() == ProgressViewType::Bar) {
        const Rect bar = progress.barRect();
        const FramePart part = framePart(*frame, Rect(Point(bar.minX(), height - bar.maxY()), bar.size), bar);
        if (!part.empty)
            context.addTexture(part.destination, texture, part.texture, frame->isRotated(), color, blend);
        return;
    }
    const std::vector<Point> polygon = progress.radialPolygon();
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        DrawQuad quad;
        const Point corners[3] = {polygon[0], polygon[i], polygon[i + 1]};
        for (int k = 0; k < 3; ++k) {
            quad.corners[k] = corners[k];
            quad.texCoords[k] = framePoint(*frame, Point(corners[k].x, height - corners[k].y));
        }
        quad.texture = texture;
        quad.color = color;
        quad.blend = blend;
        quad.triangle = true;
        context.addQuad(std::move(quad));
    }
}

void drawParticles(Node& node, DrawContext& context) {
    auto& system = static_cast<ParticleSystem&>(node);
    const Texture* texture = system.texture();
    const bool premultiplied = texture && texture->hasPremultipliedAlpha();
    const float opacity = context.nodeColor(false).a;
    const BlendFunction blend = context.blendOr(system.blendFunction());
    const Rect whole(Point(), texture ? texture->pixelSize() : Size());
    for (const ParticleSystem::Particle& particle : system.particles()) {
        if (!(particle.size > 0.f))
            continue;
        auto unit = [](float v) { return std::min(1.f, std::max(0.f, v)); };
        const float a = unit(particle.color.a) * opacity, k = premultiplied ? a : 1.f;
        const Color4F color(unit(particle.color.r) * k, unit(particle.color.g) * k, unit(particle.color.b) * k, a);
        // A square of the particle's size around its position, turned clockwise by its rotation.
        const float half = particle.size * 0.5f, angle = -particle.rotation * kPi / 180.f;
        const float cs = std::cos(angle) * half, sn = std::sin(angle) * half;
        const Point right(cs, sn), up(-sn, cs);
        DrawQuad quad;
        quad.corners[DrawQuad::BottomLeft] = particle.position - right - up;
        quad.corners[DrawQuad::BottomRight] = particle.position + right - up;
        quad.corners[DrawQuad::TopLeft] = particle.position - right + up;
        quad.corners[DrawQuad::TopRight] = particle.position + right + up;
        if (texture) {
            quad.texCoords[DrawQuad::BottomLeft] = Point(0.f, whole.size.height);
            quad.texCoords[DrawQuad::BottomRight] = Point(whole.size.width, whole.size.height);
            quad.texCoords[DrawQuad::TopLeft] = Point(0.f, 0.f);
            quad.texCoords[DrawQuad::TopRight] = Point(whole.size.width, 0.f);
            quad.texture = texture;
        }
        quad.color = color;
        quad.blend = blend;
        context.addQuad(std::move(quad));
    }
}

void drawBitmapFontLabel(Node& node, DrawContext& context) {
    auto& label = static_cast<BitmapFontLabel&>(node);
    for (const BitmapFontLabel::Quad& q : label.quads()) {
        const Texture* page = label.font().page(q.page);
        if (page)
            context.addTexture(q.destination, page, q.source, false, context.nodeColor(page->hasPremultipliedAlpha()),
                               context.blendOr(page->defaultBlendFunction()));
    }
}

void drawCharMapLabel(Node& node, DrawContext& context) {
    auto& label = static_cast<CharMapLabel&>(node);
    const Texture* texture = label.texture();
    if (!texture)
        return;
    const Color4F color = context.nodeColor(texture->hasPremultipliedAlpha());
    const BlendFunction blend = context.blendOr(texture->defaultBlendFunction());
    for (const CharMapLabel::Quad& q : label.quads())
        context.addTexture(q.destination, texture, q.source, false, color, blend);
}

void beginScrollView(Node& node, DrawContext& context) {
    auto& view = static_cast<ScrollView&>(node);
    if (view.isClippingToBounds())
        context.pushClipRect(Rect(Point(), view.viewSize()));
}

void endScrollView(Node& node, DrawContext& context) {
    if (static_cast<ScrollView&>(node).isClippingToBounds())
        context.popClip();
}

// The on and off backgrounds slide under the switch's mask: only its area shows.
void beginSwitch(Node& node, DrawContext& context) {
    context.pushClipRect(Rect(Point(), node.contentSize()));
}

NodeDrawer selfDrawer(NodeDrawer::Step step) {
    NodeDrawer drawer;
    drawer.drawSelf = std::move(step);
    return drawer;
}

NodeDrawer clipDrawer(NodeDrawer::Step before, NodeDrawer::Step after) {
    NodeDrawer drawer;
    drawer.beforeChildren = std::move(before);
    drawer.afterChildren = std::move(after);
    return drawer;
}

} // namespace

void registerStandardDrawers(DrawPass& pass) {
    // Later registrations win for their subtypes: specific types come after their bases.
    pass.registerDrawer<Sprite>(selfDrawer(drawSprite));
    pass.registerDrawer<ColorLayer>(selfDrawer(drawColorLayer));
    pass.registerDrawer<SystemFontLabel>(selfDrawer(drawLabel));
    pass.registerDrawer<NineSliceSprite>(selfDrawer(drawNineSlice));
    pass.registerDrawer<MaskNode>(clipDrawer(beginClipping, endClipping));
    pass.registerDrawer<ShapeNode>(selfDrawer(drawShapes));
    pass.registerDrawer<ProgressView>(selfDrawer(drawProgress));
    pass.registerDrawer<ParticleSystem>(selfDrawer(drawParticles));
    pass.registerDrawer<BitmapFontLabel>(selfDrawer(drawBitmapFontLabel));
    pass.registerDrawer<CharMapLabel>(selfDrawer(drawCharMapLabel));
    pass.registerDrawer<ScrollView>(clipDrawer(beginScrollView, endScrollView));
    pass.registerDrawer<SwitchControl>(clipDrawer(beginSwitch, endClipping));
}

} // namespace engine
