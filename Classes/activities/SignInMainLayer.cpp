/*
 * Runs the sign-in screen: calendar and two buttons on the left, five stage rewards on the right.
 * init() builds the widgets, then initData() works out a state for each stage from the stored
 * signed days and award list, and update() draws that state. Button presses only send requests;
 * the reply handlers change the stored data, the calendar and the stage states, then refresh the
 * widgets. The stored game state is therefore the source from which initData() can rebuild the
 * stage states and circles at any time.
 */
#include "activities/SignInMainLayer.h"

#include "activities/GoodsRecords.h"
#include "activities/SignInCalendar.h"
#include "award.pb.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RewardDataObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/XItemView.h"
#include "ui/XYesNoTipDialog.h"

#include <ctime>

namespace {

using screenkit::store;

constexpr const char* kSheet = "signIn";
constexpr int kButtonPriority = 28;
constexpr int kBlinkStyle = 110;

// A list that does not exist yet counts as no signed days.
int signedCount() {
    return store()->signInDaysArray ? store()->signInDaysArray->count() : 0;
}

// Adds to the stored list, so signedCount() is one higher at once; callers run dayAdded()
// afterwards to bring stages and labels up to that count.
void addSignedDay(int day) {
    auto* record = new XDataObject();
    record->setIntValue(day);
    store()->signInDaysArray->addObject(record);
}

} // namespace

SignInMainLayer::~SignInMainLayer() = default;

// The two branches meet without a jump: no make-ups done costs 10, three cost 25, eight cost 10 +
// 40 = 50, and later ones stay at 50.
int SignInMainLayer::makeUpPrice(int done) {
    return done <= 8 ? 10 + 5 * done : 50;
}

bool SignInMainLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    // The names must be loaded before onLoadResourse(), which prints the one for the calendar's
    // month. The text keys count from 1, the array from 0.
    for (int m = 0; m < 12; ++m)
        monthNames_[m] = texts::get(("SignInMainLayer_" + std::to_string(m + 1)).c_str());
    // The day is read once here, so the blink check and onSigned() work with the day on which the
    // screen was built.
    today_ = GameHelper::sharedGameHelper()->getLocatTimeFromServerTime().tm_mday;
    setPosition(screenkit::visibleCentre());
    onLoadResourse();
    // Has to follow onLoadResourse(): that call reads the stage thresholds, which initData()
    // compares with the number of signed days, and creates the calendar it draws circles on.
    initData();
    replies_.on(250, 4, this, &SignInMainLayer::onSigned).whenRefused("SignInMainLayer: the sign-in was refused");
    // A refusal must clear the pending flag as well; otherwise the make-up button would stay dead
    // for as long as this screen lives.
    replies_.on(250, 5, this, &SignInMainLayer::onMadeUp)
        .whenRefused("SignInMainLayer: the make-up sign-in was refused", [this] { makeUpPending_ = false; });
    replies_.on(250, 6, this, &SignInMainLayer::onStageClaimed)
        .whenRefused("SignInMainLayer: the stage claim was refused");
    replies_.on(250, 3, this, &SignInMainLayer::onDaysPushed);
    return true;
}

void SignInMainLayer::onLoadResourse() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "签,到", engine::Point(0.f, 13.f), 1.f, 0, 0);
    screenkit::twoPanelBackdrop(this);
    screenkit::sprite(this, "com_title_bg_short.png", engine::Point(-240.f, 235.f), 1);
    calendar_ = SignInCalendar::create();
    if (calendar_) {
        calendar_->setPosition(-238.f, 60.f);
        addChild(calendar_, 1);
        helper->addBMLabel(this, monthNames_[calendar_->month()].c_str(), engine::Point(-240.f, 230.f), 0.8f, 0, 2);
    }
    screenkit::textButton(this, texts::get("SignInMainLayer_13"), engine::Point(-380.f, -150.f), kSignTag, this,
                          &SignInMainLayer::menuCallBack, kButtonPriority);
    screenkit::textButton(this, texts::get("SignInMainLayer_14"), engine::Point(-380.f, -220.f), kMakeUpTag, this,
                          &SignInMainLayer::menuCallBack, kButtonPriority);
    screenkit::label(this, texts::get("SignInMainLayer_15"), engine::Point(-210.f, -150.f));
    screenkit::label(this, texts::get("SignInMainLayer_16"), engine::Point(-210.f, -220.f));
    screenkit::sprite(this, "signIn_input.png", engine::Point(-70.f, -150.f), 1);
    screenkit::sprite(this, "signIn_input.png", engine::Point(-70.f, -220.f), 1);
    // These two labels start as "0" and are found again by tag in update(), which writes the real
    // numbers.
    if (engine::SystemFontLabel* count = screenkit::label(this, "0", engine::Point(-70.f, -150.f), {}, 2))
        count->setTag(kSignedCountTag);
    if (engine::SystemFontLabel* remain = screenkit::label(this, "0", engine::Point(-70.f, -220.f), {}, 2))
        remain->setTag(kRemainTag);
    for (int i = 0; i < kStages; ++i)
        addRightItemResourse(i);
}

