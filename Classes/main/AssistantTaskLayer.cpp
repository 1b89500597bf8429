/*
 * Shows the daily tasks with their progress and, beside them, the details and rewards of the
 * selected one. The task texts and rewards are copied from the design table into tasks_ during
 * init, while the progress counts come from the server and live in the shared store. The page can
 * therefore be drawn before the reply arrives, and onDailyTasks reloads the list when it does. A
 * place in tasks_ serves as list index, as selected_ and as the offset in the go buttons' tags.
 */
#include "main/AssistantTaskLayer.h"

#include "award.pb.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "net/SocketHelper.h"
#include "records/ActiveObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StartPointNode.h"
#include "ui/TextureHelper.h"
#include "ui/XColorText.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kSheet = "assistant";
// The functions the go buttons open, by the row's place in the list.
constexpr int kTargets[] = {7000, 7500, 9100, 7200, 7300, 9200, 7100, 7700, 7900};
// Indexed by reward slot, so it needs an entry for every slot below kRewardSlots: slot 0 reads "j"
// and slot 3 reads "m".
constexpr const char* kRewardColumns[] = {"j", "k", "l", "m"};

void onMenu(engine::Node* target, engine::MenuItem* sender) {
    // The menu hands back its target as a plain node; a target that is not this page is ignored.
    if (auto* page = dynamic_cast<AssistantTaskLayer*>(target))
        page->menuCallBack(sender);
}

} // namespace

AssistantTaskLayer* AssistantTaskLayer::create() {
    return screenkit::create<AssistantTaskLayer>();
}

// Goes by the task's place in the list, not by its sortId, so reordering the design rows means
// reordering kTargets as well. Row 2 gives 9100; row 9 is past the end and gives 0, which
// menuCallBack takes as no screen to open.
int AssistantTaskLayer::targetOfRow(int row) {
    const int count = int(sizeof kTargets / sizeof kTargets[0]);
    return row >= 0 && row < count ? kTargets[row] : 0;
}

int AssistantTaskLayer::doneCount(int sortId, int target) {
    int count = 0;
    XDataArray* counters = screenkit::store()->activeTaskArray;
    for (int i = 0; counters && i < counters->count(); ++i) {
        const ActiveObject* counter = recordlists::at<ActiveObject>(counters, i);
        // The search does not stop at a match, so with duplicate sortIds the last counter counts.
        // With none, the result stays 0.
        if (counter && counter->sortId == sortId)
            count = counter->count;
    }
    // Capped so that progress never reads above the target: a count of 7 for a target of 5 gives
    // 5.
    return std::min(count, target);
}

bool AssistantTaskLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    selected_ = 0;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);

    XDataArray* rows = design::table(kTaskTable);
    if (!rows)
        engine::log("AssistantTaskLayer: no design table %s", kTaskTable);
    for (XDataDictionary* row : design::rows(rows)) {
        Task task;
        task.sortId = design::cellInt(row, "a");
        task.icon = design::cellInt(row, "b");
        task.target = design::cellInt(row, "c");
        task.description = design::cellText(row, "e");
        task.firstCaption = design::cellText(row, "f");
        task.firstStars = design::cellInt(row, "g");
        task.secondCaption = design::cellText(row, "h");
        task.secondStars = design::cellInt(row, "i");
        for (int slot = 0; slot < kRewardSlots; ++slot)
            task.rewards[std::size_t(slot)] = design::cellInt(row, kRewardColumns[slot]);
        task.name = design::cellText(row, "n");
        // tasks_ must be complete before OnUIDeal, which loads the list and shows the details of
        // task 0.
        tasks_.push_back(task);
    }

    // Made here and added by OnUIDeal over the backdrop.
    table_ = screenkit::topDownTable(nullptr, this, this, engine::Size(450.f, 530.f), kListPriority, {-450.f, -260.f});
    // Registered here, but switched on and off with the page by replies_.enter() and
    // replies_.exit().
    replies_.on(250, 12, this, &AssistantTaskLayer::onDailyTasks);
    OnUIDeal();
    return true;
}

void AssistantTaskLayer::OnUIDeal() {
    screenkit::twoPanelBackdrop(this);
    addChild(table_);
    table_->reloadData();
    rightPlate(0);
}

engine::MenuItem* AssistantTaskLayer::ImageMenu(const char* normal, const char* selected, float x, float y, int tag,
                                                engine::Node* parent) {
    return GameHelper::sharedGameHelper()->AddImageMenu(normal, selected, kButtonPriority, parent, this, onMenu, {x, y},
                                                        tag, tag);
}

