/*
 * Runs a prize wheel of twelve cells whose result comes from the server. Entering the screen
 * requests the state; its reply fills the won gifts and the draws left, and updateView() shows
 * them. A draw request locks the button, and its reply names the gift, from which onDraw() finds
 * the target cell and starts a timer that moves the selection frame until it lands. isIdle_ ties
 * this together: it is false while the wheel turns, which blocks further draws and leaving by the
 * close button. Prize rows, cells and the target share one index into prizeRows_.
 */
#include "activities/TuanGouLotteryLayer.h"

#include "activities/LotteryParts.h"
#include "data/ConfigDataHelper.h"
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
#include "groupbuy.pb.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/TuanGouObject.h"
#include "ui/FullScreenLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"

#include <algorithm>
#include <cstdio>

namespace {

using engine::Point;

constexpr const char* kSheets[] = {"lottery", "item_effect", "chongzhi_effect", "tuangou"};
constexpr const char* kTick = "tick";
constexpr const char* kReset = "resetMenu";
const engine::Color3 kWon(100, 100, 100);

void tip(const char* key) {
    SceneManager::sharedSceneManager()->showQuickTip(texts::get(key));
}

} // namespace

// The cells run clockwise from the top left corner: four along the top, down the right side, back
// along the bottom and up the left side. The order is the path of the moving frame, so changing it
// changes the route. Index 0 is slot 1 of the design table.
const Point TuanGouLotteryLayer::kPoints[wheel::kSlots] = {{230, 690}, {345, 690}, {460, 690}, {575, 690},
                                                            {575, 583}, {575, 476}, {575, 369}, {460, 369},
                                                            {345, 369}, {230, 369}, {230, 476}, {230, 583}};

TuanGouLotteryLayer* TuanGouLotteryLayer::create() {
    return screenkit::create<TuanGouLotteryLayer>();
}

TuanGouLotteryLayer::~TuanGouLotteryLayer() {
    // The array is made in init(), so it is still null here if the base class refused to
    // initialise.
    if (wonGifts_)
        wonGifts_->removeAllObjects(true);
}

// Finds the next goal for an amount: the first row value that is not below it. This relies on rows
// in ascending order. With rows 100 and 300, an amount of 100 gives 100, 150 gives 300, and 450
// runs past the end and gives the last value, 300. An empty table gives 100.
int TuanGouLotteryLayer::thresholdFor(const XDataArray* table, int amount) {
    int last = -1;
    for (XDataDictionary* row : design::rows(table)) {
        last = design::cellInt(row, "a");
        if (last >= amount)
            return last;
    }
    return last < 0 ? 100 : last;
}

