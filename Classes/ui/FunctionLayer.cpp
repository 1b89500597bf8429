/*
 * Builds a row of function icons over a function window and keeps the icon mark, the window's page
 * and the currency bar in step with the chosen id. initWithArray lays out the nodes and announces
 * the layer to the scene manager; after that functionMenuClicked drives the switches and
 * closeMenuClicked takes the layer down. currentId_ and selectionMark_ hold the choice, and icons_
 * lets the guide and highlight methods find an icon's place by function id. onEnter and onExit
 * pair the touch registration and the hiding of the main UI's buttons.
 */
#include "ui/FunctionLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "net/GlobalHandlerViews.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/AnimationHelper.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/MoneyView.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"

#include <string>

namespace {

constexpr const char* kSwitchKey = "SwichLayerFinish";

// Row of a function in the open-level table: column a is the function id, b the level needed, c
// the name used in the refusal tip.
XDataDictionary* openLevelRow(int functionId) {
    return design::findRow(design::table("功能开放等级表"), "a", functionId);
}

engine::Point rightBottom() {
    const engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    return engine::Point(origin.x + director.visibleSize().width, origin.y);
}

GameHelper::Services& services() {
    return GameHelper::sharedGameHelper()->services();
}

} // namespace

FunctionLayer* FunctionLayer::createWithArray(const std::vector<int>& functionIds, int selectedId, int guideFunctionId,
                                              FunctionLayerType kind) {
    // Priority 0 stands for the defaults: 30 for the layer, 20 for its menus.
    return screenkit::createWith(&FunctionLayer::initWithArray, 0, functionIds, selectedId, guideFunctionId, kind);
}

FunctionLayer* FunctionLayer::createWithPriorityAndArray(int touchPriority, const std::vector<int>& functionIds,
                                                         int selectedId) {
    // Guide id 0 keeps the tutorial arrow from being placed on entry, and this kind leaves out the
    // main UI steps on close.
    return screenkit::createWith(&FunctionLayer::initWithArray, touchPriority, functionIds, selectedId, 0,
                                 tFunctionLayerType_other);
}

FunctionLayer::~FunctionLayer() {
    SceneManager* manager = SceneManager::sharedSceneManager();
    // onExit makes the same check; this one covers a layer that was initialised but never entered.
    // The comparison keeps a newer layer's registration intact.
    if (manager->getFuncLayer() == this)
        manager->setFuncLayer(nullptr);
}

bool FunctionLayer::initWithArray(int touchPriority, const std::vector<int>& functionIds, int selectedId,
                                  int guideFunctionId, FunctionLayerType kind) {
    // front() below needs at least one id.
    if (functionIds.empty()) {
        engine::log("FunctionLayer: refused an empty function list");
        return false;
    }
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, 125)))
        return false;
    clickLock_ = false;
    SceneManager::sharedSceneManager()->setFuncLayer(this);
    kind_ = kind;
    guideFunctionId_ = guideFunctionId;
    touchPriority_ = touchPriority;

    const engine::Size size = engine::Director::shared().visibleSize();
    const engine::Point centre = screenkit::visibleCentre();
    // The menus must come before the layer, which claims whatever reaches it, and a lower number
    // is asked first: 0 gives 20 against the layer's 30, and 5 gives 4 against 5.
    const int menuPriority = touchPriority == 0 ? kDefaultMenuPriority : touchPriority - 1;

    engine::Layer* content = engine::Layer::create();
    content->setTag(kContentTag);
    content->setPosition(0, 30);
    if (size.height < kFullHeight) {
        content->setScale(size.height / kFullHeight);
        content->setPosition(0, 24);
    }
    addChild(content);

    moneyView_ = MoneyView::create();
    moneyView_->setMoneyType({1, 4, 2, 3});
    moneyView_->setPosition(centre.x, centre.y + 335);
    content->addChild(moneyView_, 0);

    const engine::Point corner = rightBottom();
    engine::SpriteMenuItem* back = engine::SpriteMenuItem::create(
        screenkit::frameOrBlank("com_btn_back_n.png"), screenkit::frameOrBlank("com_btn_back_s.png"), nullptr,
        [this](engine::MenuItem* sender) { closeMenuClicked(sender); });
    backMenu_ = engine::Menu::create({back});
    backMenu_->setTouchPriority(menuPriority);
    backMenu_->setPosition(corner.x - 60, corner.y + 90);
    // The back menu is added to the layer, not to content, so it keeps its size and corner when
    // content is scaled down.
    addChild(backMenu_, 1);

    // A selected id counts only when it is in the list: with ids 1140 and 1560, selecting 1560
    // opens it, while 3160 or 0 opens 1140.
    currentId_ = functionIds.front();
    if (selectedId > 0)
        for (int id : functionIds)
            if (id == selectedId)
                currentId_ = id;

    window_ = TabLayer::create(currentId_, -1);

    std::vector<engine::MenuItem*> items;
    for (int id : functionIds) {
        int icon = 0;
        // Without a frame of its own an id gets funcbtn_0.png; 1410 borrows the picture of 1400.
        // The tag below still carries the real id, which the click and lookup code rely on.
        if (engine::FrameAtlas::shared().frameNamed("funcbtn_" + std::to_string(id) + ".png"))
            icon = id == 1410 ? 1400 : id;
        const std::string iconName = "funcbtn_" + std::to_string(icon) + ".png";
        engine::Sprite* pressed = screenkit::frameOrBlank(iconName);
        pressed->setPosition(2, -3);
        engine::SpriteMenuItem* item =
            engine::SpriteMenuItem::create(screenkit::frameOrBlank(iconName), pressed, nullptr,
                                           [this](engine::MenuItem* sender) { functionMenuClicked(sender); });
        item->setTag(id);
        engine::Sprite* mark = screenkit::frameOrBlank("funcbtn_btn_bg_s2.png");
        mark->setPosition(50, 50);
        mark->setTag(kSelectionMarkTag);
        mark->setVisible(false);
        item->addChild(mark, -1);
        if (id == currentId_) {
            mark->setVisible(true);
            selectionMark_ = mark;
        }
        item->setScale(0.9f);
        icons_.emplace_back(item);
        items.push_back(item);
    }
    iconMenu_ = engine::Menu::create(items);
    iconMenu_->setTouchPriority(menuPriority);
    iconMenu_->alignItemsHorizontally(5.f);
    iconMenu_->setPosition(centre.x, centre.y - 354);
    content->addChild(iconMenu_, 2);
    if (window_)
        content->addChild(window_, 5);
    // The window draws its own currency bar at the same place, above this one: this bar stays
    // hidden under it (it still takes the lists and refreshes the scene manager and scripts send)
    // and is shown only when there is no window to carry one.
    moneyView_->setVisible(window_ == nullptr || window_->moneyView() == nullptr);

    setMoneyTypes(currentId_);

    // Order 10 puts the arrows above the content, the back menu at 1 and the highlights at 3.
    guideLayer_ = engine::Layer::create();
    addChild(guideLayer_, 10);
    return true;
}

