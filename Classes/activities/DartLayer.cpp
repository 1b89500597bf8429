/*
 * Shows carts moving along a road, the player's own escort and the latest robberies, for the
 * ordinary or the cross-server mode chosen by crossServer_. Entering requests the full state;
 * onState refills the stored lists and redraws the screen, and later pushes change one cart or
 * record at a time. Figures are found by cart id in figures_ and move by tagged actions whose end
 * callbacks look the cart up again. The panel, the rob area and the record strips are not edited
 * in place but removed by tag and rebuilt from the store.
 */
#include "activities/DartLayer.h"

#include "activities/DartListLayer.h"
#include "activities/DartMoveLayer.h"
#include "activities/DartRecordLayer.h"
#include "activities/DartSelectLayer.h"
#include "bfDelivery.pb.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "delivery.pb.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteGroup.h"
#include "engine/ui/LabelMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/ShapeNode.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "net/SocketHelper.h"
#include "records/DartChangeObject.h"
#include "records/DartListObject.h"
#include "records/DartRecordObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleOneDayObject.h"
#include "scene.pb.h"
#include "ui/CountDownTTF.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"
#include "world/MapManager.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <numeric>

namespace {

using engine::Point;

const engine::Color3 kYellow(255, 255, 0);
const engine::Color3 kRed(255, 0, 0);
const engine::Color3 kBlack(0, 0, 0);
const engine::Color3 kDark(30, 30, 30);
constexpr int kButtonPriority = 49;
constexpr int kHelpPriority = 47;
// Indexed by quality minus 1, so a quality must be held within 1 to 4 before it is used here.
constexpr const char* kQualityNames[] = {"Dart_7", "Dart_8", "Dart_9", "Dart_10"};

// Filled by position in edges(), with top before bottom; changing the order of the fields means
// changing the return line as well.
struct Edges {
    float left, right, top, bottom;
};
Edges edges() {
    const engine::Size size = engine::Director::shared().visibleSize();
    return {-size.width / 2.f, size.width / 2.f, size.height / 2.f, -size.height / 2.f};
}

XDataArray* speedTable() {
    return ConfigDataHelper::sharedConfigDataHelper()->paobiaoSpeedupArray;
}
GlobalDataHelper* store() {
    return screenkit::store();
}
void tip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}
bool yinni() {
    return GameHelper::sharedGameHelper()->isYinni();
}

// Action callbacks keep a cart's id and come here for the object, which a push may have replaced
// or removed in the meantime. Null means that the cart is no longer in the list.
DartListObject* cartOf(std::int64_t rid) {
    XDataArray* carts = store()->dartArray;
    for (int i = 0; carts && i < carts->count(); ++i)
        if (auto* cart = dynamic_cast<DartListObject*>(carts->objectAtIndex(i)); cart && cart->rid == rid)
            return cart;
    return nullptr;
}
// The same search for callers that replace or remove by position; -1 when the cart is not listed.
int indexOfCart(std::int64_t rid) {
    XDataArray* carts = store()->dartArray;
    for (int i = 0; carts && i < carts->count(); ++i)
        if (auto* cart = dynamic_cast<DartListObject*>(carts->objectAtIndex(i)); cart && cart->rid == rid)
            return i;
    return -1;
}

// Share 0 is kRoadStart, and share 0.5 lies half of kRoadLength further on.
float placeOf(double share) {
    return static_cast<float>(share * DartLayer::kRoadLength + DartLayer::kRoadStart);
}
// An arrival time already past gives a move of zero seconds instead of a negative duration.
float secondsOf(std::int64_t left) {
    return left > 0 ? static_cast<float>(left) : 0.f;
}

// The picture buttons made here lead to menuCallBack, which tells them apart by tag alone, so each
// tag needs its own case there.
engine::MenuItem* frameButton(engine::Node* parent, DartLayer* screen, const char* normal, const char* selected,
                              const Point& at, int tag, int priority, int menuTag = 0, int z = 0) {
    return GameHelper::sharedGameHelper()->AddSpriteFrameMenu(normal, selected, priority, parent, screen,
                                                              GameHelper::menuHandler(&DartLayer::menuCallBack), at,
                                                              tag, menuTag, z);
}

} // namespace

// ---- Creation and the scene ---------------------------------------------------------------------

DartLayer* DartLayer::create(bool crossServer) {
    return screenkit::create<DartLayer>(crossServer);
}

DartLayer::~DartLayer() = default;

bool DartLayer::init(bool crossServer) {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    // Must be set before OnUIDeal and the registrations below: the title, the counters and the
    // command numbers depend on it.
    crossServer_ = crossServer;
    engine::Node* batch = TextureHelper::shared()->addSpriteGroupWithPVRGZFile(kSheet, 100);
    // Without the sheet's texture the figures go into a plain holder: they still show and move.
    roadBatch_ = batch ? batch : engine::Node::create();
    addChild(roadBatch_.get(), 1);
    // Draws from what the store holds at this moment; the reply to the request sent in onEnter
    // redraws it with the current state.
    OnUIDeal();

    const int m = module();
    // Both modes share these handlers. Module and command number vary with the mode, but the
    // payloads are read as the same GDelivery messages.
    replies_.on(m, command(1), this, &DartLayer::onState).parseLog("parse game::GDelivery::Msg_260_1_ error");
    replies_.on(m, command(2), this, &DartLayer::onStarted).whenRefused("DartLayer: the start was refused");
    replies_.on(m, command(3), this, &DartLayer::onSpeedUp)
        // A refused instant arrival moves nothing: the next change of the cart is animated again.
        .whenRefused("DartLayer: the speed-up was refused", [this] { skipNextCatchUp_ = false; });
    replies_.on(m, command(4), this, &DartLayer::onRobbed);
    replies_.on(m, command(7), this, &DartLayer::onCartChanged).parseLog("parse game::GDelivery::Msg_260_7_ error");
    replies_.on(m, command(8), this, &DartLayer::onWorldRecord).parseLog("parse game::GDelivery::Msg_260_8_ error");
    replies_.on(m, command(9), this, &DartLayer::onPersonalRecord)
        .parseLog("parse game::GDelivery::Msg_260_9_ error");
    replies_.on(70, 8, this, &DartLayer::onFightReport);
    return true;
}

