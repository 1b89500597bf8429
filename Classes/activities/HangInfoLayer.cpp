/*
 * Shows the idle time left, the experience gained and three effects with their percentages, and
 * opens the dialogs behind them. What it draws comes from the store's hang and buff records: a
 * reply leads to a full rebuild in updateAllView or to the lighter updateHangView. Children of the
 * background are found again by tag, because a rebuild discards them. Countdowns start on entering
 * the scene, so stopping them has to come after that, either from onEnter or at the end of a
 * rebuild on a running panel.
 */
#include "activities/HangInfoLayer.h"

#include "activities/HangDanLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "hang.pb.h"
#include "net/SocketHelper.h"
#include "records/RoleBuffObject.h"
#include "records/RoleHangObject.h"
#include "ui/CountDownTTF.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <cstdio>
#include <string>

namespace {

using engine::Point;

const engine::Color3 kGrey(100, 100, 100);
constexpr float kBoxY = 170.f;
constexpr float kBoxX[3] = {105.f, 245.f, 385.f};
constexpr int kSeatWindowPriority = 48;

std::string itemPicture(int id) {
    char path[40];
    std::snprintf(path, sizeof path, "ui/item/%d.png", id);
    return path;
}

RoleHangObject* hang() {
    return screenkit::store()->roleHangObject;
}

// Negative times are shown as 0. The tag is what lets later code find the clock to stop or replace
// it.
CountDownTTF* countdown(engine::Node* parent, int seconds, const Point& at, int tag) {
    CountDownTTF* clock = CountDownTTF::create(seconds > 0 ? seconds : 0, 1, nullptr, 0);
    if (!clock)
        return nullptr;
    clock->setScale(0.8f);
    clock->setPosition(at);
    parent->addChild(clock, 1, tag);
    return clock;
}

} // namespace

constexpr int HangInfoLayer::kSeatTabs[3];

HangInfoLayer* HangInfoLayer::create() {
    return screenkit::create<HangInfoLayer>();
}

bool HangInfoLayer::init() {
    if (!engine::Layer::init())
        return false;
    // The main interface places the panel at the visible centre; it stands there of itself too.
    setPosition(screenkit::visibleCentre());
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    if (engine::Node* background = screenkit::frameOrBlank("com_dialog_bg.png"))
        addChild(background, 0, kBackgroundTag);
    // Sent only if the store does not already report idling, so opening the panel again during a
    // running idle does not repeat it.
    if (!screenkit::store()->isHang)
        SocketHelper::sharedSocketHelper()->sendMessage(220, 4, Loading::None);
    replies_.on(220, 12, this, &HangInfoLayer::onCollected);
    replies_.on(220, 3, this, &HangInfoLayer::onHangChanged);
    replies_.on(220, 1, this, &HangInfoLayer::onHangStarted);
    // The panel is not running yet, so this first build leaves the clocks alone; onEnter deals
    // with them.
    updateAllView();
    return true;
}

void HangInfoLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // Must follow the base call, which starts the clocks as the children enter; stopped earlier,
    // they would start again.
    holdClocksWhenOver();
}

void HangInfoLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

bool HangInfoLayer::onTouchBegan(engine::Touch* touch) {
    engine::Node* background = childByTag(kBackgroundTag);
    return background && background->boundsInParent().containsPoint(touchToLocal(touch));
}

// Brings a server value into the range 0 to kSeatKinds. 0 is the normal "no seat" and passes
// silently; a value outside, such as -1, is logged and becomes 0, so it cannot reach a picture
// name or the percent sum.
int HangInfoLayer::seatKind(int lqType) {
    if (lqType == 0)
        return 0;
    if (lqType < 1 || lqType > kSeatKinds) {
        engine::log("HangInfoLayer: seat kind %d out of 1 to %d, shown as no seat", lqType, kSeatKinds);
        return 0;
    }
    return lqType;
}

int HangInfoLayer::seatPercent(int lqType) {
    const int kind = seatKind(lqType);
    // Kind 1 gives 40 - 10 = 30, and each higher kind 10 less. updateAllView repeats this sum for
    // its label, so a change belongs in both places.
    return kind > 0 ? 40 - 10 * kind : 0;
}

void HangInfoLayer::addPercent(engine::Node* background, float x, int percent) {
    engine::Node* holder = screenkit::sprite(background, "icon_black.png", Point(x, 140.f), 1);
    char text[16];
    // The doubled sign prints one percent sign. Even the longest int with it needs 13 bytes, so 16
    // are enough.
    std::snprintf(text, sizeof text, "%d%%", percent);
    const engine::Point at = holder ? Point(holder->contentSize().width / 2.f, holder->contentSize().height / 2.f)
                                    : Point(x, 140.f);
    screenkit::label(holder ? holder : background, text, at, {}, 1);
}

