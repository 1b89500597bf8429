/*
 * Builds the main interface and moves its parts between the layouts for the city, dungeons and the
 * world boss. The buttons hang in four containers that live as long as the layer; a rebuild
 * empties and refills them, and a layout change slides whole containers off screen instead of
 * destroying them. Buttons are found by function id through registry_, which the zoom menu shares.
 * The first build happens in init, but its entry routine (blinking, guide, pages that open by
 * themselves) waits for the end of the scene transition, while a later rebuild runs it at once.
 * The back button works only after changeMainUIBtnType has applied a layout.
 */
#include "main/MainUILayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/GlobalDataObject.h"
#include "data/LocalizeUtil.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MaskNode.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/ShapeNode.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "main/MainUIChatNode.h"
#include "main/MainUILayerSupport.h"
#include "main/MainUITLHeadNode.h"
#include "main/MainUITipsNode.h"
#include "main/MainUIZoomButton.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/MKVObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "script/LuaHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "data/WindowRegistry.h"
#include "ui/YesNoDialog.h"
#include "world/TaskManager.h"

#include <cstdio>

using namespace mainui;

namespace {

// Each timer has its own key, so one can be cancelled alone, as hideAllButton does with the
// delayed show.
constexpr const char* kShowKey = "MainUILayer.show";
constexpr const char* kClockKey = "MainUILayer.clock";
constexpr const char* kSignInKey = "MainUILayer.signIn";
constexpr const char* kSevenDayKey = "MainUILayer.sevenDay";

// A slide still running would overwrite the new position on its next step, so the actions are
// stopped first. Null is accepted because the quest panel is optional.
void stopAndPlace(engine::Node* node, const engine::Point& at) {
    if (!node)
        return;
    node->stopAllActions();
    node->setPosition(at);
}

// The button belongs to the task menu behind the service hooks, not to this layer, so callers ask
// for it each time and test for null.
engine::Node* taskMenuButton() {
    auto& hooks = services();
    return hooks.taskMenuButton();
}

void placeTaskMenuButton(const engine::Point& at, int image, bool tutorialShown) {
    engine::Node* button = taskMenuButton();
    if (!button)
        return;
    button->setPosition(at);
    auto& hooks = services();
    hooks.taskMenuSetImage(image);
    hooks.taskMenuSetTutorialNodeShow(tutorialShown);
}

} // namespace

// --- Creation ------------------------------------------------------------------------------------

MainUILayer* MainUILayer::create() {
    return screenkit::create<MainUILayer>();
}

engine::Point MainUILayer::visibleLeftBottom() {
    return engine::Director::shared().visibleOrigin();
}

// The visible area need not start at zero: an origin of (0, 40) with a size of 1280 by 720 gives
// (1280, 760).
engine::Point MainUILayer::visibleRightTop() {
    const engine::Point origin = engine::Director::shared().visibleOrigin();
    const engine::Size size = engine::Director::shared().visibleSize();
    return {origin.x + size.width, origin.y + size.height};
}

namespace {

// Fills the scene manager's calls on the main interface; each applies to the node it is given
// when that node is a main interface.
void fillMainInterfaceHooks() {
    SceneManager::MainInterface& hooks = SceneManager::mainInterface();
    // The hooks are shared by the whole program and filled once. changeButtonType is assigned
    // last, so finding it set means that the others are set too. The functions capture nothing and
    // get their node at each call, so they stay valid when the main interface is replaced.
    if (hooks.changeButtonType)
        return;
    hooks.closeFunctionMenu = [](engine::Node* node) {
        if (auto* main = dynamic_cast<MainUILayer*>(node))
            main->openGongNengMenu(false, true);
    };
    hooks.updateExperienceBar = [](engine::Node* node) {
        if (auto* main = dynamic_cast<MainUILayer*>(node))
            main->updateExperienceBar();
    };
    hooks.updateFuliButtonBlink = [](engine::Node* node) {
        if (auto* main = dynamic_cast<MainUILayer*>(node))
            main->updateFuliButtonBlink();
    };
    hooks.makeFuliButtonBlink = [](engine::Node* node, bool on) {
        if (auto* main = dynamic_cast<MainUILayer*>(node))
            main->makeFuliButtonBlink(on);
    };
    // The result tells the caller whether the node was a main interface at all, not whether the
    // button could be opened.
    hooks.openButton = [](engine::Node* node, int buttonId, int functionId) {
        auto* main = dynamic_cast<MainUILayer*>(node);
        if (main)
            main->fastOpenBtnWithID(buttonId, functionId);
        return main != nullptr;
    };
    hooks.addTip = [](engine::Node* node, const std::string& text) {
        if (auto* main = dynamic_cast<MainUILayer*>(node))
            if (MainUITipsNode* tips = main->tipsNode())
                tips->addTipToTipsNode(text);
    };
    hooks.refreshRoleHead = [](engine::Node* node) {
        if (auto* main = dynamic_cast<MainUILayer*>(node))
            if (MainUITLHeadNode* head = main->headNode())
                head->updateMainRoleInfo();
    };
    hooks.refreshPetHead = [](engine::Node* node) {
        if (auto* main = dynamic_cast<MainUILayer*>(node))
            if (MainUITLHeadNode* head = main->headNode())
                head->updateMainPetInfo();
    };
    hooks.updateZoomButtons = [](engine::Node* node) {
        if (auto* main = dynamic_cast<MainUILayer*>(node))
            main->updateZoomButtons();
    };
    hooks.lowerRightNode = [](engine::Node* node) -> engine::Node* {
        auto* main = dynamic_cast<MainUILayer*>(node);
        return main ? main->getRightButtomNode() : nullptr;
    };
    hooks.changeButtonType = [](engine::Node* node, int state) {
        auto* main = dynamic_cast<MainUILayer*>(node);
        if (main)
            main->changeMainUIBtnType(state);
        return main != nullptr;
    };
}

} // namespace