// The class speaks in the ordinary command numbers and translates them here for the cross-server
// module. The shift is not uniform: 4 becomes 3, but 6 becomes 4 and 7 becomes 6, so a new command
// needs a case of its own. A number without a case passes unchanged.
int DartLayer::command(int escortCommand) const {
    if (!crossServer_)
        return escortCommand;
    switch (escortCommand) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 6: return 4;
    case 7: return 6;
    case 8: return 7;
    case 9: return 8;
    default: return escortCommand;
    }
}

void DartLayer::onEnter() {
    engine::Layer::onEnter();
    // The handlers are switched on before the request goes out, so that its reply finds them.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(module(), command(1), Loading::Long);
    // The lambda holds a bare pointer to the screen, which is why onExit has to remove the
    // observer. A notification without an integer object is passed on as -1.
    engine::NotificationCenter::shared().addObserver(this, kFightEndNotification, [this](engine::RefCounted* object) {
        auto* type = dynamic_cast<engine::IntegerValue*>(object);
        updateViewWhenEndFight(type ? type->intValue() : -1);
    });
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
}

void DartLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void DartLayer::onExit() {
    // Sent without a loading wait, since the screen is on its way out and does not need an answer.
    SocketHelper::sharedSocketHelper()->sendMessage(module(), command(6), Loading::None);
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::NotificationCenter::shared().removeObserver(this, kFightEndNotification);
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    engine::Layer::onExit();
}

// Without a role the id is 0, and then no cart with another id counts as the player's own.
std::int64_t DartLayer::roleId() const {
    const RoleObject* role = screenkit::role();
    return role ? role->rid : 0;
}

bool DartLayer::isOwn(const DartListObject& cart) const {
    return cart.rid == roleId();
}

// Computed anew at each call, because progress and remaining time depend on the server time.
// Callers take one snapshot and use it throughout, so the values they combine belong to the same
// moment.
DartChangeObject DartLayer::snapshot() const {
    return DartChangeObject(store()->dartArray, speedTable(), roleId(), store()->serverTime);
}

// A random source set in random_ takes precedence, which makes the shuffle and the tracks
// repeatable; otherwise lrand48 is used, seeded in onState when a shuffle is due.
long DartLayer::nextRandom() {
    return random_ ? random_() : lrand48();
}

// ---- Building -----------------------------------------------------------------------------------

void DartLayer::OnUIDeal() {
    const Edges e = edges();
    if (DartMoveLayer* road = DartMoveLayer::create())
        addChild(road, -1);
    if (StrokeLabel* title =
            StrokeLabel::create(texts::get(crossServer_ ? "Dart_34" : "Dart_3"), screenkit::kDefaultFont, 30.f, 1.8f,
                                kBlack)) {
        title->setColor(kYellow);
        title->setPosition(e.left + (yinni() ? 690.f : 640.f), e.top - 50.f);
        addChild(title, 2, kTitleTag);
    }
    // Behind the record strips, which are added after it at the same depth.
    if (engine::Sprite* bottom = screenkit::sprite(this, "dart_bottom_bg.png", Point(e.left, e.bottom), -1))
        bottom->setAnchorPoint(Point(0.f, 0.f));
    // Added before the record strips are built: UpdateRecord ends by calling drawUnderlines, which
    // finds this node by its tag and draws nothing without it.
    engine::ShapeNode* lines = engine::ShapeNode::create();
    addChild(lines, 3, kUnderlineTag);
    UpdateRob();
    ShowSwitchDeal();
    UpdateRecord(1);
    UpdateRecord(2);
}

// Builds the button, the count of robberies left and the waiting time anew. The old area is
// removed by its tag first, so repeated calls leave a single one.
void DartLayer::UpdateRob() {
    const Edges e = edges();
    removeChildByTag(kRobAreaTag);
    engine::Layer* area = engine::Layer::create();
    addChild(area, -1, kRobAreaTag);
    const Point at(e.right - 60.f, e.top - 60.f);
    frameButton(area, this, "funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png", at, kRobTag, kButtonPriority);
    engine::Node* plate = screenkit::frameOrBlank("dart_list_bg.png");
    plate->setPosition(at);
    area->addChild(plate, 1);
    const RoleOneDayObject* day = store()->roleOneDayObject;
    const int left = crossServer_ ? day->leftKFDeliveryRobCount : day->robDeliveryCount;
    if (engine::Sprite* badge = screenkit::sprite(plate, "com_num_icon.png", Point(90.f, 90.f)))
        screenkit::label(badge, std::to_string(left),
                         Point(badge->contentSize().width / 2.f, badge->contentSize().height / 2.f), {24.f, kYellow});
    const RoleBattleObject* battle = store()->roleBattleObject;
    const std::int64_t allowedAt = crossServer_ ? battle->robKFDeliveryTime : battle->robDeliveryTime;
    // Both times are in milliseconds: an allowed time 90500 ahead of the server gives 90 seconds.
    // With less than a full second left, or a time already past, no countdown is shown.
    const std::int64_t seconds = (allowedAt - store()->serverTime) / 1000;
    if (seconds >= 1) {
        // Limited before the cast, as a very distant time would not fit an int.
        CountDownTTF* countdown = CountDownTTF::create(static_cast<int>(std::min<std::int64_t>(seconds, INT32_MAX)),
                                                       1, nullptr, 0);
        if (countdown) {
            countdown->setLabelAnchorPoint(Point(0.5f, 0.5f));
            if (countdown->label())
                countdown->label()->setColor(kRed);
            countdown->setPosition(e.right - 60.f, e.top - 120.f);
            countdown->setCDSelector(
                this, [](engine::Node* target, CountDownTTF*) {
                    if (auto* screen = dynamic_cast<DartLayer*>(target))
                        screen->CountCallBack();
                },
                0);
            area->addChild(countdown, 2, kCountdownTag);
        }
    }
}

void DartLayer::CountCallBack() {
    // The countdown that calls this lives in the rob area being replaced: the area is rebuilt on the
    // next frame, once the countdown has finished its call.
    engine::WeakNodeRef self(this);
    // Run on the screen and not on the rob area, because an action of the area would disappear
    // with it.
    runAction(engine::CallAction::create([self] {
        if (auto* screen = self.as<DartLayer>())
            screen->UpdateRob();
    }));
}

