/*
 * Turns a scene tree into a frame: the director gives the map from design units to pixels, the
 * draw pass collects commands into `list_`, and the back end consumes them. The picture cache
 * counts the frame only afterwards, so that pictures looked up while drawing are stamped before
 * stale ones are dropped. drawInto goes round the back end and rasterizes straight into a picture.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawPass.h"
#include "engine/render/GlyphPictures.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace engine {

FrameGeometry FrameGeometry::ofDirector() {
    const Director& director = Director::shared();
    const Size frame = director.frameSize();
    FrameGeometry g;
    g.width = int(std::lround(frame.width));
    g.height = int(std::lround(frame.height));
    // designToScreen is affine: its image of the origin and of the unit steps gives the map.
    const Point origin = director.designToScreen(Point(0.f, 0.f));
    const Point unitX = director.designToScreen(Point(1.f, 0.f));
    const Point unitY = director.designToScreen(Point(0.f, 1.f));
    // Subtracting the origin leaves the linear part. If (0, 0) lands at (0, 640) and (0, 1) at (0,
    // 638), d is -2 and ty 640: two pixels per unit, with y turned downwards.
    g.designToPixels.a = unitX.x - origin.x;
    g.designToPixels.b = unitX.y - origin.y;
    g.designToPixels.c = unitY.x - origin.x;
    g.designToPixels.d = unitY.y - origin.y;
    g.designToPixels.tx = origin.x;
    g.designToPixels.ty = origin.y;
    return g;
}

Renderer& Renderer::shared() {
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() : backend_(std::make_unique<RecordingBackend>()) {}

std::size_t Renderer::drawFrame() {
    return drawTree(Director::shared().runningScene());
}

std::size_t Renderer::drawTree(Node* root) {
    list_.clear();
    const FrameGeometry geometry = FrameGeometry::ofDirector();
    // The world the frame shows: what lies wholly outside it is not drawn.
    const Rect shown =
        geometry.designToPixels.inverted().applyToRect(Rect(0.f, 0.f, float(geometry.width), float(geometry.height)));
    DrawPass::shared().collect(root, list_, AffineTransform::identity(), &shown);
    backend_->drawFrame(list_, geometry);
    PictureCache::shared().endFrame();
    ++frames_;
    return list_.quadCount();
}

void Renderer::setBackend(std::unique_ptr<RenderBackend> backend) {
    // Null is replaced here because drawTree and backend() dereference `backend_` unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingBackend>();
}

void Renderer::drawInto(Image& target, Node* node, bool clear, const Color4& clearColor) {
    if (target.empty())
        return;
    if (clear)
        target.fill(clearColor);
    // A list of its own leaves lastDrawList() as the last frame had it; endFrame is not called
    // either, so drawing into pictures does not age the cache.
    DrawList list;
    DrawPass::shared().collect(node, list);
    SoftwareRasterizer::draw(list, FrameGeometry::oneToOne(target.width(), target.height()).designToPixels, target);
}

void Renderer::resetForTests() {
    backend_ = std::make_unique<RecordingBackend>();
    list_.clear();
    frames_ = 0;
    // These caches are shared objects outside the renderer, so they have to be emptied separately.
    PictureCache::shared().clear();
    GlyphPictures::shared().clear();
}

} // namespace engine
