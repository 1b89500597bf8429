/*
 * Builds a dimmed frame around a content node and picks its controls once, by layout type, in
 * init. A quick button's tap travels by its tag through MenuItemsCallback to deelWithAllFunction,
 * which opens a sub-screen, while the back button goes straight to closeThisLayer. Closing can be
 * taken over by a native handler or a script handle; the tutorial and auto-task steps follow
 * either way. The lock between quick buttons is a flag in the shared store, so it is not tied to
 * one frame. onEnter and onExit pair the touch handler and the hiding of the main interface's
 * buttons.
 */
#include "ui/FullScreenLayer.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "net/GlobalHandlerViews.h"
#include "records/GlobalDataHelper.h"
#include "script/LuaHelper.h"
#include "ui/FunctionLayer.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kUnlockKey = "unlockPersonMenu";

// Anchor for the frame's buttons, taken from the visible area so that they keep their distance to
// its right and bottom edges. Offsets from it are therefore negative in x and positive in y.
engine::Point rightBottom() {
    const engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    return engine::Point(origin.x + director.visibleSize().width, origin.y);
}

GameHelper::Services& services() {
    return GameHelper::sharedGameHelper()->services();
}

} // namespace

FullScreenLayer* FullScreenLayer::create(engine::Node* content, int layoutType) {
    return screenkit::create<FullScreenLayer>(content, layoutType);
}

void FullScreenLayer::registerPart() {
    WindowRegistry::shared().registerPart(WindowRegistry::kFullScreenFrame,
                                          [](engine::Node* content, int layoutType) -> engine::Node* {
                                              return FullScreenLayer::create(content, layoutType);
                                          });
}

FullScreenLayer::~FullScreenLayer() = default;

bool FullScreenLayer::init(engine::Node* content, int layoutType) {
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, 125)))
        return false;
    layoutType_ = layoutType;
    scriptHandler_ = 0;
    if (content)
        addChild(content, kContentZ);
    closeTarget_.reset();
    closeHandler_ = nullptr;
    chatPreview_.reset();
    // Clears a lock that an earlier frame may have left set, which would otherwise keep this
    // frame's quick buttons refusing taps.
    screenkit::store()->isPersonLayerOpened = false;
    engine::log("type = %d", layoutType);

    const char* backN = "com_btn_back_n.png";
    const char* backS = "com_btn_back_s.png";
    const char* home = "funcbtn_2500.png";
    switch (layoutType) {
    case 0:
    case 6:
        addBackButton(backN, backS, 90, kMenuZ, kButtonPriority, false);
        break;
    case 1:
        addBackButton(home, home, 70, 11, kButtonPriority, true);
        break;
    case 2: {
        const engine::Director& director = engine::Director::shared();
        const engine::Point origin = director.visibleOrigin();
        const engine::Size size = director.visibleSize();
        engine::Sprite* page = screenkit::frameOrBlank("com_layer_bg.png");
        page->setPosition(origin.x + size.width / 2, origin.y + size.height / 2 + 10);
        addChild(page, 1);
        addBackButton(backN, backS, 90, kMenuZ, kButtonPriority, false);
        break;
    }
    case 3:
        quickButtons({{1120, -60, 180}});
        addBackButton(home, home, 70, 11, kButtonPriority, true);
        break;
    case 5:
        addChatPreview();
        quickButtons({{1120, -60, 180}});
        addBackButton(home, home, 70, kMenuZ, kButtonPriority, true);
        break;
    case 7:
        addChatPreview();
        // The first four buttons stand 120 apart at height 70, and the back button at -60
        // continues that row; 1190 sits 110 above the back button.
        quickButtons({{1120, -540, 70}, {1210, -420, 70}, {1220, -300, 70}, {1300, -180, 70}, {1190, -60, 180}});
        addBackButton(home, home, 70, kMenuZ, kButtonPriority, true);
        break;
    case 8:
        // The lower priority number 45 lets this back button be asked for a touch before the
        // buttons at 49.
        addBackButton(backN, backS, 90, kMenuZ, 45, false);
        break;
    case 9:
        addChatPreview();
        // The row comes back detached and with quickMenu_ cleared, so it has to be stored and
        // added here.
        quickMenu_ = createMenuWithType(layoutType);
        quickMenu_->setTouchPriority(kButtonPriority);
        quickMenu_->setPosition(0, 0);
        addChild(quickMenu_, kMenuZ);
        if (engine::Node* head = WindowRegistry::shared().createPart(kHeadPanelPart, nullptr, 0)) {
            head->setPosition(0, 0);
            addChild(head, kMenuZ);
        }
        addBackButton(home, home, 70, kMenuZ, kButtonPriority, true);
        break;
    case 10:
        addChatPreview();
        quickButtons({{1100, -420, 60}, {1210, -300, 60}, {1300, -180, 60}});
        addBackButton(home, home, 60, kMenuZ, kButtonPriority, true);
        break;
    case 11:
        addChatPreview();
        addBackButton(home, home, 70, 11, kButtonPriority, true);
        break;
    // These layouts get no back button, so closing has to come from a call to closeThisLayer.
    default:
        // Type 4 and unknown types: the dimmed frame and the content only.
        break;
    }
    return true;
}