bool MainUILayer::init() {
    if (!engine::Layer::init())
        return false;
    fillMainInterfaceHooks();
    const Edges e = edges();
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("taskPanl");
    // Must exist before reloadMainUILayer, which reads the lists from it.
    data_ = std::make_unique<MainUIBtnData>();

    // The level disc at the bottom left, the clock disc at the bottom right.
    for (int side = 0; side < 2; ++side) {
        engine::Sprite* disc = screenkit::frameSprite("taskPanl_progress_button.png");
        // A missing picture is replaced by an empty sprite, so the label still has a parent and
        // the later setString calls have a target.
        if (!disc)
            disc = engine::Sprite::create();
        const engine::Size size = disc->contentSize();
        disc->setAnchorPoint({0.5f, 0.5f});
        disc->setPosition(side == 0 ? e.L + size.width / 2 : e.R - size.width / 2, e.B + size.height / 2);
        addChild(disc);
        engine::SystemFontLabel* label = engine::SystemFontLabel::create("", screenkit::kDefaultFont, 18.f);
        label->setPosition(size.width / 2, size.height / 2);
        disc->addChild(label);
        (side == 0 ? levelLabel_ : clockLabel_) = label;
    }
    levelLabel_->setString(std::to_string(role()->level));
    // Fills the clock at once; the timer below would otherwise leave it blank for the first
    // second.
    updateServerTime();
    engine::WeakNodeRef self(this);
    schedule(
        kClockKey,
        [self](float) {
            if (auto* layer = self.as<MainUILayer>())
                layer->updateServerTime();
        },
        1.f);

    // The experience bar, and its frame drawn over it.
    engine::Sprite* barPicture = screenkit::frameSprite("taskPanl_progress.png");
    expBar_ = engine::ProgressView::create(barPicture ? barPicture : engine::Sprite::create());
    expBar_->setType(engine::ProgressViewType::Bar);
    // With the midpoint at the left and change only along x, the bar fills from left to right at
    // full height.
    expBar_->setMidpoint({0.f, 0.f});
    expBar_->setBarChangeRate({1.f, 0.f});
    expBar_->setAnchorPoint({0.f, 0.5f});
    const float windowWidth = engine::Director::shared().designResolution().width;
    // Centres the bar on the design width: a window of 1280 and a bar of 800 put its left edge 240
    // to the right of e.L. The frame below uses the same rule with its own width, so both share a
    // centre.
    expBar_->setPosition(e.L + (windowWidth - expBar_->contentSize().width) / 2,
                         e.B + expBar_->contentSize().height / 2);
    addChild(expBar_);
    if (engine::Sprite* frame = screenkit::frameSprite("taskPanl_progressBg.png")) {
        frame->setAnchorPoint({0.f, 0.5f});
        frame->setPosition(e.L + (windowWidth - frame->contentSize().width) / 2, e.B + frame->contentSize().height / 2);
        addChild(frame);
    }

    // Created once and kept across rebuilds; clearBuilt removes only their children. They must be
    // in place before reloadMainUILayer adds buttons to them.
    left_ = engine::Node::create();
    right_ = engine::Node::create();
    lower_ = engine::Node::create();
    rightBottom_ = engine::Node::create();
    for (engine::Node* container : {left_, right_, lower_, rightBottom_})
        addChild(container);
    // This offset is the home position of the right container. The layouts, the slide in
    // hideShowMenuCallback and the conversion in menuDictionaryPos use the same -80, so they have
    // to change together.
    right_->setPosition(-80.f, 0.f);

    buttonsShown_ = true;
    // Set before the first build, which places the chat preview at chatShown_.
    chatShown_ = {e.L, e.B + 50.f};
    chatHidden_ = {e.L, e.B - 200.f};
    guideFilter_ = global()->guideId < 50;

    // No rebuild: there is nothing to clear yet, and the entry routine is left to
    // onEnterTransitionDidFinish.
    reloadMainUILayer(false);
    updateLimitTimeActivityIcon();
    welfareAllowed_ = true;

    // Trial buttons for the experience items not yet used.
    if (XDataArray* items = role()->experienceItems) {
        for (int i = 0; i < items->count(); ++i) {
            auto* item = dynamic_cast<MKVObject*>(items->objectAtIndex(i));
            // Items with a value of 2 or more get no button. Key 3 gives the pet button; keys 1
            // and 2 count only when they equal the role's sex, so a role with sex 1 gets the
            // fashion button from key 1 and ignores key 2.
            if (!item || item->value >= 2)
                continue;
            if (item->key == 3)
                createExperiencePetButton();
            else if ((item->key == 1 || item->key == 2) && item->key == role()->sex)
                createExperienceFashionButton();
        }
    }
    // Installed last, when the containers and buttons exist for calls that come through the hooks;
    // the destructor takes them out again.
    installMainUIHooks(this);
    return true;
}

