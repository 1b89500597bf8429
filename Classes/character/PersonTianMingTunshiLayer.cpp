/*
 * Lets the player choose bag stars to feed to one ring star. Taps reach SimpleTouchEvent, which
 * tells bag cells from left boxes by their index value, changes picks_ through updateLeftItemArray
 * and redraws the left side from it. The devour button runs menuCallBack, which may put a question
 * first, and then send. Sending leaves picks_ as it is; the next 200/0 state empties it and
 * reloads the grid. Since picks_ holds cell numbers, the star records are looked up again at each
 * use.
 */
#include "character/PersonTianMingTunshiLayer.h"

#include "character/PersonTianMingLayer.h"
#include "character/TianMingSprite.h"
#include "character/TianMingTunshiRightLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/TianMingObject.h"
#include "tianming.pb.h"
#include "ui/SceneManager.h"
#include "ui/XYesNoTipDialog.h"

#include <algorithm>

namespace {

const TianMingObject* bagEntry(int cell) {
    return recordlists::at<TianMingObject>(screenkit::store()->TMRightArray, cell);
}

// Four columns 110 apart, filled row by row downwards: j = 5 is column 1 of row 1, so x = -401 +
// 110 = -291 and y = 207 - 110 = 97.
engine::Point leftSlot(int j) {
    return {-401.f + 110.f * float(j % 4), 207.f - 110.f * float(j / 4)};
}

} // namespace

bool PersonTianMingTunshiLayer::init(int ring, int slot) {
    if (!engine::Layer::init())
        return false;
    ring_ = ring;
    slot_ = slot;
    leftList_.reset(engine::ObjectArray::create());
    setPosition(screenkit::visibleCentre());
    screenkit::sprite(this, "com_left_bg.png", {-238.f, 0.f}, -1);
    grid_ = TianMingTunshiRightLayer::create();
    if (!grid_)
        return false;
    addChild(grid_, 0);
    // This first load runs before the drag layer exists, which is why loadItemData tests drag_;
    // the layer created below is given the grid's item array directly.
    loadItemData();
    for (int i = 0; i < kMaxPicks; ++i) {
        DragDropSprite* box = DragDropSprite::create(screenkit::frameNamed("com_circle.png"), kDragDropEmptySlot);
        if (!box)
            continue;
        box->setIndex(kLeftBoxTag + i);
        box->setPosition(leftSlot(i));
        addChild(box, 1, kLeftBoxTag + i);
        leftList_->add(box);
    }
    screenkit::textButton(this, texts::get("PersonTianMingTunshiLayer_1"), {-238.f, -225.f}, kDevourTag, this,
                          &PersonTianMingTunshiLayer::menuCallBack, kTouchPriority);
    drag_.reset(DragViewLayer::create(kTouchPriority, this, leftList_.get(), grid_->container(), grid_->itemArray(),
                                      engine::Rect(0.f, -210.f, 470.f, 480.f)));
    if (!drag_)
        return false;
    drag_->delegate = this;
    addChild(drag_.get(), 5);
    replies_.on(200, 0, this, &PersonTianMingTunshiLayer::onState);
    return true;
}

void PersonTianMingTunshiLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PersonTianMingTunshiLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

void PersonTianMingTunshiLayer::loadItemData() {
    grid_->loadScrollLayerData(1);
    if (drag_)
        drag_->replaceViewArray(grid_->itemArray());
}

void PersonTianMingTunshiLayer::onState(const game::GTianMing::Msg_200_0_&) {
    // The picks go first, so that the redraw below can't look up an old cell number in the new
    // bag.
    picks_.clear();
    loadItemData();
    updateLeftView();
}

// Keeps picks_ and the grid's selection marks in step. Removal closes the gap: with picks 4, 9,
// 12, removing pick 1 leaves 4, 12, and the star of cell 12 moves from box 2 to box 1 at the next
// updateLeftView. Adding doesn't test for a cell that is already picked; SimpleTouchEvent does
// that beforehand.
void PersonTianMingTunshiLayer::updateLeftItemArray(int operation, int cell) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (operation == 2) {
        if (cell < 0 || cell >= int(picks_.size())) {
            scenes->showQuickTip(texts::get("PersonTianMingTunshiLayer_3"));
            return;
        }
        // The grid wants the bag cell, not the pick number, so it is read before the entry is
        // erased.
        grid_->unSetSelectedSpPosition(picks_[cell]);
        picks_.erase(picks_.begin() + cell);
        return;
    }
    if (operation != 1 || int(picks_.size()) >= kMaxPicks) {
        scenes->showQuickTip(texts::get("PersonTianMingTunshiLayer_3"));
        return;
    }
    picks_.push_back(cell);
    grid_->setSelectedSpPosition(cell);
}