// Creates the items, adds their menu to the frame and records it in quickMenu_, replacing the
// pointer of any earlier call. The menu stays at (0, 0) because the items already carry full
// positions: with the visible corner at (960, 0), an offset of (-60, 180) gives (900, 180).
engine::Menu* FullScreenLayer::quickButtons(std::initializer_list<QuickButton> buttons) {
    const engine::Point corner = rightBottom();
    std::vector<engine::MenuItem*> items;
    for (const QuickButton& button : buttons) {
        engine::SpriteMenuItem* item = engine::SpriteMenuItem::create(
            screenkit::frameOrBlank("funcbtn_btn_bg.png"), screenkit::frameOrBlank("funcbtn_btn_bg_s.png"), nullptr,
            [this](engine::MenuItem* sender) { MenuItemsCallback(sender); });
        engine::Sprite* icon = screenkit::frameOrBlank("funcbtn_" + std::to_string(button.functionId) + ".png");
        icon->setPosition(50, 50);
        item->addChild(icon, 1);
        // The tag is the only link from a tapped item back to its function; MenuItemsCallback
        // reads it.
        item->setTag(button.functionId);
        item->setPosition(corner.x + button.dx, corner.y + button.dy);
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setTouchPriority(kButtonPriority);
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);
    quickMenu_ = menu;
    return menu;
}

engine::Menu* FullScreenLayer::createMenuWithType(int) {
    // Always the same row; the caller adds it.
    engine::Menu* row = quickButtons({{1100, -420, 70}, {1210, -300, 70}, {1300, -180, 70}});
    // quickButtons has already added the row to the frame. Once it is detached the frame holds no
    // reference to it, so the caller should add it right away.
    row->removeFromParent(false);
    quickMenu_ = nullptr;
    return row;
}

void FullScreenLayer::addChatPreview() {
    engine::Node* chat = WindowRegistry::shared().createPart(kChatPreviewPart, nullptr, kButtonPriority);
    // The preview is optional: without the part the layout simply goes on, and chatPreview()
    // returns null.
    if (!chat)
        return;
    chat->setPosition(engine::Director::shared().visibleOrigin());
    addChild(chat, kMenuZ);
    chatPreview_.reset(chat);
}

void FullScreenLayer::addBackButton(const char* normal, const char* selected, float dy, int z, int priority,
                                    bool plate) {
    const engine::Point corner = rightBottom();
    const engine::Point at(corner.x - 60, corner.y + dy);
    if (plate) {
        engine::Sprite* back = screenkit::frameOrBlank("funcbtn_btn_bg.png");
        back->setPosition(at);
        addChild(back, kMenuZ);
    }
    GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
        normal, selected, priority, this, this,
        [](engine::Node* target, engine::MenuItem*) {
            if (auto* frame = dynamic_cast<FullScreenLayer*>(target))
                frame->closeThisLayer();
        },
        at, kBackItemTag, kBackMenuTag, z);
}

void FullScreenLayer::MenuItemsCallback(engine::MenuItem* sender) {
    if (sender)
        deelWithAllFunction(sender->tag(), 0);
}

// Function ids outside the cases are ignored. selectedId matters only for 2000, where it is passed
// on to the function bar.
void FullScreenLayer::deelWithAllFunction(int functionId, int selectedId) {
    switch (functionId) {
    case 1100:
    case 1120:
    case 1190:
    case 1210:
    case 1220:
    case 1300: {
        GlobalDataHelper* global = screenkit::store();
        // Set by the last quick button that opened a window; until it is cleared a tap only shows
        // a tip.
        if (global->isPersonLayerOpened) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("FullScreen_1"));
            return;
        }
        // The lock is taken before the window is created and runs its 2 seconds even if creation
        // yields null.
        global->isPersonLayerOpened = true;
        scheduleOnce(
            kUnlockKey, [this](float) { unlockPersonMenu(); }, kPersonMenuLock);
        // The forging button opens the forging window.
        const int windowId = functionId == 1300 ? 1310 : functionId;
        if (TabLayer* window = TabLayer::create(windowId, -1))
            SceneManager::sharedSceneManager()->openSubFullScreenLayer(window, kSubScreenPriority);
        return;
    }
    case 2000: {
        const auto& menu = services().mainUIMenuFunctions;
        // Without a menu service the bar is created from an empty id list.
        const std::vector<int> ids = menu ? menu(2000) : std::vector<int>();
        if (FunctionLayer* bar =
                FunctionLayer::createWithArray(ids, selectedId, 0, FunctionLayer::tFunctionLayerType_FullScene))
            SceneManager::sharedSceneManager()->addGameSceneLayer(bar, SceneManager::kFuncLayerTag);
        return;
    }
    case 2500:
        closeThisLayer();
        return;
    default:
        return;
    }
}