MainUILayer::~MainUILayer() {
    removeMainUIHooks(this);
}

void MainUILayer::onEnter() {
    engine::Layer::onEnter();
}

void MainUILayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // The node can enter the scene more than once, but the entry routine must run here only the
    // first time.
    if (entered_)
        return;
    entered_ = true;
    runEntryRoutine();
}

// Removes what reloadMainUILayer builds and resets the pointers to it, so none is left pointing at
// a removed node. The containers stay. The right toggle is not removed here: reloadMainUILayer
// drops it by tag just before making the new one.
void MainUILayer::clearBuilt() {
    registry_.clear();
    for (engine::Node* container : {left_, right_, lower_, rightBottom_})
        container->removeAllChildren(true);
    zoom_ = nullptr;
    chat_ = nullptr;
    tips_ = nullptr;
    rightToggle_ = nullptr;
    rightArrow_ = nullptr;
    // The head and the quest parts are children of the layer itself, so emptying the containers
    // does not reach them and each is removed on its own.
    if (head_) {
        head_->removeFromParent(true);
        head_ = nullptr;
    }
    if (engine::Node* quest = taskMenuButton()) {
        quest->removeFromParent(true);
        services().dropTaskMenuButton();
    }
    // The quest panel is built again too.
    if (questClip_) {
        questClip_->removeFromParent(true);
        questClip_ = nullptr;
        questContent_ = nullptr;
    }
    // Takes the arrow along, since it is a child of the toggle; both pointers are reset below.
    removeChildByTag(kQuestToggleTag, true);
    questToggle_ = nullptr;
    questArrow_ = nullptr;
}

// With rebuild true the old parts are cleared first and the entry routine runs at the end; with
// false the caller must start from empty containers. The order matters near the end: the entry
// routine works on the zoom menu, the registered buttons and the quest panel, so they have to be
// built before it.
void MainUILayer::reloadMainUILayer(bool rebuild) {
    const Edges e = edges();
    if (rebuild)
        clearBuilt();
    // The flag is only ever raised here, when the pet list yields ids to show; an empty result
    // leaves it as it was.
    if (!compareBackNewArray(data_->petMenuList).empty())
        global()->isOpenPetMenu = true;

    head_ = MainUITLHeadNode::create();
    head_->setPosition(0.f, 0.f);
    addChild(head_);
    {
        engine::WeakNodeRef self(this);
        head_->headItem()->setCallback([self](engine::MenuItem* sender) {
            if (auto* layer = self.as<MainUILayer>())
                layer->MenuItemsCallback_bottomRight(sender);
        });
        head_->petHeadItem()->setCallback([self](engine::MenuItem* sender) {
            if (auto* layer = self.as<MainUILayer>())
                layer->petHeadMenuCallback(sender);
        });
    }
    head_->updateMainRoleInfo();

    // Stands 1900 below the top edge, out of view on any screen less tall than that, yet it is
    // registered like the others and can be found by its id.
    createMenu(left_, {e.L + 60.f, e.T - 1900.f}, 3500, 3500);
    // Shown from level 333 on.
    if (role()->level > 332)
        createMenu(right_, {e.R - 60.f, e.T - 220.f}, 3300, 0);
    createMenu(right_, {e.R - 260.f, e.T - 160.f}, 1600, 1600);
    createMenu(right_, {e.R - 160.f, e.T - 160.f}, 2200, 2200);
    // These positions are inside the right container, which rests 80 to the left, so this button
    // appears at e.R - 140 on the screen.
    createMenu(right_, {e.R - 60.f, e.T - 160.f}, 4241, 4241);

    updataTopButton();

    // The right toggle slides the right container in and out.
    removeChildByTag(kRightToggleTag, true);
    rightToggle_ = GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
        "taskPanl_rightbutton_n.png", "taskPanl_rightbutton_s.png", kButtonPriority, this, this,
        GameHelper::menuHandler(&MainUILayer::hideShowMenuCallback), {e.R - 40.f, e.T - 40.f}, kRightToggleTag,
        kRightToggleTag);
    // When no toggle could be made from the pictures, a plain one with the same tag, place and
    // callback takes over, so the code below can rely on a toggle.
    if (!rightToggle_)
        rightToggle_ = plainToggle(this, kRightToggleTag, {e.R - 40.f, e.T - 40.f},
                                   GameHelper::menuHandler(&MainUILayer::hideShowMenuCallback));
    rightArrow_ = screenkit::frameSprite("taskPanl_rightbutton_right.png");
    if (!rightArrow_)
        rightArrow_ = engine::Sprite::create();
    rightArrow_->setPosition(40.f, 43.f);
    rightToggle_->addChild(rightArrow_);
    rightShown_ = true;

    engine::WeakNodeRef self(this);
    // The zoom menu works directly on this layer's registry_, so its buttons and those made by
    // createMenu share one set of ids. Its taps come to the same handler as the side buttons.
    zoom_ = MainUIZoomButton::create(kZoomPriority, &registry_, [self](engine::MenuItem* sender) {
        if (auto* layer = self.as<MainUILayer>())
            layer->MenuItemsCallback_bottomRight(sender);
    });
    zoom_->toggleItem()->setCallback([self](engine::MenuItem*) {
        if (auto* layer = self.as<MainUILayer>())
            layer->changeMusicGongNengMenu();
    });
    rightBottom_->addChild(zoom_, 5);

    // Built by hand because createMenu would attach the common button handler; this one needs its
    // own callback. It is still registered, since changeMainUIBtnType looks it up by id.
    MainUIBaseMenuNodeNew* back = MainUIBaseMenuNodeNew::create(kButtonPriority, kBackButton, kBackButton, this,
                                                                &MainUILayer::MenuItemsCallback_backbtn);
    back->setPosition(e.R - 60.f, e.B + 70.f);
    back->setTag(kBackButton);
    rightBottom_->addChild(back, 2);
    registry_[kBackButton] = back;

    chat_ = MainUIChatNode::create(kButtonPriority, false);
    chat_->setPosition(chatShown_);
    lower_->addChild(chat_);
    tips_ = MainUITipsNode::create(kButtonPriority, false);
    tips_->setPosition(0.f, 0.f);
    lower_->addChild(tips_);

    // The panel is optional, so questClip_, questToggle_ and questContent_ may be null for the
    // whole life of a build and are tested before use.
    if (global()->globalDataObject->isOpenTaskPanel == 1)
        buildQuestPanel();

    // A rebuild has no scene transition to wait for, so the entry routine runs directly.
    if (rebuild)
        runEntryRoutine();
    updateExperienceBar();
}