void AssistantTaskLayer::rightPlate(int row) {
    // The old pane goes first, with its labels and buttons, so that one pane at a time carries
    // kDetailTag.
    removeChildByTag(kDetailTag, true);
    engine::Layer* pane = engine::Layer::create();
    addChild(pane, 0, kDetailTag);
    // Checked after the new pane is added: with no tasks at all, row 0 leaves an empty pane.
    if (row < 0 || row >= int(tasks_.size()))
        return;
    const Task& task = tasks_[std::size_t(row)];
    GameHelper* helper = GameHelper::sharedGameHelper();

    screenkit::sprite(pane, "com_line_short.png", {240.f, 200.f});
    screenkit::sprite(pane, "com_line_short.png", {240.f, -30.f});
    helper->addBMLabel(pane, texts::get("AssistantFun_2"), {240.f, 240.f}, 0.8f);
    helper->addBMLabel(pane, texts::get("AssistantFun_3"), {240.f, 0.f}, 0.8f);

    if (XColorText* description = XColorText::create(task.description, 25, 420)) {
        // The y position drops by half the text's height, so longer descriptions sit lower: a
        // height of 60 gives y = 150.
        description->setPosition(250.f, 180.f - float(description->getFactHeight()) / 2.f);
        pane->addChild(description);
    }

    // The captions are references into task, so tasks_ must not change while this table is in use.
    const struct {
        const std::string& caption;
        int stars;
        float y;
    } ratings[] = {{task.firstCaption, task.firstStars, -70.f}, {task.secondCaption, task.secondStars, -115.f}};
    for (const auto& rating : ratings) {
        // The text "0" in the caption column marks a rating that is not used; its label and stars
        // are both left out.
        if (rating.caption == "0")
            continue;
        helper->addBMLabel(pane, rating.caption.c_str(), {65.f, rating.y}, 0.7f);
        if (StartPointNode* stars = StartPointNode::create(2, 5, 40, rating.stars)) {
            stars->setPosition(120.f, rating.y);
            pane->addChild(stars);
        }
    }

    for (int slot = 0; slot < kRewardSlots; ++slot) {
        // The slots are 110 apart, which puts the first four at x = 75, 185, 295 and 405.
        const float x = 75.f + 110.f * float(slot);
        ImageMenu(kSlotPicture, kSlotPicture, x, -200.f, kRewardTag + slot, pane);
        const int id = task.rewards[std::size_t(slot)];
        // An id of 0 is an empty slot: its frame is still drawn, without an item picture on top.
        if (id == 0)
            continue;
        engine::log("IdCount : %d", id);
        const std::string picture = "ui/item/" + std::to_string(id) + ".png";
        if (engine::Sprite* item = engine::Sprite::createFromFile(picture)) {
            item->setPosition(x, -200.f);
            pane->addChild(item);
        }
    }
}

void AssistantTaskLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    // Reward buttons are tagged kRewardTag + slot and go buttons kGoTag + row. The bounded reward
    // range is tested first, since the go test below has no upper limit.
    if (tag >= kRewardTag && tag < kRewardTag + kRewardSlots) {
        if (selected_ < 0 || selected_ >= int(tasks_.size()))
            return;
        // The tag tells just the slot; the task comes from selected_, which must therefore match
        // the pane on show.
        const int id = tasks_[std::size_t(selected_)].rewards[std::size_t(tag - kRewardTag)];
        SceneManager::sharedSceneManager()->showItemInfoFromId(16, 1, id, this);
        return;
    }
    if (tag >= kGoTag) {
        if (const int target = targetOfRow(tag - kGoTag))
            SceneManager::sharedSceneManager()->gotoFullScreenLayer(target);
    }
}

engine::Size AssistantTaskLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(450.f, 150.f);
}

unsigned AssistantTaskLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(tasks_.size());
}

engine::TableCell* AssistantTaskLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);
    if (index >= tasks_.size())
        return cell;
    const Task& task = tasks_[index];
    screenkit::sprite(cell, "assistant_item_bg.png", {200.f, 35.f});
    screenkit::sprite(cell, "funcbtn_btn_bg.png", {50.f, 35.f}, 0, 0.7f);
    screenkit::sprite(cell, "funcbtn_" + std::to_string(task.icon) + ".png", {50.f, 35.f}, 0, 0.7f);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(cell, task.name.c_str(), {150.f, 35.f}, 0.7f);
    const int done = doneCount(task.sortId, task.target);
    char progress[32];
    // Two ints of up to 11 characters, the slash and the closing zero need 24 bytes, so 32 are
    // enough.
    std::snprintf(progress, sizeof progress, "%d/%d", done, task.target);
    screenkit::label(cell, progress, {250.f, 35.f}, {25.f});
    // An unfinished task gets a go button, a finished one a green label in its place. A target of
    // 0 counts as finished, since 0 < 0 is false.
    if (done < task.target)
        helper->AddTextMenu(texts::get("AssistantAct_2"), kButtonPriority, cell, this, onMenu, 370, 35,
                            kGoTag + int(index), 0);
    else
        screenkit::label(cell, texts::get("AssistantAct_1"), {370.f, 35.f}, {25.f, engine::Color3(0, 255, 0)});
    return cell;
}

void AssistantTaskLayer::tableCellTouched(engine::TableView*, engine::TableCell* cell) {
    if (!cell || cell->index() >= tasks_.size())
        return;
    // Stored before the pane is rebuilt, so that the new reward buttons look up their ids in the
    // right task.
    selected_ = int(cell->index());
    rightPlate(selected_);
}

void AssistantTaskLayer::onDailyTasks(const game::GAward::Msg_250_12_& message) {
    GlobalDataHelper* state = screenkit::store();
    state->isactiveTaskBool = true;
    // The counters must be in the store before the reload, because the cells read them through
    // doneCount. The detail pane shows no progress and is left as it is.
    recordlists::refill<ActiveObject>(state->activeTaskArray, message.dailytasklist());
    table_->reloadData();
}

void AssistantTaskLayer::onEnter() {
    engine::Layer::onEnter();
    // Listening starts before the request below goes out, so the reply finds its handler in place.
    replies_.enter();
    // The flag sits in the shared store and is set by the first reply, so opening the page again
    // uses the stored counters and sends nothing while it stays set.
    if (!screenkit::store()->isactiveTaskBool)
        SocketHelper::sharedSocketHelper()->sendMessage(250, 12, Loading::Long);
}

void AssistantTaskLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}
