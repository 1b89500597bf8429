/*
 * Runs a board of reward tasks kept in the game state's rewardTaskArray: a slot on screen is an
 * index into that array, and rows, buttons and countdowns are found again by tags computed from
 * the slot. A touch is decoded back into slot and action, then either sends a 160 request at once
 * or asks first and leaves the sending to yesNoDialogClicked. Replies that carry tasks or a score
 * write the game state before anything is redrawn from it. Claiming raises a score that earns
 * chests, and a chest's reward text waits in rewardInfo_ until the opening animation has ended.
 */
#include "activities/RewardTaskMainLayer.h"

#include "activities/RewardTaskNode.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/ServerClock.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "object.pb.h"
#include "records/RoleOneDayObject.h"
#include "records/TaskObject.h"
#include "role.pb.h"
#include "task.pb.h"
#include "ui/AnimationHelper.h"
#include "ui/CountDownTTF.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <cstdio>
#include <string>

namespace {

using engine::Point;

constexpr int kButtonPriority = 49;
constexpr int kHelpPriority = 47;
constexpr int kHelpId = 2;
// init loads these sheets and onExit releases them; walking one list in both places keeps the two
// in step.
constexpr const char* kSheets[] = {"rewardtask", "item_effect", "baoXiangOpen_effect"};
const engine::Color3 kGreen(0, 255, 0);
const engine::Color3 kYellow(255, 255, 0);

GlobalDataHelper* store() {
    return screenkit::store();
}
bool yinni() {
    return GameHelper::sharedGameHelper()->isYinni();
}
void tip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}
float slotY(int slot) {
    // Slot 0 stands at 215, slot 1 at 115, slot 2 at 15. The separator lines drawn in
    // onLoadResourse lie 45 below a row, so a change of spacing has to be made in both places.
    return 215.f - 100.f * slot;
}
int freeRefreshes() {
    // Above 0, a touch on the refresh button takes the free path in menuCallBack and the badge
    // shows this number.
    return store()->roleOneDayObject->xuanShangRefreshCount;
}
int acceptsLeft() {
    // Counts down: 0 blocks accepting, finishing an offered task at once and the paid refreshes.
    // The daily label subtracts it from the total.
    return store()->roleOneDayObject->xuanShangReceiveCount;
}

} // namespace

RewardTaskMainLayer* RewardTaskMainLayer::create() {
    return screenkit::create<RewardTaskMainLayer>();
}

int RewardTaskMainLayer::finishPrice(long long secondsLeft) {
    if (secondsLeft <= 0)
        return 0;
    // One unit of price for each started 30 seconds: 60 seconds cost 2, 61 seconds cost 2 + 1 = 3.
    // Time that has run out costs 0.
    return static_cast<int>(secondsLeft / 30 + (secondsLeft % 30 != 0 ? 1 : 0));
}

int RewardTaskMainLayer::dailyTotal() {
    return yinni() ? GameHelper::sharedGameHelper()->getTaskTimes(kDailyTasksId) : kDailyTasks;
}

TaskObject* RewardTaskMainLayer::taskAt(int slot) {
    XDataArray* tasks = store()->rewardTaskArray;
    // The lower bound lets callers pass the -1 of slotOf straight in and get null back. Tasks
    // beyond kSlots stay in the array but count as absent for the board.
    if (!tasks || slot < 0 || slot >= tasks->count() || slot >= kSlots)
        return nullptr;
    return dynamic_cast<TaskObject*>(tasks->objectAtIndex(slot));
}

int RewardTaskMainLayer::slotOf(int taskId) {
    // Empty slots are passed over, and the first slot holding the id wins.
    for (int slot = 0; slot < kSlots; ++slot)
        if (TaskObject* task = taskAt(slot); task && task->bId == taskId)
            return slot;
    return -1;
}

