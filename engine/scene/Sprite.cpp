/*
 * Builds sprites from files, named frames, frames or textures and changes what they show. Whatever
 * the source, the picture becomes a SpriteFrame passed to show(), which swaps the held frame and
 * sets the content size together. The create functions that take a source return null when it is
 * missing. The blending follows a change of texture only while it equals the old texture's
 * default.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/FrameAtlas.h"

namespace engine {

namespace {

Rect wholeTexture(const Texture* texture) {
    return texture ? Rect(Point(), texture->pixelSize()) : Rect();
}

} // namespace

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::createFromFile(const std::string& path) {
    Texture* texture = TextureLibrary::shared().loadTexture(path);
    return texture ? createAutoreleased<Sprite>(texture, wholeTexture(texture), false) : nullptr;
}

Sprite* Sprite::createFromFile(const std::string& path, const Rect& rect) {
    Texture* texture = TextureLibrary::shared().loadTexture(path);
    return texture ? createAutoreleased<Sprite>(texture, rect, false) : nullptr;
}

Sprite* Sprite::createFromFrameName(const std::string& name) {
    SpriteFrame* frame = FrameAtlas::shared().frameNamed(name);
    if (!frame) {
        logAt(LogLevel::Error, "sprite: no sprite frame named %s", name.c_str());
        return nullptr;
    }
    return createAutoreleased<Sprite>(frame);
}

Sprite* Sprite::createFromFrame(SpriteFrame* frame) {
    return frame ? createAutoreleased<Sprite>(frame) : nullptr;
}

Sprite* Sprite::createFromTexture(Texture* texture) {
    return texture ? createAutoreleased<Sprite>(texture, wholeTexture(texture), false) : nullptr;
}

Sprite* Sprite::createFromTexture(Texture* texture, const Rect& rect, bool rotated) {
    return texture ? createAutoreleased<Sprite>(texture, rect, rotated) : nullptr;
}

Sprite::~Sprite() {
    stopAllActions();
}

bool Sprite::init() {
    return init(nullptr, Rect(), false);
}

bool Sprite::init(Texture* texture, const Rect& rect, bool rotated) {
    if (!Node::init())
        return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    if (texture) {
        blend_ = texture->defaultBlendFunction();
        show(SpriteFrame::create(texture, rect, rotated, Point(), rect.size));
    }
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    // The empty rectangle is a placeholder: this call sets up the node, the anchor and the
    // blending, and show(frame) then replaces the frame it made.
    if (!frame || !init(frame->texture(), Rect(), false))
        return false;
    show(frame);
    return true;
}

void Sprite::show(SpriteFrame* frame) {
    frame_.reset(frame);
    setContentSize(frame ? frame->originalSize() : Size());
}

void Sprite::showFrame(SpriteFrame* frame) {
    if (!frame) {
        logAt(LogLevel::Error, "sprite: ignored showing a null frame");
        return;
    }
    // Goes through setTexture for the blending; the whole-texture frame that it shows is replaced
    // at once by show(frame).
    if (frame->texture() != texture())
        setTexture(frame->texture());
    show(frame);
}

void Sprite::setTexture(Texture* texture) {
    Texture* old = this->texture();
    // Returning here keeps the current rectangle; the same texture is not widened to its whole
    // size.
    if (texture == old)
        return;
    // A blending that was only the old picture's default follows the new picture.
    const BlendFunction oldDefault = old ? old->defaultBlendFunction() : BlendFunction::forStraightAlpha();
    // Only values are compared, so a blending set explicitly to the old default is replaced too.
    // Without an old texture, straight alpha counts as the default.
    if (blend_ == oldDefault)
        blend_ = texture ? texture->defaultBlendFunction() : BlendFunction::forStraightAlpha();
    show(texture ? SpriteFrame::create(texture, wholeTexture(texture)) : nullptr);
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    Texture* current = texture();
    if (!current) {
        logAt(LogLevel::Error, "sprite: ignored a texture rectangle on a sprite without a texture");
        return;
    }
    // The zero offset centres the rectangle in the content: a 30 x 20 rectangle with an untrimmed
    // size of 40 x 40 gives a content size of 40 x 40.
    show(SpriteFrame::create(current, rect, rotated, Point(), untrimmedSize));
}

} // namespace engine