// The panel has two forms. With an own cart it shows progress, speed-ups and rewards; without one
// it offers the start, or a notice when no escort is left. Whatever changes the own cart must call
// this afterwards, since nothing here follows the store by itself.
void DartLayer::ShowSwitchDeal() {
    const Edges e = edges();
    removeChildByTag(kPanelTag);
    engine::Layer* panel = engine::Layer::create();
    addChild(panel, 5, kPanelTag);
    const DartChangeObject own = snapshot();
    const int help = crossServer_ ? 89 : 5;
    GameHelper* helper = GameHelper::sharedGameHelper();

    if (own.hasCart()) {
        const Point barAt(0.f, e.top - 100.f);
        engine::Sprite* barBack = screenkit::frameOrBlank("dart_pro_bg.png");
        barBack->setPosition(barAt);
        panel->addChild(barBack);
        // The progress is limited to 0 to 1 and turned into percent. At 0.4 the bar starts at 40
        // and fills to 100 in the seconds that remain, with no further message needed; a cart with
        // no time left gets no such action.
        const float start = std::clamp(own.progress, 0.f, 1.f) * 100.f;
        if (engine::ProgressView* bar = engine::ProgressView::create(screenkit::frameOrBlank("dart_pro.png"))) {
            bar->setType(engine::ProgressViewType::Bar);
            bar->setMidpoint(Point(0.f, 0.f));
            bar->setBarChangeRate(Point(1.f, 0.f));
            bar->setPercentage(start);
            bar->setPosition(barAt);
            panel->addChild(bar, 1);
            if (own.leftSeconds > 0)
                bar->runAction(engine::ProgressAction::fromTo(float(own.leftSeconds), start, 100.f));
        }
        engine::Sprite* barTop = screenkit::frameOrBlank("dart_pro_top.png");
        barTop->setPosition(barAt);
        panel->addChild(barTop, 2);
        helper->addHelpButton(panel, help, Point(e.left + 40.f, e.top - 185.f), kHelpPriority, 20);

        const float length = barBack->contentSize().width;
        const float barLeft = barAt.x - length / 2.f;
        const int minutes = design::cellInt(own.speedRow, "b");
        // Places a button where its free speed-up window begins on the bar. With b = 60, c = 15
        // and a bar 600 wide, the button for c stands 150 from the left end. A missing or zero b
        // puts both at the left end, which also avoids dividing by zero.
        auto along = [&](const char* column) {
            return minutes > 0 ? barLeft + length * float(design::cellInt(own.speedRow, column)) / float(minutes)
                               : barLeft;
        };
        frameButton(panel, this, "dart_speed1_n.png", "dart_speed1_s.png", Point(along("c"), e.top - 155.f),
                    kFreeSpeedTag1, kButtonPriority, 4000, 10);
        frameButton(panel, this, "dart_speed1_n.png", "dart_speed1_s.png", Point(along("e"), e.top - 155.f),
                    kFreeSpeedTag2, kButtonPriority, 5000, 10);

        engine::Sprite* strip = screenkit::frameOrBlank("com_title_bg_short.png");
        strip->setPosition(0.f, e.top - 200.f);
        panel->addChild(strip, 3);
        const float mid = strip->contentSize().height / 2.f;
        // Held to 1 to 4 because it indexes the four names; an unexpected type shows the nearest
        // name.
        const int quality = std::clamp(own.type, 1, 4);
        if (XColorText* status =
                XColorText::create(texts::format("Dart_11", {texts::get(kQualityNames[quality - 1])}), 25, 400)) {
            status->setPosition(230.f, mid);
            strip->addChild(status);
        }
        // A late cart can have negative seconds left; the countdown then starts at 0.
        if (CountDownTTF* countdown = CountDownTTF::create(std::max(own.leftSeconds, 0), 1, nullptr, 0)) {
            countdown->setFontSize(28);
            countdown->setPosition(315.f, mid);
            strip->addChild(countdown, 1, kCountdownTag);
        }
        frameButton(strip, this, "dart_speed1_n.png", "dart_speed1_s.png", Point(450.f, mid), kPaidSpeedTag,
                    kButtonPriority);
        frameButton(strip, this, "dart_speed2_n.png", "dart_speed2_s.png", Point(550.f, mid), kArriveTag,
                    kButtonPriority);

        engine::Sprite* info = screenkit::frameOrBlank("dart_infor_bg.png");
        info->setAnchorPoint(Point(0.f, 0.5f));
        info->setPosition(e.left, 0.f);
        panel->addChild(info, 3);
        if (own.insurance != 0)
            screenkit::sprite(info, "dart_bao.png", Point(40.f, 110.f));
        screenkit::label(info, texts::get("Dart_12"), Point(90.f, 90.f), {24.f});
        const float x = yinni() ? 10.f : 40.f;
        screenkit::label(info, texts::format("Dart_13", {own.winExpReward}), Point(x, 60.f),
                         {24.f, engine::Color3(255, 255, 255), screenkit::kLeft});
        screenkit::label(info, texts::format("Dart_14", {own.winBindSilverReward}), Point(x, 30.f),
                         {24.f, engine::Color3(255, 255, 255), screenkit::kLeft});
        return;
    }

    helper->addHelpButton(panel, help, Point(e.left + 40.f, e.top - 45.f), kHelpPriority, 20);
    const RoleOneDayObject* day = store()->roleOneDayObject;
    const int escortsLeft = crossServer_ ? day->leftKFDeliveryCount : day->deliveryCount;
    const Point startAt(0.f, e.top - 130.f);
    // The form ends here when the day's escorts are used up, so the insurance switch of the
    // cross-server mode is left out as well.
    if (escortsLeft <= 0) {
        if (StrokeLabel* none = StrokeLabel::create(texts::get("Dart_16"), screenkit::kDefaultFont, 30.f, 1.8f)) {
            none->setColor(kYellow);
            none->setPosition(startAt);
            panel->addChild(none, 10);
        }
        return;
    }
    if (engine::MenuItem* start =
            screenkit::textButton(panel, texts::get("Dart_15"), startAt, kStartTag, this, &DartLayer::menuCallBack,
                                  kButtonPriority)) {
        // The item sits inside a menu, and it is the menu that is ordered among the panel's
        // children; raising the item alone would change nothing there.
        if (start->parent())
            start->parent()->setZOrder(10);
        helper->addNumTip(panel, Point(startAt.x + 80.f, startAt.y + 25.f), escortsLeft);
    }
    if (crossServer_) {
        // The order in the list gives the meaning: index 0 is off and 1 is on. The state comes
        // from crossInsurance_, so the choice survives each rebuild of the panel.
        auto* off = engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_n.png"));
        auto* on = engine::SpriteMenuItem::create(screenkit::frameOrBlank("btn_circle_s.png"));
        engine::ToggleMenuItem* toggle =
            engine::ToggleMenuItem::create({off, on}, [this](engine::MenuItem* sender) { menuCallBack(sender); });
        toggle->setTag(kInsuranceTag);
        toggle->setSelectedIndex(crossInsurance_ ? 1 : 0);
        const Point at(startAt.x - 60.f, startAt.y - 70.f);
        toggle->setPosition(at);
        engine::Menu* menu = engine::Menu::create({toggle});
        menu->setTouchPriority(-20);
        menu->setPosition(Point());
        panel->addChild(menu, 1, kInsuranceTag);
        screenkit::label(panel, texts::get("Dart_36"), Point(at.x + 80.f, at.y), {24.f, kYellow, screenkit::kLeft});
    }
}