engine::Point MainUILayer::questClipPosition() const {
    const Edges e = edges();
    // With e.T at 720 and e.Cy at 360 this gives y = 360 - 346 = 14. The panel is e.T - 204 = 516
    // high, so its top lies at 530. The height cancels out: the top is at e.Cy + 170 for every
    // e.T, which keeps it next to the toggle at e.Cy + 158.
    return {0.f, e.Cy - (e.T - 374.f)};
}

engine::Point MainUILayer::questTogglePosition() const {
    const Edges e = edges();
    return {e.L + 125.f, e.Cy + 158.f};
}

void MainUILayer::buildQuestPanel() {
    const Edges e = edges();
    const engine::Size size(500.f, e.T - 204.f);
    // The stencil is a filled rectangle of the panel's size and limits drawing to it. Folding
    // moves the content up by 600 inside this mask, so it vanishes at the edge instead of sliding
    // over the screen.
    engine::ShapeNode* stencil = engine::ShapeNode::create();
    const engine::Color4F white(1.f, 1.f, 1.f, 1.f);
    stencil->drawPolygon({{0.f, 0.f}, {size.width, 0.f}, {size.width, size.height}, {0.f, size.height}}, white, 1.f,
                         white);
    engine::MaskNode* clip = engine::MaskNode::create(stencil);
    clip->setContentSize(size);
    clip->setPosition(questClipPosition());
    addChild(clip, 0, kQuestClipTag);
    questClip_ = clip;
    questContent_ = engine::Node::create();
    questContent_->setPosition(0.f, 0.f);
    clip->addChild(questContent_);

    questToggle_ = GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
        "taskPanl_button_n.png", "taskPanl_button_s.png", kButtonPriority, this, this,
        GameHelper::menuHandler(&MainUILayer::hideShowMenuCallback), questTogglePosition(), kQuestToggleTag,
        kQuestToggleTag);
    if (!questToggle_)
        questToggle_ = plainToggle(this, kQuestToggleTag, questTogglePosition(),
                                   GameHelper::menuHandler(&MainUILayer::hideShowMenuCallback));
    questArrow_ = screenkit::frameSprite("taskPanl_up_arrow.png");
    if (!questArrow_)
        questArrow_ = engine::Sprite::create();
    questArrow_->setPosition(125.f, 18.f);
    questToggle_->addChild(questArrow_);
    questShown_ = true;
    // The script receives the content node and fills it, so the node is created and attached to
    // the mask first. The slide then moves everything the script put there.
    LuaHelper::sharedLuaHelper()->callLuaFunction("openTaskPanelLayer", "o", "engine::Node", questContent_);
}

// Puts back the mask and the toggle only. The content keeps its own offset, so a folded panel
// stays folded.
void MainUILayer::questPartsHome() {
    stopAndPlace(questClip_, questClipPosition());
    stopAndPlace(questToggle_, questTogglePosition());
}

// The pointer stays hidden above role level 25.
void MainUILayer::guidePointerRule() {
    if (!guideRunning())
        return;
    // At level 25 the pointer still shows; from 26 on it is hidden.
    if (role()->level > 25)
        hideGuidePointer();
    else
        showGuidePointer();
}