void PersonTianMingTunshiLayer::updateLeftView() {
    // The boxes stand first in the list, so trimming from the end takes off the star icons and
    // leaves the boxes as touch targets.
    while (leftList_->count() > kMaxPicks)
        leftList_->removeLast();
    for (int j = 0; j < kMaxPicks; ++j)
        while (engine::Node* old = childByTag(kLeftStarTag + j))
            old->removeFromParent(true);
    for (int j = 0; j < int(picks_.size()); ++j) {
        TianMingSprite* icon = TianMingSprite::create(bagEntry(picks_[j]));
        if (!icon)
            continue;
        // The icon has the same index value as the box beneath it, so a tap on either one removes
        // the same pick.
        icon->setIndex(kLeftBoxTag + j);
        icon->setPosition(leftSlot(j));
        addChild(icon, 2, kLeftStarTag + j);
        leftList_->add(icon);
    }
}

void PersonTianMingTunshiLayer::SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) {
    DragDropSprite* tapped = item ? item : slot;
    if (!tapped)
        return;
    const int index = tapped->index();
    // Values up to 999 are bag cells, 1000 to 1015 are left boxes: 1003 means pick 3. A tap on a
    // box with no star also gets through, and the range test in updateLeftItemArray answers it
    // with a tip.
    if (index <= 999) {
        if (std::find(picks_.begin(), picks_.end(), index) != picks_.end()) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("PersonTianMingTunshiLayer_2"));
            return;
        }
        const TianMingObject* entry = bagEntry(index);
        if (!entry || entry->id <= 0)
            return;
        updateLeftItemArray(1, index);
    } else if (index >= kLeftBoxTag && index < kLeftBoxTag + kMaxPicks) {
        updateLeftItemArray(2, index - kLeftBoxTag);
    }
    updateLeftView();
}

void PersonTianMingTunshiLayer::ViewMoveEvent(const engine::Point& point, int kind) {
    grid_->viewMove(point, kind);
}

void PersonTianMingTunshiLayer::DragReleaseEvent(DragDropSprite*, DragDropSprite*, DragDropSprite*, DragDropSprite*) {
    // A drag never changes the picks; the dragged sprite is put back wherever it is dropped.
    drag_->setChangeBoxs(DragViewLayer::kPutBack);
}

void PersonTianMingTunshiLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender || sender->tag() != kDevourTag)
        return;
    if (picks_.empty()) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("PersonTianMingTunshiLayer_4"));
        return;
    }
    bool ask = false;
    for (int cell : picks_) {
        const TianMingObject* entry = bagEntry(cell);
        // One pick with a value above kAskAboveQuality is enough to ask: 3 goes through without a
        // question, 4 brings up the dialog.
        if (entry && entry->id > 1 &&
            design::cellInt(design::findRow(design::config()->itemArray, "a", entry->id), "n") > kAskAboveQuality)
            ask = true;
    }
    if (!ask) {
        send();
        return;
    }
    if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
            texts::get("PersonTianMingTunshiLayer_5"), this,
            [](engine::Node* target, engine::Node* sender) {
                if (auto* screen = dynamic_cast<PersonTianMingTunshiLayer*>(target))
                    screen->yesNoDialogClicked(sender);
            },
            kAskTipKind)) {
        dialog->setTag(kConfirmTag);
        dialog->show();
    }
}

void PersonTianMingTunshiLayer::yesNoDialogClicked(engine::Node* sender) {
    if (sender && sender->tag() == kConfirmTag)
        send();
}

void PersonTianMingTunshiLayer::send() {
    // A 200/0 state may have emptied picks_ while the dialog was open, so the test in menuCallBack
    // doesn't cover this path.
    if (picks_.empty())
        return;
    game::GTianMing::Msg_200_13 request; // 200/16 has the same fields
    request.set_tmactive(slot_);
    for (int cell : picks_)
        request.add_tmpassivelist(cell);
    SocketHelper::sharedSocketHelper()->sendMessage(200, ring_ == 1 ? 13 : 16, request, Loading::Quick);
}