void HangInfoLayer::addEffectBox(engine::Node* background, int tag, float x, int key, int seconds, int emptyPicture,
                                 int countdownTag) {
    GameHelper* helper = GameHelper::sharedGameHelper();
    engine::MenuItem* box = helper->AddImageMenu("ui/pack/box_bg.png", "ui/pack/box_bg.png", kButtonPriority,
                                                 background, this, GameHelper::menuHandler(&HangInfoLayer::menuClicked),
                                                 Point(x, kBoxY), tag, 0, 1);
    // Without a box the picture goes onto the background at the box's position, so holder and
    // middle must be chosen together.
    engine::Node* holder = box ? static_cast<engine::Node*>(box) : background;
    const Point middle = box ? Point(box->contentSize().width / 2.f, box->contentSize().height / 2.f) : Point(x, kBoxY);
    int percent = 0;
    // Key 0 means no effect: a grey picture, 0% and no clock, so code that looks up the clock by
    // tag must expect null.
    if (key == 0) {
        if (engine::Sprite* picture = screenkit::picture(holder, itemPicture(emptyPicture), middle, 1))
            picture->setColor(kGrey);
    } else {
        // A key without a design row still shows the default picture in full colour and a running
        // clock, but 0%.
        XDataDictionary* row = design::findRow(ConfigDataHelper::sharedConfigDataHelper()->bufferArray, "a", key);
        screenkit::picture(holder, itemPicture(row ? design::cellInt(row, "m") : emptyPicture), middle, 1);
        // The table holds a fraction and the cast cuts off the rest: 0.25 shows as 25%, 0.255 also
        // as 25%.
        percent = row ? static_cast<int>(design::cellFloat(row, "f") * 100.f) : 0;
        if (CountDownTTF* clock = countdown(background, seconds, Point(x, 100.f), countdownTag))
            clock->setLabelAnchorPoint(Point(0.5f, 0.5f));
    }
    addPercent(background, x, percent);
}

void HangInfoLayer::updateAllView() {
    const RoleHangObject* record = hang();
    engine::log("hangtiem = %d", record->leftHangTime);
    engine::Node* background = childByTag(kBackgroundTag);
    if (!background)
        return;
    // Everything on the background is made anew below, so no pointer to one of its children may be
    // kept across this call. An open pill dialog is a child of the panel itself and survives.
    background->removeAllChildren(true);
    GameHelper* helper = GameHelper::sharedGameHelper();

    helper->addBMLabel(background, texts::get("HangInfo_1"), Point(65.f, 260.f), 0.8f);
    // The record holds milliseconds and the clock takes seconds: 90500 becomes 90. The buff values
    // below are passed on undivided.
    countdown(background, record->leftHangTime / 1000, Point(115.f, 260.f), kIdleCountdownTag);
    helper->addBMLabel(background, texts::get("HangInfo_2"), Point(270.f, 260.f), 0.8f);
    screenkit::label(background, std::to_string(record->hangExp), Point(310.f, 260.f), {28.f, {255, 255, 255}, screenkit::kLeft})
        ->setTag(kExpLabelTag);

    const RoleBuffObject* buffs = screenkit::store()->roleBuffObject;
    addEffectBox(background, kPillBoxTag, kBoxX[0], buffs ? buffs->hangDan.key : 0, buffs ? buffs->hangDan.value : 0,
                 kIdlePill, kPillCountdownTag);

    engine::MenuItem* seat = helper->AddImageMenu("ui/pack/box_bg.png", "ui/pack/box_bg.png", kButtonPriority,
                                                  background, this, GameHelper::menuHandler(&HangInfoLayer::menuClicked),
                                                  Point(kBoxX[1], kBoxY), kSeatBoxTag, 0, 1);
    // The server's seat kind counts only within the seat kinds; any other value is no seat.
    const int seatKindShown = seatKind(record->lqType);
    char frame[32];
    // With no seat the picture of kind 1 stands in, grey and at full size; a real seat is drawn in
    // colour at 0.92.
    std::snprintf(frame, sizeof frame, "hang_lingqi%d.png", seatKindShown > 0 ? seatKindShown : 1);
    if (seat) {
        const Point middle(seat->contentSize().width / 2.f, seat->contentSize().height / 2.f);
        if (engine::Sprite* picture = screenkit::sprite(seat, frame, middle, 1, seatKindShown > 0 ? 0.92f : 1.f))
            if (seatKindShown <= 0)
                picture->setColor(kGrey);
    }
    addPercent(background, kBoxX[1], seatKindShown > 0 ? 40 - 10 * seatKindShown : 0);

    addEffectBox(background, kBabyBoxTag, kBoxX[2], buffs ? buffs->hangBaby.key : 0, buffs ? buffs->hangBaby.value : 0,
                 kSecondPill, kBabyCountdownTag);

    helper->AddGreenTextMenu(texts::get("HangInfo_3"), kButtonPriority, background, this,
                             GameHelper::menuHandler(&HangInfoLayer::menuClicked), 243, 50, kCollectTag, 0);
    helper->AddSpriteFrameMenu("btn_close_n.png", "btn_close_s.png", kButtonPriority, background, this,
                               GameHelper::menuHandler(&HangInfoLayer::menuClicked), Point(487.f, 285.f), kCloseTag, 0);
    // On a running panel the new clocks have already started when they were added, so they are
    // stopped here if the idle time is used up.
    if (isRunning())
        holdClocksWhenOver();
}

