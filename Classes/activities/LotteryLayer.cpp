/*
 * Runs the lottery wheel for two kinds of draw that share one screen and differ in tables,
 * pictures and store record. On entering, the stored state is shown or requested with (390, 1).
 * The draw button locks the screen and sends (390, 2); onDraw stores the result and starts the
 * timer, tick moves the highlight, and land shows the prize. isDrawing_ bars the buttons and
 * closing while a draw runs, and finishSpin or resetMenu must clear it again. Quick tips are
 * hidden from the request until one of these two, or onExit, shows them again.
 */
#include "activities/LotteryLayer.h"

#include "activities/LotteryParts.h"
#include "chargelottery.pb.h"
#include "data/DesignRows.h"
#include "data/RichTextHelper.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/ActiveOpenObject.h"
#include "records/GlobalDataHelper.h"
#include "records/LotteryDataObject.h"
#include "records/RecordLists.h"
#include "ui/FullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

using engine::Point;

constexpr const char* kSheets[] = {"lottery", "item_effect", "chongzhi_effect"};
constexpr const char* kTick = "tick";
constexpr const char* kReset = "resetMenu";
const engine::Color3 kWon(100, 100, 100);

void tip(const char* key) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get(key));
}

// A time in milliseconds as the local date "year-month-day".
std::string getTimeString(long long ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 print as "2024-3-5", without
    // leading zeros.
    std::snprintf(text, sizeof text, "%d-%d-%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// Returns the first match, still owned by the store's array, or null when the array is missing or
// has no such event.
ActiveOpenObject* openEvent(int id) {
    XDataArray* events = screenkit::store()->openActiveArray;
    for (int i = 0; events && i < events->count(); ++i)
        if (auto* event = recordlists::at<ActiveOpenObject>(events, i); event && event->activeId == id)
            return event;
    return nullptr;
}

} // namespace

// The entries trace the ring without jumps: along y = 690 to x = 575, along that side to y = 369,
// back to x = 230 and up again. The spin position indexes this array directly, while slots in the
// prize table are 1-based, so slot 1 is {230, 690} and slot 12 is {230, 583}.
const Point LotteryLayer::kPoints[wheel::kSlots] = {{230, 690}, {345, 690}, {460, 690}, {575, 690},
                                                     {575, 583}, {575, 476}, {575, 369}, {460, 369},
                                                     {345, 369}, {230, 369}, {230, 476}, {230, 583}};

LotteryLayer* LotteryLayer::create(int kind) {
    return screenkit::createWith<LotteryLayer>(&LotteryLayer::init, kind);
}

// Rows are read in table order and not sorted here, so "a" has to rise down the table. With 100,
// 300 and 600, an amount of 50 gives 100, an amount of exactly 100 already gives 300, and 700
// gives 600.
int LotteryLayer::thresholdFor(const XDataArray* table, int amount) {
    int last = -1;
    for (XDataDictionary* row : design::rows(table)) {
        last = design::cellInt(row, "a");
        if (last > amount)
            return last;
    }
    return last < 0 ? 100 : last;
}

// The record belongs to the store and onState replaces it, so fetch it anew through this method
// and don't keep the pointer across a (390, 1) reply.
LotteryDataObject* LotteryLayer::data() const {
    GlobalDataHelper* store = screenkit::store();
    return lotteryKind_ == 1 ? store->chongzhiLotteryData : store->lotteryData;
}

XDataArray* LotteryLayer::prizeTable() const {
    return design::table(lotteryKind_ == 1 ? kRechargeTable : kSpendingTable);
}

bool LotteryLayer::init(int kind) {
    if (!engine::Layer::init())
        return false;
    // Any kind other than 2 becomes 1, so the later tests against 1 choose between exactly two
    // cases.
    lotteryKind_ = kind == 2 ? 2 : 1;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    GameHelper* helper = GameHelper::sharedGameHelper();

    contentNode_ = engine::Node::create();
    contentNode_->setPosition(screenkit::visibleCentre());
    addChild(contentNode_);
    helper->addTitleLayerBgWithTitle(contentNode_, lotteryKind_ == 1 ? "充,值,抽,奖" : "消,费,抽,奖", Point(0.f, 13.f),
                                     1.f, -1, 0);
    screenkit::sprite(contentNode_, "com_left_bg.png", {-238.f, 0.f});
    screenkit::sprite(contentNode_, "com_left_bg.png", {238.f, 0.f});
    screenkit::sprite(contentNode_, "com_line_short.png", {238.f, -170.f});
    const Point centre = screenkit::visibleCentre();
    // contentNode_ sits at the visible centre, so positions given in layer coordinates have the
    // centre subtracted before they are used inside it. With a centre of (480, 320) the button's
    // (890, 265) becomes (410, -55). Children added to the layer itself, such as the draw button
    // and the cells, use their coordinates unchanged.
    const Point goTo(890.f - centre.x, 265.f - centre.y);
    const char* goNormal = lotteryKind_ == 1 ? "lottery_btn_cz_n.png" : "lottery_btn_xf_s.png";
    const char* goSelected = lotteryKind_ == 1 ? "lottery_btn_cz_s.png" : "lottery_btn_xf_s.png";
    helper->AddSpriteFrameMenu(goNormal, goSelected, kButtonPriority, contentNode_, this,
                               GameHelper::menuHandler(&LotteryLayer::menuCallback), goTo, kGoToTag, kGoToTag);
    lotteryparts::loopSprite(contentNode_, "chongzhi_effect_", 7, goTo, 5);
    engine::Node* lines = engine::Node::create();
    lines->setPosition(660.f - centre.x, 680.f - centre.y);
    contentNode_->addChild(lines, 2, kBulletinsTag);

    drawButton_ = helper->AddSpriteFrameMenu("lottery_btn_cj_n.png", "lottery_btn_cj_s.png", kButtonPriority, this,
                                             this, GameHelper::menuHandler(&LotteryLayer::menuCallback),
                                             Point(410.f, 530.f), kDrawTag, kDrawTag);
    if (drawButton_) {
        screenkit::sprite(drawButton_, "lottery_btn_label.png", {95.f, 100.f}, 1);
        const engine::Size size = drawButton_->contentSize();
        drawEffect_ = screenkit::sprite(drawButton_, "lottery_btn_cj_effect.png", {size.width / 2, size.height / 2});
    }

    XDataArray* table = prizeTable();
    // The place of a cell comes from column "d", but its tag comes from the row index. Row index 4
    // with "d" = 9 stands at kPoints[8] under tag 114, and gift 5 finds it there later. A row
    // without a prize or with an invalid slot gets no cell, so lookups by tag must expect null.
    for (int i = 0; i < wheel::kSlots; ++i) {
        XDataDictionary* row = design::rowAt(table, i);
        const int slot = design::cellInt(row, "d");
        const std::vector<lotteryparts::Prize> prizes = lotteryparts::prizes(row, "b");
        if (!row || prizes.empty() || !wheel::validSlot(slot))
            continue;
        if (XItemView* cell = XItemView::create(prizes.front().id, prizes.front().count)) {
            cell->setPosition(kPoints[slot - 1]);
            cell->TouchToShowInfo(contentNode_, 48, kBaseTipRight);
            addChild(cell, 10, kCellTagBase + i);
        }
    }
    selectFrame_ = screenkit::frameOrBlank("item_selected.png");
    selectFrame_->setPosition(228.f, 690.f);
    // One above the cells' z order of 10, so the highlight is drawn over the prize it stands on.
    addChild(selectFrame_, 11);
    if (engine::Action* loop = lotteryparts::frameLoop("item_effect_", 10))
        selectFrame_->runAction(loop);

    screenkit::sprite(this, "lottery_pro_bg.png", {405.f, 290.f}, 1);
    progressBar_ = engine::ProgressView::create(screenkit::frameOrBlank("lottery_pro_bar.png"));
    if (progressBar_) {
        progressBar_->setType(engine::ProgressViewType::Bar);
        progressBar_->setMidpoint(Point(0.f, 0.f));
        progressBar_->setBarChangeRate(Point(1.f, 0.f));
        progressBar_->setPercentage(0.f);
        progressBar_->setPosition(405.f, 290.f);
        addChild(progressBar_, 2);
    }
    progressLabel_ = screenkit::label(this, "0/100", {405.f, 290.f}, {22.f}, 3);
    countLabel_ = screenkit::label(this, texts::format("Lottery_1", {0}), {410.f, 480.f}, {24.f});

    // Without an open event both times fall back to 0, and the text then shows the local date of
    // the Unix epoch.
    const ActiveOpenObject* event = openEvent(lotteryKind_ == 1 ? 110 : 228);
    const std::string when = texts::format(lotteryKind_ == 1 ? "Lottery_2" : "Lottery_3",
                                           {getTimeString(event ? event->beginTime : 0),
                                            getTimeString(event ? event->endTime : 0)});
    if (XColorText* text = XColorText::create(when, 24, 450)) {
        text->setPosition(410.f, 250.f);
        addChild(text, 2);
    }

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    replies_.on(390, 1, this, &LotteryLayer::onState).parseLog("parse game::GChargeLottery::Msg_390_1_ error");
    // A refused draw calls resetMenu at once, so the player doesn't have to wait for the timer to
    // unlock the button.
    replies_.on(390, 2, this, &LotteryLayer::onDraw)
        .parseLog("parse game::GChargeLottery::Msg_390_2_ error")
        .whenRefused("LotteryLayer: the draw was refused", [this] { resetMenu(); });
    return true;
}

void LotteryLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // State already in the store is drawn without asking the server; otherwise the screen keeps
    // its initial labels until onState fills them.
    if (data()->hasData) {
        updateView();
    } else {
        game::GChargeLottery::Msg_390_1 request;
        request.set_kind(lotteryKind_);
        SocketHelper::sharedSocketHelper()->sendMessage(390, 1, request, Loading::Quick);
    }
    // The frame's close button is led through quitSceneCallback, which refuses to close during a
    // draw. The cast guards against a target that isn't this screen.
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->addCloseClickEvent(this, [](engine::Node* target, FullScreenLayer*) {
            if (auto* screen = dynamic_cast<LotteryLayer*>(target))
                screen->quitSceneCallback();
        });
}