// ---- Buttons ------------------------------------------------------------------------------------

int DartLayer::paidSpeedUpPrice(int madeToday) {
    // The server's daily count: a negative one counts as none made.
    if (madeToday < 0)
        madeToday = 0;
    // The price grows with the speed-ups already made: 0 gives 2, 1 gives 4, 2 gives 6, 3 gives 8,
    // and from 4 on it stays at 10.
    return madeToday > 3 ? 10 : (madeToday + 1) * 2;
}

// One handler for the buttons of the panel, the rob area and the strips. It takes its own
// snapshot, so a decision rests on the time of the press and not on when the panel was drawn.
void DartLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    const DartChangeObject own = snapshot();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    const RoleOneDayObject* day = store()->roleOneDayObject;
    switch (tag) {
    case kRobTag:
        // The ordinary mode opens a bar of functions; the cross-server mode puts its single list
        // on a background and opens that as a sub-screen.
        if (!crossServer_) {
            if (FunctionLayer* bar = FunctionLayer::createWithPriorityAndArray(kButtonPriority, {4253, 4252, 4254, 4255},
                                                                                4253))
                scenes->addGameSceneLayer(bar, 10);
        } else {
            engine::Layer* holder = engine::Layer::create();
            screenkit::sprite(holder, "com_layer_bg.png", screenkit::visibleCentre());
            if (DartListLayer* list = DartListLayer::create(4, true))
                holder->addChild(list, 1);
            scenes->openSubFullScreenLayer(holder, 48);
        }
        return;
    case kStartTag: {
        // Checked again although the panel hides the button at 0, because the count may have
        // dropped since the panel was drawn.
        const int left = crossServer_ ? day->leftKFDeliveryCount : day->deliveryCount;
        if (left <= 0) {
            tip(texts::get("Dart_16"));
            return;
        }
        if (crossServer_) {
            if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                    texts::get("Dart_37"), this, YesNoDialog::action(&DartLayer::yesNoDialogClicked),
                    kCrossStartDialogKind)) {
                dialog->setTag(kCrossStartDialogTag);
                dialog->show();
            }
        } else if (DartSelectLayer* choice = DartSelectLayer::create()) {
            scenes->openSubFullScreenLayer(choice, 48);
        }
        return;
    }
    case kFreeSpeedTag1:
    case kFreeSpeedTag2: {
        if (!own.hasCart())
            return;
        // Each free button has its own window of elapsed minutes in the speed row: c to d for the
        // first, e to f for the second. The start belongs to the window and the end does not, so
        // with c = 10 and d = 15 the minutes 10 to 14 are accepted and 15 gets the tip.
        const char* from = tag == kFreeSpeedTag1 ? "c" : "e";
        const char* to = tag == kFreeSpeedTag1 ? "d" : "f";
        const int elapsed = own.elapsedMinutes();
        if (elapsed >= design::cellInt(own.speedRow, from) && elapsed < design::cellInt(own.speedRow, to))
            sendSpeedUp(1);
        else
            tip(texts::get("Dart_17"));
        return;
    }
    case kPaidSpeedTag: {
        // No new paid speed-up while the cart's last jump is still being shown or an earlier
        // request is unanswered. It also needs a figure on the road, so a cart that is not drawn
        // ignores the button.
        engine::Sprite* figure = figureOf(roleId());
        if (!figure || figure->actionByTag(kCatchUpAction) || speedUpPending())
            return;
        const int made = crossServer_ ? day->kfDeliverySpeedUpCount : day->deliverySpeedUpCount;
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("appDefine_1", {paidSpeedUpPrice(made)}), this,
                YesNoDialog::action(&DartLayer::yesNoDialogClicked), kPaidDialogKind)) {
            // The answer is told apart by this tag in yesNoDialogClicked; the dialog kind passed
            // above plays no part there.
            dialog->setTag(kPaidDialogTag);
            dialog->show();
        }
        return;
    }
    case kArriveTag:
        // Unlike the paid speed-up, this asks just for an unanswered request and not for a figure.
        // The price in the question is the same constant that sendSpeedUp puts into the request.
        if (speedUpPending())
            return;
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(texts::format("appDefine_1", {kArriveCost}), this,
                                                                 YesNoDialog::action(&DartLayer::yesNoDialogClicked))) {
            dialog->setTag(kArriveDialogTag);
            dialog->show();
        }
        return;
    case kWorldReplayTag:
        replayLast(store()->dartWorldArray, "Dart_18");
        return;
    case kPersonalReplayTag:
        replayLast(store()->dartPersonalArray, "Dart_19");
        return;
    case kWorldListTag:
        engine::log("世界");
        openRecordWindow(1);
        return;
    case kPersonalListTag:
        engine::log("个人");
        openRecordWindow(2);
        return;
    case kInsuranceTag:
        // Kept in the member, because the switch itself goes with the next rebuild of the panel
        // and the start request is built after the confirmation.
        if (auto* toggle = dynamic_cast<engine::ToggleMenuItem*>(sender))
            crossInsurance_ = toggle->selectedIndex() != 0;
        return;
    default:
        return;
    }
}

