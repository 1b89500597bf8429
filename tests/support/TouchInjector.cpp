/*
 * Turns gestures given in screen points into touch phases for the shared director. Each touch call
 * ends in send, which converts the point to design coordinates and dispatches a single touch; tap
 * and drag are built from begin, move and end. No state is kept here, so a caller composing its
 * own gesture must pass the same id from begin to end or cancel. Device keys skip the conversion.
 */
#include "tests/support/TouchInjector.h"

#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace testsupport {
namespace {

void send(engine::TouchPhase phase, const engine::Point& screen, int id) {
    engine::Director& director = engine::Director::shared();
    engine::TouchPoint point;
    point.id = id;
    point.location = director.screenToDesign(screen);
    director.touchDispatcher().handleTouches(phase, {point});
}

} // namespace

void TouchInjector::begin(const engine::Point& screen, int id) {
    send(engine::TouchPhase::Began, screen, id);
}

void TouchInjector::move(const engine::Point& screen, int id) {
    send(engine::TouchPhase::Moved, screen, id);
}

void TouchInjector::end(const engine::Point& screen, int id) {
    send(engine::TouchPhase::Ended, screen, id);
}

void TouchInjector::cancel(const engine::Point& screen, int id) {
    send(engine::TouchPhase::Cancelled, screen, id);
}

void TouchInjector::tap(const engine::Point& screen, int id) {
    begin(screen, id);
    end(screen, id);
}

void TouchInjector::drag(const engine::Point& from, const engine::Point& to, int moves, int id) {
    begin(from, id);
    // Counting from 1 avoids repeating the start point: four moves land at 0.25, 0.5, 0.75 and 1.
    // With zero moves the loop, and so the division, is skipped.
    for (int i = 1; i <= moves; ++i)
        move(from.lerp(to, static_cast<float>(i) / static_cast<float>(moves)), id);
    end(to, id);
}

engine::Point TouchInjector::screenPointFor(const engine::Point& design) {
    return engine::Director::shared().designToScreen(design);
}

void TouchInjector::pressBack() {
    engine::Director::shared().deviceKeyDispatcher().dispatch(engine::DeviceKey::Back);
}

void TouchInjector::pressMenu() {
    engine::Director::shared().deviceKeyDispatcher().dispatch(engine::DeviceKey::Menu);
}

} // namespace testsupport
