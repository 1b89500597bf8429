/*
 * Puts the game's windows, dialogs, boxes, tips, banners and fights on screen through one shared
 * manager, and hands other modules callbacks that lead back to it. Nodes go onto the running
 * scene, the game scene or the main interface layer, mostly under a tag that also serves as
 * z-order, and later calls find them again by that tag or by a stored reference. References to
 * tips, banners and the auto-task box count as usable only while the node hangs on the running
 * scene, so a scene change leads to a fresh node. The manager can be retired and rebuilt, which is
 * why the installed callbacks fetch it anew on each call.
 */
#include "ui/SceneManager.h"

#include "boss.pb.h"
#include "data/ConfigDataHelper.h"
#include "data/GlobalDataObject.h"
#include "data/LocalizeUtil.h"
#include "data/XDataDictElement.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "net/GlobalHandlerViews.h"
#include "net/NetViews.h"
#include "net/SocketHelper.h"
#include "net/XTimer.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "records/TeamDataObject.h"
#include "script/LuaHelper.h"
#include "ui/ColorTextLine.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/HangInfoView.h"
#include "ui/HelpLayer.h"
#include "ui/ItemInfoTip.h"
#include "ui/TabLayer.h"
#include "data/WindowRegistry.h"
#include "ui/XBanner.h"
#include "ui/XLoadingBox.h"
#include "ui/XMessageBox.h"
#include "ui/XTipView.h"
#include "ui/YesNoDialog.h"

namespace {

// The current manager, or null before first use, after a purge and after the return to the login
// scene. It stands for the reference made by new, which purgeSceneManager() or gotoLoginScene()
// gives up.
SceneManager* instance = nullptr;

// The visible area need not start at zero, so its origin is added: origin (0, 60) with size 640 x
// 960 gives (320, 540).
engine::Point visibleCentre() {
    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    return engine::Point(origin.x + size.width / 2.f, origin.y + size.height / 2.f);
}

float visibleTop() {
    engine::Director& director = engine::Director::shared();
    return director.visibleOrigin().y + director.visibleSize().height;
}

// Accepts a null host and a tag nobody carries, so callers can use it without checking first. It
// removes one child per call, with cleanup.
void removeTagged(engine::Node* host, int tag) {
    if (!host)
        return;
    if (engine::Node* child = host->childByTag(tag))
        host->removeChild(child, true);
}

} // namespace

// The hooks are a function-local static, built on the first call and kept outside the manager, so
// they outlive a purge or a return to the login scene and need no second installation.
SceneManager::MainInterface& SceneManager::mainInterface() {
    static MainInterface hooks;
    return hooks;
}

SceneManager::WorldHooks& SceneManager::worldHooks() {
    static WorldHooks hooks;
    return hooks;
}

// Creates the manager on demand, so a call after a purge yields a new object with fresh state.
// Every call that finds an existing manager also starts its server clock timer.
SceneManager* SceneManager::sharedSceneManager() {
    if (!instance)
        instance = new SceneManager();
    else
        instance->serverClockTimer_->start();
    return instance;
}

// The pointer is cleared before the release, so code that runs during destruction does not get the
// dying object from sharedSceneManager(). Should another holder still keep a reference, the object
// lives on but is no longer the shared one.
void SceneManager::purgeSceneManager() {
    if (!instance)
        return;
    SceneManager* old = instance;
    instance = nullptr;
    old->release();
}

SceneManager::SceneManager() {
    // Never added to a scene: it runs by itself so that its schedules fire.
    onEnter();
    serverClockTimer_ = engine::makeRetained<XTimer>(XTimer::kServerClock);
}

// A retired manager can be destroyed after its successor has been built. The comparison keeps it
// from wiping the successor's pointer.
SceneManager::~SceneManager() {
    if (instance == this)
        instance = nullptr;
}

// Serves the paths that add something, where a missing scene is worth a log line naming what was
// lost. Paths that only look up or remove ask the Director directly and stay silent.
engine::Node* SceneManager::runningScene(const char* forWhat) {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene)
        engine::log("SceneManager: no running scene for %s", forWhat);
    return scene;
}

// A node may still be alive under a scene that is no longer running. It is treated as absent here,
// so callers build a new one on the present scene instead of updating one the player cannot see.
engine::Node* SceneManager::liveChild(const engine::WeakNodeRef& ref) {
    engine::Node* scene = engine::Director::shared().runningScene();
    return ref.isChildOf(scene) ? ref.get() : nullptr;
}

// --- Game scene and main interface -----------------------------------------------------------

void SceneManager::setGameScene(engine::Node* scene) {
    gameScene_.reset(scene);
}

engine::Node* SceneManager::getGameScene() const {
    return gameScene_.get();
}

void SceneManager::setMainUILayer(engine::Node* layer) {
    mainUILayer_.reset(layer);
}

engine::Node* SceneManager::getMainUILayer() const {
    return mainUILayer_.get();
}

void SceneManager::setTutorialLayer(engine::Node* layer) {
    tutorialLayer_.reset(layer);
}

engine::Node* SceneManager::getTutorialLayer() const {
    return tutorialLayer_.get();
}

void SceneManager::setFuncLayer(engine::Node* layer) {
    funcLayer_.reset(layer);
}

engine::Node* SceneManager::getFuncLayer() const {
    return funcLayer_.get();
}

// Finds the layer by its tag on the game scene, not through funcLayer_, and leaves that stored
// reference as it is.
void SceneManager::removeFuncLayer() {
    removeTagged(gameScene_.get(), kFuncLayerTag);
}

// The cast of a null pointer gives null, so no game scene, no function layer and a node of another
// type under that tag all end in doing nothing.
void SceneManager::changeMoneyView(int functionId) {
    engine::Node* scene = gameScene_.get();
    if (auto* bar = dynamic_cast<FunctionLayer*>(scene ? scene->childByTag(kFuncLayerTag) : nullptr))
        bar->setMoneyTypes(functionId);
}