void LotteryLayer::onExit() {
    replies_.exit();
    // Both timers call into this layer, so they must not outlive its time on the scene.
    unschedule(kTick);
    unschedule(kReset);
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    // Leaving in the middle of a draw would otherwise keep quick tips hidden for the rest of the
    // game.
    SceneManager::sharedSceneManager()->setQuickTipVisable(true);
    engine::Layer::onExit();
}

void LotteryLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    // This check stands before the tags are compared, so it holds back the go-to button as well as
    // the draw button.
    if (isDrawing_) {
        tip("Lottery_4");
        return;
    }
    if (sender->tag() == kDrawTag) {
        // A draw still waiting for its answer (the button comes back after 3 s) is not sent again.
        if (drawGuard_.pending())
            return;
        // Checked before anything is locked, so this return has nothing to undo.
        if (data()->chargeCount <= 0) {
            tip("Lottery_5");
            return;
        }
        SceneManager::sharedSceneManager()->setQuickTipVisable(false);
        if (drawButton_)
            drawButton_->setEnabled(false);
        buttonLocked_ = true;
        // If no answer comes within kResetDelay, resetMenu gives the controls back. onDraw cancels
        // this timer, or it would unlock the button in the middle of the spin.
        scheduleOnce(kReset, [this](float) { resetMenu(); }, kResetDelay);
        isDrawing_ = true;
        game::GChargeLottery::Msg_390_2 request;
        request.set_kind(lotteryKind_);
        drawGuard_.send(request, Loading::Quick);
    } else if (sender->tag() == kGoToTag) {
        // Closing may drop the last reference to this layer, and lotteryKind_ is still read after
        // it, so the layer is held until the branch ends.
        [[maybe_unused]] engine::Retained<LotteryLayer> keep(this);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        GameHelper::sharedGameHelper()->services().fastOpenMainUIButton(3100, lotteryKind_ == 1 ? 3170 : 3120);
    }
}