bool RewardTaskMainLayer::init() {
    if (!engine::Layer::init())
        return false;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    setPosition(screenkit::visibleCentre());
    // The layer swallows touches, so its number is one past that of its buttons, which keeps it
    // behind them in the touch order.
    setTouchPriority(kButtonPriority + 1);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    selectedTask_ = 0;
    selectedButton_ = 0;
    // Created before the rest because startGlow and stopGlow use the sprite without a null check.
    // It stays blank until the glow animation gives it frames.
    chestGlow_ = engine::Sprite::create();
    chestGlow_->setPosition(-400.f, -197.f);
    addChild(chestGlow_, 5);
    rewardInfo_.clear();
    onLoadResourse();
    update();
    // A chest may already be earned when the board opens, with no reply to start the glow.
    if (store()->xuanShangScore >= kChestScore)
        startGlow();

    // Commands 10, 11, 12 and 16 each answer with one task and share the onTask template. The
    // handlers are registered here but work between onEnter and onExit.
    replies_.on(160, 10, this, &RewardTaskMainLayer::onTask<game::GTask::Msg_160_10_>);
    replies_.on(160, 11, this, &RewardTaskMainLayer::onTask<game::GTask::Msg_160_11_>);
    replies_.on(160, 12, this, &RewardTaskMainLayer::onTask<game::GTask::Msg_160_12_>);
    replies_.on(160, 13, this, &RewardTaskMainLayer::onClaimed);
    replies_.on(160, 14, this, &RewardTaskMainLayer::onRefreshed);
    replies_.on(160, 15, this, &RewardTaskMainLayer::onChest);
    replies_.on(160, 16, this, &RewardTaskMainLayer::onTask<game::GTask::Msg_160_16_>);
    replies_.on(160, 4, this, &RewardTaskMainLayer::onTaskPush);
    replies_.on(20, 15, this, &RewardTaskMainLayer::onRole).parseLog("game::GRole::Msg_20_15_ error");
    return true;
}

void RewardTaskMainLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void RewardTaskMainLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    screenkit::guideStepOnEnter(this);
}

void RewardTaskMainLayer::onExit() {
    replies_.exit();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}

bool RewardTaskMainLayer::onTouchBegan(engine::Touch*) {
    // Claims each touch that gets this far, so together with the swallowing nothing below the
    // board reacts.
    return true;
}

// ---- Building -----------------------------------------------------------------------------------

void RewardTaskMainLayer::onLoadResourse() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "悬,赏,任,务", Point(0.f, 13.f), 1.f, 0, 0);
    if (engine::Sprite* background = screenkit::sprite(this, "rewardtask_bg.png", Point(0.f, 0.f))) {
        const engine::Size size = background->contentSize();
        helper->addHelpButton(background, kHelpId, Point(size.width, size.height), kHelpPriority, 1);
    }
    for (float y : {170.f, 70.f, -30.f, -130.f})
        screenkit::sprite(this, "com_line_long.png", Point(0.f, y));

    // The tag is given twice, to the menu node and to the item inside it; actionCallBack goes down
    // both levels to find the item again.
    if (engine::MenuItem* chest = helper->AddImageMenu("ui/com/box_bg.png", "ui/com/box_bg.png", kButtonPriority, this,
                                                       this, GameHelper::menuHandler(&RewardTaskMainLayer::menuCallBack),
                                                       Point(-400.f, -197.f), kChestTag, kChestTag))
        screenkit::picture(chest, "ui/item/46388.png",
                           Point(chest->contentSize().width / 2.f, chest->contentSize().height / 2.f), 1);
    // The texts that change start empty and get a tag, by which updateBottomData finds them.
    screenkit::label(this, "", Point(-362.f, -218.f), {32.f, {255, 255, 255}, Point(1.f, 0.5f)}, 1)
        ->setTag(kChestCountTag);

    screenkit::label(this, texts::get("RewardTaskMainLayer_1"), Point(yinni() ? -235.f : -160.f, -197.f));
    screenkit::label(this, "", Point(yinni() ? -240.f : -185.f, -180.f), {28.f, kGreen})->setTag(kDailyCountTag);
    screenkit::label(this, "", Point(yinni() ? -85.f : -200.f, -212.f), {28.f, kYellow})->setTag(kNextChestTag);
    // Has to follow the three tagged labels above, since a label that is not found is silently
    // skipped.
    updateBottomData();

    helper->addBMLabel(this, texts::get("RewardTaskMainLayer_3"), Point(220.f, -168.f), 0.8f);
    rebuildRefreshCountdown();

    helper->AddTextMenu(texts::get("RewardTaskMainLayer_4"), kButtonPriority, this, this,
                        GameHelper::menuHandler(&RewardTaskMainLayer::menuCallBack), yinni() ? 90 : 120, -225,
                        kSecondRefreshTag, kSecondRefreshTag);
    helper->AddTextMenu(texts::get("RewardTaskMainLayer_5"), kButtonPriority, this, this,
                        GameHelper::menuHandler(&RewardTaskMainLayer::menuCallBack), 335, -225, kRefreshTag,
                        kRefreshTag);
    if (engine::Sprite* badge = screenkit::frameSprite("com_num_icon.png")) {
        badge->setPosition(410.f, -195.f);
        addChild(badge, 10, kBadgeTag);
    }
    // The text 3 is a filler: init calls update next, which writes the real number or hides the
    // label.
    screenkit::label(this, "3", Point(410.f, -195.f), {}, 10)->setTag(kBadgeLabelTag);
}

