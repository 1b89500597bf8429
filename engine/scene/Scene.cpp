/*
 * Sets up a scene that pivots on its centre and takes the director's design resolution once,
 * during `init`.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    if (!Node::init())
        return false;
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::shared().designResolution());
    return true;
}

} // namespace engine