void SceneManager::updateMenoyView() {
    engine::Node* scene = gameScene_.get();
    if (auto* bar = dynamic_cast<FunctionLayer*>(scene ? scene->childByTag(kFuncLayerTag) : nullptr))
        bar->updateMenoyView();
}

// The old function layer goes first, so that the lookup by tag in changeMoneyView() cannot hit it
// once the button has opened a new one. If nothing was opened, changeMoneyView() finds no layer
// and does nothing.
void SceneManager::gotoFunctionLayer(int buttonId, int functionId) {
    removeFuncLayer();
    if (!mainInterface().openButton(mainUILayer_.get(), buttonId, functionId))
        engine::log("SceneManager: no main interface to open button %d", buttonId);
    changeMoneyView(functionId);
}

void SceneManager::addGameSceneLayer(engine::Node* layer, int tag) {
    engine::Node* scene = gameScene_.get();
    if (!scene || !layer) {
        engine::log("SceneManager: no game scene for the layer of tag %d", tag);
        return;
    }
    // The tag is passed as z-order too, so a layer with a larger tag is drawn above one with a
    // smaller tag. Renumbering a tag therefore also changes the stacking.
    scene->addChild(layer, tag, tag);
}

void SceneManager::removeGameSceneLayer(engine::Node* layer, bool cleanup) {
    if (layer)
        layer->removeFromParent(cleanup);
}

// Refuses a second layer under a tag already in use, unlike addGameSceneLayer(). The refusal is
// silent, and the layer passed in stays without a parent.
void SceneManager::addMainUILayer(engine::Node* layer, int tag) {
    engine::Node* main = mainUILayer_.get();
    if (!main || !layer || main->childByTag(tag))
        return;
    main->addChild(layer, tag, tag);
}

void SceneManager::removeMainUILayer(int tag) {
    removeTagged(mainUILayer_.get(), tag);
}

// --- Dialogs and boxes -----------------------------------------------------------------------

void SceneManager::addYesNoDialog(engine::Node* dialog) {
    engine::Node* scene = runningScene("a dialog");
    if (!scene || !dialog)
        return;
    // The holder, not the dialog, carries the tag, so removing the tagged child takes the dialog
    // along with it.
    engine::Node* holder = engine::Node::create();
    holder->addChild(dialog);
    scene->addChild(holder, kYesNoDialogTag, kYesNoDialogTag);
    // A question closed without its holder would leave the tagged holder behind, and the main
    // interface's back button takes any such holder for a question still open.
    if (auto* question = dynamic_cast<YesNoDialog*>(dialog))
        question->rememberHolder();
}

// Uses the same holder arrangement as addYesNoDialog() but a tag of its own, so a tip dialog and a
// question can be up together and be removed separately.
void SceneManager::addYesNoTipDialog(engine::Node* dialog) {
    engine::Node* scene = runningScene("a tip dialog");
    if (!scene || !dialog)
        return;
    engine::Node* holder = engine::Node::create();
    holder->addChild(dialog);
    scene->addChild(holder, kYesNoTipDialogTag, kYesNoTipDialogTag);
}

// The box gets a z-order but no tag. Several boxes can be up at once, and no removal by tag in
// this class reaches them.
void SceneManager::addXMessageBox(XMessageBox* box) {
    engine::Node* scene = runningScene("a message box");
    if (scene && box)
        scene->addChild(box, kMessageBoxZ);
}

void SceneManager::showMessageBox(const std::string& text) {
    addXMessageBox(XMessageBox::create(text, 3.f));
}

void SceneManager::addXNumberInputLayer(engine::Node* layer) {
    engine::Node* scene = runningScene("the number input");
    if (scene && layer)
        scene->addChild(layer, kNumberInputZ);
}

// Any side other than kBaseTipRight counts as left, so an unexpected value still gives a valid
// position. The page kind is derived from the record's sysId, and nothing is shown when no tip can
// be made.
void SceneManager::showItemInfo(int touchPriority, int side, BagObject* record, engine::Node* parent) {
    if (!parent || !record)
        return;
    const tBaseTipPosition position = side == kBaseTipRight ? kBaseTipRight : kBaseTipLeft;
    if (BaseTipLayer* tip = ItemInfoTip::createForRecord(touchPriority, position, record, 0, 1,
                                                         ItemInfoTip::pageKindOf(record->sysId)))
        addItemTip(tip, parent);
}

// The counterpart of showItemInfo() for callers that have an item id but no bag record. The page
// kind comes from the id itself.
void SceneManager::showItemInfoFromId(int touchPriority, int side, int itemId, engine::Node* parent) {
    if (!parent)
        return;
    const tBaseTipPosition position = side == kBaseTipRight ? kBaseTipRight : kBaseTipLeft;
    if (BaseTipLayer* tip =
            ItemInfoTip::createForId(touchPriority, position, itemId, 0, 0, ItemInfoTip::pageKindOf(itemId)))
        addItemTip(tip, parent);
}

// With an unscaled parent whose origin lies at (320, 480) on the screen, worldToLocal() turns (0,
// 0) into (-320, -480). The tip's origin then falls on the screen's origin, and its panel keeps
// its screen coordinates.
void SceneManager::addItemTip(BaseTipLayer* tip, engine::Node* parent) {
    // The tip's panel is laid out in screen points; its origin goes where the parent has the
    // screen's origin, so that the panel stands beside the screen centre whatever the parent's
    // place (a screen at the centre, the running scene, a page inside a window).
    tip->setPosition(parent->worldToLocal(engine::Point(0.f, 0.f)));
    parent->addChild(tip, kItemInfoZ);
}

// The box is not counted: a second call while it is up does nothing, and a single
// hideLongLoading() removes it however many requests asked for it.
void SceneManager::showLongLoading() {
    engine::Node* scene = runningScene("the long loading box");
    if (!scene || scene->childByTag(kLongLoadingTag))
        return;
    if (XLoadingBox* box = XLoadingBox::createLongLoading())
        scene->addChild(box, kLongLoadingTag, kLongLoadingTag);
}