void MainUILayer::runEntryRoutine() {
    const Edges e = edges();
    updateZoomButtons();
    if (guideRunning()) {
        const MainTaskData* quest = TaskManager::sharedTask()->nowMainTask;
        const bool hasQuest = quest && quest->currentMainTaskId != 0;
        // Without a current quest both numbers are 0, so the comparisons below need no pointer.
        const int questId = hasQuest ? quest->currentMainTaskId : 0;
        const int questLevel = hasQuest ? quest->reachLevel : 0;
        engine::Point anchor(e.L + 200.f, e.T - 275.f);
        // The anchor drops by 70 only at exactly level 25, when there is no main quest or the
        // quest needs a higher level, such as 26.
        if (role()->level == 25 && (!hasQuest || role()->level < questLevel))
            anchor = {e.L + 200.f, e.T - 345.f};
        // The same shift as in questClipPosition, so the anchor follows the quest panel: with e.T
        // at 720 and e.Cy at 360, the usual 445 becomes 459 and the lower 375 becomes 389.
        anchor = anchor + engine::Point(0.f, e.Cy - (e.T - 374.f));
        services().tutorialInitButtonPos(0, anchor);
        if (hasQuest && questId == 10001)
            pointToButton(0, 0);
        else
            guideBackToMainUI();
        if (role()->level > 25)
            hideGuidePointer();
        // Comes after the level rule and overrides it: past guide id 100 the pointer shows even
        // above level 25.
        if (guideId() > 100)
            showGuidePointer();
    }
    GlobalDataHelper* g = global();
    if (g->isWonderfulActiveIconNeedToBlink(2))
        setBlinkState(4400, true, 0);
    // This button blinks on every entry; the others around it depend on a state.
    setBlinkState(4900, true, 0);
    // Read once because two buttons, 3100 and 3110, blink for the same free refresh.
    const bool freeRefresh = g->roleOneDayObject->mysteryFreeRefreshCount > 0;
    if (freeRefresh)
        setBlinkState(3100, true, 0);
    if (g->SevendayStatus == 2)
        setBlinkState(4502, true, 0);
    if (firstRechargeAwardStatus() == 0)
        setBlinkState(3800, true, 0);
    if (scriptInt("g_jiJinCount") > 0)
        setBlinkState(4402, true, 0);
    if (freeRefresh)
        setBlinkState(3110, true, 0);
    updateFuliButtonBlink();
    GlobalHandlerViews::shared().updateTipsUI();

    // The sign-in page opens by itself once, unless the seven-day login award waits on its last day.
    XDataArray* days = g->LeiJiDayArray;
    // Days are counted from 0, so index 6 is the seventh day. Without a list of exactly 7 days
    // nothing is pending, and the sign-in page may open.
    const bool lastDayPending = days && days->count() == 7 && GameHelper::sharedGameHelper()->getSevenDayState(6) != 1;
    engine::WeakNodeRef self(this);
    if (!lastDayPending && g->isSignInIconNeedToBlink())
        scheduleOnce(
            kSignInKey,
            [self](float) {
                if (auto* layer = self.as<MainUILayer>())
                    layer->openSignInLayerBySel();
            },
            kAutoOpenDelay);

    const int day = g->LeiJiloginCount;
    // The login count starts at 1 and the states at 0: on day 3 the state at index 2 is read. The
    // range test keeps the index within 0 to 6.
    if (days && days->count() == 7 && day >= 1 && day <= 7 &&
        GameHelper::sharedGameHelper()->getSevenDayState(day - 1) == 0) {
        engine::Node* full = SceneManager::sharedSceneManager()->getFullScreenLayer();
        // With a full-screen layer already open the award opens without delay, unless that layer
        // already holds it. Otherwise it waits for kAutoOpenDelay, and the weak reference drops
        // the call if the layer is gone by then.
        if (full) {
            if (!full->childByTag(kLoginAwardTag))
                openSevenDayLayerBySel();
        } else {
            scheduleOnce(
                kSevenDayKey,
                [self](float) {
                    if (auto* layer = self.as<MainUILayer>())
                        layer->openSevenDayLayerBySel();
                },
                kAutoOpenDelay);
            if (guideRunning())
                showGuidePointer();
        }
    }
}

void MainUILayer::openSignInLayerBySel() {
    engine::Layer* layer = engine::Layer::create();
    // The script fills the empty layer through the raw pointer before the layer is handed to the
    // scene manager.
    LuaHelper::sharedLuaHelper()->callLuaFunction("openSignInLayer", "p", static_cast<void*>(layer));
    SceneManager::sharedSceneManager()->addMainUILayer(layer, kSignInTag);
}

void MainUILayer::openSevenDayLayerBySel() {
    engine::Node* layer = WindowRegistry::shared().createPart(kLoginAwardPart, nullptr, 0);
    if (!layer)
        return;
    // runEntryRoutine looks for this tag to avoid opening the award twice.
    layer->setTag(kLoginAwardTag);
    SceneManager::sharedSceneManager()->openFullScreenLayer(layer, 6);
}

// --- Layouts -------------------------------------------------------------------------------------