bool FullScreenLayer::guideOnCity() const {
    if (!screenkit::store()->isTutorial)
        return false;
    // A missing map service counts as not being on the city map.
    const auto& isCity = services().isCityMap;
    return isCity && isCity();
}

// Tries the native handler first, then the script handle, then the default close. Only the default
// plays the closing sound and removes the frame, so a handler that takes over must remove it
// itself.
void FullScreenLayer::closeThisLayer() {
    // Keep the frame alive through the steps below: the default close removes it.
    engine::Retained<FullScreenLayer> self(this);
    const int type = layoutType_;
    engine::Node* target = closeTarget_.get();
    // The target is held weakly: if it has been destroyed, its handler is skipped and closing
    // falls through to the next way.
    if (target && closeHandler_) {
        closeHandler_(target, this);
    } else if (scriptHandler_ != 0) {
        LuaHelper::sharedLuaHelper()->executeFullScreenCloseEvent(scriptHandler_);
    } else {
        GameAudioManager::sharedManager()->playEffects(kAudioEffectClose);
        removeFromParent(true);
    }
    if (guideOnCity()) {
        if (type == 4 || type == 6)
            services().tutorialShowPointNode();
        else
            GlobalHandlerViews::shared().tutorialBackToMainUI(0);
    }
    // These run after each of the three ways of closing, even if a handler left the frame in
    // place.
    services().mainUINewActiveOpen();
    services().continueAutoTask();
}

// Replaces any earlier pair. Both parts are needed: with a null target the handler is never
// called.
void FullScreenLayer::addCloseClickEvent(engine::Node* target, CloseHandler handler) {
    closeTarget_.reset(target);
    closeHandler_ = std::move(handler);
}

void FullScreenLayer::registerScriptFullScreenCloseHandler(int handle) {
    // Releases the previous handle first, since overwriting it would lose the only record of it
    // here. Zero stands for no handle.
    unregisterScriptFullScreenCloseHandler();
    scriptHandler_ = handle;
}

void FullScreenLayer::unregisterScriptFullScreenCloseHandler() {
    if (scriptHandler_ != 0)
        engine::ScriptEngine::removeScriptHandler(scriptHandler_);
    scriptHandler_ = 0;
}

void FullScreenLayer::unlockPersonMenu() {
    screenkit::store()->isPersonLayerOpened = false;
}

void FullScreenLayer::onEnter() {
    engine::ColorLayer::onEnter();
    SceneManager::sharedSceneManager()->hideAutoTaskBox();
    // The main interface may not exist, in which case there are no buttons to hide; onExit makes
    // the same check before showing them.
    if (SceneManager::sharedSceneManager()->getMainUILayer())
        services().showMainUIButtons(false);
    engine::Director::shared().touchDispatcher().addClaimingHandler(this, kTouchPriority, true);
}

void FullScreenLayer::onEnterTransitionDidFinish() {
    // The tutorial pointer is hidden while the frame covers the city; closeThisLayer brings the
    // guide back under the same condition.
    if (guideOnCity())
        GlobalHandlerViews::shared().tutorialHidePointNode();
    engine::ColorLayer::onEnterTransitionDidFinish();
}

void FullScreenLayer::onExit() {
    screenkit::store()->isInFullScreenLayer = false;
    // The cast names the base under which onEnter registered the frame, so the same handler is
    // removed.
    engine::Director::shared().touchDispatcher().removeHandler(static_cast<engine::ClaimingTouchHandler*>(this));
    if (SceneManager::sharedSceneManager()->getMainUILayer())
        services().showMainUIButtons(true);
    engine::ColorLayer::onExit();
}

bool FullScreenLayer::onTouchBegan(engine::Touch*) {
    // Claims every touch that gets this far; as the handler was added as swallowing, nothing
    // behind the frame receives it.
    return true;
}