void SceneManager::hideLongLoading() {
    removeTagged(engine::Director::shared().runningScene(), kLongLoadingTag);
}

// Has its own tag, so it can be up beside the long loading box, and hiding one leaves the other
// alone.
void SceneManager::showQuickLoading() {
    engine::Node* scene = runningScene("the quick loading box");
    if (!scene || scene->childByTag(kQuickLoadingTag))
        return;
    if (XLoadingBox* box = XLoadingBox::createQuickLoading())
        scene->addChild(box, kQuickLoadingTag, kQuickLoadingTag);
}

void SceneManager::hideQuickLoading() {
    removeTagged(engine::Director::shared().runningScene(), kQuickLoadingTag);
}

// Reuses the box that hideAutoTaskBox() made invisible. A new one is built when there is none yet
// or when the old one does not hang on the running scene.
void SceneManager::showAutoTaskBox() {
    if (engine::Node* box = liveChild(autoTaskBox_)) {
        box->setVisible(true);
        return;
    }
    engine::Node* scene = runningScene("the auto-task box");
    if (!scene)
        return;
    engine::Node* box = WindowRegistry::shared().createPart(WindowRegistry::kAutoTaskBox, nullptr, 0);
    if (!box)
        return;
    const engine::Point centre = visibleCentre();
    box->setPosition(centre.x, centre.y + 200.f);
    scene->addChild(box, kAutoTaskZ);
    // Stored after the box has joined the scene, since liveChild() accepts a reference only for a
    // child of the running scene.
    autoTaskBox_.reset(box);
}

// Takes the raw reference instead of liveChild(), so a box on a scene that is no longer running is
// hidden as well. The box stays in place for the next showAutoTaskBox().
void SceneManager::hideAutoTaskBox() {
    engine::Node* box = autoTaskBox_.get();
    if (!box)
        return;
    worldHooks().hideAutoWalkLine(box);
    box->setVisible(false);
}

// A hidden box is returned too, so a result other than null does not mean that the box is visible.
engine::Node* SceneManager::getAutoTaskBox() const {
    return liveChild(autoTaskBox_);
}

// --- Tips, banners and lines -----------------------------------------------------------------

void SceneManager::showTipView(engine::WeakNodeRef& ref, float fontSize, const engine::Point& at, int z,
                               const std::string& text) {
    // The cast relies on the references passed in being set here alone, and always to an XTipView.
    // Font size, position and z-order take effect only when a view is created; later texts join
    // the existing view through addTip().
    auto* view = static_cast<XTipView*>(liveChild(ref));
    if (!view) {
        engine::Node* scene = engine::Director::shared().runningScene();
        if (!scene) {
            engine::log("SceneManager: no running scene, quick tip not shown: %s", text.c_str());
            return;
        }
        view = XTipView::create(fontSize);
        if (!view)
            return;
        view->setPosition(at);
        scene->addChild(view, z);
        ref.reset(view);
    }
    view->addTip(text);
}

void SceneManager::showQuickTip(const std::string& text) {
    showTipView(quickTipView_, 30.f, visibleCentre(), kQuickTipZ, text);
}

// Placed 200 points below the visible top: with an origin at y 0 and a height of 960 the view
// stands at y 760.
void SceneManager::showNotice(const std::string& text) {
    showTipView(noticeView_, 35.f, engine::Point(visibleCentre().x, visibleTop() - 200.f), kBannerZ, text);
}

void SceneManager::showQuickTipArray(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        showQuickTip(text);
}

// Only queues the text. It appears once the chain started by showPendingQuickTip() reaches it.
void SceneManager::addPendingQuickTip(const std::string& text) {
    pendingTips_.push_back(text);
}

// Shows at most one queued tip and then schedules the next round, so tips follow each other about
// 0.2 seconds apart. With three tips waiting, the first shows at once, the second after 0.2 and
// the third after 0.4 seconds. The chain goes on with an empty queue, so tips added later need no
// new start. The flag selects which of two schedule keys comes next; the two callbacks pass
// opposite values, so neither schedules its own key while it is firing.
void SceneManager::showPendingQuickTip(bool first) {
    if (!pendingTips_.empty()) {
        // Copied, not referenced, because the erase on the next line destroys the front element.
        const std::string text = pendingTips_.front();
        pendingTips_.erase(pendingTips_.begin());
        showQuickTip(text);
    }
    if (first)
        scheduleOnce(
            "autoShowQuickTip2", [this](float) { autoShowQuickTip2(); }, 0.2f);
    else
        scheduleOnce(
            "autoShowQuickTip", [this](float) { autoShowQuickTip(); }, 0.2f);
}

void SceneManager::autoShowQuickTip() {
    showPendingQuickTip(true);
}

void SceneManager::autoShowQuickTip2() {
    showPendingQuickTip(false);
}

// Observers receive the state as an integer, 1 for visible and 0 for hidden. The field is set
// before the post, so an observer that reads it back sees the new value.
void SceneManager::setQuickTipVisable(bool visible) {
    quickTipVisible_ = visible ? 1 : 0;
    engine::NotificationCenter::shared().post("ShowQuickTip_Notification",
                                              engine::IntegerValue::create(quickTipVisible_));
}

// Works like showTipView(): an existing banner on the running scene takes the text, otherwise one
// is built. Kind and distance from the top matter only at that moment.
void SceneManager::showBanner(engine::WeakNodeRef& ref, int kind, float belowTop, const std::string& text) {
    auto* banner = static_cast<XBanner*>(liveChild(ref));
    if (!banner) {
        engine::Node* scene = runningScene("a banner");
        if (!scene)
            return;
        banner = XBanner::create();
        if (!banner)
            return;
        // The kind must match the reference passed in, because forgetBanner() later uses it to
        // find which reference to clear.
        banner->setBannerKind(kind);
        banner->setPosition(visibleCentre().x, visibleTop() - belowTop);
        scene->addChild(banner, kBannerZ);
        ref.reset(banner);
    }
    banner->addColorText(text);
}