void MainUILayer::changeMainUIBtnType(int state) {
    // Moves whole containers instead of changing visibility, so the buttons stay registered and
    // can be looked up in every layout. A state other than the three moves nothing, but it is
    // still stored and still counts as an applied layout.
    const Edges e = edges();
    const engine::Point zero(0.f, 0.f);
    const engine::Point away(kOffScreen, -kOffScreen);
    state_ = state;
    MainUIBaseMenuNodeNew* back = button(kBackButton);
    if (state == tMainUISelectBtnState_City) {
        updataActiveButtonBlink();
        left_->setPosition(zero);
        right_->setPosition(-80.f, 0.f);
        lower_->setPosition(zero);
        rightBottom_->setPosition(0.f, 30.f);
        rightToggle_->setPosition(e.R - 40.f, e.T - 40.f);
        rightShown_ = true;
        chat_->setPosition(chatShown_);
        // In the city the task menu button is parked beyond the top right corner; the dungeon
        // layout brings it back into view.
        placeTaskMenuButton({e.R + kOffScreen, e.T + kOffScreen}, 1, false);
        head_->setPosition(zero);
        zoom_->setPosition(zero);
        // There is no map to leave in the city, so the back button goes off screen; the other two
        // layouts put it where the zoom menu was.
        if (back)
            back->setPosition(away);
        newActiveOpen();
    } else if (state == tMainUISelectBtnState_Dungeon) {
        // 1500 is the same off-screen place that the right toggle slides to.
        right_->setPosition(1500.f, 0.f);
        left_->setPosition(-kOffScreen, kOffScreen);
        lower_->setPosition(zero);
        rightBottom_->setPosition(0.f, 30.f);
        rightToggle_->setPosition(kOffScreen, kOffScreen);
        zoom_->setPosition(away);
        if (back)
            back->setPosition(e.R - 60.f, e.B + 70.f);
        // The tutorial node of the button is shown up to and including level 29.
        placeTaskMenuButton({e.R - 50.f, e.T - 80.f}, 2, role()->level <= 29);
        if (questClip_) {
            questPartsHome();
            guidePointerRule();
        }
    } else if (state == tMainUISelectBtnState_WorldBoss) {
        placeTaskMenuButton({e.R + kOffScreen, e.T + kOffScreen}, 2, false);
        if (questClip_) {
            questPartsHome();
            guidePointerRule();
        }
        left_->setPosition(-kOffScreen, kOffScreen);
        right_->setPosition(1500.f, 0.f);
        lower_->setPosition(zero);
        rightBottom_->setPosition(0.f, 30.f);
        rightToggle_->setPosition(kOffScreen, kOffScreen);
        // Unlike the dungeon layout, this one also takes the chat preview and the role's head off
        // the screen.
        chat_->setPosition(chatHidden_);
        zoom_->setPosition(away);
        if (back)
            back->setPosition(e.R - 60.f, e.B + 70.f);
        head_->setPosition(-kOffScreen, kOffScreen);
    }
    // Done after all moves, so that the guide is brought back to the interface in its final
    // layout.
    if (guideRunning())
        guideBackToMainUI();
    layoutApplied_ = true;
}

void MainUILayer::hideAllButton() {
    const Edges e = edges();
    // Cancelled before the test below, because buttonsShown_ stays false until a delayed show has
    // finished. With hide, show and hide again in quick succession, the last call would return
    // early and the pending show would still bring the buttons back.
    unschedule(kShowKey);
    if (!buttonsShown_)
        return;
    chat_->setPosition(chatHidden_);
    if (engine::Node* quest = taskMenuButton())
        quest->setPosition(e.R + kOffScreen, e.T + kOffScreen);
    if (questClip_) {
        stopAndPlace(questClip_, {-kOffScreen, e.Cy - (e.T - 374.f)});
        stopAndPlace(questToggle_, {e.L + 125.f - kOffScreen, e.Cy + 158.f});
    }
    left_->setPosition(-kOffScreen, kOffScreen);
    // rightShown_ is left alone, so waitShowButtonFinish knows whether the player had the right
    // container open.
    right_->setPosition(1500.f, 0.f);
    lower_->setPosition(-kOffScreen, -kOffScreen);
    rightToggle_->setPosition(kOffScreen, kOffScreen);
    head_->setPosition(-kOffScreen, kOffScreen);
    if (guideRunning())
        moveGuideLayer({4000.f, 4000.f});
    buttonsShown_ = false;
}

// Only starts the delay; the parts move and buttonsShown_ becomes true in waitShowButtonFinish. A
// hideAllButton in between cancels it.
void MainUILayer::showAllButton() {
    if (buttonsShown_)
        return;
    engine::WeakNodeRef self(this);
    scheduleOnce(
        kShowKey,
        [self](float) {
            if (auto* layer = self.as<MainUILayer>())
                layer->waitShowButtonFinish();
        },
        kShowDelay);
}

void MainUILayer::waitShowButtonFinish() {
    const Edges e = edges();
    if (guideRunning())
        moveGuideLayer({0.f, 0.f});
    // The places are chosen by the kind of the current map, not by the stored state_, so a map
    // change while the buttons were hidden is respected.
    const int kind = mapKind();
    if (kind == 1) {
        left_->setPosition(0.f, 0.f);
        rightToggle_->setPosition(e.R - 40.f, e.T - 40.f);
        // A container that the player had slid out stays out; the toggle beside it can bring it
        // back.
        if (rightShown_)
            right_->setPosition(-80.f, 0.f);
    } else {
        right_->setPosition(1500.f, 0.f);
        left_->setPosition(-kOffScreen, kOffScreen);
        rightToggle_->setPosition(kOffScreen, kOffScreen);
    }
    rightBottom_->setPosition(0.f, 30.f);
    lower_->setPosition(0.f, 0.f);
    // On kind 4 the head and the chat preview remain hidden, as in the world boss layout.
    if (kind != 4) {
        head_->setPosition(0.f, 0.f);
        chat_->setPosition(chatShown_);
    }
    if (engine::Node* quest = taskMenuButton()) {
        if (kind == 1)
            quest->setPosition(e.R + kOffScreen, e.T + kOffScreen);
        else if (kind == 2)
            quest->setPosition(e.R - 50.f, e.T - 80.f);
    }
    questPartsHome();
    buttonsShown_ = true;
}

