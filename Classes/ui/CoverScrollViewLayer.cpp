/*
 * Decides for a touch whether this layer takes it or lets it through to what lies below. The
 * rectangles are copied at creation, and onTouchBegan compares the touch location with those
 * copies.
 */
#include "ui/CoverScrollViewLayer.h"

#include "engine/input/Touch.h"
#include "ui/CoverRectObject.h"

CoverScrollViewLayer* CoverScrollViewLayer::create(int touchPriority, const engine::Rect& passThrough) {
    engine::ObjectArray* rectangles = engine::ObjectArray::create();
    rectangles->add(CoverRectObject::create(passThrough.origin.x, passThrough.origin.y, passThrough.size.width,
                                            passThrough.size.height));
    return createWithArray(touchPriority, rectangles);
}

CoverScrollViewLayer* CoverScrollViewLayer::createWithArray(int touchPriority, engine::ObjectArray* rectangles) {
    return engine::createAutoreleased<CoverScrollViewLayer>(touchPriority, rectangles);
}

bool CoverScrollViewLayer::initWithArray(int touchPriority, engine::ObjectArray* rectangles) {
    if (!engine::Layer::init())
        return false;
    rectangles_.reset(engine::ObjectArray::create());
    if (rectangles) {
        // Copying means that later changes to the caller's rectangles have no effect here; objects
        // of another type are skipped.
        for (engine::RefCounted* object : *rectangles)
            if (auto* rect = dynamic_cast<CoverRectObject*>(object))
                rectangles_->add(CoverRectObject::create(rect->x, rect->y, rect->width, rect->height));
    }
    setTouchPriority(touchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    return true;
}

bool CoverScrollViewLayer::onTouchBegan(engine::Touch* touch) {
    const engine::Point location = touch->location();
    // One rectangle that misses the point is enough to swallow the touch. With x ranges 0 to 100
    // and 50 to 150, x 70 passes and x 20 is swallowed. With no rectangles, touches pass.
    for (engine::RefCounted* object : *rectangles_)
        if (auto* rect = dynamic_cast<CoverRectObject*>(object); rect && !rect->getThisRect().containsPoint(location))
            return true;
    return false;
}