void SceneManager::showActivityBanner(const std::string& text) {
    showBanner(activityBanner_, XBanner::kActivityBanner, 80.f, text);
}

void SceneManager::showRoleBanner(const std::string& text) {
    showBanner(roleBanner_, XBanner::kRoleBanner, 30.f, text);
}

// Any kind other than the activity banner is looked up in the role reference. The reference is
// cleared only if it still names this banner, so an old banner that reports late cannot erase the
// entry of its replacement.
void SceneManager::forgetBanner(XBanner* banner) {
    if (!banner)
        return;
    engine::WeakNodeRef& ref = banner->bannerKind() == XBanner::kActivityBanner ? activityBanner_ : roleBanner_;
    if (ref.get() == banner)
        ref.reset();
}

// The line is created once per running scene and then takes each further text. The registry
// returns a plain node, so the cast checks that it accepts coloured text before use.
void SceneManager::showChatLoudSpeaker(const std::string& text) {
    engine::Node* line = liveChild(loudSpeaker_);
    if (!line) {
        engine::Node* scene = runningScene("the loudspeaker line");
        if (!scene)
            return;
        line = WindowRegistry::shared().createPart(WindowRegistry::kChatLoudSpeaker, nullptr, 0);
        if (!line)
            return;
        line->setPosition(visibleCentre().x, visibleTop() - 170.f);
        scene->addChild(line, kLoudSpeakerZ);
        loudSpeaker_.reset(line);
    }
    if (auto* receiver = dynamic_cast<ColorTextLine*>(line))
        receiver->addColorText(text);
    else
        engine::log("SceneManager: the loudspeaker line takes no text");
}

void SceneManager::addTipToMainTipNode(const std::string& text) {
    // The main interface's tip row takes the line once the main interface is built.
    if (mainUILayer_.get())
        mainInterface().addTip(mainUILayer_.get(), text);
}

// This getter and the three after it return the stored node without asking whether its scene is
// running, unlike the show functions. The result may be null or may belong to a scene that has
// been left.
XTipView* SceneManager::quickTipView() const {
    return static_cast<XTipView*>(quickTipView_.get());
}

XTipView* SceneManager::noticeView() const {
    return static_cast<XTipView*>(noticeView_.get());
}

XBanner* SceneManager::roleBanner() const {
    return static_cast<XBanner*>(roleBanner_.get());
}

XBanner* SceneManager::activityBanner() const {
    return static_cast<XBanner*>(activityBanner_.get());
}

// --- Full-screen windows ---------------------------------------------------------------------

void SceneManager::openFullScreenLayer(engine::Node* layer, int kind) {
    engine::Node* scene = runningScene("a full-screen window");
    if (!scene || !layer)
        return;
    // The window is not added itself but handed to a frame, and the frame carries the tag. Closing
    // by that tag removes the frame with whatever it contains. When no frame can be made, the
    // window is not shown.
    engine::Node* frame = WindowRegistry::shared().createPart(WindowRegistry::kFullScreenFrame, layer, kind);
    if (frame)
        scene->addChild(frame, kFullScreenTag, kFullScreenTag);
}

engine::Node* SceneManager::getFullScreenLayer() const {
    engine::Node* scene = engine::Director::shared().runningScene();
    return scene ? scene->childByTag(kFullScreenTag) : nullptr;
}

void SceneManager::closeFullScreenLayer() {
    removeTagged(engine::Director::shared().runningScene(), kFullScreenTag);
}

// The second window becomes a child of the open frame, so closeFullScreenLayer() takes both away.
// Without an open frame it is refused and logged.
void SceneManager::openSubFullScreenLayer(engine::Node* layer, int kind) {
    engine::Node* frame = getFullScreenLayer();
    if (!frame) {
        engine::log("FullScreenLayer is not Added!");
        return;
    }
    if (engine::Node* sub = WindowRegistry::shared().createPart(WindowRegistry::kSubFullScreenFrame, layer, kind))
        frame->addChild(sub, kSubFullScreenZ);
}

// This frame sits on the game scene under its own tag. It is closed with
// closeFuncFullScreenLayer(); closeFullScreenLayer() does not reach it.
void SceneManager::openFuncFullScreenLayer(engine::Node* layer) {
    if (engine::Node* frame =
            WindowRegistry::shared().createPart(WindowRegistry::kFuncFullScreenFrame, layer, kFuncFullScreenKind))
        addGameSceneLayer(frame, kFuncFullScreenTag);
}

void SceneManager::closeFuncFullScreenLayer() {
    removeTagged(gameScene_.get(), kFuncFullScreenTag);
}

void SceneManager::showFullScreenTipLayer(engine::Node* layer) {
    engine::Node* scene = runningScene("a full-screen tip");
    if (!scene || !layer)
        return;
    layer->setPosition(0.f, 0.f);
    scene->addChild(layer, kFullScreenTipTag, kFullScreenTipTag);
}

// The tip hangs on the function layer, so it disappears with that layer when removeFuncLayer()
// runs.
void SceneManager::showFunctionTipLayer(engine::Node* layer) {
    engine::Node* scene = gameScene_.get();
    engine::Node* host = scene ? scene->childByTag(kFuncLayerTag) : nullptr;
    if (!host || !layer) {
        engine::log("SceneManager: no function layer for the tip");
        return;
    }
    layer->setPosition(0.f, 0.f);
    host->addChild(layer, kFunctionTipTag, kFunctionTipTag);
}

void SceneManager::showHelpLayer(int helpId) {
    engine::Node* scene = gameScene_.get();
    if (!scene) {
        engine::log("SceneManager: no game scene for help %d", helpId);
        return;
    }
    if (HelpLayer* help = HelpLayer::create(helpId))
        scene->addChild(help, kHelpLayerTag, kHelpLayerTag);
}