void RewardTaskMainLayer::rebuildRefreshCountdown() {
    if (childByTag(kRefreshCountdownTag))
        removeChildByTag(kRefreshCountdownTag);
    // Both times are in milliseconds and the clock takes seconds: 90500 ms ahead gives 90. A
    // moment already past gives a clock at 0 instead of a negative one.
    const long long left = (store()->refreshXuanShangTime - ServerClock::now()) / 1000;
    if (CountDownTTF* clock = CountDownTTF::create(left > 0 ? static_cast<int>(left) : 0, 1, nullptr, 0)) {
        clock->setPosition(320.f, -170.f);
        addChild(clock, 1, kRefreshCountdownTag);
    }
}

void RewardTaskMainLayer::updateBottomData() {
    const int score = store()->xuanShangScore;
    const int total = dailyTotal();
    // One score gives both numbers. If kChestScore were 100, a score of 250 would show 2 chests
    // and 50 to go, and 200 would show 2 chests and the full 100 to go.
    if (auto* chests = dynamic_cast<engine::SystemFontLabel*>(childByTag(kChestCountTag)))
        chests->setString(std::to_string(score / kChestScore));
    char daily[32];
    // Shows used against total: with 10 a day and 3 left it reads 7/10. Two ints of any size and
    // the slash fit in the 32 bytes.
    std::snprintf(daily, sizeof daily, "%d/%d", total - acceptsLeft(), total);
    if (auto* count = dynamic_cast<engine::SystemFontLabel*>(childByTag(kDailyCountTag)))
        count->setString(daily);
    if (auto* next = dynamic_cast<engine::SystemFontLabel*>(childByTag(kNextChestTag)))
        next->setString(texts::format("RewardTaskMainLayer_2", {kChestScore - score % kChestScore}));
}

void RewardTaskMainLayer::updateButtonStatue() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    const int left = freeRefreshes();
    // The button is replaced, not relabelled, because its caption depends on whether a free
    // refresh is left. The new one takes the same tag, so the old one has to go first.
    if (childByTag(kRefreshTag))
        removeChildByTag(kRefreshTag);
    helper->AddTextMenu(texts::get(left > 0 ? "RewardTaskMainLayer_5" : "RewardTaskMainLayer_14"), kButtonPriority,
                        this, this, GameHelper::menuHandler(&RewardTaskMainLayer::menuCallBack), 335, -225,
                        kRefreshTag, kRefreshTag);
    // Number and badge are separate nodes and are hidden together at 0.
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kBadgeLabelTag))) {
        label->setVisible(left > 0);
        if (left > 0)
            label->setString(std::to_string(left));
    }
    if (engine::Node* badge = childByTag(kBadgeTag))
        badge->setVisible(left > 0);
}

