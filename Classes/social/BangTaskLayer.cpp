/*
 * Shows the guild tasks as a table on the left and the selected task's targets, reward and buttons
 * on the right, and sends what the player does with them. The tasks live in the BangTaskData of
 * the TaskManager, not in the layer: reply handlers put new data into that shared list and then
 * draw both halves from it again. selected_, a position in the list, ties the table, the right
 * side and the buttons together, so it is clamped whenever the list is refilled. A list is
 * requested on entering only if none is held.
 */
#include "social/BangTaskLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "familytask.pb.h"
#include "net/SocketHelper.h"
#include "records/FamilyTaskEveryObj.h"
#include "records/FamilyTaskObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "ui/CountDownTTF.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/StartPointNode.h"
#include "ui/TextureHelper.h"
#include "ui/XYesNoTipDialog.h"
#include "world/BangTaskData.h"
#include "world/TaskManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

using engine::Point;

constexpr const char* kTaskAtlas = "person_ng";
constexpr const char* kTaskButtonFrames = "ui/task/taskBtn.plist";
constexpr float kCellWidth = 440.f;
constexpr float kCellHeight = 100.f;
constexpr float kTargetX = 50.f;
// One height for each target line, 40 apart. init reads one entry per line, so kTargetLines must
// not exceed the four heights given here.
constexpr float kTargetY[] = {206.f, 166.f, 126.f, 86.f};
const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kGreen(0, 255, 0);
const engine::Color3 kYellow(255, 255, 0);
// Item ids up to this one are currencies: their extra reward is told by its amount alone.
constexpr int kLastCurrencyId = 10;

// Shared through the TaskManager, so the tasks do not belong to this layer; nowBangTask has to be
// set before init, which already reads from it.
BangTaskData* guildTasks() {
    return TaskManager::sharedTask()->nowBangTask;
}

int dailyTaskCount() {
    return screenkit::store()->roleOneDayObject->familyTaskCount;
}

std::string npcName(int npcId) {
    return design::cellText(design::findRow(design::config()->npcArray, "a", npcId), "b");
}

void showTip(const std::string& text) {
    SceneManager::sharedSceneManager()->showQuickTip(text);
}

FamilyTaskEveryObj* targetOf(const FamilyTaskObject* task, int index) {
    if (!task || index < 0 || index >= task->taskDataList->count())
        return nullptr;
    return static_cast<FamilyTaskEveryObj*>(task->taskDataList->objectAtIndex(index));
}

} // namespace

BangTaskLayer* BangTaskLayer::create() {
    return screenkit::create<BangTaskLayer>();
}

