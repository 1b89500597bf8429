/*
 * Keeps two lists of record copies, the bag's sellable records and the player's picks, and changes
 * the picks by taps. A tap reaches SimpleTouchEvent, passes through updateLeftItemArray, which
 * keeps chosen_, chosenCells_ and the grid's marks in step, and ends in updateLeftView, which
 * redraws the left side. The sell button leads through a confirmation to yesNoDialogClicked, which
 * sends the grid indices. When the answer comes, onSold empties those bag cells and
 * resetDataAndView starts both lists afresh.
 */
#include "character/PackSellGoodsLayer.h"

#include "records/BagObject.h"
#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "ui/SceneManager.h"
#include "data/XDataArray.h"
#include "bag.pb.h"
#include "records/EquipAttrObject.h"
#include "character/PackSellRightLayer.h"
#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "ui/ScreenKit.h"
#include "ui/YesNoDialog.h"

namespace {

constexpr int kUnknownIcon = 41001;

// Four columns 110 apart, rows going down. Slot 5 is column 1 of row 1: x = 110 + 75 - 476 = -291,
// y = 207 - 110 = 97.
engine::Point slotPlace(int i) {
    return engine::Point(110.f * float(i % 4) + 75.f - 476.f, 207.f - 110.f * float(i / 4));
}

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

} // namespace

PackSellGoodsLayer* PackSellGoodsLayer::create() {
    return screenkit::create<PackSellGoodsLayer>();
}

PackSellGoodsLayer::~PackSellGoodsLayer() {
    // The drag layer can outlive this body, so it must not keep a delegate pointer to a destroyed
    // screen.
    if (drag_)
        drag_->delegate = nullptr;
    recordlists::clear(sellable_.get());
    recordlists::clear(chosen_.get());
}

// Equipment and items name their sale flag in different columns of different tables. An id below
// 1, or one that is neither kind, is not sellable.
bool PackSellGoodsLayer::isSellable(const BagObject& record) {
    if (record.sysId < 1)
        return false;
    if (pack::isEquipment(record.sysId))
        return design::cellInt(pack::equipRow(record.sysId), "i") != 0;
    if (pack::isItem(record.sysId))
        return design::cellInt(pack::itemRow(record.sysId), "l") != 0;
    return false;
}

bool PackSellGoodsLayer::init() {
    if (!engine::Layer::init())
        return false;
    sellable_ = std::make_unique<XDataArray>();
    chosen_ = std::make_unique<XDataArray>();
    left_.reset(engine::ObjectArray::create());
    setPosition(screenkit::visibleCentre());
    pack::addSprite(this, "com_left_bg.png", -238.f, 0.f, -1);
    // The list has to be filled before the grid is created, because the grid's init already builds
    // its cells from it.
    loadItemData();
    right_ = PackSellRightLayer::create(sellable_.get());
    if (!right_)
        return false;
    addChild(right_);
    for (int i = 0; i < kMaxChosen; ++i) {
        DragDropSprite* slot = DragDropSprite::create("ui/com/box_bg.png", kDragDropEmptySlot);
        if (!slot)
            continue;
        slot->setIndex(kSlotBase + i);
        slot->setPosition(slotPlace(i));
        addChild(slot, 1, kSlotBase + i);
        // The slots come first in the left list; updateLeftView relies on that when it cuts the
        // list back to them.
        left_->add(slot);
    }
    GameHelper::sharedGameHelper()->AddTextMenu(texts::get("PackSellGoodsLayer_1"), kButtonPriority, this, this,
                                                GameHelper::menuHandler(&PackSellGoodsLayer::menuCallBack), -238, -225,
                                                kSellTag, 0);
    // The grid's drop area in this screen's space, where swipes turn its pages.
    drag_.reset(DragViewLayer::create(kDragPriority, this, left_.get(), right_->container(), right_->itemArray(),
                                      engine::Rect(0.f, -210.f, 470.f, 480.f)));
    if (!drag_)
        return false;
    drag_->delegate = this;
    addChild(drag_.get(), 5);
    replies_.on(80, 10, this, &PackSellGoodsLayer::onSold).whenRefused("PackSellGoodsLayer: the sale was refused");
    return true;
}

void PackSellGoodsLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PackSellGoodsLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// Clears first, so the list ends up empty when the bag data has not arrived. Unsellable records
// leave no gap: a position in sellable_ is the cell number in the right grid, not the bag's grid
// index.
void PackSellGoodsLayer::loadItemData() {
    recordlists::clear(sellable_.get());
    GlobalDataHelper* state = screenkit::store();
    if (!state->isGetBagData)
        return;
    XDataArray* bag = state->bagDataArray;
    for (int i = 0; bag && i < bag->count(); ++i) {
        const BagObject* record = recordlists::at<BagObject>(bag, i);
        if (record && isSellable(*record))
            sellable_->addObject(record->copy());
    }
}

void PackSellGoodsLayer::ViewMoveEvent(const engine::Point& point, int kind) {
    if (kind == 0 || kind == 1 || kind == -1)
        right_->viewMove(point, kind);
}

// The item's index tells the side. Below 1000 it is a cell of the right grid and the tap adds;
// from 1000 on it is a left slot and the tap removes, so index 1003 takes out the fourth chosen
// record. A tap on a left slot with nothing in it changes nothing.
void PackSellGoodsLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    const int n = item->index();
    if (n < kSlotBase) {
        updateLeftItemArray(recordlists::at<BagObject>(sellable_.get(), n), kAdd, n);
    } else {
        const int i = n - kSlotBase;
        if (i < chosen_->count())
            updateLeftItemArray(recordlists::at<BagObject>(chosen_.get(), i), kRemove, i);
    }
    updateLeftView();
}

void PackSellGoodsLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite*) {}

// Dragging never changes the selection: whatever the slots are, the answer is kPutBack, and
// records move by tap alone.
void PackSellGoodsLayer::DragReleaseEvent(DragDropSprite*, DragDropSprite*, DragDropSprite*, DragDropSprite*) {
    drag_->setChangeBoxs(DragViewLayer::kPutBack);
}

// The meaning of cell depends on the operation: for kAdd it is the cell in the right grid, for
// kRemove the position in chosen_. A null record, as from an empty cell, is ignored.
void PackSellGoodsLayer::updateLeftItemArray(BagObject* record, OperateType operation, int cell) {
    if (!record)
        return;
    if (operation == kAdd) {
        // The grid index identifies a pick, so two stacks of the same item can both be chosen.
        // This test precedes the limit, so tapping a chosen cell with 16 picks reports the
        // duplicate and not the full list.
        if (recordlists::findFirst(chosen_.get(), &BagObject::gridIndex, record->gridIndex)) {
            scenes()->showQuickTip(texts::get("PackSellGoodsLayer_2"));
            return;
        }
        if (chosen_->count() >= kMaxChosen) {
            scenes()->showQuickTip(texts::get("PackSellGoodsLayer_3"));
            return;
        }
        chosen_->addObject(record->copy());
        // chosenCells_ runs parallel to chosen_ and remembers which right cell to unmark later.
        chosenCells_.push_back(cell);
        right_->setSelectedSpPosition(cell);
        return;
    }
    if (cell < 0 || cell >= int(chosenCells_.size()))
        return;
    // The mark goes first, while the cell number can still be read; then both lists lose the same
    // position. With chosenCells_ at {5, 2, 9}, removing position 1 unmarks grid cell 2 and leaves
    // {5, 9}.
    right_->unSetSelectedSpPosition(chosenCells_[std::size_t(cell)]);
    chosenCells_.erase(chosenCells_.begin() + cell);
    chosen_->removeObjectAtIndex(cell, true);
}

