/*
 * Divides a sprite frame into three rows of three patches and draws each one stretched to its
 * place in the node. The create functions find a frame and pass it to init; after that, a new size
 * or new cap insets run layoutPatches, which recomputes the nine source and destination
 * rectangles. drawNineSlice only reads the finished patches, so anything that changes the size,
 * the insets or the original size has to be followed by layoutPatches.
 */
#include "engine/ui/NineSliceSprite.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"
#include "engine/render/FramePart.h"

#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"

#include <algorithm>

namespace engine {

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& capInsets) {
    Texture* texture = TextureLibrary::shared().loadTexture(file);
    if (!texture) {
        logAt(LogLevel::Error, "nine-slice sprite: picture %s does not load", file.c_str());
        return nullptr;
    }
    return createFromFrame(SpriteFrame::create(texture, Rect(Point(), texture->pixelSize())), capInsets);
}

NineSliceSprite* NineSliceSprite::createFromFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = FrameAtlas::shared().frameNamed(frameName);
    if (!frame) {
        logAt(LogLevel::Error, "nine-slice sprite: no sprite frame named %s", frameName.c_str());
        return nullptr;
    }
    return createFromFrame(frame, capInsets);
}

NineSliceSprite* NineSliceSprite::createFromFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createAutoreleased<NineSliceSprite>(frame, capInsets);
}

bool NineSliceSprite::init(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        logAt(LogLevel::Error, "nine-slice sprite: no picture");
        return false;
    }
    if (!Node::init())
        return false;
    frame_.reset(frame);
    // Must be set before setCapInsets, which clamps the insets to this size and derives the
    // default thirds from it.
    original_ = frame->originalSize();
    if (frame->texture())
        blend_ = frame->texture()->defaultBlendFunction();
    setAnchorPoint(Point(0.5f, 0.5f));
    setCapInsets(capInsets);
    // setCapInsets has already laid the patches out, but before the node had the picture's size,
    // so they are laid out again after this call.
    Node::setContentSize(original_);
    layoutPatches();
    return true;
}

void NineSliceSprite::setPreferredSize(const Size& size) {
    Node::setContentSize(Size(std::max(0.f, size.width), std::max(0.f, size.height)));
    layoutPatches();
}

void NineSliceSprite::setContentSize(const Size& size) {
    setPreferredSize(size);
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    const float w = original_.width, h = original_.height;
    Rect caps = capInsets;
    // A picture of 30 by 30 gets (10, 10, 10, 10). An empty rectangle with another origin is not
    // replaced: it stands for a centre without width or height at that point.
    if (caps.size.width <= 0.f && caps.size.height <= 0.f && caps.origin == Point())
        caps = Rect(w / 3.f, h / 3.f, w / 3.f, h / 3.f);
    // Keep the centre inside the picture.
    caps.origin.x = std::clamp(caps.origin.x, 0.f, w);
    caps.origin.y = std::clamp(caps.origin.y, 0.f, h);
    // The origin is clamped first because the room left for the size depends on it: in a picture
    // 30 wide, an origin at 25 cuts a width of 10 down to 5.
    caps.size.width = std::clamp(caps.size.width, 0.f, w - caps.origin.x);
    caps.size.height = std::clamp(caps.size.height, 0.f, h - caps.origin.y);
    capInsets_ = caps;
    if (frame_)
        layoutPatches();
}

void NineSliceSprite::layoutPatches() {
    const float w = original_.width, h = original_.height;
    // The borders are what the cap rectangle leaves over on each side; minY belongs to the top
    // because picture coordinates run downwards.
    const float left = capInsets_.minX(), right = w - capInsets_.maxX();
    const float top = capInsets_.minY(), bottom = h - capInsets_.maxY();
    const Size size = contentSize();

    // Border sizes in the node; they shrink together when the size leaves no room for them.
    auto fit = [](float first, float second, float length, float& outFirst, float& outSecond) {
        // Borders of 10 and 30 in a length of 20 become 5 and 15, which fill it and leave the
        // centre no room.
        const float borders = first + second;
        if (borders > length && borders > 0.f) {
            outFirst = length * first / borders;
            outSecond = length * second / borders;
        } else {
            outFirst = first;
            outSecond = second;
        }
    };
    float dl, dr, dt, db;
    fit(left, right, size.width, dl, dr);
    fit(top, bottom, size.height, dt, db);

    // Four edges bound three spans per axis. With borders of 10 and a node 100 wide, dx is 0, 10,
    // 90, 100, so the middle column is 80 wide.
    const float sx[4] = {0.f, left, w - right, w};
    const float sy[4] = {0.f, top, h - bottom, h};
    const float dx[4] = {0.f, dl, size.width - dr, size.width};
    // Destination rows from the top of the node down (y grows upwards).
    const float dy[4] = {size.height, size.height - dt, db, 0.f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Patch& p = patches_[std::size_t(row * 3 + column)];
            p.source = Rect(sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]);
            // dy falls from row to row, so the next entry is the patch's lower edge and the
            // rectangle's origin. The max keeps rounding in shrunken borders from giving a
            // negative size.
            p.destination = Rect(dx[column], dy[row + 1], std::max(0.f, dx[column + 1] - dx[column]),
                                 std::max(0.f, dy[row] - dy[row + 1]));
        }
}

namespace {

void drawNineSlice(Node& node, DrawContext& context) {
    auto& slices = static_cast<NineSliceSprite&>(node);
    const SpriteFrame* frame = slices.frame();
    const Texture* texture = frame ? frame->texture() : nullptr;
    if (!texture)
        return;
    const Color4F color = context.nodeColor(texture->hasPremultipliedAlpha());
    const BlendFunction blend = context.blendOr(slices.blendFunction());
    for (const NineSliceSprite::Patch& patch : slices.patches()) {
        // Written as a negated comparison so that a size that is not a number is skipped along
        // with zero.
        if (!(patch.destination.size.width > 0.f) || !(patch.destination.size.height > 0.f))
            continue;
        const FramePart part = FramePart::of(*frame, patch.source, patch.destination);
        if (!part.empty)
            context.addTexture(part.destination, texture, part.texture, frame->isRotated(), color, blend);
    }
}

NodeDrawer makeDrawer() {
    return NodeDrawer::self(drawNineSlice);
}

} // namespace

NineSliceSprite::NineSliceSprite() {
    // Asked for in each constructor, so the drawer is registered before a sprite of this type can
    // reach the draw pass.
    DrawPass::registerOnce<NineSliceSprite>(makeDrawer);
}

} // namespace engine