void RewardTaskMainLayer::update() {
    updateButtonStatue();
    for (int slot = 0; slot < kSlots; ++slot) {
        // The old row goes even when the slot is now empty, so a shorter task list leaves no stale
        // rows.
        if (childByTag(kRowTag + slot))
            removeChildByTag(kRowTag + slot);
        TaskObject* task = taskAt(slot);
        if (task) {
            // A finished task and a claimed one are both drawn as done.
            const int done = task->status == kFinished || task->status == kClaimed ? 1 : 0;
            if (RewardTaskNode* row = RewardTaskNode::create(task->bId, task->xuanShangExp, done)) {
                row->setPosition(0.f, slotY(slot));
                addChild(row, 1, kRowTag + slot);
            }
        }
        // Called for empty slots too, as it also clears the controls of the task that was there.
        updateAddButtonStatus(slot);
    }
}

void RewardTaskMainLayer::updateAddButtonStatus(int slot) {
    // Each slot owns eight tags, one for each control of any status. Offset 3 of slot 2 is
    // kControlTag + 19, which menuCallBack turns back into 19 / 8 = 2 and 19 % 8 = 3.
    const int base = 8 * slot;
    // The status drawn before is not known here, so all eight are tried. The countdown has a tag
    // range of its own and is removed separately.
    for (int i = 0; i < 8; ++i)
        if (childByTag(kControlTag + base + i))
            removeChildByTag(kControlTag + base + i);
    if (childByTag(kCountdownTag + slot))
        removeChildByTag(kCountdownTag + slot);
    TaskObject* task = taskAt(slot);
    if (!task)
        return;
    GameHelper* helper = GameHelper::sharedGameHelper();
    const float y = slotY(slot);
    const auto handler = GameHelper::menuHandler(&RewardTaskMainLayer::menuCallBack);
    auto picture = [&](const char* normal, const char* selected, float x, int tag) {
        helper->AddSpriteFrameMenu(normal, selected, kButtonPriority, this, this, handler, Point(x, y), tag, tag, 2);
    };
    auto sign = [&](const char* frame, float x, int tag) {
        if (engine::Sprite* mark = screenkit::sprite(this, frame, Point(x, y), 2))
            mark->setTag(tag);
    };
    // Offsets 0 and 1 belong to an offered task, 2 and 3 to a running one, 4 and 5 to a finished
    // one, 6 and 7 to a claimed one. 4, 6 and 7 are plain pictures that cannot be pressed. A new
    // control needs a free offset and a case in menuCallBack.
    switch (task->status) {
    case kOffered:
        picture("btn_icon_speed.png", "btn_icon_speed.png", 180.f, kControlTag + base);
        helper->AddTextMenu(texts::get("RewardTaskMainLayer_15"), kButtonPriority, this, this, handler, 345,
                            static_cast<int>(y), kControlTag + base + 1, kControlTag + base + 1, 2);
        break;
    case kRunning: {
        picture("btn_icon_close.png", "btn_icon_close.png", 180.f, kControlTag + base + 2);
        picture("rewardtask_btn_jiasu_n.png", "rewardtask_btn_jiasu_s.png", 345.f, kControlTag + base + 3);
        // Milliseconds to whole seconds, held at 0 once the finish time has passed.
        const long long left = (task->finishTime - ServerClock::now()) / 1000;
        if (CountDownTTF* clock = CountDownTTF::create(left > 0 ? static_cast<int>(left) : 0, 1, nullptr, 0)) {
            clock->setLabelAnchorPoint(Point(0.f, 0.5f));
            clock->setPosition(282.f, y);
            addChild(clock, 2, kCountdownTag + slot);
        }
        break;
    }
    case kFinished:
        sign("com_finish.png", 180.f, kControlTag + base + 4);
        helper->AddTextMenu(1, texts::get("RewardTaskMainLayer_16"), kButtonPriority, this, this, handler, 345,
                            static_cast<int>(y), kControlTag + base + 5, kControlTag + base + 5, 2);
        break;
    case kClaimed:
        sign("com_finish.png", 180.f, kControlTag + base + 6);
        sign("rewardtask_yilingqu.png", 345.f, kControlTag + base + 7);
        break;
    default:
        break;
    }
}