bool BangTaskLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kTaskAtlas);
    engine::FrameAtlas::shared().loadAtlas(kTaskButtonFrames);
    setPosition(screenkit::visibleCentre());
    GameHelper* helper = GameHelper::sharedGameHelper();

    screenkit::sprite(this, "com_layer_bg.png", Point(0.f, 6.f), -20);
    screenkit::sprite(this, "com_left_bg.png", Point(-238.f, 0.f), -10);
    screenkit::sprite(this, "com_left_bg.png", Point(238.f, 0.f), -10);

    helper->addBMLabel(this, texts::get("BangTask_1"), Point(-370.f, -228.f), 0.8f, 0, 5);
    count_ = screenkit::label(this, "", Point(-284.f, -228.f), {28.f, kWhite, screenkit::kLeft}, 5);
    showCount();
    helper->addBMLabel(this, texts::get("BangTask_3"), Point(-370.f, -176.f), 0.8f, 0, 5);
    // A list already held has its finish time, so the clock can start at once; otherwise onList
    // starts it.
    if (guildTasks()->BangTaskArray->count() > 0)
        showDownTime();

    const GameHelper::MenuHandler handler = GameHelper::menuHandler(&BangTaskLayer::menuCallBack);
    helper->AddTextMenu(texts::get("BangTask_4"), kButtonPriority, this, this, handler, -110, -208, kRefreshTag,
                        kRefreshMenuTag, 5);
    helper->AddTextMenu(texts::get("BangTask_5"), kButtonPriority, this, this, handler, 130, -228, kSecondActionTag,
                        kSecondActionMenuTag, 5);
    helper->AddTextMenu(texts::get("BangTask_6"), kButtonPriority, this, this, handler, 350, -228, kMainActionTag,
                        kMainActionMenuTag, 5);

    const float plateY[] = {240.f, 50.f, -63.f};
    const char* banners[] = {"任,务,目,标", "任,务,奖,励", "有,几,率,额,外,奖,励"};
    for (int i = 0; i < 3; ++i) {
        screenkit::sprite(this, "com_title_bg_short.png", Point(238.f, plateY[i]), 1);
        helper->addTextSpriteBannerTitle(this, banners[i], Point(238.f, plateY[i]), 1.f, 0, 2);
    }
    reward_ = screenkit::label(this, texts::get("BangTask_7"), Point(50.f, 25.f), {28.f, kWhite, Point(0.f, 1.f)}, 5);

    // The role's level picks the reward row, and only the part of column c after its last
    // underscore is shown: a cell of 5_250 would give 250. A cell without an underscore leaves out
    // the text, icon and amount together.
    XDataDictionary* rewardRow = design::findRow(design::table(kRewardTable), "a", screenkit::role()->level);
    const std::string amounts = design::cellText(rewardRow, "c");
    const std::string::size_type last = amounts.rfind('_');
    if (last != std::string::npos) {
        screenkit::label(this, texts::get("LuckLottery_6"), Point(250.f, 0.f), {28.f, kWhite}, 5);
        if (engine::Sprite* icon = TextureHelper::shared()->getSpriteFromFile("ui/moneyicon/moneyicon_18.png")) {
            icon->setPosition(304.f, 0.f);
            addChild(icon, 5);
        }
        screenkit::label(this, amounts.substr(last + 1), Point(340.f, 0.f), {28.f, kWhite}, 5);
    }
    if (engine::SystemFontLabel* extra = screenkit::label(this, texts::get("BangTask_8"), Point(50.f, -88.f),
                                                          {24.f, kWhite, Point(0.f, 1.f)}, 5))
        extra->setDimensions(engine::Size(400.f, 150.f));

    table_ = SliderTableViewNode::create(this, engine::Size(kCellWidth, 400.f), kTablePriority, 1, this,
                                         kSliderTableViewDirectionVertical);
    if (table_) {
        table_->setPosition(-452.f, -140.f);
        table_->setSliderOffset(Point(22.f, 0.f));
        addChild(table_, 2);
    }
    for (int i = 0; i < kTargetLines; ++i)
        targets_[i] = screenkit::label(this, "", Point(kTargetX, kTargetY[i]), {28.f, kWhite, screenkit::kLeft}, 5);

    // A refusal comes back as the reply with an empty body: it changes neither the list nor the tips.
    replies_.on(460, 1, this, &BangTaskLayer::onAccepted).whenRefused("BangTaskLayer: the task was not taken");
    replies_.on(460, 2, this, &BangTaskLayer::onList).whenRefused("BangTaskLayer: the task list was refused");
    replies_.on(460, 3, this, &BangTaskLayer::onClaimed).whenRefused("BangTaskLayer: the reward was not paid");
    replies_.on(460, 4, this, &BangTaskLayer::onSecondAction).whenRefused("BangTaskLayer: the task action was refused");
    // manualUpdata sends nothing more while refreshPending_ stands, so this reply has to clear it;
    // otherwise one refresh would block all later ones.
    replies_.on(460, 5, this, &BangTaskLayer::onRefreshed)
        .before([this] { refreshPending_ = false; })
        .whenRefused("BangTaskLayer: the refresh was refused");
    replies_.on(460, 7, this, &BangTaskLayer::onPushedList);
    return true;
}

// An empty shared list is requested, a held one is reused. selectCanJieShou gives the position to
// start on, and a negative answer falls back to the first row.
void BangTaskLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    if (guildTasks()->BangTaskArray->count() == 0)
        sendMessage();
    else
        selected_ = std::max(0, guildTasks()->selectCanJieShou());
}

// Fills the table and the right side once the transition is over; onEnter has settled selected_ by
// then. If the list is still on its way, setRightShow returns at once and onList draws both later.
void BangTaskLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    reload();
    setRightShow(selected_);
}