// Redraws the chosen icons from nothing, so after a removal the later ones move up a slot. The
// list is cut back to its slots before new icons are added; otherwise it would keep those of the
// previous round.
void PackSellGoodsLayer::updateLeftView() {
    // The chosen icons follow the 16 slots in the left list.
    while (left_->count() > std::size_t(kMaxChosen))
        left_->removeLast();
    for (int i = 0; i < kMaxChosen; ++i)
        if (engine::Node* icon = childByTag(kChosenIconTagBase + i))
            icon->removeFromParent(true);
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int i = 0; i < chosen_->count() && i < kMaxChosen; ++i) {
        const BagObject* record = recordlists::at<BagObject>(chosen_.get(), i);
        if (!record)
            continue;
        pack::Look look;
        look.icon = helper->getItemModleById(record->sysId);
        look.quality = helper->getItemColorById(record->sysId);
        if (!engine::FileUtils::shared().exists(pack::itemPicture(look.icon)))
            look.icon = kUnknownIcon;
        DragDropSprite* icon = pack::itemSprite(*record, look, true);
        if (!icon)
            continue;
        // The same index as the slot beneath, so a tap on the icon leads back to position i in
        // chosen_.
        icon->setIndex(kSlotBase + i);
        icon->setPosition(slotPlace(i));
        addChild(icon, 2, kChosenIconTagBase + i);
        left_->add(icon);
    }
}

// True when at least one pick has a quality above 3 or has been strengthened. Quality 3 at
// strength level 0 does not count, quality 4 does; the result adds a sentence to the sale
// question.
bool PackSellGoodsLayer::hasValuableGoods() const {
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int i = 0; i < chosen_->count(); ++i) {
        const BagObject* record = recordlists::at<BagObject>(chosen_.get(), i);
        if (record && (helper->getItemColorById(record->sysId) > 3 || record->eaObject->strengthLevel > 0))
            return true;
    }
    return false;
}

void PackSellGoodsLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender || sender->tag() != kSellTag)
        return;
    if (chosen_->count() == 0) {
        scenes()->showQuickTip(texts::get("PackSellGoodsLayer_4"));
        return;
    }
    std::string question = texts::get("PackSellGoodsLayer_5");
    if (hasValuableGoods())
        question += texts::get("PackSellGoodsLayer_6");
    if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
            question, this, YesNoDialog::action(&PackSellGoodsLayer::yesNoDialogClicked))) {
        dialog->setTag(kConfirmTag);
        dialog->show();
    }
}

// All or nothing: a single pick that fails the check stops the whole sale before anything is sent.
// The request names grid indices without amounts, so the check is made with the full stack size.
// The screen stays as it is until onSold.
void PackSellGoodsLayer::yesNoDialogClicked(engine::Node*) {
    game::GBag::Msg_80_10 request;
    for (int i = 0; i < chosen_->count(); ++i) {
        const BagObject* record = recordlists::at<BagObject>(chosen_.get(), i);
        if (!record || !pack::stillHolds(*record, record->num)) {
            // The bag changed under the screen (a tidy, a use): choose again from what it holds now.
            resetDataAndView();
            return;
        }
        request.add_gridindexlist(record->gridIndex);
    }
    SocketHelper::sharedSocketHelper()->sendMessage(80, 10, request, Loading::Quick);
}

// The grid is rebuilt last, from the refilled list. Rebuilding also drops the old icons with their
// marks, so the picks need no unmarking here. The argument 1 keeps the page shown.
void PackSellGoodsLayer::resetDataAndView() {
    recordlists::clear(chosen_.get());
    chosenCells_.clear();
    updateLeftView();
    loadItemData();
    right_->loadScrollLayerData(1);
}

void PackSellGoodsLayer::onSold(const game::GBag::Msg_80_10_& reply) {
    XDataArray* bag = screenkit::store()->bagDataArray;
    for (int gridIndex : reply.gridindexlist()) {
        if (gridIndex < 0 || gridIndex >= bag->count()) {
            engine::log("PackSellGoodsLayer: sold grid %d outside the bag (%d grids)", gridIndex, bag->count());
            continue;
        }
        // The bag list is addressed by grid index, so a sold record is replaced by an empty one
        // and not removed; removal would shift all later records to wrong positions.
        auto* empty = new BagObject();
        empty->gridIndex = gridIndex;
        bag->replaceObjectAtIndex(gridIndex, empty, true);
    }
    scenes()->showQuickTip(texts::format("PackSellGoodsLayer_7", {reply.silver()}));
    // Must follow the loop, as it reloads the sellable list from the bag just changed.
    resetDataAndView();
    engine::NotificationCenter::shared().post(pack::kUpdateRightLayer);
}
