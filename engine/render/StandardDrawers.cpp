#include "engine/render/StandardDrawers.h"

#include "engine/render/ChildPictureSource.h"
#include "engine/render/DrawPass.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

namespace {

void drawSprite(Node& node, DrawContext& context) {
    auto& sprite = static_cast<Sprite&>(node);
    const SpriteFrame* frame = sprite.shownFrame();
    const Texture* texture = sprite.texture();
    if (!frame || !texture) {
        // The sprite that shows a picture its parent makes (an off-screen canvas).
        if (auto* source = dynamic_cast<const ChildPictureSource*>(sprite.parent())) {
            auto picture = source->pictureFor(sprite);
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

} // namespace

void registerStandardDrawers(DrawPass& pass) {
    // The widgets register their own drawers; later registrations win for their subtypes.
    pass.registerDrawer<Sprite>(NodeDrawer::self(drawSprite));
    pass.registerDrawer<ColorLayer>(NodeDrawer::self(drawColorLayer));
}

} // namespace engine