void BangTaskLayer::onExit() {
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kTaskAtlas);
    engine::FrameAtlas::shared().removeFramesOfAtlas(kTaskButtonFrames);
    replies_.exit();
    engine::Layer::onExit();
}

void BangTaskLayer::sendMessage() {
    SocketHelper::sharedSocketHelper()->sendMessage(460, 2, Loading::Long);
}

void BangTaskLayer::manualUpdata() {
    if (refreshPending_)
        return;
    refreshPending_ = true;
    SocketHelper::sharedSocketHelper()->sendMessage(460, 5, Loading::Long);
}

void BangTaskLayer::refreshConfirmed(engine::Node*) {
    manualUpdata();
}

// Each button sits inside its own menu node, so the lookup goes by the menu's tag first and then
// by the item's. Any tag other than the two named here leads to the main action's menu; a missing
// node gives null.
engine::MenuItem* BangTaskLayer::button(int tag) const {
    const int menuTag = tag == kRefreshTag ? kRefreshMenuTag : tag == kSecondActionTag ? kSecondActionMenuTag
                                                                                        : kMainActionMenuTag;
    engine::Node* menu = childByTag(menuTag);
    return menu ? dynamic_cast<engine::MenuItem*>(menu->childByTag(tag)) : nullptr;
}

// Gives null for any position outside the list, including 0 in an empty one, which callers take as
// nothing to act on or draw.
FamilyTaskObject* BangTaskLayer::taskAt(int position) {
    XDataArray* tasks = guildTasks()->BangTaskArray;
    if (position < 0 || position >= tasks->count())
        return nullptr;
    return static_cast<FamilyTaskObject*>(tasks->objectAtIndex(position));
}

int BangTaskLayer::taskCount() {
    return guildTasks()->BangTaskArray->count();
}

void BangTaskLayer::reload() {
    if (table_)
        table_->getTableView()->reloadData();
}

// After the list shrinks from 6 tasks to 3, a selection of 5 becomes 2. The inner max keeps the
// upper bound at 0 for an empty list, since std::clamp must not get an upper bound below the lower
// one.
void BangTaskLayer::clampSelection() {
    selected_ = std::clamp(selected_, 0, std::max(0, taskCount() - 1));
}

void BangTaskLayer::showCount() {
    if (count_)
        count_->setString(texts::format("BangTask_2", {dailyTaskCount()}));
}

// Refresh is handled before the selected task is looked up, so it also works with an empty list.
void BangTaskLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    if (tag == kRefreshTag) {
        if (dailyTaskCount() <= 0) {
            showTip(texts::get("BangTask_35"));
            return;
        }
        const int price = GameHelper::sharedGameHelper()->getConstantPriceFromID(kRefreshPriceId);
        // Nothing is sent yet: a confirmation reaches manualUpdata through refreshConfirmed, and
        // the request goes out there.
        if (XYesNoTipDialog* dialog =
                XYesNoTipDialog::createYesNoDialog(texts::format("BangTask_34", {price}), this,
                                                   YesNoDialog::action(&BangTaskLayer::refreshConfirmed),
                                                   kRefreshDialogKind))
            dialog->show();
        return;
    }
    // The task buttons act on the selected task; with an empty list they do nothing.
    FamilyTaskObject* task = taskAt(selected_);
    if (!task)
        return;
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    // Sent whatever the status is; it is setRightShow that moves this button into view only at
    // status 2.
    if (tag == kSecondActionTag) {
        game::GFamilyTask::Msg_460_4 request;
        request.set_taskid(task->taskid);
        socket->sendMessage(460, 4, request, Loading::Long);
        return;
    }
    if (tag != kMainActionTag)
        return;
    // The action follows the status, in step with the text setRightShow gives the button: 1 sends
    // 460/1, 2 closes the screen and starts the task without a request from here, 3 sends 460/3,
    // and other values do nothing.
    switch (task->status) {
    case 1: {
        game::GFamilyTask::Msg_460_1 request;
        request.set_taskid(task->taskid);
        socket->sendMessage(460, 1, request, Loading::Long);
        break;
    }
    case 2: {
        guildTasks()->bangTaskId = task->taskid;
        // Removing the parent frame can drop the last reference to this layer; the hold keeps it
        // alive until the handler is done.
        engine::Retained<BangTaskLayer> keep(this);
        if (engine::Node* frame = parent())
            frame->removeFromParent(true);
        SceneManager::sharedSceneManager()->removeFuncLayer();
        TaskManager::sharedTask()->startBangTask();
        break;
    }
    case 3: {
        game::GFamilyTask::Msg_460_3 request;
        request.set_taskid(task->taskid);
        socket->sendMessage(460, 3, request, Loading::Long);
        break;
    }
    default:
        break;
    }
}