namespace {

// The feature windows that open in a full-screen frame, with the frame kind each one wants.
struct FramedWindow {
    int functionId;
    // Passed on to the registry as the frame's kind when the window opens.
    int frameKind;
};
// A window that is opened through the end of gotoFullScreenLayer() needs a row here; without one
// the id is only logged. Ids that return early from the switch there need no row.
constexpr FramedWindow kFramedWindows[] = {
    {3400, 0}, {3610, 0}, {3615, 0}, {3620, 0}, {3650, 0}, {3660, 0}, {3670, 0}, {3680, 0}, {4110, 0},
    {4500, 0}, {4502, 0}, {7000, 0}, {7100, 0}, {7101, 0}, {7200, 0}, {7210, 7}, {7300, 5}, {7500, 0},
    {7900, 1}, {8600, 0}, {8700, 0}, {8820, 0}, {8850, 0}, {9000, 0}, {9100, 0}, {9200, 1}, {9900, 0},
};
// The function windows with a tab strip of their own.
constexpr int kTabWindows[] = {4210, 4220, 4230, 4240, 4400, 4900};
// The lowest floor of the first tower from which its second stage (8600) opens.
constexpr int kSecondTowerFloor = 60;
constexpr int kTowerFrameKind = 7;
constexpr int kGuideHelpId = 68;

// Returns a pointer into the constant table, valid for the whole run, or null for an id without a
// row.
const FramedWindow* framedWindow(int functionId) {
    for (const FramedWindow& entry : kFramedWindows)
        if (entry.functionId == functionId)
            return &entry;
    return nullptr;
}

// Module 290, command 0 serves both callers, and the type tells them apart: function 8200 sends 0
// and function 9700 sends 1. The quick loading kind is requested for the wait.
void sendBossRequest(int type) {
    game::MBoss::Msg_290_0 request;
    request.set_type(type);
    SocketHelper::sharedSocketHelper()->sendMessage(290, 0, request, SocketHelper::kQuickLoading);
}

} // namespace

// Tries three steps in order: ids with a tab strip, ids with an action of their own, and the table
// of framed windows. For 7210 the first two do not apply, the table gives frame kind 7, and the
// created window opens in that frame. For 4210 the first step opens a TabLayer in frame kind 0 and
// returns.
void SceneManager::gotoFullScreenLayer(int functionId) {
    WindowRegistry& registry = WindowRegistry::shared();
    for (int id : kTabWindows) {
        if (id == functionId) {
            if (TabLayer* window = TabLayer::create(functionId, -1))
                openFullScreenLayer(window, 0);
            return;
        }
    }
    switch (functionId) {
    case 4503:
        LuaHelper::sharedLuaHelper()->callLuaFunction("openTuangouLayer", "");
        return;
    case 7700:
        if (engine::Node* window = registry.createWindow(functionId))
            openFuncFullScreenLayer(window);
        return;
    case 8200:
        sendBossRequest(0);
        return;
    case 8600:
        // At floor 59 the player gets a tip and nothing opens. At floor 60 the case leaves the
        // switch and 8600 opens through its table row like any other framed window.
        if (GlobalDataHelper::sharedGlobalDataHelper()->roleBattleObject->tongTianLayer < kSecondTowerFloor) {
            showQuickTip(LocalizeUtil::sharedLocalizeUtil()->getContentForKey("SceneManager_1"));
            return;
        }
        break;
    case 9500:
        LuaHelper::sharedLuaHelper()->callLuaFunction("openTeamLayer", "i", 5);
        return;
    case 9700:
        sendBossRequest(1);
        return;
    case 12001:
        GameHelper::sharedGameHelper()->openBugSystemView();
        return;
    case 12004:
        showHelpLayer(kGuideHelpId);
        return;
    default:
        break;
    }
    const FramedWindow* entry = framedWindow(functionId);
    if (!entry) {
        engine::log("SceneManager: function id %d opens no full-screen window", functionId);
        return;
    }
    if (engine::Node* window = registry.createWindow(functionId))
        openFullScreenLayer(window, entry->frameKind);
}

// --- Fight scene and reconnect -------------------------------------------------------------

namespace {

// Rides on a fight scene: when the fight leaves the scene graph, whatever removed it, the clock
// returns to normal speed and the texture pixel format of before the fight comes back.
class FightSpeedGuard : public engine::Node {
public:
    // The format given here is the one onExit() puts back, so it has to be read before the guard
    // is made.
    static FightSpeedGuard* create(engine::PixelFormat saved) {
        FightSpeedGuard* guard = engine::createAutoreleased<FightSpeedGuard>();
        if (guard)
            guard->saved_ = saved;
        return guard;
    }
    // The speed changes when the guard enters the stage, not when it is created, so a fight that
    // is built but never added leaves the clock alone.
    void onEnter() override {
        engine::Node::onEnter();
        engine::Director::shared().scheduler().setTimeScale(SceneManager::kFightTimeScale);
    }
    // Speed and pixel format are global settings that outlast the fight node. Restoring them here
    // covers popFightScene() as well as a replaced scene.
    void onExit() override {
        engine::Director::shared().scheduler().setTimeScale(1.f);
        engine::TextureLibrary::shared().setDefaultPixelFormat(saved_);
        engine::Node::onExit();
    }

private:
    engine::PixelFormat saved_ = engine::PixelFormat::RGBA8888;
};

} // namespace

// The result is both the answer and the wording for the log: null means that a new fight may
// start. The fade-out counts as a fight still shown, so fights cannot overlap with it.
const char* SceneManager::fightShownOn(engine::Node* scene) {
    if (scene && scene->childByTag(kFightSceneTag))
        return "the previous fight";
    if (scene && scene->childByTag(kFightFadeOutTag))
        return "the fade-out of the previous fight";
    return nullptr;
}