// Redraws the controls of one task and leaves its row alone. The second argument is not used.
void RewardTaskMainLayer::updateSingleTask(int taskId, int) {
    const int slot = slotOf(taskId);
    if (slot >= 0)
        updateAddButtonStatus(slot);
}

// Copies the server's values into the existing record, which keeps its id and its slot. Callers do
// this before redrawing, because the drawing reads the record.
void RewardTaskMainLayer::updateSingleRewardTaskArray(const game::MTaskObj& message) {
    const int slot = slotOf(message.id());
    TaskObject* task = taskAt(slot);
    if (!task)
        return;
    task->status = message.status();
    task->finishCount = message.finishcount();
    task->finishTime = message.finishtime();
    task->xuanShangExp = message.xuanshangexp();
    task->xuanShangSilver = message.xuanshangsilver();
}

void RewardTaskMainLayer::updateRewardTaskDesc(int taskId, int done) {
    const int slot = slotOf(taskId);
    // Without the check, -1 would look up kRowTag - 1, a tag outside the rows.
    if (auto* row = dynamic_cast<RewardTaskNode*>(slot >= 0 ? childByTag(kRowTag + slot) : nullptr))
        row->updateTaskDesc(taskId, done);
}

// Tells whether a refresh would throw away an unfinished task whose design row has 5 in column i;
// menuCallBack then asks with a different text. Finished and claimed tasks do not count, nor does
// a task without a design row.
bool RewardTaskMainLayer::hasOrangeTask() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        TaskObject* task = taskAt(slot);
        if (!task || task->status == kFinished || task->status == kClaimed)
            continue;
        XDataDictionary* row =
            design::findRow(ConfigDataHelper::sharedConfigDataHelper()->rewardTaskArray, "a", task->bId);
        if (row && design::cellInt(row, "i") == 5)
            return true;
    }
    return false;
}

// ---- The chest ----------------------------------------------------------------------------------

void RewardTaskMainLayer::startGlow() {
    chestGlow_->setVisible(true);
    // Called again while the glow runs, as after a further claim, it leaves the running animation
    // as it is.
    if (chestGlow_->actionByTag(kGlowAction))
        return;
    if (engine::Animation* frames = AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.1f, "item_effect_")) {
        // The loop has no end of its own, so it is tagged for stopGlow to find.
        engine::Action* glow = chestGlow_->runAction(engine::LoopAction::create(engine::AnimateAction::create(frames)));
        if (glow)
            glow->setTag(kGlowAction);
    }
}

void RewardTaskMainLayer::stopGlow() {
    chestGlow_->stopActionByTag(kGlowAction);
    chestGlow_->setVisible(false);
}

void RewardTaskMainLayer::playOpenBoxEffect() {
    if (childByTag(kOpenEffectTag))
        removeChildByTag(kOpenEffectTag);
    engine::Sprite* effect = screenkit::frameOrBlank("baoXiangOpen_effect_0.png");
    effect->setScale(2.f);
    effect->setPosition(0.f, 310.f);
    addChild(effect, 5, kOpenEffectTag);
    // The box drops from y 310 to the centre in 0.1 seconds, then plays its frames. Without frames
    // the sequence still reaches the callback, so the awards are shown either way.
    std::vector<engine::TimedAction*> steps{engine::MoveAction::to(0.1f, Point(0.f, 0.f))};
    if (engine::Animation* frames =
            AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.1f, "baoXiangOpen_effect_"))
        steps.push_back(engine::AnimateAction::create(frames));
    // The callback runs later, so it holds the board weakly and does nothing when the board is
    // gone.
    engine::WeakNodeRef self(this);
    steps.push_back(engine::CallAction::create([self] {
        if (auto* board = self.as<RewardTaskMainLayer>())
            board->actionCallBack();
    }));
    effect->runAction(engine::SequenceAction::create(steps));
}