// New records are appended, so the last one is the newest and the one its strip shows. Without a
// last record the caller's tip appears and nothing is sent.
void DartLayer::replayLast(XDataArray* records, const char* emptyTip) {
    const auto* last = records ? dynamic_cast<const DartRecordObject*>(records->lastObject()) : nullptr;
    if (!last) {
        tip(texts::get(emptyTip));
        return;
    }
    game::GScene::Msg_70_9 request;
    request.set_fileid(last->battleFileId);
    SocketHelper::sharedSocketHelper()->sendMessage(70, 9, request, Loading::Quick);
}

void DartLayer::openRecordWindow(int kind) {
    if (DartRecordLayer* window = DartRecordLayer::create(kind))
        SceneManager::sharedSceneManager()->openSubFullScreenLayer(window, 48);
}

// Type 1 is the free speed-up, 2 the paid one and 3 the instant arrival, the one type that also
// states its cost. The result tells whether the request went out; the instant arrival relies on it
// before it sets skipNextCatchUp_.
bool DartLayer::sendSpeedUp(int type) {
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    // The free speed-up (type 1) spends nothing and goes out as it is; the paid kinds through the guard.
    if (crossServer_) {
        game::GBFDelivery::Msg_720_2 request;
        request.set_type(type);
        if (type == 3)
            request.set_cost(kArriveCost);
        if (type == 1)
            return socket->sendMessage(720, 2, request, Loading::Quick) >= 0;
        return speedUpGuard().send(request, Loading::Quick);
    }
    game::GDelivery::Msg_260_3 request;
    request.set_type(type);
    if (type == 3)
        request.set_cost(kArriveCost);
    if (type == 1)
        return socket->sendMessage(260, 3, request, Loading::Quick) >= 0;
    return speedUpGuard().send(request, Loading::Quick);
}

void DartLayer::yesNoDialogClicked(engine::Node* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kPaidDialogTag:
        // Asked again after the dialog, since another request may have gone out while the question
        // was open.
        if (speedUpPending())
            return;
        sendSpeedUp(2);
        return;
    case kArriveDialogTag:
        if (speedUpPending())
            return;
        // The flag is set only after a successful send. Set without a request, it would swallow
        // the animation of some later change that has nothing to do with an instant arrival.
        if (sendSpeedUp(3))
            skipNextCatchUp_ = true;
        return;
    case kCrossStartDialogTag: {
        game::GBFDelivery::Msg_720_1 request;
        // Read at the moment of confirmation; this request is where the switch on the panel takes
        // effect.
        request.set_insurance(crossInsurance_ ? 1 : 0);
        SocketHelper::sharedSocketHelper()->sendMessage(720, 1, request, Loading::Quick);
        return;
    }
    default:
        return;
    }
}

// ---- Replies ------------------------------------------------------------------------------------

void DartLayer::clearRoad() {
    // A departing figure is no cart's any more: it finishes its exit move and goes then.
    for (auto& [rid, figure] : figures_)
        if (figure) {
            figure->stopAllActions();
            figure->removeFromParent();
        }
    // The count is reset together with the map, because onState and AddCar decide by carCount_
    // whether another figure may be drawn.
    figures_.clear();
    carCount_ = 0;
}

// Gives the order in which onState loads the carts. Up to kFullStateLimit the order stays as sent;
// above it the places are shuffled, so that it is not the same leading carts that get the limited
// figures each time. A negative count gives an empty order.
std::vector<int> DartLayer::loadOrder(int count, const std::function<long()>& random) {
    std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    // Goes from the last place down and swaps each with one before it: k = 4 is swapped with one
    // of 0 to 3. The order remains a permutation, so no cart is lost or loaded twice.
    if (count > kFullStateLimit && random)
        for (int k = count - 1; k >= 1; --k)
            std::swap(order[std::size_t(k)], order[std::size_t(random() % k)]);
    return order;
}

// The full state replaces what is there: figures and lists are emptied and then filled from the
// reply. The panel, the rob area and the strips are redrawn at the end, because they read the
// lists filled above.
void DartLayer::onState(const game::GDelivery::Msg_260_1_& reply) {
    GlobalDataHelper* data = store();
    clearRoad();
    data->dartArray->removeAllObjects(true);
    const int n = reply.deliverylist_size();
    // The seed matters just for the shuffle of a long list, and not when a random source has been
    // set.
    if (n > kFullStateLimit && !random_)
        srand48(static_cast<long>(time(nullptr)));
    for (int index : loadOrder(n, [this] { return nextRandom(); })) {
        auto* cart = new DartListObject(reply.deliverylist(index));
        data->dartArray->addObject(cart);
        // Each cart goes into the store, but the road takes figures only until the count has
        // passed kFullStateLimit. The own cart is drawn whatever its place in the order, as the
        // paid speed-up needs its figure.
        if (carCount_ <= kFullStateLimit || isOwn(*cart))
            InitCar(cart);
    }
    data->dartPersonalArray->removeAllObjects(true);
    for (const game::GDelivery::MRobRecord& record : reply.personalrobrecordlist())
        data->dartPersonalArray->addObject(new DartRecordObject(record));
    data->dartWorldArray->removeAllObjects(true);
    for (const game::GDelivery::MRobRecord& record : reply.worldrobrecordlist())
        data->dartWorldArray->addObject(new DartRecordObject(record));
    UpdateRob();
    ShowSwitchDeal();
    UpdateRecord(1);
    UpdateRecord(2);
}

void DartLayer::onStarted(const ResponseData&) {
    // Just the panel is redrawn; the cart drives onto the road through a type 1 push handled in
    // onCartChanged.
    ShowSwitchDeal();
}