// Ends a draw that brought no result, after a refusal or the timeout. The button is enabled only
// if the request locked it; a spin under way has cleared buttonLocked_, and finishSpin enables the
// button instead.
void LotteryLayer::resetMenu() {
    if (buttonLocked_) {
        if (drawButton_)
            drawButton_->setEnabled(true);
        buttonLocked_ = false;
    }
    isDrawing_ = false;
    SceneManager::sharedSceneManager()->setQuickTipVisable(true);
    unschedule(kReset);
}

void LotteryLayer::quitSceneCallback() {
    if (isDrawing_) {
        tip("Lottery_4");
        return;
    }
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
}

void LotteryLayer::onState(const game::GChargeLottery::Msg_390_1_& reply) {
    GlobalDataHelper* store = screenkit::store();
    // A reference to the store's own pointer, so the new record is seen by everyone who reads the
    // store. Deleting a null pointer on the first reply does nothing.
    LotteryDataObject*& slot = lotteryKind_ == 1 ? store->chongzhiLotteryData : store->lotteryData;
    delete slot;
    slot = new LotteryDataObject(reply);
    updateView();
}

void LotteryLayer::updateView() {
    LotteryDataObject* state = data();
    const int threshold = thresholdFor(design::table(kThresholdTable), state->yuanbao);
    char progress[48];
    std::snprintf(progress, sizeof progress, "%d/%d", state->yuanbao, threshold);
    if (progressLabel_)
        progressLabel_->setString(progress);
    // The product is taken in double, so 150 of 200 gives 75 and not an integer division's 0. An
    // amount past the last threshold gives more than 100, and a threshold of 0 or less counts as
    // full.
    if (progressBar_)
        progressBar_->setPercentage(threshold > 0 ? float(double(state->yuanbao) * 100.0 / threshold) : 100.f);
    if (countLabel_)
        countLabel_->setString(texts::format("Lottery_1", {state->chargeCount}));
    // Gift ids are 1-based: gift 1 looks up tag 110, the cell of row 0. A gift without a cell is
    // skipped, since the cast of null gives null.
    for (int i = 0; state->giftList && i < state->giftList->count(); ++i)
        if (XDataObject* gift = state->giftList->objectAtIndex(i))
            if (auto* cell = dynamic_cast<XItemView*>(childByTag(gift->intValue + kCellTagBase - 1)))
                cell->setItemSpriteColor(kWon);
    updateRewardLayer();
}