std::vector<int> FunctionLayer::moneyTypesFor(int functionId) {
    // An id without its own case shows the standard four currencies, in the same order as a newly
    // built bar.
    switch (functionId) {
    case 1140:
        return {11, 1, 2, 3};
    case 1560:
        return {9};
    case 3130:
    case 4251:
    case 4252:
    case 4253:
    case 4254:
    case 4255:
        return {13, 14, 15, 16};
    case 3140:
        return {4};
    case 3160:
        return {5};
    case 3180:
        return {6};
    default:
        return {1, 4, 2, 3};
    }
}

void FunctionLayer::setMoneyTypes(int functionId) {
    if (moneyView_)
        moneyView_->setMoneyType(moneyTypesFor(functionId));
}

void FunctionLayer::updateMenoyView() {
    if (moneyView_)
        moneyView_->updateMoneyData();
}

void FunctionLayer::functionMenuClicked(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int id = sender->tag();
    if (id == currentId_ || clickLock_)
        return;
    // The lock is taken before the level check, so a refused tap also blocks further taps for the
    // second that kClickLock sets.
    clickLock_ = true;
    scheduleOnce(
        kSwitchKey, [this](float) { SwichLayerFinish(); }, kClickLock);

    // A function without a row, or with no level cell, is open to everyone; with level 35 in
    // column b a role of level 34 gets the tip and the old page stays selected.
    if (XDataDictionary* row = openLevelRow(id)) {
        const XDataDictElement* levelCell = row->valueForKey("b");
        const int openLevel = levelCell ? levelCell->intValue() : 0;
        if (screenkit::role()->level < openLevel) {
            const XDataDictElement* nameCell = row->valueForKey("c");
            const std::string name = nameCell ? nameCell->getString() : std::string();
            SceneManager::sharedSceneManager()->showQuickTip(texts::format("FunctionLayer_1", {name, openLevel}));
            return;
        }
    }

    if (selectionMark_)
        selectionMark_->setVisible(false);
    currentId_ = id;
    GameAudioManager::sharedManager()->playEffects(kAudioEffectOpen);
    for (const auto& icon : icons_) {
        if (icon->tag() != id)
            continue;
        if (engine::Node* mark = icon->childByTag(kSelectionMarkTag)) {
            mark->setVisible(true);
            selectionMark_ = mark;
        }
    }
    if (window_)
        window_->showLayerWithId(id);
    // The scene manager is told last, when the window and currentId_ already show the new
    // function.
    SceneManager::sharedSceneManager()->changeMoneyView(id);
}

