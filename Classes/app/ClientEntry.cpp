#include "app/ClientEntry.h"

#include "app/AppDelegate.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/NotificationCenter.h"
#include "engine/image/TextureLibrary.h"
#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/input/InputMethod.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "ui/PlatformHelper.h"

ClientEntry& ClientEntry::shared() {
    static ClientEntry* entry = new ClientEntry();
    return *entry;
}

// A host's keyboard that takes no room on the screen: when the engine asks for the keyboard, the
// entry reports it shown (and later hidden) with an empty rectangle, in the next frame.
ClientEntry::ClientEntry() {
    engine::InputMethod::shared().setKeyboardRequestHandler([](bool show) {
        engine::MainThreadQueue::shared().post([show] {
            engine::InputMethod& input = engine::InputMethod::shared();
            // The request may have changed again before this frame.
            if (input.isKeyboardRequested() != show || input.isKeyboardShown() == show)
                return;
            engine::KeyboardInfo info;
            const engine::Point origin = engine::Director::shared().visibleOrigin();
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
    engine::InputMethod::shared().setKeyboardRequestHandler(nullptr);
}

void ClientEntry::resetForTests() {
    delegate_.reset();
    contextLossHooks_.clear();
    paused_ = false;
}

bool ClientEntry::nativeInit(int width, int height) {
    if (delegate_) {
        engine::log("ClientEntry: the drawing context was made again (%d x %d)", width, height);
        engine::TextureLibrary::shared().reloadAllTextures();
        for (const std::function<void()>& hook : contextLossHooks_)
            hook();
        engine::NotificationCenter::shared().post(kComeToForegroundNotification);
        return true;
    }
    engine::Director::shared().setFrameSize(float(width), float(height));
    delegate_ = std::make_unique<AppDelegate>();
    if (!delegate_->applicationDidFinishLaunching()) {
        engine::logAt(engine::LogLevel::Error, "ClientEntry: the client did not launch");
        return false;
    }
    return true;
}

void ClientEntry::addContextLossHook(std::function<void()> hook) {
    if (hook)
        contextLossHooks_.push_back(std::move(hook));
}

bool ClientEntry::frame(float dt) {
    engine::Director& director = engine::Director::shared();
    if (director.hasEnded())
        return false;
    director.step(dt);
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

void ClientEntry::enterBackground() {
    if (delegate_)
        delegate_->applicationDidEnterBackground();
}

void ClientEntry::enterForeground() {
    if (delegate_)
        delegate_->applicationWillEnterForeground();
}

void ClientEntry::onPauseForAndroid() {
    PlatformHelper::shared()->onPauseForAndroid();
}

void ClientEntry::onResumeForAndroid() {
    PlatformHelper::shared()->onResumeForAndroid();
}

void ClientEntry::pause() {
    if (paused_ || !delegate_)
        return;
    paused_ = true;
    enterBackground();
    onPauseForAndroid();
}

void ClientEntry::resume() {
    if (!paused_)
        return;
    paused_ = false;
    enterForeground();
    onResumeForAndroid();
}