// Serves both toggles and tells them apart by tag. The shown flag flips at once, not at the end of
// the slide, so a second tap during the 0.3 seconds turns the movement round.
void MainUILayer::hideShowMenuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Reports whether the picture really changed. The right arrow is moved only in that case,
    // because its two pictures need different offsets to look centred on the toggle.
    auto setFrame = [](engine::Sprite* arrow, const char* frame) {
        if (!arrow)
            return false;
        engine::SpriteFrame* picture = engine::FrameAtlas::shared().frameNamed(frame);
        if (!picture)
            return false;
        arrow->showFrame(picture);
        return true;
    };
    if (sender->tag() == kQuestToggleTag && questContent_) {
        engine::Point target(0.f, 0.f);
        if (questShown_) {
            questShown_ = false;
            setFrame(questArrow_, "taskPanl_down_arrow.png");
            target = {0.f, 600.f};
        } else {
            questShown_ = true;
            setFrame(questArrow_, "taskPanl_up_arrow.png");
        }
        // Stops the previous slide first; two running moves would pull the node to different
        // targets.
        questContent_->stopAllActions();
        questContent_->runAction(engine::MoveAction::to(0.3f, target));
    } else if (sender->tag() == kRightToggleTag) {
        engine::Point target(-80.f, 0.f);
        if (rightShown_) {
            rightShown_ = false;
            if (setFrame(rightArrow_, "taskPanl_rightbutton_left.png"))
                rightArrow_->setPosition(45.f, 47.f);
            target = {1500.f, 0.f};
        } else {
            rightShown_ = true;
            if (setFrame(rightArrow_, "taskPanl_rightbutton_right.png"))
                rightArrow_->setPosition(40.f, 43.f);
        }
        right_->stopAllActions();
        right_->runAction(engine::MoveAction::to(0.3f, target));
    }
}

// --- Buttons -------------------------------------------------------------------------------------

MainUIBaseMenuNodeNew* MainUILayer::createMenu(engine::Node* container, const engine::Point& at, int functionId,
                                               int icon) {
    // The function id becomes both the tag, by which the tap handler can recognise the button, and
    // the key in registry_. A second button with the same id takes over the entry, so the first
    // one must be removed before.
    MainUIBaseMenuNodeNew* node = MainUIBaseMenuNodeNew::create(kButtonPriority, functionId, icon, this,
                                                                &MainUILayer::MenuItemsCallback_bottomRight);
    node->setPosition(at);
    node->setTag(functionId);
    container->addChild(node, 2);
    registry_[functionId] = node;
    return node;
}

void MainUILayer::addMenu(int kind, const engine::Point& at, int functionId, int icon) {
    // Kinds 1, 3 and 4 name the left, lower and lower right containers; any other value goes to
    // the right one.
    engine::Node* container = kind == 1 ? left_ : kind == 3 ? lower_ : kind == 4 ? rightBottom_ : right_;
    createMenu(container, at, functionId, icon);
}

void MainUILayer::removeFromRight(int functionId) {
    auto found = registry_.find(functionId);
    if (found == registry_.end())
        return;
    // Only a button in the right container loses its node; one that hangs elsewhere just leaves
    // the registry.
    if (found->second->parent() == right_)
        found->second->removeFromParent(true);
    registry_.erase(found);
}

void MainUILayer::removeMenu(int functionId) {
    // Only these two ids can be removed this way; others are ignored.
    if (functionId == 3800 || functionId == 4402)
        removeFromRight(functionId);
}

bool MainUILayer::isMenuShowed(int functionId) const {
    // Tells whether the button is registered, not whether it can be seen: it stays true while its
    // container is off screen.
    return registry_.count(functionId) != 0;
}

MainUIBaseMenuNodeNew* MainUILayer::button(int functionId) const {
    auto found = registry_.find(functionId);
    return found != registry_.end() ? found->second.get() : nullptr;
}

engine::Point MainUILayer::menuDictionaryPos(int functionId) const {
    MainUIBaseMenuNodeNew* node = button(functionId);
    // Turns a place inside the right container into one on the layer by adding the container's
    // home offset: e.R - 60 becomes e.R - 140. An unknown id gives (0, 0), which callers cannot
    // tell from a real position.
    return node ? node->position() + engine::Point(-80.f, 0.f) : engine::Point(0.f, 0.f);
}

void MainUILayer::updateExperienceBar() {
    // Stands in when the level has no row or the row no cell; a required amount of 0 or less is
    // replaced too, so the division below never meets zero.
    long long required = 1000;
    if (XDataDictionary* row = design::findRow(design::config()->roleExpArray, "a", role()->level))
        if (XDataDictElement* cell = row->valueForKey("b"))
            required = cell->longlongValue();
    if (required <= 0)
        required = 1000;
    // The factors 0.1 and 1000 together make 100: 250 points out of 1000 give 25 / 1000 * 1000 =
    // 25 percent.
    const float percent = float(role()->exp) * 0.1f / float(required) * 1000.f;
    expBar_->setPercentage(percent);
    levelLabel_->setString(std::to_string(role()->level));
}