bool TuanGouLotteryLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Must exist before a state reply arrives, because onState(), updateView() and land() use it
    // without a check.
    wonGifts_ = std::make_unique<XDataArray>();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const Point centre = screenkit::visibleCentre();

    contentNode_ = engine::Node::create();
    contentNode_->setPosition(centre);
    addChild(contentNode_);
    helper->addTitleLayerBgWithTitle(contentNode_, "团,购,抽,奖", Point(0.f, 13.f), 1.f, -1, 0);
    screenkit::sprite(contentNode_, "com_left_bg.png", {-238.f, 0.f});
    screenkit::sprite(contentNode_, "com_left_bg.png", {238.f, 0.f});
    screenkit::sprite(contentNode_, "com_line_short.png", {238.f, -170.f});
    // Positions inside contentNode_ are relative to the screen centre, so fixed screen coordinates
    // are converted by subtracting it. Nodes added straight to this layer, such as the draw button
    // and the prize cells, use them as they are.
    const Point recharge(890.f - centre.x, 265.f - centre.y);
    helper->AddSpriteFrameMenu("lottery_btn_cz_n.png", "lottery_btn_cz_s.png", 47, contentNode_, this,
                               GameHelper::menuHandler(&TuanGouLotteryLayer::menuCallback), recharge, kRechargeTag,
                               kRechargeTag);
    lotteryparts::loopSprite(contentNode_, "chongzhi_effect_", 7, recharge, 5);
    engine::Node* winners = engine::Node::create();
    winners->setPosition(660.f - centre.x, 680.f - centre.y);
    contentNode_->addChild(winners, 2, kWinnersTag);

    drawButton_ = helper->AddSpriteFrameMenu("lottery_btn_cj_n.png", "lottery_btn_cj_s.png", 47, this, this,
                                             GameHelper::menuHandler(&TuanGouLotteryLayer::menuCallback),
                                             Point(410.f, 530.f), kDrawTag, kDrawTag);
    if (drawButton_) {
        // Stays off until the first state reply: updateView() turns it on once the number of draws
        // left is known.
        drawButton_->setEnabled(false);
        screenkit::sprite(drawButton_, "lottery_btn_label.png", {95.f, 100.f}, 1);
        const engine::Size size = drawButton_->contentSize();
        drawEffect_ = screenkit::sprite(drawButton_, "lottery_btn_cj_effect.png", {size.width / 2, size.height / 2});
    }

    const int sex = screenkit::role()->sex;
    for (XDataDictionary* row : design::rows(kPrizeTable)) {
        const int filter = design::cellInt(row, "f");
        // A filter of 0 means the prize is for everyone; other values must equal the role's sex.
        // The pointers are kept in table order, and later code refers to a prize by its position
        // in this filtered list, not by its table row.
        if (filter == 0 || filter == sex)
            prizeRows_.push_back(row);
    }
    for (std::size_t i = 0; i < prizeRows_.size(); ++i) {
        const int slot = design::cellInt(prizeRows_[i], "d");
        const std::vector<lotteryparts::Prize> prizes = lotteryparts::prizes(prizeRows_[i], "b");
        // A row without a prize or with a slot off the wheel gets no cell but keeps its place in
        // prizeRows_, so the tags of the cells after it still match their index.
        if (prizes.empty() || !wheel::validSlot(slot))
            continue;
        if (XItemView* cell = XItemView::create(prizes.front().id, prizes.front().count)) {
            // Slots count from 1 in the table and from 0 in kPoints, so slot 5 is kPoints[4], the
            // second cell down the right side.
            cell->setPosition(kPoints[slot - 1]);
            cell->TouchToShowInfo(contentNode_, 48, kBaseTipRight);
            addChild(cell, 10, kCellTagBase + int(i));
        }
    }

    selectFrame_ = screenkit::frameOrBlank("item_selected.png");
    selectFrame_->setPosition(228.f, 690.f);
    addChild(selectFrame_, 10);
    if (engine::Action* loop = lotteryparts::frameLoop("item_effect_", 10))
        selectFrame_->runAction(loop);
    screenkit::sprite(this, "lottery_pro_bg.png", {405.f, 290.f}, 1);
    progressBar_ = engine::ProgressView::create(screenkit::frameOrBlank("lottery_pro_bar.png"));
    if (progressBar_) {
        progressBar_->setType(engine::ProgressViewType::Bar);
        progressBar_->setMidpoint(Point(0.f, 0.f));
        // The bar changes along x only, starting at its left edge.
        progressBar_->setBarChangeRate(Point(1.f, 0.f));
        progressBar_->setPercentage(0.f);
        progressBar_->setPosition(405.f, 290.f);
        addChild(progressBar_, 2);
    }
    progressLabel_ = screenkit::label(this, "0/100", {405.f, 290.f}, {22.f}, 3);
    countLabel_ = screenkit::label(this, texts::get("TuanGouLotteryLayer_1"), {410.f, 480.f}, {24.f});
    if (XColorText* text = XColorText::create(texts::get("TuanGouLotteryLayer_2"), 24, 450)) {
        text->setPosition(410.f, 250.f);
        addChild(text, 2);
    }

    setTouchPriority(49);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    replies_.on(380, 4, this, &TuanGouLotteryLayer::onState).parseLog("parse game::GGroupBuy::Msg_380_4_ error");
    // A refused draw starts no spin, so the button has to be released here instead of waiting for
    // the timed fallback.
    replies_.on(380, 3, this, &TuanGouLotteryLayer::onDraw)
        .parseLog("parse game::GGroupBuy::Msg_380_3_ error")
        .whenRefused("TuanGouLotteryLayer: the draw was refused", [this] { resetMenu(); });
    return true;
}

void TuanGouLotteryLayer::onEnter() {
    engine::Layer::onEnter();
    // Handlers are active before the state request goes out.
    replies_.enter();
    SocketHelper::sharedSocketHelper()->sendMessage(380, 4, Loading::Long);
    if (auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer()))
        frame->addCloseClickEvent(this, [](engine::Node* target, FullScreenLayer*) {
            if (auto* screen = dynamic_cast<TuanGouLotteryLayer*>(target))
                screen->quitSceneCallback();
        });
}

void TuanGouLotteryLayer::onExit() {
    replies_.exit();
    // Both timers call back into this screen, so they stop with it. Leaving in mid-spin means
    // land() does not run: no award text is shown.
    unschedule(kTick);
    unschedule(kReset);
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}

// Replaces the won list instead of adding to it, so a repeated state reply creates no duplicates.
void TuanGouLotteryLayer::onState(const game::GGroupBuy::Msg_380_4_& reply) {
    recordlists::clear(wonGifts_.get());
    recordlists::appendInts(wonGifts_.get(), reply.giftlist());
    drawsLeft_ = reply.chargecount();
    updateView();
}