// Builds one reward line: up to three item cells and the threshold label. Stages count from 0 here
// but from 1 in the design table, hence the stage + 1 in the lookup.
void SignInMainLayer::addRightItemResourse(int stage) {
    const float y = stageY(stage);
    XDataDictionary* row = design::findRow(design::config()->signinArray, "a", stage + 1);
    const std::vector<goodsrecords::Record> goods = goodsrecords::parse(design::cellText(row, "e"));
    const float xs[] = {69.f, 179.f, 289.f};
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (std::size_t k = 0; k < 3; ++k) {
        XItemView* cell = k < goods.size() ? XItemView::create(goodsrecords::field(goods[k], 1),
                                                                goodsrecords::field(goods[k], 4))
                                           : nullptr;
        if (cell) {
            cell->setPosition(xs[k], y);
            cell->TouchToShowInfo(this, 20, kBaseTipLeft);
            addChild(cell, 1);
        } else {
            // An inert box where the stage has no goods.
            helper->AddImageMenu("ui/com/box_bg.png", "ui/com/box_bg.png", kButtonPriority, this, this, nullptr,
                                 engine::Point(xs[k], y), 0, 0, 1);
        }
    }
    // Kept for later: initData() and dayAdded() decide with it whether the stage is reached, and
    // update() prints it again while the stage is not.
    stageThresholds_[stage] = design::cellInt(row, "d");
    // Carries the stage's tag so that update() can replace it with the claim button or the claimed
    // stamp.
    helper->addBMLabel(this, texts::format("SignInMainLayer_17", {stageThresholds_[stage]}).c_str(),
                       engine::Point(400.f, y), 0.7f, kStageTagBase + stage, 1);
    screenkit::sprite(this, "com_line_short.png", engine::Point(235.f, 208.f - 105.f * float(stage)));
}

// Computes the stage states from scratch: 0 is not reached, 1 can be claimed, 2 is claimed. With a
// threshold of 5 and 6 signed days a stage becomes 1, and the award list may then raise it to 2.
void SignInMainLayer::initData() {
    const int days = signedCount();
    for (int i = 0; i < kStages; ++i)
        stageStates_[i] = stageThresholds_[i] <= days ? 1 : 0;
    XDataArray* awards = store()->checkAwardList;
    for (int j = 0; awards && j < awards->count() && j < kStages; ++j) {
        const auto* award = recordlists::at<RewardDataObject>(awards, j);
        // An amount of 0 marks a reward already taken; onStageClaimed() writes the same value, so
        // a later rebuild reaches state 2 again.
        if (award && award->amount == 0) {
            stageStates_[j] = 2;
            updateRightButtonStatus(j);
        }
    }
    // Adds circles without removing old ones, which is why onDaysPushed() clears the calendar
    // before calling this method.
    if (calendar_)
        calendar_->setSignInMultiDay(store()->signInDaysArray);
    update();
}

void SignInMainLayer::update() {
    if (auto* count = dynamic_cast<engine::SystemFontLabel*>(childByTag(kSignedCountTag)))
        count->setString(std::to_string(signedCount()));
    if (auto* remain = dynamic_cast<engine::SystemFontLabel*>(childByTag(kRemainTag)))
        remain->setString(std::to_string(store()->remainsignCount));
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int i = 0; i < kStages; ++i) {
        // The label, button and stamp of a stage share one tag, so whichever was shown last is
        // removed here before the one for the current state is added. The blink effect has its own
        // tag and goes too, since only state 1 puts it back.
        removeChildByTag(kStageTagBase + i);
        removeChildByTag(kStageBlinkTagBase + i);
        const engine::Point at(400.f, stageY(i));
        if (stageStates_[i] == 1) {
            helper->AddTextMenu(texts::get("SignInMainLayer_18"), kButtonPriority, this, this,
                                GameHelper::menuHandler(&SignInMainLayer::menuCallBack), int(at.x), int(at.y),
                                kStageTagBase + i, kStageTagBase + i, 2);
            helper->setButtonBlinkAction(this, at, kStageBlinkTagBase + i, 1.f, kBlinkStyle);
        } else if (stageStates_[i] == 2) {
            if (engine::Sprite* stamp = screenkit::sprite(this, "com_yilingqu.png", at, 2))
                stamp->setTag(kStageTagBase + i);
        } else {
            helper->addBMLabel(this, texts::format("SignInMainLayer_17", {stageThresholds_[i]}).c_str(), at, 0.7f,
                               kStageTagBase + i, 1);
        }
    }
    removeChildByTag(kSignBlinkTag);
    if (isSignInButtonNeedToBlink())
        helper->setButtonBlinkAction(this, engine::Point(-380.f, -150.f), kSignBlinkTag, 1.f, kBlinkStyle);
}