void DartLayer::onSpeedUp(const ResponseData&) {
    // The reply moves no figure. The new arrival time comes with a type 2 push, and FixCar
    // animates the jump from that.
    ShowSwitchDeal();
    tip(texts::get("Dart_4"));
}

void DartLayer::onRobbed(const ResponseData&) {
    UpdateRob();
}

void DartLayer::onCartChanged(const game::GDelivery::Msg_260_7_& push) {
    XDataArray* carts = store()->dartArray;
    // Owned here until the list takes it over. Types 1 and 2 release it after handing it to the
    // list; for type 3 and unknown types it is freed on return, having served to carry the id.
    auto cart = std::make_unique<DartListObject>(push.delivery());
    const int type = push.type();
    const int index = indexOfCart(cart->rid);
    switch (type) {
    case 1:
        carts->addObject(cart.get());
        FixCar(cart.release(), 1);
        return;
    case 2:
        // A change for a cart that is not listed is stored as an addition, so the data is kept.
        // FixCar finds no figure for it then and moves nothing.
        if (index >= 0)
            carts->replaceObjectAtIndex(index, cart.get(), true);
        else
            carts->addObject(cart.get());
        FixCar(cart.release(), 2);
        return;
    case 3:
        // Taken from the list before FixCar runs, because the panel may be redrawn in that call
        // and must no longer find the cart.
        if (index >= 0)
            carts->removeObjectAtIndex(index, true);
        FixCar(cart.get(), 3);
        return;
    default:
        engine::log("DartLayer: a cart push of type %d", type);
        return;
    }
}

void DartLayer::onFightReport(const ResponseData& response) {
    game::GScene::Msg_70_8_ report;
    if (!report.ParseFromString(response.getBuffer())) {
        engine::log("parse game::GScene::Msg_70_8_ error");
        return;
    }
    SceneManager::sharedSceneManager()->changeToBaFightScene(report);
}

// ---- The road -----------------------------------------------------------------------------------

double DartLayer::elapsedShare(const DartListObject& cart) {
    // The row's b is in minutes and the time left in seconds, hence the factor 60: a b of 30 makes
    // a total of 1800 seconds.
    XDataDictionary* row = design::findRow(speedTable(), "a", cart.type);
    const int total = design::cellInt(row, "b") * 60;
    return DartChangeObject::share(total, DartChangeObject::secondsLeft(cart.arrivalTime, store()->serverTime));
}

// Null for a cart that is listed but not drawn, which is normal on a crowded road, so callers have
// to test the result.
engine::Sprite* DartLayer::figureOf(std::int64_t rid) const {
    auto found = figures_.find(rid);
    return found == figures_.end() ? nullptr : found->second.get();
}

engine::Sprite* DartLayer::makeFigure(DartListObject* cart, float x, int* track) {
    // The second remainder keeps the track within 0 to kTracks - 1 even for a negative random
    // number: with ten tracks, -3 becomes -3 + 10 = 7. The track is also handed back, because the
    // caller's move must aim at the same height.
    const int r = static_cast<int>(((nextRandom() % kTracks) + kTracks) % kTracks);
    *track = r;
    engine::Sprite* figure = screenkit::frameOrBlank("dart_0_0.png");
    figure->setPosition(x, float(r - 170));
    // The tag holds the low 32 bits of the id and so need not be unique; lookups go through
    // figures_, which keeps the whole id.
    figure->setTag(static_cast<int>(static_cast<std::uint32_t>(cart->rid & 0xffffffffu)));
    // Track 20 lies at height -150 with depth 980, and track 0 at -170 with depth 1000. Figures
    // lower on the screen thus cover those further up.
    roadBatch_->addChild(figure, 1000 - r);
    // A second figure of the same cart (a repeated start) replaces the first.
    if (engine::Sprite* old = figureOf(cart->rid)) {
        old->removeFromParent();
        // Evens out the increment below, so replacing a figure leaves the count unchanged.
        --carCount_;
    }
    figures_[cart->rid] = figure;
    ++carCount_;
    if (engine::Animation* animation = DartMoveLayer::getAnimationForPlist(cart->type))
        figure->runAction(engine::LoopAction::create(engine::AnimateAction::create(animation)));
    if (cart->state != 0)
        figure->setColor(kDark);
    if (isOwn(*cart))
        screenkit::sprite(figure, "dart_car_title.png", Point(100.f, 110.f));
    return figure;
}

// For carts already under way when the state is loaded: the figure appears at its share of the
// road and runs to kRoadEnd in the time left. A type without a row in the speed table has no total
// time to work with and is skipped.
void DartLayer::InitCar(DartListObject* cart) {
    if (!cart || !design::findRow(speedTable(), "a", cart->type))
        return;
    const double share = elapsedShare(*cart);
    const std::int64_t left = DartChangeObject::secondsLeft(cart->arrivalTime, store()->serverTime);
    int r = 0;
    engine::Sprite* figure = makeFigure(cart, placeOf(share), &r);
    engine::Action* run = engine::MoveAction::to(secondsOf(left), Point(kRoadEnd, float(r - 170)));
    run->setTag(kRunAction);
    figure->runAction(run);
}

// For a cart that has just started. It drives in from kEntryX to the start of the road within a
// second, and speedCallBack then sets it on its run. Other players' carts are left out once
// kStartLimit figures are shown; the own cart is not.
void DartLayer::AddCar(DartListObject* cart) {
    if (!cart)
        return;
    if (!isOwn(*cart) && carCount_ >= kStartLimit)
        return;
    if (!design::findRow(speedTable(), "a", cart->type))
        return;
    int r = 0;
    engine::Sprite* figure = makeFigure(cart, kEntryX, &r);
    // The callback takes the id and not the cart, because a type 2 push during that second
    // replaces the object in the list.
    const std::int64_t rid = cart->rid;
    engine::WeakNodeRef self(this);
    engine::Action* entry = engine::SequenceAction::create(
        {engine::MoveAction::to(1.f, Point(kRoadStart, float(r - 170))), engine::CallAction::create([self, rid] {
             if (auto* screen = self.as<DartLayer>())
                 screen->speedCallBack(rid);
         })});
    // The tag covers the whole sequence, so stopping it in FixCar or RemoveCar also cancels the
    // callback at its end.
    entry->setTag(kRunAction);
    figure->runAction(entry);
}

