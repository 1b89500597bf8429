/*
 * Puts a content screen on a half-dark layer with a back button near the lower right corner. While
 * on stage, the layer is a claiming touch handler at the priority given to init. registerPart
 * gives the window registry a factory, so the container can be made through the registry.
 */
#include "ui/SubFullScreenLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

SubFullScreenLayer* SubFullScreenLayer::create(engine::Node* content, int touchPriority) {
    return screenkit::create<SubFullScreenLayer>(content, touchPriority);
}

void SubFullScreenLayer::registerPart() {
    WindowRegistry::shared().registerPart(WindowRegistry::kSubFullScreenFrame,
                                          [](engine::Node* content, int priority) -> engine::Node* {
                                              return SubFullScreenLayer::create(content, priority);
                                          });
}

bool SubFullScreenLayer::init(engine::Node* content, int touchPriority) {
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, 125)))
        return false;
    priority_ = touchPriority;
    if (content)
        addChild(content, 0);
    const engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    // The button gets its own priority: a layer at -130 has its menu at -131, so the two do not
    // compete at one number, since the layer claims every touch.
    GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
        "com_btn_back_n.png", "com_btn_back_s.png", touchPriority - 1, this, this,
        [](engine::Node* target, engine::MenuItem*) {
            if (auto* layer = dynamic_cast<SubFullScreenLayer*>(target))
                layer->closeThisLayer();
        },
        engine::Point(origin.x + director.visibleSize().width - 60, origin.y + 90), kBackItemTag, kBackMenuTag);
    return true;
}

void SubFullScreenLayer::closeThisLayer() {
    GameAudioManager::sharedManager()->playEffects(kAudioEffectClose);
    // Kept last, since it may release the final reference to the layer.
    removeFromParent(true);
}

// Changes the menu only; priority_ stays. To keep the gap set up in init, pass one less than
// touchPriorityValue().
void SubFullScreenLayer::setMenuTouch(int priority) {
    if (auto* menu = dynamic_cast<engine::Menu*>(childByTag(kBackMenuTag)))
        menu->setTouchPriority(priority);
}

void SubFullScreenLayer::onEnter() {
    engine::ColorLayer::onEnter();
    engine::Director::shared().touchDispatcher().addClaimingHandler(this, priority_, true);
}

void SubFullScreenLayer::onExit() {
    // Pairs with onEnter, so the dispatcher does not keep a handler that has left the stage.
    engine::Director::shared().touchDispatcher().removeHandler(static_cast<engine::ClaimingTouchHandler*>(this));
    engine::ColorLayer::onExit();
}

bool SubFullScreenLayer::onTouchBegan(engine::Touch*) {
    // Claims the touch wherever it lands, which keeps it from the frame underneath.
    return true;
}