void LotteryLayer::updateRewardLayer() {
    lotteryparts::drawBulletins(contentNode_->childByTag(kBulletinsTag), data()->bulletinArray, prizeTable(), "b",
                                lotteryparts::LineStyle());
}

void LotteryLayer::onDraw(const game::GChargeLottery::Msg_390_2_& reply) {
    // The timer is stopped before the spin begins. An answer can also arrive after the timeout,
    // when resetMenu has already unlocked the screen, so the drawing flag and the disabled button
    // are set again here.
    unschedule(kReset);
    buttonLocked_ = false;
    isDrawing_ = true;
    if (drawButton_)
        drawButton_->setEnabled(false);
    LotteryDataObject* state = data();
    state->chargeCount = reply.chargecount();
    if (countLabel_)
        countLabel_->setString(texts::format("Lottery_1", {state->chargeCount}));
    // The win is stored before the wheel turns, while the cell is dimmed on landing. If the screen
    // closes during the spin, the next updateView still dims it from this list.
    auto* gift = new XDataObject();
    gift->intValue = reply.giftid();
    state->giftList->addObject(gift);
    if (!screenkit::store()->isWonderfulActiveIconNeedToBlink(2))
        GameHelper::sharedGameHelper()->services().setMainUIBlinkState(4400, false, 0);

    // The gift is a 1-based row of the prize table; any other value has no cell.
    targetIndex_ = reply.giftid() >= 1 ? reply.giftid() - 1 : -1;
    targetSlot_ = design::cellInt(design::rowAt(prizeTable(), targetIndex_), "d");
    // finishSpin lifts the lock even though nothing was spun; returning without it would leave the
    // screen refusing input and closing.
    if (!design::rowAt(prizeTable(), targetIndex_) || !wheel::validSlot(targetSlot_)) {
        engine::log("LotteryLayer: gift %d has no cell on the wheel", reply.giftid());
        finishSpin();
        return;
    }
    // Starts from the position where the last spin ended, so the highlight doesn't jump.
    spin_ = wheel::start(spin_.position, wheel::Mode::Wheel);
    // The idle loop is stopped and the plain frame put back, or the highlight would travel with
    // whichever effect frame happened to be showing.
    selectFrame_->stopAllActions();
    if (engine::SpriteFrame* plain = screenkit::frameNamed("item_selected.png"))
        selectFrame_->showFrame(plain);
    startTick();
    // One full turn every three seconds, repeated until finishSpin stops it.
    if (drawEffect_)
        drawEffect_->runAction(engine::LoopAction::create(engine::RotateAction::by(3.f, 360.f)));
}