// Ends both the entry and the catch-up move by starting the long run to the end of the road. Cart
// and share are read again, since a second has passed and the arrival time may have changed.
void DartLayer::speedCallBack(std::int64_t rid) {
    // The flag is used up here once. Until then FixCar leaves the figure alone, so the change that
    // follows an instant arrival shows no catch-up move.
    if (skipNextCatchUp_) {
        skipNextCatchUp_ = false;
        return;
    }
    engine::Sprite* figure = figureOf(rid);
    const DartListObject* cart = cartOf(rid);
    if (!figure || !cart || !design::findRow(speedTable(), "a", cart->type))
        return;
    const double share = elapsedShare(*cart);
    const std::int64_t left = DartChangeObject::secondsLeft(cart->arrivalTime, store()->serverTime);
    const float y = figure->position().y;
    figure->setPosition(placeOf(share), y);
    engine::Action* run = engine::MoveAction::to(secondsOf(left), Point(kRoadEnd, y));
    // Tagged apart from the sequences that lead here. The paid button is blocked by
    // kCatchUpAction, so it works again as soon as the catch-up is over and this run has begun.
    run->setTag(kRoadEndAction);
    figure->runAction(run);
}

void DartLayer::FixCar(DartListObject* cart, int type) {
    if (!cart)
        return;
    switch (type) {
    case 2: {
        engine::Sprite* figure = figureOf(cart->rid);
        if (!skipNextCatchUp_ && figure && design::findRow(speedTable(), "a", cart->type)) {
            // The figure may be entering, running or catching up, so each of the three moves is
            // stopped; one left over would pull against the new one. The picture animation has
            // none of these tags and goes on.
            figure->stopActionByTag(kRunAction);
            figure->stopActionByTag(kCatchUpAction);
            figure->stopActionByTag(kRoadEndAction);
            const float y = figure->position().y;
            const std::int64_t rid = cart->rid;
            engine::WeakNodeRef self(this);
            engine::Action* catchUp = engine::SequenceAction::create(
                {engine::MoveAction::to(1.f, Point(placeOf(elapsedShare(*cart)), y)),
                 engine::CallAction::create([self, rid] {
                     if (auto* screen = self.as<DartLayer>())
                         screen->speedCallBack(rid);
                 })});
            catchUp->setTag(kCatchUpAction);
            figure->runAction(catchUp);
        }
        // The colour depends on the state alone and is set even when the move above was skipped.
        if (figure && cart->state == 1)
            figure->setColor(kDark);
        if (isOwn(*cart))
            ShowSwitchDeal();
        return;
    }
    case 3:
        RemoveCar(cart);
        return;
    case 1:
        AddCar(cart);
        if (isOwn(*cart))
            ShowSwitchDeal();
        return;
    default:
        return;
    }
}

// Takes a cart off the road with a one-second move to kExitX. For the own cart the panel changes
// when that move ends, in RemoveCallBack; if there is no figure to wait for, it is redrawn at
// once.
void DartLayer::RemoveCar(DartListObject* cart) {
    engine::Sprite* figure = cart ? figureOf(cart->rid) : nullptr;
    if (!figure) {
        if (cart && isOwn(*cart))
            ShowSwitchDeal();
        return;
    }
    figure->stopActionByTag(kRunAction);
    figure->stopActionByTag(kCatchUpAction);
    figure->stopActionByTag(kRoadEndAction);
    const std::int64_t rid = cart->rid;
    // A leaving figure is no longer the cart's: changes find nothing, and a new start of the same
    // cart draws a figure of its own.
    if (auto old = leaving_.find(rid); old != leaving_.end() && old->second)
        old->second->removeFromParent();
    leaving_[rid] = figure;
    figures_.erase(rid);
    engine::WeakNodeRef self(this);
    engine::Action* exit = engine::SequenceAction::create(
        {engine::MoveAction::to(1.f, Point(kExitX, figure->position().y)), engine::CallAction::create([self, rid] {
             if (auto* screen = self.as<DartLayer>())
                 screen->RemoveCallBack(rid);
         })});
    exit->setTag(kCatchUpAction);
    figure->runAction(exit);
    // Counted out at departure and not at the end of the move, so a starting cart can take the
    // place straight away.
    --carCount_;
}

void DartLayer::RemoveCallBack(std::int64_t rid) {
    auto found = leaving_.find(rid);
    if (found != leaving_.end()) {
        // Held by a reference of its own, because this runs inside the figure's last action:
        // erasing the entry and removing the node could otherwise free the sprite while it is
        // still in use.
        engine::Retained<engine::Sprite> figure = found->second;
        leaving_.erase(found);
        if (figure) {
            figure->stopAllActions();
            figure->removeFromParent();
        }
    }
    // The cart left the list before its exit began, so the panel now returns to its start form,
    // unless a new own cart has been stored since.
    if (rid == roleId())
        ShowSwitchDeal();
}

// ---- The records --------------------------------------------------------------------------------

const char* DartLayer::colourTag(int quality) {
    // Qualities 1 to 4 pick an entry; any other value gives an empty string instead of reading
    // past the table.
    static const char* const kTags[] = {"</cwhi", "</cgre", "</cblu", "</cpur"};
    return quality >= 1 && quality <= 4 ? kTags[quality - 1] : "";
}

std::string DartLayer::RecordColorText(const DartRecordObject* record, int kind) {
    if (!record)
        return std::string();
    // Names pass through escapeText before they enter a line that carries markup; the colour tag
    // goes in as it is.
    const std::string robber = RichTextHelper::escapeText(record->robberName);
    const std::string robbee = RichTextHelper::escapeText(record->robbeeName);
    const std::string me = texts::get("Dart_38");
    const std::string tag = colourTag(record->color);
    const bool won = record->battleResult != 0;
    // The world strip reports successful robberies only. A failed one gives an empty text, while
    // the rest of the strip is still built.
    if (kind == 1)
        return won ? texts::format("Dart_22", {robber, robbee, tag}) : std::string();
    // The type tells which side the player was on. In type 1 the word for the player stands in the
    // robber's place, in type 2 in that of the robbed. Experience and silver are named only when
    // battleResult is not zero.
    switch (record->type) {
    case 1:
        return won ? texts::format("Dart_23", {me, robbee, tag, record->exp, record->bindSilver})
                   : texts::format("Dart_24", {me, robbee, tag});
    case 2:
        return won ? texts::format("Dart_25", {robber, me, tag, record->exp, record->bindSilver})
                   : texts::format("Dart_26", {robber, me, tag});
    default:
        return texts::format("Dart_22", {robber, robbee, tag});
    }
}