// A false result means the fight was not added and is not queued for later. isNowFighting becomes
// true only once the fight is on the scene.
bool SceneManager::pushFightScene(engine::Node* fight) {
    engine::Node* scene = runningScene("the fight scene");
    if (!scene || !fight)
        return false;
    if (const char* shown = fightShownOn(scene)) {
        engine::log("SceneManager: fight report dropped, %s is still shown", shown);
        return false;
    }
    // Attached before the fight joins the scene, so the guard enters the stage together with the
    // fight.
    if (FightSpeedGuard* guard = FightSpeedGuard::create(engine::TextureLibrary::shared().defaultPixelFormat()))
        fight->addChild(guard);
    scene->addChild(fight, kFightSceneTag, kFightSceneTag);
    isNowFighting = true;
    return true;
}

// Asks for a free stage before createFight(), so that no fight is built for a report about to be
// dropped. pushFightScene() checks again because it can also be called directly with a finished
// fight.
bool SceneManager::changeToBaFightScene(const game::GScene::Msg_70_8_& report) {
    engine::Node* scene = runningScene("the fight scene");
    if (!scene)
        return false;
    if (const char* shown = fightShownOn(scene)) {
        engine::log("SceneManager: fight report dropped, %s is still shown", shown);
        return false;
    }
    return pushFightScene(worldHooks().createFight(report));
}

// Removing the fight also takes its FightSpeedGuard off the stage, which restores normal speed.
// The flag is cleared even without a running scene, and then there is no fade-out. While the
// fade-out stays, fightShownOn() keeps the next fight away.
void SceneManager::popFightScene() {
    engine::Node* scene = engine::Director::shared().runningScene();
    removeTagged(scene, kFightSceneTag);
    isNowFighting = false;
    if (!scene)
        return;
    if (engine::Node* fade = WindowRegistry::shared().createPart(WindowRegistry::kFightFadeOut, nullptr, 0))
        scene->addChild(fade, kFightFadeOutTag, kFightFadeOutTag);
}

// --- Scene-switch guard ----------------------------------------------------------------------

namespace {
// Both overloads schedule under this one key, as they share a single guard flag.
const char* const kSwitchScenesKey = "SceneManager::SwitchScenesEndCallback";
}

// Despite its name, isCanSwitchScenes is true while a switch is under way and further ones are
// refused. Returns 1 when the message was sent and 0 when the player got a tip instead. The flag
// falls back after kSwitchScenesGuard by timer, whether or not a reply has arrived, so a lost
// reply does not block switching for good.
int SceneManager::sendMessageSwitchScenes(int module, int command, const google::protobuf::MessageLite& body,
                                          int loadingKind) {
    if (isCanSwitchScenes) {
        showQuickTip(LocalizeUtil::sharedLocalizeUtil()->getContentForKey("SceneManager_2"));
        return 0;
    }
    isCanSwitchScenes = true;
    scheduleOnce(
        kSwitchScenesKey, [this](float) { SwitchScenesEndCallback(); }, kSwitchScenesGuard);
    SocketHelper::sharedSocketHelper()->sendMessage(module, command, body, loadingKind);
    return 1;
}

// The same guard for a message without a body. The flag is shared, so a switch started by either
// overload blocks both.
int SceneManager::sendMessageSwitchScenes(int module, int command) {
    if (isCanSwitchScenes) {
        showQuickTip(LocalizeUtil::sharedLocalizeUtil()->getContentForKey("SceneManager_2"));
        return 0;
    }
    isCanSwitchScenes = true;
    scheduleOnce(
        kSwitchScenesKey, [this](float) { SwitchScenesEndCallback(); }, kSwitchScenesGuard);
    SocketHelper::sharedSocketHelper()->sendMessage(module, command);
    return 1;
}

void SceneManager::SwitchScenesEndCallback() {
    isCanSwitchScenes = false;
}

void SceneManager::deleteMoreRoleWhenSetting() {
    worldHooks().dropPlayersBeyondShown();
}

// Clears what belongs to the lost session from the screen. Each step tolerates a missing node, so
// the call works whatever happens to be open.
void SceneManager::closeLayerWhenReconnect() {
    for (engine::WeakNodeRef* ref : {&roleBanner_, &activityBanner_}) {
        if (engine::Node* banner = ref->get())
            banner->removeFromParent(true);
        // Dropping the reference makes the next banner text build a new banner.
        ref->reset();
    }
    if (engine::Node* scene = gameScene_.get()) {
        removeTagged(scene, kYesNoDialogTag);
        removeTagged(scene, kYesNoTipDialogTag);
    }
    removeFuncLayer();
    closeFullScreenLayer();
    exitHangByClient();
    if (engine::Node* main = mainUILayer_.get()) {
        for (int tag : {51, 12, 13, 10})
            removeTagged(main, tag);
        // Inside the check because the menu belongs to the main interface, which may not be set.
        mainInterface().closeFunctionMenu(main);
    }
}

void SceneManager::doSomeThingWhenReconnect() {
    ConfigDataHelper::sharedConfigDataHelper()->isReconnecting = false;
    GlobalDataObject* switches = GlobalDataHelper::sharedGlobalDataHelper()->globalDataObject;
    // The defaults must come first: copied values then override them. In the reverse order the
    // reset would wipe out what was just copied.
    switches->resetToDefaults();
    switches->copyFromConfigData();
}