// Swaps one stage's button and blink for the claimed stamp without redrawing the other stages. It
// changes the view alone; callers set the state to 2 themselves, or the next update() would bring
// the old widget back.
void SignInMainLayer::updateRightButtonStatus(int stage) {
    removeChildByTag(kStageTagBase + stage);
    removeChildByTag(kStageBlinkTagBase + stage);
    if (engine::Sprite* stamp = screenkit::sprite(this, "com_yilingqu.png", engine::Point(400.f, stageY(stage)), 2))
        stamp->setTag(kStageTagBase + stage);
}

// True until today's day number is found among the signed days, so an absent or empty list makes
// the button blink.
bool SignInMainLayer::isSignInButtonNeedToBlink() const {
    XDataArray* days = store()->signInDaysArray;
    for (int i = 0; days && i < days->count(); ++i)
        if (XDataObject* day = days->objectAtIndex(i); day && day->intValue == today_)
            return false;
    return true;
}

void SignInMainLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    if (tag == kSignTag) {
        socket->sendMessage(250, 4, Loading::Quick);
    } else if (tag == kMakeUpTag) {
        if (store()->remainsignCount < 1) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("SignInMainLayer_19"));
            return;
        }
        // One paid make-up at a time: a second press before the answer buys nothing more.
        if (makeUpPending_)
            return;
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("appDefine_1", {makeUpPrice(store()->addsignCount)}), this,
                YesNoDialog::action(&SignInMainLayer::yesNoDialogClicked), kMakeUpTipKind)) {
            dialog->setTag(kDialogTag);
            dialog->show();
        }
    } else if (tag >= kStageTagBase && tag < kStageTagBase + kStages) {
        game::GAward::Msg_250_6 request;
        // Requests count stages from 1: the first stage's tag is 103, which gives 1, and the
        // fifth's is 107, which gives 5.
        request.set_stage(tag - 102);
        socket->sendMessage(250, 6, request, Loading::Quick);
    }
}

// The pending flag is tested again here because it is set on confirming, not on opening the
// dialog; a second confirmation while a request is out sends nothing.
void SignInMainLayer::yesNoDialogClicked(engine::Node* sender) {
    if (!sender || sender->tag() != kDialogTag || makeUpPending_)
        return;
    makeUpPending_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(250, 5, Loading::Quick);
}

void SignInMainLayer::dayAdded() {
    const int days = signedCount();
    // Raises just the stages that are still at 0; a claimed stage keeps its 2, so its reward is
    // not offered again.
    for (int i = 0; i < kStages; ++i)
        if (stageThresholds_[i] <= days && stageStates_[i] <= 0)
            stageStates_[i] = 1;
    SceneManager::sharedSceneManager()->updateFuliButtonBlink();
    update();
}

// This reply's body is not read: the signed day is the one stored in today_.
void SignInMainLayer::onSigned(const ResponseData&) {
    addSignedDay(today_);
    if (calendar_)
        calendar_->setSignInOneDay(today_);
    dayAdded();
}

// Here the server names the day that was made up, and it also supplies the new counts behind the
// next price and the remaining make-ups. They are stored before dayAdded(), whose update() prints
// the remaining count.
void SignInMainLayer::onMadeUp(const game::GAward::Msg_250_5_& reply) {
    makeUpPending_ = false;
    addSignedDay(reply.theday());
    if (calendar_)
        calendar_->setSignInOneDay(reply.theday());
    store()->addsignCount = reply.recheck();
    store()->remainsignCount = reply.needcheckcount();
    dayAdded();
}

void SignInMainLayer::onStageClaimed(const game::GAward::Msg_250_6_& reply) {
    const int stage = reply.stage();
    XDataArray* awards = store()->checkAwardList;
    // The stage from the reply serves as an index below, so it must lie within 1 to 5 and within
    // the award list; otherwise nothing changes.
    if (stage < 1 || stage > kStages || !awards || awards->count() < stage)
        return;
    // Writing to the stored record, and not just to stageStates_, keeps the claim when initData()
    // computes the states anew.
    if (auto* award = recordlists::at<RewardDataObject>(awards, stage - 1))
        award->amount = 0;
    stageStates_[stage - 1] = 2;
    updateRightButtonStatus(stage - 1);
    SceneManager::sharedSceneManager()->updateFuliButtonBlink();
}

// The message serves as a signal only: days and awards are read again from the stored state. Old
// circles go first, so days no longer in the list lose theirs and the rest are not drawn twice.
void SignInMainLayer::onDaysPushed(const game::GAward::Msg_250_3_&) {
    if (calendar_)
        calendar_->removeAllSignInDays();
    initData();
}

void SignInMainLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void SignInMainLayer::onExit() {
    // Replies are cut off before the sprite sheet is released, and the base class leaves the stage
    // last.
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}
