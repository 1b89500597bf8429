/*
 * Creates layers whose fill is stored as the node's own colour and opacity. The shorter `init`
 * overloads pass defaults on to the one taking a size, which does the work.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/scene/Director.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4& color) {
    return createAutoreleased<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(const Color4& color, float width, float height) {
    return createAutoreleased<ColorLayer>(color, width, height);
}

bool ColorLayer::init() {
    // Transparent black, so the layer shows nothing until a colour is set.
    return init(Color4(0, 0, 0, 0));
}

bool ColorLayer::init(const Color4& color) {
    // Read once here; a later change of the design resolution does not resize the layer.
    Size win = Director::shared().designResolution();
    return init(color, win.width, win.height);
}

bool ColorLayer::init(const Color4& color, float width, float height) {
    if (!Layer::init())
        return false;
    setFillColor(color);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::setFillColor(const Color4& color) {
    // The colour is split: its alpha becomes the node's opacity, which `fillColor` joins to the
    // rgb again.
    setColor(color.rgb());
    setOpacity(color.a);
}

} // namespace engine
