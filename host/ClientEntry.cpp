/*
 * Turns the host's calls into calls on the engine's shared objects and on the application it owns.
 * The surface call launches the application once; after that each frame steps the director and
 * then draws, while touches, keys and text go straight to their dispatchers. Two flags keep the
 * order: `launched_` stops a second launch and holds back a pause before the first, and `paused_`
 * lets a resume through only after a pause. Keyboard requests go the other way, from the engine to
 * the host, and are answered through the main-thread queue.
 */
#include "host/ClientEntry.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/input/InputMethod.h"
#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace host {

ClientEntry::ClientEntry(std::unique_ptr<HostApplication> application, LaunchContext context)
    : application_(std::move(application)), context_(std::move(context)) {
    engine::InputMethod::shared().setKeyboardRequestHandler([](bool show) {
        // Answering through the queue keeps the reports out of the engine's own request call.
        engine::MainThreadQueue::shared().post([show] {
            engine::InputMethod& input = engine::InputMethod::shared();
            // The request may have changed again before this frame.
            if (input.isKeyboardRequested() != show || input.isKeyboardShown() == show)
                return;
            engine::KeyboardInfo info;
            const engine::Point origin = engine::Director::shared().visibleOrigin();
            // Begin and end are the same rectangle, as wide as the visible area and 0 high, so a
            // layout that moves up by the keyboard's height moves by nothing.
            info.begin = info.end =
                engine::Rect(origin, engine::Size(engine::Director::shared().visibleSize().width, 0.f));
            if (show) {
                input.reportKeyboardWillShow(info);
                input.reportKeyboardDidShow(info);
            } else {
                input.reportKeyboardWillHide(info);
                input.reportKeyboardDidHide(info);
            }
        });
    });
}

ClientEntry::~ClientEntry() {
    // The handler belongs to the shared input method, which can outlive this entry, so it is taken
    // out here.
    engine::InputMethod::shared().setKeyboardRequestHandler(nullptr);
}

bool ClientEntry::surfaceCreated(int width, int height) {
    if (launched_) {
        engine::log("game-host: surface %d x %d again; the client keeps running", width, height);
        return true;
    }
    engine::Director::shared().setFrameSize(float(width), float(height));
    launched_ = true;
    if (!application_ || !application_->launch(context_)) {
        engine::logAt(engine::LogLevel::Error, "game-host: the client did not launch");
        return false;
    }
    return true;
}

bool ClientEntry::frame(float dt) {
    engine::Director& director = engine::Director::shared();
    if (director.hasEnded())
        return false;
    director.step(dt);
    // The step itself may end the director; nothing is drawn then.
    if (director.hasEnded())
        return false;
    engine::Renderer::shared().drawFrame();
    return true;
}

void ClientEntry::touch(engine::TouchPhase phase, int id, float x, float y) {
    engine::Director& director = engine::Director::shared();
    engine::TouchPoint point;
    point.id = id;
    point.location = director.screenToDesign(engine::Point(x, y));
    director.touchDispatcher().handleTouches(phase, {point});
}

void ClientEntry::backKey() {
    engine::Director::shared().deviceKeyDispatcher().dispatch(engine::DeviceKey::Back);
}

void ClientEntry::menuKey() {
    engine::Director::shared().deviceKeyDispatcher().dispatch(engine::DeviceKey::Menu);
}

void ClientEntry::insertText(const std::string& text) {
    engine::InputMethod::shared().deliverText(text);
}

void ClientEntry::deleteBackward() {
    engine::InputMethod::shared().deliverDeleteBackward();
}

void ClientEntry::pause() {
    // Before the launch there may be no application to notify, so the call is dropped.
    if (paused_ || !launched_)
        return;
    paused_ = true;
    application_->enterBackground();
    application_->hostPaused();
}

void ClientEntry::resume() {
    if (!paused_)
        return;
    paused_ = false;
    application_->enterForeground();
    application_->hostResumed();
}

} // namespace host