void RewardTaskMainLayer::actionCallBack() {
    // The button was disabled when the chest was requested; it can be pressed again once the
    // effect has played.
    if (auto* chest = dynamic_cast<engine::MenuItem*>(childByTag(kChestTag) ? childByTag(kChestTag)->childByTag(kChestTag)
                                                                               : nullptr))
        chest->setEnabled(true);
    if (childByTag(kOpenEffectTag))
        removeChildByTag(kOpenEffectTag);
    // The text is moved to a local first: the field is then empty before the awards are shown, and
    // the pointer passed on stays valid through the call.
    const std::string awards = rewardInfo_;
    rewardInfo_.clear();
    GameHelper::sharedGameHelper()->showAwardsInfo(awards.c_str());
}

// ---- Buttons and dialogs ------------------------------------------------------------------------

void RewardTaskMainLayer::ask(int tag, const std::string& text, bool spending) {
    // A paid request waits for its answer (its reply, or the server's refusal, also one without a
    // reply), whatever the loading box does: no new question for it meanwhile.
    const int paid = tag == kFinishOfferedDialog                             ? 16
                     : tag == kFinishRunningDialog                           ? 12
                     : tag == kRefreshDialog || tag == kSecondRefreshDialog ? 14
                                                                             : 0;
    // The three paid commands are 16, 12 and 14, and both refresh dialogs share 14, so one pending
    // refresh holds back the other. Giving up maps to 0 and is not held back.
    if (paid != 0 && paidGuard(paid).pending())
        return;
    // Both kinds of dialog end in the same handler, which tells the questions apart by the
    // dialog's tag.
    const auto action = YesNoDialog::action(&RewardTaskMainLayer::yesNoDialogClicked);
    // Picks the class of dialog and nothing else: giving up passes true although its text takes no
    // price, and the orange warnings pass false although theirs may contain one.
    if (spending) {
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(text, this, action, kDialogKind)) {
            dialog->setTag(tag);
            dialog->show();
        }
        return;
    }
    if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(text, this, action)) {
        dialog->setTag(tag);
        dialog->show();
    }
}

void RewardTaskMainLayer::sendTask(int command, int taskId) {
    // One message type serves commands 10, 11 and 13, which need just the task id.
    game::GTask::Msg_160_10 request;
    request.set_taskid(taskId);
    SocketHelper::sharedSocketHelper()->sendMessage(160, command, request, Loading::Quick);
}

SpendGuard& RewardTaskMainLayer::paidGuard(int command) {
    // Any command other than 12 and 14 falls to the guard for 16, so a new paid command needs its
    // own branch here and in ask.
    return command == 12 ? finishRunningGuard_ : command == 14 ? refreshGuard_ : finishOfferedGuard_;
}

void RewardTaskMainLayer::sendPaid(int command, const google::protobuf::MessageLite& body) {
    paidGuard(command).send(body, Loading::Quick);
}

void RewardTaskMainLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    const int price35 = GameHelper::sharedGameHelper()->getConstantPriceFromID(kRefreshPriceId);
    const int price36 = GameHelper::sharedGameHelper()->getConstantPriceFromID(kSecondRefreshPriceId);
    // The slot and the button offset are kept because the dialog's answer comes later and carries
    // only its own tag.
    if (tag >= kControlTag && tag < kControlTag + 8 * kSlots) {
        selectedTask_ = (tag - kControlTag) / 8;
        selectedButton_ = (tag - kControlTag) % 8;
        TaskObject* task = taskAt(selectedTask_);
        if (!task)
            return;
        switch (selectedButton_) {
        case 0:
            // Finishing an offered task at once needs an accept left, just as accepting it does.
            if (acceptsLeft() == 0)
                tip(texts::get("RewardTaskMainLayer_9"));
            else
                ask(kFinishOfferedDialog, texts::format("appDefine_1", {kFinishOfferedPrice}), true);
            break;
        case 1:
            if (acceptsLeft() == 0)
                tip(texts::get("RewardTaskMainLayer_9"));
            else
                sendTask(11, task->bId);
            break;
        case 2:
            ask(kGiveUpDialog, texts::get("RewardTaskMainLayer_10"), true);
            break;
        case 3: {
            // The price is worked out at the touch: 95 seconds left make 95 / 30 = 3 and one
            // started part, so 4. The request sent later holds the task id and no price.
            const long long left = (task->finishTime - ServerClock::now()) / 1000;
            ask(kFinishRunningDialog, texts::format("appDefine_1", {finishPrice(left)}), true);
            break;
        }
        case 5:
            sendTask(13, task->bId);
            break;
        default:
            break;
        }
        return;
    }
    switch (tag) {
    case kRefreshTag:
        // A free refresh does not look at the accepts left. It asks only when an orange task would
        // be lost, and otherwise goes out at once.
        if (freeRefreshes() > 0) {
            if (hasOrangeTask()) {
                ask(kRefreshDialog, texts::get("RewardTaskMainLayer_13"), false);
            } else {
                game::GTask::Msg_160_14 request;
                request.set_type(0);
                SocketHelper::sharedSocketHelper()->sendMessage(160, 14, request, Loading::Quick);
            }
        } else if (acceptsLeft() == 0) {
            tip(texts::get("RewardTaskMainLayer_9"));
        } else if (hasOrangeTask()) {
            // From here on the refresh costs price35. The orange warning takes precedence and
            // carries the price in its own text.
            ask(kRefreshDialog, texts::format("RewardTaskMainLayer_11", {price35}), false);
        } else {
            ask(kRefreshDialog, texts::format("appDefine_1", {price35}), true);
        }
        break;
    case kSecondRefreshTag:
        if (acceptsLeft() == 0)
            tip(texts::get("RewardTaskMainLayer_9"));
        else if (hasOrangeTask())
            ask(kSecondRefreshDialog, texts::format("RewardTaskMainLayer_11", {price36}), false);
        else
            ask(kSecondRefreshDialog, texts::format("RewardTaskMainLayer_12", {price36}), true);
        break;
    case kChestTag:
        // The button stays disabled until the opening effect ends, so a second touch cannot ask
        // for another chest meanwhile.
        if (store()->xuanShangScore >= kChestScore) {
            SocketHelper::sharedSocketHelper()->sendMessage(160, 15, Loading::Quick);
            sender->setEnabled(false);
        }
        break;
    default:
        break;
    }
}

void RewardTaskMainLayer::yesNoDialogClicked(engine::Node* dialog) {
    if (!dialog)
        return;
    // Looked up again by slot, because the list can have changed while the dialog was open. When
    // the slot is empty the three task questions send nothing; the two refresh questions need no
    // task.
    TaskObject* task = taskAt(selectedTask_);
    // Used for both 16 and 12, which carry the same single task id.
    game::GTask::Msg_160_16 byTask;
    byTask.set_taskid(task ? task->bId : 0);
    game::GTask::Msg_160_14 refresh;
    switch (dialog->tag()) {
    case kFinishOfferedDialog:
        if (task)
            sendPaid(16, byTask);
        break;
    case kFinishRunningDialog:
        if (task)
            sendPaid(12, byTask);
        break;
    case kGiveUpDialog:
        if (task)
            sendTask(10, task->bId);
        break;
    case kSecondRefreshDialog:
        // Type 1 stands for the second refresh button; type 0 is sent by the first one, free or
        // paid.
        refresh.set_type(1);
        sendPaid(14, refresh);
        break;
    case kRefreshDialog:
        refresh.set_type(0);
        sendPaid(14, refresh);
        break;
    default:
        break;
    }
}