void BangTaskLayer::tableMenuCallBack(engine::Node*) {
    engine::Retained<BangTaskLayer> keep(this);
    if (engine::Node* frame = parent())
        frame->removeFromParent(true);
}

// Runs again for each new list, so the old clock is removed first and two never lie on top of each
// other. Both times are in milliseconds: 90500 left give 90 seconds.
void BangTaskLayer::showDownTime() {
    removeChildByTag(kCountDownTag);
    const std::int64_t left = guildTasks()->finishtime - screenkit::store()->serverTime.value();
    // A list that has run out shows 0; a server time far ahead is held at the longest count the clock takes.
    const std::int64_t seconds = std::clamp<std::int64_t>(left / 1000, 0, std::numeric_limits<int>::max());
    if (CountDownTTF* countDown = CountDownTTF::create(int(seconds), 1, "", 0)) {
        countDown->setPosition(-285.f, -177.f);
        addChild(countDown, 5, kCountDownTag);
    }
}

// Turns a target into its title by kind. Kind 2 looks up the target as an item, 3 the scene as a
// map row, and 5, 6 and 82 the target as an NPC; if that row is missing, the title is empty. The
// kinds in the table below have a fixed text without a name, and an unlisted kind gets
// BangTask_33.
std::string BangTaskLayer::nameFormData(int kind, int target, int scene, int) {
    ConfigDataHelper* config = design::config();
    switch (kind) {
    case 2:
        if (!design::findRow(config->itemArray, "a", target))
            return std::string();
        return texts::format("BangTask_16", {GameHelper::sharedGameHelper()->getItemNameById(target)});
    case 3: {
        XDataDictionary* row = design::findRow(config->copyMapArray, "a", scene);
        return row ? texts::format("BangTask_17", {design::cellText(row, "c")}) : std::string();
    }
    case 5:
    case 6:
    case 82: {
        if (!design::findRow(config->npcArray, "a", target))
            return std::string();
        const char* key = kind == 5 ? "BangTask_18" : kind == 6 ? "BangTask_19" : "BangTask_15";
        return texts::format(key, {npcName(target)});
    }
    default:
        break;
    }
    static const struct {
        int kind;
        const char* key;
    } kPlain[] = {{11, "BangTask_20"}, {12, "BangTask_21"}, {13, "BangTask_22"}, {15, "BangTask_23"},
                  {16, "BangTask_24"}, {19, "BangTask_25"}, {30, "BangTask_26"}, {54, "BangTask_27"},
                  {71, "BangTask_28"}, {72, "BangTask_29"}, {73, "BangTask_30"}, {74, "BangTask_31"},
                  {76, "BangTask_32"}};
    for (const auto& entry : kPlain)
        if (entry.kind == kind)
            return texts::get(entry.key);
    return texts::get("BangTask_33");
}

// Adds the progress out of one, so a finishCount of 0 gives (0/1). The suffix comes even when
// nameFormData returns an empty title.
std::string BangTaskLayer::nameEnd(int kind, int target, int scene, int finishCount) {
    return nameFormData(kind, target, scene, finishCount) + " (" + std::to_string(finishCount) + "/1)";
}