void TuanGouLotteryLayer::updateView() {
    const int amount = screenkit::store()->tuanGouyuanbaoExp;
    const int threshold = thresholdFor(design::table(kThresholdTable), amount);
    if (drawButton_)
        drawButton_->setEnabled(isIdle_);
    char progress[48];
    std::snprintf(progress, sizeof progress, "%d/%d", amount, threshold);
    if (progressLabel_)
        progressLabel_->setString(progress);
    if (progressBar_)
        progressBar_->setPercentage(threshold > 0 ? std::min(100.f, float(double(amount) * 100.0 / threshold))
                                                  : 100.f);
    if (countLabel_)
        countLabel_->setString(texts::format("TuanGouLotteryLayer_4", {drawsLeft_}));
    updateRewardLayer();
    // Greys the cell of each gift in the won list. A gift whose row has no cell is passed over by
    // the failed cast.
    for (std::size_t i = 0; i < prizeRows_.size(); ++i) {
        const int gift = design::cellInt(prizeRows_[i], "a");
        for (int w = 0; w < wonGifts_->count(); ++w)
            if (wonGifts_->objectAtIndex(w)->intValue == gift)
                if (auto* cell = dynamic_cast<XItemView*>(childByTag(kCellTagBase + int(i))))
                    cell->setItemSpriteColor(kWon);
    }
}

// Rebuilds the list of winners from the stored lines, at most the first ten, 42 units apart. It
// clears the holder first, so it can be called at any time.
void TuanGouLotteryLayer::updateRewardLayer() {
    engine::Node* holder = contentNode_->childByTag(kWinnersTag);
    if (!holder)
        return;
    holder->removeAllChildren();
    XDataArray* lines = screenkit::store()->tuanGouLotteryData;
    GameHelper* helper = GameHelper::sharedGameHelper();
    const int shown = lines ? std::min(lines->count(), 10) : 0;
    for (int i = 0; i < shown; ++i) {
        auto* line = recordlists::at<TuanGouObject>(lines, i);
        if (!line)
            continue;
        const float y = 21.f - 42.f * float(i);
        screenkit::label(holder, line->roleName, {25.f, y}, {24.f, {255, 255, 255}, screenkit::kLeft});
        const char* qualityColumn = "";
        // The name label is already in place at this point, so a line with unknown goods shows the
        // player's name without an item.
        if (!ConfigDataHelper::sharedConfigDataHelper()->goodsRow(line->goodId, &qualityColumn))
            continue;
        // A long item name is cut to fit the buffer; snprintf still ends the text with a zero.
        char text[256];
        std::snprintf(text, sizeof text, "%s x %d", helper->getItemNameById(line->goodId).c_str(), line->buyNum);
        screenkit::label(holder, text, {160.f, y},
                         {24.f, helper->getItemColor(helper->getItemColorById(line->goodId)), screenkit::kLeft});
    }
}

void TuanGouLotteryLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    if (sender->tag() == kDrawTag) {
        // Idle, and no draw still waiting for its answer (the button comes back after 3 s).
        if (!isIdle_ || drawGuard_.pending())
            return;
        if (drawsLeft_ <= 0) {
            tip("TuanGouLotteryLayer_3");
            return;
        }
        // Off until the reply or the 3 s fallback: a second press sends no second draw.
        if (drawButton_)
            drawButton_->setEnabled(false);
        // If no answer comes in time, resetMenu() gives the button back. onDraw() has to cancel
        // this timer when the answer does come.
        scheduleOnce(kReset, [this](float) { resetMenu(); }, kResetDelay);
        drawGuard_.send(Loading::Quick);
    } else if (sender->tag() == kRechargeTag) {
        // Closing the full-screen layer can release this screen while its own handler is still
        // running; the extra reference keeps it alive until the function returns.
        [[maybe_unused]] engine::Retained<TuanGouLotteryLayer> keep(this);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        GameHelper::sharedGameHelper()->services().fastOpenMainUIButton(3100, 3170);
    }
}

// Ends the wait for an answer, after a refusal or when the fallback timer fires. It touches
// neither the wheel timer nor the frame, so it is no substitute for becomeIdle() once a spin has
// begun.
void TuanGouLotteryLayer::resetMenu() {
    if (drawButton_)
        drawButton_->setEnabled(true);
    isIdle_ = true;
    unschedule(kReset);
}

void TuanGouLotteryLayer::quitSceneCallback() {
    if (!isIdle_) {
        tip("TuanGouLotteryLayer_5");
        return;
    }
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
}