// ---- Replies ------------------------------------------------------------------------------------

template <class Reply> void RewardTaskMainLayer::onTask(const Reply& reply, const ResponseData& response) {
    const game::MTaskObj& task = reply.taskobj();
    // A task that is no longer on the board changes nothing.
    if (slotOf(task.id()) < 0)
        return;
    // The record first, then the controls, which are chosen by the new status.
    updateSingleRewardTaskArray(task);
    updateSingleTask(task.id(), selectedButton_);
    // The template serves four replies, so the command has to come from the response. After 10, 11
    // and 16 the daily count is drawn again; 12 and 16 finish a task, so its row is marked done as
    // well.
    const int command = response.getEvent2();
    if (command == 10 || command == 11 || command == 16)
        updateBottomData();
    if (command == 12 || command == 16) {
        updateRewardTaskDesc(task.id(), 1);
        GlobalHandlerViews::shared().updateTipsUI();
    }
}

void RewardTaskMainLayer::onClaimed(const game::GTask::Msg_160_13_& reply) {
    const game::MTaskObj& message = reply.taskobj();
    const int slot = slotOf(message.id());
    if (slot < 0)
        return;
    updateSingleRewardTaskArray(message);
    updateSingleTask(message.id(), selectedButton_);
    updateRewardTaskDesc(message.id(), 1);
    // The old score has to be read before the reply replaces it, as the tip shows the gain: 40
    // before and 55 after gives 15.
    const int before = store()->xuanShangScore;
    store()->xuanShangScore = reply.xuanshangscore();
    if (store()->xuanShangScore >= kChestScore)
        startGlow();
    updateBottomData();
    // The record was updated above, so the tip shows the experience and silver that came with this
    // reply.
    TaskObject* task = taskAt(slot);
    SceneManager::sharedSceneManager()->showQuickTipArray(
        {texts::format("RewardTaskMainLayer_6", {static_cast<long long>(store()->xuanShangScore) - before, before}),
         texts::format("RewardTaskMainLayer_7", {task ? task->xuanShangExp : 0}),
         texts::format("RewardTaskMainLayer_8", {task ? task->xuanShangSilver : 0})});
    GlobalHandlerViews::shared().updateTipsUI();
}

void RewardTaskMainLayer::onRefreshed(const game::GTask::Msg_160_14_& reply) {
    XDataArray* tasks = store()->rewardTaskArray;
    if (!tasks)
        return;
    // The reply holds the whole new list, so the old tasks are dropped rather than merged.
    // Pointers from taskAt must not be kept across this call; selectedTask_ is a slot number for
    // that reason.
    tasks->removeAllObjects(true);
    for (const game::MTaskObj& task : reply.xuanshangtask())
        tasks->addObject(new TaskObject(task));
    rebuildRefreshCountdown();
    // Draws from the array, so it has to come after the refill.
    update();
}

void RewardTaskMainLayer::onChest(const game::GTask::Msg_160_15_& reply) {
    store()->xuanShangScore = reply.xuanshangscore();
    updateBottomData();
    // Stored before the effect starts, since the effect's last step shows it.
    rewardInfo_ = reply.rewardinfo();
    playOpenBoxEffect();
    // With enough score left for another chest the glow goes on.
    if (store()->xuanShangScore < kChestScore)
        stopGlow();
}

void RewardTaskMainLayer::onTaskPush(const ResponseData&) {
    // The push is not read: countdown, rows and totals are all redrawn from the game state.
    rebuildRefreshCountdown();
    update();
    updateBottomData();
    GlobalHandlerViews::shared().updateTipsUI();
}

void RewardTaskMainLayer::onRole(const game::GRole::Msg_20_15_& push) {
    // Only the refresh button and its badge are redrawn, and only when the push has the daily part
    // of the role, where the count of free refreshes comes from.
    if (push.has_role() && push.role().has_roleoneday())
        updateButtonStatue();
}