// Without a task at that position it returns early and leaves the texts and buttons of the task
// shown before, so callers that replace the list clamp the selection first.
void BangTaskLayer::setRightShow(int position) {
    const FamilyTaskObject* task = taskAt(position);
    if (!task)
        return;
    for (int i = 0; i < kTargetLines; ++i) {
        engine::SystemFontLabel* line = targets_[i];
        if (!line)
            continue;
        // Hidden first, so that a task with two targets does not keep the third line of the task
        // shown before it.
        line->setVisible(false);
        if (const FamilyTaskEveryObj* target = targetOf(task, i)) {
            line->setString(nameEnd(target->stepType, target->npcId, target->sceneId, target->finishCount));
            line->setColor(target->finishCount == 1 ? kGreen : kWhite);
            line->setVisible(true);
        }
    }
    if (reward_)
        reward_->setString(texts::format("BangTask_9", {task->bangGong, task->familyTaskExp}));

    engine::MenuItem* second = button(kSecondActionTag);
    engine::MenuItem* main = button(kMainActionTag);
    // Buttons are shown and hidden by height alone: x stays, and y switches between kShownY and
    // kHiddenY.
    auto place = [](engine::MenuItem* item, bool shown) {
        if (item)
            item->setPosition(item->position().x, shown ? kShownY : kHiddenY);
    };
    const char* mainText = nullptr;
    // Status 1 shows the main button alone, 2 shows both, 3 the main one with another text, and 4
    // neither. Any other status moves nothing and keeps the text from before, as mainText stays
    // null.
    switch (task->status) {
    case 1:
        place(second, false);
        place(main, true);
        mainText = "BangTask_6";
        break;
    case 2:
        place(second, true);
        place(main, true);
        mainText = "BangTask_10";
        break;
    case 3:
        place(second, false);
        place(main, true);
        mainText = "BangTask_11";
        break;
    case 4:
        place(second, false);
        place(main, false);
        break;
    default:
        break;
    }
    if (mainText)
        GameHelper::sharedGameHelper()->updateTextMenu(this, kMainActionTag, kMainActionMenuTag, texts::get(mainText));
}

engine::Size BangTaskLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

unsigned BangTaskLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(taskCount());
}

// The table hands back used cells, which may still hold another row's sprites, so a cell is
// emptied and built anew each time. An index without a task gives an empty cell, not null.
engine::TableCell* BangTaskLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);
    const FamilyTaskObject* task = taskAt(int(index));
    if (!task)
        return cell;
    const Point middle(219.f, 50.f);
    if (engine::Sprite* back = screenkit::sprite(cell, "tableview_cell_bg_n.png", middle))
        back->setScaleY(0.8f);
    if (engine::Sprite* frame = screenkit::sprite(cell, "tableview_cell_bg2_s.png", middle, 1)) {
        frame->setScaleY(0.8f);
        frame->setTag(kSelectedFrameTag);
        // Every filled cell has its own frame, shown only in the selected row, so tableCellTouched
        // can move the selection by switching two frames instead of reloading the table.
        frame->setVisible(int(index) == selected_);
    }
    screenkit::sprite(cell, "taskBtn_type_1.png", Point(70.f, 40.f), 0, 1.4f);
    switch (task->status) {
    case 2:
        screenkit::sprite(cell, "taskBtn_tanhao2.png", Point(45.f, 65.f), 1, 1.4f);
        break;
    case 3:
        screenkit::sprite(cell, "taskBtn_keling.png", Point(70.f, 45.f), 1, 1.4f);
        break;
    case 4:
        screenkit::sprite(cell, "taskBtn_wancheng.png", Point(70.f, 45.f), 1, 1.4f);
        break;
    default:
        break;
    }
    // A task without targets shows an empty title and no stars.
    const FamilyTaskEveryObj* first = targetOf(task, 0);
    const std::string title =
        first ? nameFormData(first->stepType, first->npcId, first->sceneId, first->finishCount) : std::string();
    screenkit::label(cell, title, Point(150.f, 85.f), {28.f, kYellow, Point(0.f, 1.f)}, 2);
    if (!first)
        return cell;
    // The target count is capped at kTargetLines, the number of lines the right side can show:
    // with 4 lines, a task of 6 targets passes 4.
    if (StartPointNode* stars = StartPointNode::create(0, kTargetLines, 30, std::min(task->taskDataList->count(), kTargetLines))) {
        stars->setPosition(160.f, 25.f);
        cell->addChild(stars, 2);
    }
    return cell;
}

void BangTaskLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    const int touched = int(cell->index());
    if (touched == selected_ || !taskAt(touched))
        return;
    // The old row may have scrolled out of view and have no cell. Then there is nothing to hide,
    // and tableCellAtIndex goes by selected_ when the row is built again.
    if (engine::TableCell* previous = table->cellAtIndex(unsigned(selected_)))
        if (engine::Node* frame = previous->childByTag(kSelectedFrameTag))
            frame->setVisible(false);
    if (engine::Node* frame = cell->childByTag(kSelectedFrameTag))
        frame->setVisible(true);
    selected_ = touched;
    setRightShow(selected_);
}

// The list is changed before anything is drawn, as reload and setRightShow read from it. Of the
// reply handlers, this one alone also renews the day's count.
void BangTaskLayer::onAccepted(const game::GFamilyTask::Msg_460_1_& reply) {
    guildTasks()->changeBangTaskArray(reply.familytaskdata());
    reload();
    showCount();
    setRightShow(selected_);
}

// A new list can be shorter, so the selection is clamped before reload marks the selected row and
// before setRightShow looks up its task. The clock is made anew for the new finish time.
void BangTaskLayer::onList(const game::GFamilyTask::Msg_460_2_& reply) {
    guildTasks()->refill(reply.familytaskdata(), reply.finishtime());
    clampSelection();
    reload();
    setRightShow(selected_);
    showDownTime();
}

// Takes the same steps as onList in the same order, so a change to one usually belongs in both.
void BangTaskLayer::onRefreshed(const game::GFamilyTask::Msg_460_5_& reply) {
    guildTasks()->refill(reply.familytaskdata(), reply.finishtime());
    clampSelection();
    reload();
    setRightShow(selected_);
    showDownTime();
}

// The message body is not read here: the handler redraws from the shared list as it stands at that
// moment.
void BangTaskLayer::onPushedList(const game::GFamilyTask::Msg_460_7_&) {
    clampSelection();
    reload();
    setRightShow(selected_);
    showDownTime();
}

// The data goes into the shared list before claimTips runs, because claimTips reads the rewards
// back from there.
void BangTaskLayer::onClaimed(const game::GFamilyTask::Msg_460_3_& reply) {
    const game::MFamilyTaskData& data = reply.familytaskdata();
    guildTasks()->changeBangTaskArray(data);
    reload();
    claimTips(data.id(), data.banggong(), data.familytaskexp(), data.extragoodsid(), data.extragoodsnum());
    setRightShow(selected_);
}

// Prefers the values of the held task and uses the passed ones only when no task has the id. Two
// tips come every time; a third needs an extra id and an amount both above 0.
void BangTaskLayer::claimTips(int taskId, int bangGong, int experience, int extraId, int extraNum) {
    // The held task after the update: it holds the values the reply left out.
    for (int i = 0; i < taskCount(); ++i) {
        const FamilyTaskObject* task = taskAt(i);
        if (task->taskid != taskId)
            continue;
        bangGong = task->bangGong;
        experience = task->familyTaskExp;
        extraId = task->extraGoodsId;
        extraNum = task->extraGoodsNum;
        break;
    }
    showTip(texts::format("GangActDonate_19", {bangGong}));
    showTip(texts::format("BangTask_12", {experience}));
    if (extraId <= 0 || extraNum <= 0)
        return;
    // Id 7 with 200 gives a tip with just the 200, while an id from 11 up is looked up as an item
    // and told with its colour, name and amount.
    if (extraId <= kLastCurrencyId) {
        showTip(texts::format("BangTask_14", {extraNum}));
        return;
    }
    XDataDictionary* item = design::findRow(design::config()->itemArray, "a", extraId);
    // An id without an item row is only logged; the first two tips have been requested by then.
    if (!item) {
        engine::log("BangTaskLayer: the extra reward %d is no item", extraId);
        return;
    }
    GameHelper* helper = GameHelper::sharedGameHelper();
    showTip(texts::format("BangTask_13", {helper->getItemColorStr(design::cellInt(item, "n")),
                                          helper->getItemNameById(extraId), extraNum}));
}

// The selection stays where it is, and setRightShow sets the buttons anew from the status now held
// for that task.
void BangTaskLayer::onSecondAction(const game::GFamilyTask::Msg_460_4_& reply) {
    guildTasks()->changeBangTaskArray(reply.familytaskdata());
    reload();
    setRightShow(selected_);
}