// Turns the reply into a target for the wheel. The server has already chosen the gift; the spin
// merely shows the way to it.
void TuanGouLotteryLayer::onDraw(const game::GGroupBuy::Msg_380_3_& reply) {
    engine::log("giftid : %d", reply.giftid());
    targetIndex_ = -1;
    for (std::size_t i = 0; i < prizeRows_.size(); ++i)
        if (design::cellInt(prizeRows_[i], "a") == reply.giftid()) {
            targetIndex_ = int(i);
            break;
        }
    engine::log("targetIndex : %d", targetIndex_);
    // Draws left are updated in the stored state and in this screen together, before the blink
    // refresh and updateView() below.
    screenkit::store()->tuanGouGrouopBuyCount = reply.chargecount();
    drawsLeft_ = reply.chargecount();
    // Without this the fallback could fire in mid-spin, set isIdle_ and allow a second draw or
    // closing while the frame still moves.
    unschedule(kReset);
    lotteryparts::refreshWelfareBlink();
    // A gift that is not among prizeRows_ leaves the index at -1 and gets slot 0, which is not on
    // the wheel and leads to the branch below.
    targetSlot_ = targetIndex_ >= 0 ? design::cellInt(prizeRows_[std::size_t(targetIndex_)], "d") : 0;
    if (!wheel::validSlot(targetSlot_)) {
        engine::log("TuanGouLotteryLayer: gift %d has no cell on the wheel", reply.giftid());
        // With no cell to land on there is no spin and no award text; the screen returns to idle
        // at once, so the button does not stay locked.
        becomeIdle();
        updateView();
        return;
    }
    isIdle_ = false;
    // Starts from where the frame stopped last time, so it does not jump back to the first cell.
    spin_ = wheel::start(spin_.position, wheel::Mode::Wheel);
    // The idle animation would keep changing the frame's picture, so it is stopped and the plain
    // picture set for the ride.
    selectFrame_->stopAllActions();
    if (engine::SpriteFrame* plain = screenkit::frameNamed("item_selected.png"))
        selectFrame_->showFrame(plain);
    startTick();
    if (drawEffect_)
        drawEffect_->runAction(engine::LoopAction::create(engine::RotateAction::by(3.f, 360.f)));
    updateView();
}

// The interval is fixed when the timer is scheduled, so a new speed needs a new timer. The old one
// is removed first, leaving one tick timer running.
void TuanGouLotteryLayer::startTick() {
    unschedule(kTick);
    schedule(kTick, [this](float) { tick(); }, spin_.interval);
}

// Moves the frame by one step of the wheel logic. The step tells whether the target was reached,
// which ends the spin, or whether the interval has grown, in which case the timer is restarted
// with the new one.
void TuanGouLotteryLayer::tick() {
    const wheel::Step step = wheel::step(spin_, targetSlot_, wheel::Mode::Wheel);
    selectFrame_->setPosition(kPoints[spin_.position]);
    if (step.landed) {
        land();
        return;
    }
    if (step.slowed)
        startTick();
}

// Returns the wheel to rest: tick timer off, idle animation back on the frame, the button's effect
// upright again, drawing allowed. Used after landing and when a reply has no cell to spin to.
void TuanGouLotteryLayer::becomeIdle() {
    unschedule(kTick);
    selectFrame_->stopAllActions();
    if (engine::Action* loop = lotteryparts::frameLoop("item_effect_", 10))
        selectFrame_->runAction(loop);
    if (drawEffect_) {
        // The rotation loops without end, so it must be stopped explicitly; the angle is then
        // reset because it stops wherever it happens to be.
        drawEffect_->stopAllActions();
        drawEffect_->setRotation(0.f);
    }
    SceneManager::sharedSceneManager()->setQuickTipVisable(true);
    isIdle_ = true;
    if (drawButton_)
        drawButton_->setEnabled(true);
}

// Shows the result once the frame is on the target. targetIndex_ is a valid index here because
// onDraw() starts the timer only after finding a row with a valid slot.
void TuanGouLotteryLayer::land() {
    becomeIdle();
    XDataDictionary* row = prizeRows_[std::size_t(targetIndex_)];
    auto* won = new XDataObject();
    won->intValue = design::cellInt(row, "a");
    // Recorded locally so that later updateView() calls keep the cell grey without asking the
    // server for the state again.
    wonGifts_->addObject(won);
    if (auto* cell = dynamic_cast<XItemView*>(childByTag(kCellTagBase + targetIndex_)))
        cell->setItemSpriteColor(kWon);
    const std::string award = lotteryparts::awardText(lotteryparts::prizes(row, "b"));
    if (!award.empty())
        GameHelper::sharedGameHelper()->showAwardsInfo(award.c_str());
    updateRewardLayer();
}