// Picks the current floor by team type: 1 and 4 read tongTianCurLayer, 2 reads wanAnCurLayer, and
// other types leave the open window untouched. With type 2 and floor 12 the tower layer for floor
// 12 opens in frame kind 7. With floor 0 the script function openTeamLayer is called with 2
// instead.
void SceneManager::goBackToSceneWithTeamData() {
    GlobalDataHelper* data = GlobalDataHelper::sharedGlobalDataHelper();
    if (!data->teamdata)
        return;
    const int teamType = data->teamdata->type;
    int floor = 0;
    switch (teamType) {
    case 1:
    case 4:
        floor = data->roleBattleObject->tongTianCurLayer;
        break;
    case 2:
        floor = data->roleBattleObject->wanAnCurLayer;
        break;
    default:
        return;
    }
    // Closed before anything new opens, because the new tower frame uses the same tag and a later
    // removal would find the wrong one.
    closeFullScreenLayer();
    if (floor < 1) {
        LuaHelper::sharedLuaHelper()->callLuaFunction("openTeamLayer", "i", teamType);
        return;
    }
    if (engine::Node* tower = WindowRegistry::shared().createPart(WindowRegistry::kTowerFightLayer, nullptr, floor))
        openFullScreenLayer(tower, kTowerFrameKind);
}

// --- Return to the login scene ---------------------------------------------------------------

void SceneManager::gotoLoginScene() {
    // A manager that has already been retired may still be called by an old holder. Going on would
    // purge the data of its successor and release a reference twice.
    if (instance != this) {
        engine::log("SceneManager: a retired scene manager cannot go back to the login scene");
        return;
    }
    // The login scene is made before anything is purged, so a failure here leaves the running game
    // intact.
    engine::Node* made = WindowRegistry::shared().createPart(WindowRegistry::kLoginScene, nullptr, 0);
    auto* login = dynamic_cast<engine::Scene*>(made);
    if (!login) {
        engine::log("SceneManager: no login scene to go back to; the game stays");
        return;
    }
    GlobalDataHelper::purgeGlobalData();
    worldHooks().purgeMaps();
    worldHooks().purgeTasks();
    // The next use builds a new manager; this one stays alive until the login scene has replaced
    // the running scene and run one frame (its schedules wait until it is on the stage).
    instance = nullptr;
    // Keeps this object alive through the release() below. Without it, that call could destroy the
    // manager in the middle of its own method.
    engine::Retained<SceneManager> retired(this);
    // Gives up the reference made by new. With instance already null, purgeSceneManager() cannot
    // release it a second time.
    release();
    // The callback holds its own copy of the reference and drops it when it fires. It is mutable
    // because reset() changes that captured copy.
    login->scheduleOnce(
        "SceneManager::releaseRetired", [retired](float) mutable { retired.reset(); }, 0.f);
    engine::Director::shared().replace(login);
}

// --- Idle information, models and head views -------------------------------------------------

void SceneManager::showHangInfo() {
    // The tag check keeps a single information layer on the main interface, so repeated calls are
    // harmless.
    engine::Node* main = mainUILayer_.get();
    if (!main || main->childByTag(kHangInfoTag))
        return;
    engine::Node* layer = WindowRegistry::shared().createPart(WindowRegistry::kHangInfoLayer, nullptr, 0);
    if (!layer)
        return;
    layer->setPosition(visibleCentre());
    main->addChild(layer, kHangInfoTag, kHangInfoTag);
}

// Leaves the ending to the view itself. Without a main interface, or with no such view under the
// tag, nothing happens.
void SceneManager::exitHangByClient() {
    engine::Node* main = mainUILayer_.get();
    if (auto* layer = dynamic_cast<HangInfoView*>(main ? main->childByTag(kHangInfoTag) : nullptr))
        layer->exitHangByClient();
}

// Without the city map neither the figure nor the pet's head view is touched; the head is
// refreshed after the model has changed.
void SceneManager::changePetModel() {
    if (!worldHooks().cityMapShown())
        return;
    worldHooks().changeCityPetModel();
    updateMainPetHeadView();
}

void SceneManager::changeHorseModel() {
    if (!worldHooks().cityMapShown())
        return;
    worldHooks().changeCityMountModel();
}

// Looks the figure up anew each time, because the map under the tag can be replaced. Returns null
// without a game scene or map.
engine::Node* SceneManager::getMainRole() const {
    engine::Node* scene = gameScene_.get();
    engine::Node* map = scene ? scene->childByTag(kMapLayerTag) : nullptr;
    return map ? worldHooks().playerFigure(map) : nullptr;
}

void SceneManager::updateMainRoleHeadView() {
    if (!mainUILayer_.get())
        return;
    mainInterface().refreshRoleHead(mainUILayer_.get());
    // The experience bar and level label of the main interface.
    mainInterface().updateExperienceBar(mainUILayer_.get());
}

void SceneManager::updateMainPetHeadView() {
    if (mainUILayer_.get())
        mainInterface().refreshPetHead(mainUILayer_.get());
}

// The main layer is passed on unchecked, here and in makeFuliButtonBlink(), so the hook receives
// null when no main interface is set.
void SceneManager::updateFuliButtonBlink() {
    mainInterface().updateFuliButtonBlink(mainUILayer_.get());
}

void SceneManager::makeFuliButtonBlink(bool on) {
    mainInterface().makeFuliButtonBlink(mainUILayer_.get(), on);
}

void SceneManager::BackToMainUI() {
    if (worldHooks().guideShown())
        worldHooks().guideBackToMainUI(0);
    else
        engine::log("SceneManager::BackToMainUI: no guide overlay");
}

// The pointer comes from the guide overlay, so callers must be ready for null while no overlay is
// shown.
engine::Node* SceneManager::createHandPointNode(int kind) {
    if (!worldHooks().guideShown()) {
        engine::log("SceneManager::createHandPointNode: no guide overlay");
        return nullptr;
    }
    return worldHooks().createGuidePointer(kind);
}

void SceneManager::removeSp(engine::Node* node) {
    if (node)
        node->removeFromParent(true);
}

// --- Hooks of the global handlers ------------------------------------------------------------

