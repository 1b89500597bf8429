/*
 * Dims the game scene behind a function screen, fits that screen to the visible height and gives
 * it a back button. init builds the frame, onEnter and onExit put it into and take it out of the
 * touch dispatcher, and the back button ends in closeThisLayer, which either hands over to a
 * handler set through addCloseClickEvent or removes the frame.
 */
#include "ui/FuncFullScreenLayer.h"

#include "engine/scene/Director.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

FuncFullScreenLayer* FuncFullScreenLayer::create(engine::Node* content, int touchPriority) {
    return screenkit::create<FuncFullScreenLayer>(content, touchPriority);
}

void FuncFullScreenLayer::registerPart() {
    WindowRegistry::shared().registerPart(WindowRegistry::kFuncFullScreenFrame,
                                          [](engine::Node* content, int priority) -> engine::Node* {
                                              return FuncFullScreenLayer::create(content, priority);
                                          });
}

bool FuncFullScreenLayer::init(engine::Node* content, int touchPriority) {
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, 125)))
        return false;
    priority_ = touchPriority;
    closeTarget_.reset();
    closeHandler_ = nullptr;
    const engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    if (content) {
        addChild(content, 0);
        content->setPosition(content->positionX(), content->positionY() + 30);
        // The shift adds to the 30 above: at a visible height of 640 the content is scaled by 640
        // / 768 = 0.83 and ends 36 left of and 10 below where it came in.
        if (size.height < kFullHeight) {
            content->setScale(size.height / kFullHeight);
            content->setPosition(content->positionX() - 36, content->positionY() - 40);
        }
    }
    GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
        "com_btn_back_n.png", "com_btn_back_s.png", touchPriority - 1, this, this,
        [](engine::Node* target, engine::MenuItem*) {
            if (auto* layer = dynamic_cast<FuncFullScreenLayer*>(target))
                layer->closeThisLayer();
        },
        engine::Point(origin.x + size.width - 60, origin.y + 90), kBackItemTag, kBackMenuTag);
    return true;
}

void FuncFullScreenLayer::addCloseClickEvent(engine::Node* target, CloseHandler handler) {
    closeTarget_.reset(target);
    closeHandler_ = std::move(handler);
}

void FuncFullScreenLayer::closeThisLayer() {
    // A handler takes over the whole close, with neither the sound nor the removal below done
    // here; once its target is gone, the default close is used again.
    if (engine::Node* target = closeTarget_.get(); target && closeHandler_) {
        closeHandler_(target, this);
        return;
    }
    GameAudioManager::sharedManager()->playEffects(kAudioEffectClose);
    removeFromParent(true);
}

void FuncFullScreenLayer::onEnter() {
    engine::ColorLayer::onEnter();
    engine::Director::shared().touchDispatcher().addClaimingHandler(this, priority_, true);
}

void FuncFullScreenLayer::onExit() {
    // Undoes onEnter, so the dispatcher keeps no handler for a frame that has left the scene.
    engine::Director::shared().touchDispatcher().removeHandler(static_cast<engine::ClaimingTouchHandler*>(this));
    engine::ColorLayer::onExit();
}

bool FuncFullScreenLayer::onTouchBegan(engine::Touch*) {
    return true;
}