// Rebuilds one strip, 1 for the world and 2 for the personal records, from the newest entry of its
// list. Without an entry the replay button remains with the winning picture, and the text and the
// list button are left out.
void DartLayer::UpdateRecord(int kind) {
    if (kind != 1 && kind != 2)
        return;
    const Edges e = edges();
    const int stripTag = kind == 1 ? kWorldStripTag : kPersonalStripTag;
    removeChildByTag(stripTag);
    engine::Layer* strip = engine::Layer::create();
    addChild(strip, -1, stripTag);
    const float y = e.bottom + (kind == 1 ? 90.f : 30.f);
    XDataArray* list = kind == 1 ? store()->dartWorldArray : store()->dartPersonalArray;
    const auto* last = list ? dynamic_cast<const DartRecordObject*>(list->lastObject()) : nullptr;
    const char* picture = !last || last->battleResult != 0 ? "com_win.png" : "com_lost.png";
    frameButton(strip, this, picture, picture, Point(e.left + 50.f, y), kind == 1 ? kWorldReplayTag : kPersonalReplayTag,
                kButtonPriority);
    if (last) {
        const std::string line = RecordColorText(last, kind);
        if (kind == 1)
            engine::log("世界:%s", line.c_str());
        if (XColorText* text = XColorText::create(line, 24, 1000)) {
            text->setPosition(e.left + 580.f, y);
            strip->addChild(text);
        }
        // Created without a parent, because the menu item takes it as its face.
        engine::SystemFontLabel* caption = screenkit::label(nullptr, texts::get(kind == 1 ? "Dart_20" : "Dart_21"),
                                                            Point(), {24.f, kYellow});
        engine::LabelMenuItem* button =
            engine::LabelMenuItem::create(caption, [this](engine::MenuItem* sender) { menuCallBack(sender); });
        button->setTag(kind == 1 ? kWorldListTag : kPersonalListTag);
        button->setPosition(e.left + (yinni() ? 1000.f : 700.f), y);
        engine::Menu* menu = engine::Menu::create({button});
        menu->setTouchPriority(kButtonPriority);
        menu->setPosition(Point());
        strip->addChild(menu, 1);
    }
    drawUnderlines();
}

engine::ShapeNode* DartLayer::underlines() const {
    return dynamic_cast<engine::ShapeNode*>(childByTag(kUnderlineTag));
}

// Both lines share one node, and clearing wipes both, so each call draws the two again even if
// just one strip has changed.
void DartLayer::drawUnderlines() {
    engine::ShapeNode* lines = underlines();
    if (!lines)
        return;
    lines->clear();
    const Edges e = edges();
    // The lines belong under the list buttons: 650 to 750 is centred on the button at 700, and 920
    // to 1080 on the one at 1000. Their heights 77 and 17 lie 13 below the strips at 90 and 30, so
    // these numbers must move together with those in UpdateRecord.
    const float from = e.left + (yinni() ? 920.f : 650.f);
    const float to = e.left + (yinni() ? 1080.f : 750.f);
    const engine::Color4F yellow(1.f, 1.f, 0.f, 1.f);
    GlobalDataHelper* data = store();
    if (data->dartWorldArray && data->dartWorldArray->count() > 0)
        lines->drawLine(Point(from, e.bottom + 77.f), Point(to, e.bottom + 77.f), 2.f, yellow);
    if (data->dartPersonalArray && data->dartPersonalArray->count() > 0)
        lines->drawLine(Point(from, e.bottom + 17.f), Point(to, e.bottom + 17.f), 2.f, yellow);
}

void DartLayer::onWorldRecord(const game::GDelivery::Msg_260_8_& push) {
    // Appended before the redraw, because UpdateRecord takes the last entry of the list.
    store()->dartWorldArray->addObject(new DartRecordObject(push.worldrobrecord()));
    UpdateRecord(1);
}

void DartLayer::onPersonalRecord(const game::GDelivery::Msg_260_9_& push) {
    auto* record = new DartRecordObject(push.personalrobrecord());
    store()->dartPersonalArray->addObject(record);
    // Type 2, a robbery suffered by the player, is shown and announced at once. Other types wait
    // for the end of the fight, so that the strip does not give the result away beforehand.
    if (record->type == 2) {
        UpdateRecord(2);
        tip(texts::format(record->battleResult != 0 ? "Dart_5" : "Dart_6",
                          {RichTextHelper::escapeText(record->robberName)}));
        return;
    }
    // A separate copy, so it survives when onState empties the list before the fight ends. A
    // further record arriving before then takes its place.
    pendingRobRecord_.reset(record->copy());
}

// Tells the outcome of the player's own robbery once its fight is over. Ends of other battles are
// ignored, since the notification is a common one.
void DartLayer::updateViewWhenEndFight(int battleType) {
    if (battleType != kRobberyBattle && battleType != kCrossRobberyBattle)
        return;
    // Needed even when there is nothing to announce: onPersonalRecord stored the record without
    // redrawing the strip.
    UpdateRecord(2);
    if (store()->dartPersonalArray->count() == 0 || !pendingRobRecord_)
        return;
    // Announced once: a later fight end (a replay of another robbery) does not repeat it.
    const std::unique_ptr<DartRecordObject> record = std::move(pendingRobRecord_);
    if (record->battleResult == 0) {
        tip(texts::get("Dart_2"));
        return;
    }
    tip(texts::get("Dart_1"));
    // In the cross-server mode two more tips name the silver and the experience won.
    if (crossServer_) {
        tip(texts::format("Dart_39", {record->bindSilver}));
        tip(texts::format("Dart_40", {record->exp}));
    }
}