void SceneManager::installGlobalHandlerViews() {
    // Each callback asks for the shared manager when it runs and captures nothing. A captured
    // pointer would dangle after a purge or a return to the login scene. A callback that runs with
    // no manager creates one.
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.playLevelupAnimation = [] { sharedSceneManager()->playLevelupAnimation(); };
    views.playZhanliAnimation = [](int oldPower, int newPower) {
        sharedSceneManager()->playZhanliAnimation(oldPower, newPower);
    };
    views.updateMainRoleHeadView = [] { sharedSceneManager()->updateMainRoleHeadView(); };
    views.updateMenoyView = [] { sharedSceneManager()->updateMenoyView(); };
    views.changeHorseModel = [] { sharedSceneManager()->changeHorseModel(); };
    views.changePetModel = [] { sharedSceneManager()->changePetModel(); };
    views.showPackQuickTip = [](int kind, int gridIndex) { sharedSceneManager()->showPackQuickTip(kind, gridIndex); };
    // The handler knows just the index in the bag, so the record is fetched here before the check.
    views.checkPackQuickTip = [](int bagIndex) {
        XDataArray* bag = GlobalDataHelper::sharedGlobalDataHelper()->bagDataArray;
        sharedSceneManager()->checkPackQuickTip(recordlists::at<BagObject>(bag, bagIndex));
    };
    views.exitHangByClient = [] { sharedSceneManager()->exitHangByClient(); };
    views.goBackToSceneWithTeamData = [] { sharedSceneManager()->goBackToSceneWithTeamData(); };
    GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
    services.doSomeThingWhenReconnect = [] { sharedSceneManager()->doSomeThingWhenReconnect(); };
    services.showHangInfo = [] { sharedSceneManager()->showHangInfo(); };
    services.playTaskAnimation = [](int kind) { sharedSceneManager()->playTaskAnimation(kind); };
    services.showQuickTip = [](const std::string& text) { sharedSceneManager()->showQuickTip(text); };
}

void SceneManager::installNetViews() {
    NetViews& views = NetViews::shared();
    // Notes which reply is awaited before the box goes up. There is one slot per loading kind, so
    // a later request of the same kind replaces the earlier one, and the reply to the earlier one
    // no longer matches.
    views.showLoading = [](int loadingKind, int module, int command) {
        SceneManager* scenes = sharedSceneManager();
        if (loadingKind == SocketHelper::kLongLoading) {
            scenes->longLoadingModule = module;
            scenes->longLoadingCommand = command;
            scenes->showLongLoading();
        } else if (loadingKind == SocketHelper::kQuickLoading) {
            scenes->quickLoadingModule = module;
            scenes->quickLoadingCommand = command;
            scenes->showQuickLoading();
        }
    };
    // Answers true once per awaited reply. If quick loading waits for module 290, command 0, a
    // reply 290/1 gives false and leaves the slot alone; 290/0 gives true and empties it, so a
    // second 290/0 gives false. The box itself is taken away by hideLoading.
    views.takeAwaitedReply = [](int loadingKind, int module, int command) {
        SceneManager* scenes = sharedSceneManager();
        int* awaitedModule = nullptr;
        int* awaitedCommand = nullptr;
        if (loadingKind == SocketHelper::kLongLoading) {
            awaitedModule = &scenes->longLoadingModule;
            awaitedCommand = &scenes->longLoadingCommand;
        } else if (loadingKind == SocketHelper::kQuickLoading) {
            awaitedModule = &scenes->quickLoadingModule;
            awaitedCommand = &scenes->quickLoadingCommand;
        }
        // The null test comes first because other loading kinds have no slot, and the comparisons
        // after it would read through a null pointer.
        if (!awaitedModule || *awaitedModule != module || *awaitedCommand != command)
            return false;
        *awaitedModule = kNothingAwaited;
        *awaitedCommand = kNothingAwaited;
        return true;
    };
    views.hideLoading = [](int loadingKind) {
        if (loadingKind == SocketHelper::kLongLoading)
            sharedSceneManager()->hideLongLoading();
        else if (loadingKind == SocketHelper::kQuickLoading)
            sharedSceneManager()->hideQuickLoading();
    };
    views.showQuickTip = [](const std::string& text) { sharedSceneManager()->showQuickTip(text); };
    GlobalHandlerViews& handlers = GlobalHandlerViews::shared();
    handlers.showQuickTipLines = [](const std::vector<std::string>& lines) {
        sharedSceneManager()->showQuickTipArray(lines);
    };
    handlers.showActivityBanner = [](const std::string& text) { sharedSceneManager()->showActivityBanner(text); };
    handlers.showRoleBanner = [](const std::string& text) { sharedSceneManager()->showRoleBanner(text); };
    handlers.showChatLoudSpeaker = [](const std::string& text) { sharedSceneManager()->showChatLoudSpeaker(text); };
    handlers.fullScreenLayer = [] { return sharedSceneManager()->getFullScreenLayer(); };
    handlers.openFullScreenLayer = [](engine::Node* layer, int kind) {
        sharedSceneManager()->openFullScreenLayer(layer, kind);
    };
    handlers.gameSceneShown = [] { return sharedSceneManager()->getGameScene() != nullptr; };
    handlers.removeMainUILayer = [](int tag) { sharedSceneManager()->removeMainUILayer(tag); };
    // Also true during the fade-out after a fight, since fightShownOn() counts it.
    handlers.fightShown = [] { return fightShownOn(engine::Director::shared().runningScene()) != nullptr; };
}

// Centres the bar horizontally and puts it 5 points below the keyboard's upper edge. With origin
// (0, 0), a width of 640 and a keyboard 300 high, the position is (320, 295).
void SceneManager::showInputBarAboveKeyboard(float keyboardHeight, const std::string& text) {
    const engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    updateInputSprite(engine::Point(origin.x + director.visibleSize().width / 2.f, origin.y + keyboardHeight - 5.f));
    updateInputSpriteText(text);
}

// Hides the bar by moving it 100 points below the visible bottom and emptying its text;
// showInputBarAboveKeyboard() brings it back by setting both again.
void SceneManager::hideInputBar() {
    const engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    updateInputSprite(engine::Point(origin.x + director.visibleSize().width / 2.f, origin.y - 100.f));
    updateInputSpriteText("");
}