void HangInfoLayer::holdClocksWhenOver() {
    // A countdown starts when it enters the scene: with no idle time left all three stand still.
    engine::Node* background = childByTag(kBackgroundTag);
    if (!background || hang()->leftHangTime != 0)
        return;
    // A box without an effect has no clock; the cast then yields null and the tag is skipped.
    for (int tag : {kIdleCountdownTag, kPillCountdownTag, kBabyCountdownTag})
        if (auto* clock = dynamic_cast<CountDownTTF*>(background->childByTag(tag)))
            clock->stopCD();
}

// Refreshes just the idle clock and the experience text, leaving boxes and buttons as they are.
// Changes to seat or effects therefore need updateAllView.
void HangInfoLayer::updateHangView() {
    const RoleHangObject* record = hang();
    engine::Node* background = childByTag(kBackgroundTag);
    if (!background)
        return;
    // The old clock goes first; otherwise two children would share the tag and a lookup could find
    // the outdated one.
    if (background->childByTag(kIdleCountdownTag))
        background->removeChildByTag(kIdleCountdownTag);
    if (CountDownTTF* clock = countdown(background, record->leftHangTime / 1000, Point(115.f, 260.f), kIdleCountdownTag))
        if (record->leftHangTime == 0 && isRunning())
            clock->stopCD();
    if (record->leftHangTime == 0) {
        if (auto* pill = dynamic_cast<CountDownTTF*>(background->childByTag(kPillCountdownTag)))
            pill->stopCD();
        // Here the third clock is stopped only in hang state 2, whereas holdClocksWhenOver stops
        // it whatever the state.
        if (record->hangState == 2)
            if (auto* baby = dynamic_cast<CountDownTTF*>(background->childByTag(kBabyCountdownTag)))
                baby->stopCD();
    }
    if (auto* exp = dynamic_cast<engine::SystemFontLabel*>(background->childByTag(kExpLabelTag)))
        exp->setString(std::to_string(record->hangExp));
}

void HangInfoLayer::onHangStarted(const ResponseData&) {
    updateHangView();
}

void HangInfoLayer::onHangChanged(const ResponseData&) {
    updateAllView();
}

// The store is written before the redraw because updateAllView takes its numbers from there, not
// from the reply.
void HangInfoLayer::onCollected(const game::GHang::Msg_220_12_& reply) {
    RoleHangObject* record = hang();
    record->hangExp = 0;
    record->leftHangTime = reply.lefthangtime();
    updateAllView();
}

void HangInfoLayer::exitHangByClient() {
    removeFromParent();
}

void HangInfoLayer::menuClicked(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case kCollectTag:
        // Without a running idle the press does nothing. The numbers change only when the reply
        // arrives in onCollected.
        if (screenkit::store()->isHang)
            SocketHelper::sharedSocketHelper()->sendMessage(220, 12, Loading::Quick);
        break;
    case kCloseTag:
        removeFromParent();
        break;
    case kPillBoxTag:
        // The dialog must be a direct child of this panel: on its reply it looks for the panel
        // through parent() to have it redrawn.
        if (HangDanLayer* dialog = HangDanLayer::create(1))
            addChild(dialog, 5);
        break;
    case kBabyBoxTag:
        if (HangDanLayer* dialog = HangDanLayer::create(2))
            addChild(dialog, 5);
        break;
    case kSeatBoxTag: {
        engine::Node* scene = SceneManager::sharedSceneManager()->getGameScene();
        if (!scene) {
            engine::log("HangInfoLayer: no game scene for the spirit seats");
            break;
        }
        // Keeps a single seat window in the scene by removing an earlier one with the same tag.
        // The window belongs to the game scene, so closing this panel does not close it.
        if (scene->childByTag(kSeatWindowTag))
            scene->removeChildByTag(kSeatWindowTag);
        const std::vector<int> tabs(std::begin(kSeatTabs), std::end(kSeatTabs));
        if (FunctionLayer* window = FunctionLayer::createWithPriorityAndArray(kSeatWindowPriority, tabs, 0))
            scene->addChild(window, kSeatWindowTag, kSeatWindowTag);
        break;
    }
    default:
        break;
    }
}