void FunctionLayer::closeMenuClicked(engine::MenuItem*) {
    // Removal can drop the last outside reference while this layer's own button callback is still
    // running; the extra hold keeps the object alive until the method returns.
    engine::Retained<FunctionLayer> self(this);
    GameAudioManager::sharedManager()->playEffects(kAudioEffectClose);
    if (kind_ == tFunctionLayerType_MainUI) {
        if (screenkit::store()->isTutorial)
            GlobalHandlerViews::shared().tutorialBackToMainUI(0);
        services().mainUINewActiveOpen();
    }
    removeFromParent(true);
    services().continueAutoTask();
}

engine::Point FunctionLayer::pointToMenuitem(int functionId) const {
    // The icons sit in a menu that is shifted and may be scaled, so the parent converts the
    // position to world space. (0, 0) doubles as "not found", which playLightAnimation tests for.
    for (const auto& icon : icons_)
        if (icon->tag() == functionId && icon->parent())
            return icon->parent()->localToWorld(icon->position());
    return engine::Point(0, 0);
}

void FunctionLayer::playLightAnimation(int functionId) {
    const engine::Point at = pointToMenuitem(functionId);
    if (at == engine::Point(0, 0))
        return;
    if (guideFunctionId_ == 0 && guideLayer_)
        guideLayer_->setVisible(false);
    // One light is made per function id; later calls just show it again, at the place it was given
    // the first time.
    auto found = highlights_.find(functionId);
    if (found != highlights_.end()) {
        found->second->setVisible(true);
        return;
    }
    engine::Sprite* light = engine::Sprite::create();
    light->setScale(1.5f);
    addChild(light, 3);
    light->setPosition(at);
    if (engine::Animation* animation =
            AnimationHelper::sharedAnimationHelper()->getAnimationForPlist("ui/icon_light", 0.1f, "iconlight_"))
        light->runAction(engine::LoopAction::create(engine::AnimateAction::create(animation)));
    highlights_[functionId] = light;
}

void FunctionLayer::stopLightAnimation() {
    // The lights are hidden, not removed, with their looping action left in place for the next
    // playLightAnimation.
    for (auto& entry : highlights_)
        entry.second->setVisible(false);
}

void FunctionLayer::TutorialNodeToClosdMenu() {
    if (!guideLayer_)
        return;
    // An arrow placed by onEnterTransitionDidFinish carries the same tag, so it is turned and
    // moved here instead of a second one being added.
    engine::Node* arrow = guideLayer_->childByTag(kGuideArrowTag);
    if (!arrow) {
        arrow = WindowRegistry::shared().createPart(kGuideArrowPart, nullptr, 0);
        if (!arrow)
            return;
        arrow->setTag(kGuideArrowTag);
        guideLayer_->addChild(arrow);
    }
    arrow->setRotation(90.f);
    const engine::Point corner = rightBottom();
    // With the corner at (1024, 0) the arrow goes to (964, 60), 30 below the back button's centre.
    arrow->setPosition(corner.x - 60, corner.y + 60);
    guideLayer_->setVisible(true);
}

void FunctionLayer::hideTutorialNode() {
    if (guideLayer_)
        guideLayer_->setVisible(false);
}

void FunctionLayer::onEnter() {
    engine::Director::shared().touchDispatcher().addClaimingHandler(
        this, touchPriority_ == 0 ? kDefaultLayerPriority : touchPriority_, true);
    if (SceneManager::sharedSceneManager()->getMainUILayer())
        services().showMainUIButtons(false);
    engine::ColorLayer::onEnter();
}

void FunctionLayer::onEnterTransitionDidFinish() {
    GlobalDataHelper* global = screenkit::store();
    const int button = global->TutorialButtonId;
    const bool onCity = services().isCityMap();
    // The tutorial button must belong to the group this layer was opened for: 1410 - 1410 % 100 =
    // 1400 matches a guide id of 1400. The arrow itself still goes to the icon tagged 1410.
    if (guideFunctionId_ > 0 && global->isTutorial && onCity && button > 999 &&
        button - button % 100 == guideFunctionId_) {
        GlobalHandlerViews::shared().tutorialHidePointNode();
        if (engine::Node* arrow = WindowRegistry::shared().createPart(kGuideArrowPart, nullptr, 0)) {
            arrow->setRotation(180.f);
            arrow->setTag(kGuideArrowTag);
            guideLayer_->addChild(arrow);
            arrow->setPosition(pointToMenuitem(button));
        }
    }
    engine::ColorLayer::onEnterTransitionDidFinish();
}

void FunctionLayer::onExit() {
    engine::ColorLayer::onExit();
    engine::Director::shared().touchDispatcher().removeHandler(static_cast<engine::ClaimingTouchHandler*>(this));
    SceneManager* manager = SceneManager::sharedSceneManager();
    if (manager->getFuncLayer() == this)
        manager->setFuncLayer(nullptr);
    if (manager->getMainUILayer())
        services().showMainUIButtons(true);
}

bool FunctionLayer::onTouchBegan(engine::Touch*) {
    return true;
}