// The timer keeps the interval it was scheduled with, so a changed spin_.interval takes effect by
// scheduling again.
void LotteryLayer::startTick() {
    unschedule(kTick);
    schedule(kTick, [this](float) { tick(); }, spin_.interval);
}

void LotteryLayer::tick() {
    // The step updates spin_ in place, and the highlight is then moved to the new position.
    // Landing returns before the slowdown check, because startTick would otherwise revive the
    // timer that finishSpin has just stopped.
    const wheel::Step step = wheel::step(spin_, targetSlot_, wheel::Mode::Wheel);
    selectFrame_->setPosition(kPoints[spin_.position]);
    if (step.landed) {
        land();
        return;
    }
    if (step.slowed)
        startTick();
}

void LotteryLayer::land() {
    // The lock is lifted first, so the award is shown with quick tips visible and the button
    // enabled.
    finishSpin();
    if (auto* cell = dynamic_cast<XItemView*>(childByTag(targetIndex_ + kCellTagBase)))
        cell->setItemSpriteColor(kWon);
    const std::string award = lotteryparts::awardText(lotteryparts::prizes(design::rowAt(prizeTable(), targetIndex_), "b"));
    if (!award.empty())
        GameHelper::sharedGameHelper()->showAwardsInfo(award.c_str());
    updateRewardLayer();
}

// Shared end of a landed spin and of a gift without a cell. The old actions are stopped before the
// idle loop starts, and the rotation is set to 0 because stopping leaves the effect at whatever
// angle it had reached.
void LotteryLayer::finishSpin() {
    unschedule(kTick);
    isDrawing_ = false;
    selectFrame_->stopAllActions();
    if (engine::Action* loop = lotteryparts::frameLoop("item_effect_", 10))
        selectFrame_->runAction(loop);
    if (drawEffect_) {
        drawEffect_->stopAllActions();
        drawEffect_->setRotation(0.f);
    }
    SceneManager::sharedSceneManager()->setQuickTipVisable(true);
    if (drawButton_)
        drawButton_->setEnabled(true);
}