std::string MainUILayer::clockText(int hour, int minute) {
    char text[16];
    // The hour is not padded but the minute is: 9 and 5 give "9:05".
    std::snprintf(text, sizeof text, "%d:%02d", hour, minute);
    return text;
}

void MainUILayer::updateServerTime() {
    const std::tm local = GameHelper::sharedGameHelper()->getLocatTimeFromServerTime();
    clockLabel_->setString(clockText(local.tm_hour, local.tm_min));
}

// --- Trial buttons and leaving a map ---------------------------------------------------------------

static int trialLevel(int key) {
    // Falls back to level 15 when the table has no matching entry.
    return design::cellInt(design::findRow(design::table(MainUILayer::kTrialItemTable), "a", key), "b", 15);
}

void MainUILayer::createExperienceFashionButton() {
    // The tag lookup makes a second call harmless. The trial buttons are not put in registry_, so
    // this tag is the only way to find them.
    if (left_->childByTag(kFashionTrialButton))
        return;
    const Edges e = edges();
    MainUIBaseMenuNodeNew* node = MainUIBaseMenuNodeNew::create(kButtonPriority, kFashionTrialButton, 14000, this,
                                                                &MainUILayer::experienceButtonCallback);
    // Measured from the right edge although it hangs in the left container, which rests at zero;
    // the button therefore leaves the screen together with the left container.
    node->setPosition(e.R - 540.f, e.T - 160.f);
    left_->addChild(node, 2, kFashionTrialButton);
    GameHelper::sharedGameHelper()->setBlinkAction(node, {0.f, 0.f}, 112, 1.5f);
    engine::SystemFontLabel* label =
        engine::SystemFontLabel::create(std::to_string(trialLevel(1)) + "级", screenkit::kDefaultFont, 24.f);
    label->setPosition(0.f, -55.f);
    node->addChild(label, 20);
}

void MainUILayer::createExperiencePetButton() {
    if (left_->childByTag(kPetTrialButton))
        return;
    const Edges e = edges();
    MainUIBaseMenuNodeNew* node = MainUIBaseMenuNodeNew::create(kButtonPriority, kPetTrialButton, 14001, this,
                                                                &MainUILayer::experienceButtonCallback);
    // The pet button moves 100 to the right when the fashion button already holds the first place.
    // This is decided once, at creation.
    const float shift = left_->childByTag(kFashionTrialButton) ? 100.f : 0.f;
    node->setPosition(e.R - 540.f + shift, e.T - 160.f);
    left_->addChild(node, 2, kPetTrialButton);
    GameHelper::sharedGameHelper()->setBlinkAction(node, {0.f, 0.f}, 112, 1.5f);
    engine::SystemFontLabel* label =
        engine::SystemFontLabel::create(std::to_string(trialLevel(3)) + "级", screenkit::kDefaultFont, 24.f);
    label->setPosition(0.f, -55.f);
    node->addChild(label, 20);
}

void MainUILayer::deleteExperienceFashionButton() {
    left_->removeChildByTag(kFashionTrialButton, true);
}

void MainUILayer::deleteExperiencePetButton() {
    left_->removeChildByTag(kPetTrialButton, true);
}

// Only sends the request that belongs to the tapped button; the button itself stays until one of
// the delete methods is called.
void MainUILayer::experienceButtonCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kFashionTrialButton)
        SocketHelper::sharedSocketHelper()->sendMessage(40, 16);
    else if (sender->tag() == kPetTrialButton)
        SocketHelper::sharedSocketHelper()->sendMessage(110, 18);
}

void MainUILayer::MenuItemsCallback_backbtn(engine::MenuItem*) {
    // Ignored until a layout has been applied, and again once leaving has begun, since
    // exitSceneClicked clears the flag.
    if (!layoutApplied_)
        return;
    engine::Scene* scene = engine::Director::shared().runningScene();
    // A dialog that is already open must be answered first, so repeated taps do not stack dialogs.
    if (scene && scene->childByTag(SceneManager::kYesNoDialogTag))
        return;
    // The role is halted before the question appears, so it does not walk on while the player
    // decides.
    stopAutoTask();
    stopMainRoleMove();
    const char* text = texts::get("MainUILayer_5");
    YesNoDialog* dialog =
        YesNoDialog::createYesNoDialog(text ? text : "", this, [](engine::Node* target, engine::Node*) {
            if (auto* layer = dynamic_cast<MainUILayer*>(target))
                layer->exitSceneClicked();
        });
    SceneManager::sharedSceneManager()->addYesNoDialog(dialog);
}

void MainUILayer::exitSceneClicked() {
    // A result of 0 changes nothing here, so the back button stays usable for another try.
    // Otherwise the flag is cleared and the button stays dead until changeMainUIBtnType runs
    // again.
    if (SceneManager::sharedSceneManager()->sendMessageSwitchScenes(70, 1) == 0)
        return;
    services().resetMapBackTarget();
    layoutApplied_ = false;
}
