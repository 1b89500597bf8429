/*
 * Shows the game's functions as a grid of slots on the left and the details of one function on the
 * right. Both sides read the open-function table through `row`, by a running index that counts
 * across the grid columns. `init` sets the counts, the opened ids and the selection before it
 * creates the grid, whose callbacks depend on them. A touch is turned back into that index, moves
 * the highlight and rebuilds the right pane.
 */
#include "main/AssistantFunctionLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "main/MainUILayerSupport.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/StartPointNode.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr float kItemX[] = {75.f, 185.f, 295.f, 405.f};
// Paired by index with `kItemX`: column "h" is drawn at x 75 and "k" at x 405.
constexpr const char* kItemColumns[] = {"h", "i", "j", "k"};
constexpr float kItemY = -200.f;
constexpr float kFirstRatingY = -70.f;
constexpr float kSecondRatingY = -115.f;

// Looked up on every call, so the page holds no pointer to the table. `functionCount_` is taken
// once in `init`, while `row` checks against the table's current count.
XDataArray* functionTable() {
    return design::config()->openFunctionArray;
}

} // namespace

AssistantFunctionLayer* AssistantFunctionLayer::create() {
    return screenkit::create<AssistantFunctionLayer>();
}

bool AssistantFunctionLayer::init() {
    if (!engine::Layer::init())
        return false;
    XDataArray* rows = functionTable();
    functionCount_ = rows ? rows->count() : 0;
    if (functionCount_ == 0)
        engine::log("AssistantFunctionLayer: the table %s has no rows", kTable);
    // Rounds up, so a partly filled last row counts: with three columns, 7 functions would give (7
    // + 2) / 3 = 3 rows and 6 would give 8 / 3 = 2.
    gridRows_ = (functionCount_ + kColumns - 1) / kColumns;
    setPosition(screenkit::visibleCentre());
    openedIds_.clear();
    // Collects the ids of column "a" as text; `isOpen` compares them as numbers.
    for (int i = 0; i < functionCount_; ++i)
        openedIds_.push_back(design::cellText(row(i), "a"));
    selected_ = 0;
    grid_ = SliderTableViewNode::create(this, engine::Size(kCellWidth, 480.f), kTouchPriority, 0, this,
                                        kSliderTableViewDirectionVertical);
    if (!grid_)
        return false;
    grid_->setSliderOffset(engine::Point(14.f, 0.f));
    OnUIDeal();
    return true;
}

// Needs `grid_` to exist already. The grid becomes a child of the left panel, so its position is
// relative to that panel and not to the page.
void AssistantFunctionLayer::OnUIDeal() {
    engine::Sprite* left = screenkit::frameOrBlank("com_left_bg.png");
    left->setPosition(-238.f, 0.f);
    addChild(left, 1);
    const engine::Size size = left->contentSize();
    screenkit::sprite(left, "com_title_bg_short.png", {size.width / 2.f, size.height - 30.f});
    GameHelper::sharedGameHelper()->addBMLabel(left, texts::get("AssistantFun_1"),
                                               {size.width / 2.f, size.height - 30.f}, 0.8f);
    grid_->setPosition(0.f, 5.f);
    left->addChild(grid_);

    engine::Sprite* right = screenkit::frameOrBlank("com_left_bg.png");
    right->setPosition(238.f, 0.f);
    addChild(right, 1);
    rightPlate(selected_);
}

// Gives null for an index outside the table and for an entry that is not a dictionary. `isOpen`
// and `rightPlate` rely on this in place of range checks of their own.
XDataDictionary* AssistantFunctionLayer::row(int index) const {
    XDataArray* rows = functionTable();
    if (!rows || index < 0 || index >= rows->count())
        return nullptr;
    return dynamic_cast<XDataDictionary*>(rows->objectAtIndex(index));
}

bool AssistantFunctionLayer::isOpen(int index) const {
    XDataDictionary* found = row(index);
    if (!found)
        return false;
    const int id = design::cellInt(found, "a");
    // Compares numbers and not text, so "07" matches an id of 7. An empty list of opened ids makes
    // every function closed.
    return std::any_of(openedIds_.begin(), openedIds_.end(),
                       [id](const std::string& opened) { return std::atoi(opened.c_str()) == id; });
}

engine::Size AssistantFunctionLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

unsigned AssistantFunctionLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(gridRows_);
}

engine::TableCell* AssistantFunctionLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);
    // The last row draws only the remainder. With three columns, 7 functions leave 1, so the third
    // row has one slot; a remainder of 0 means that the last row is full.
    const int rest = functionCount_ % kColumns;
    const bool last = int(index) + 1 == gridRows_;
    cellItem(cell, int(index), last && rest != 0 ? rest : kColumns);
    return cell;
}

// Each slot is tagged by its column only; the row comes from the cell's index. `setSlotFrame` and
// `tableCellTouched` depend on this split. Slot centres lie 155 apart, at x 77.5, 232.5 and so on.
void AssistantFunctionLayer::cellItem(engine::Node* cell, int gridRow, int n) {
    for (int i = 0; i < n; ++i) {
        const int index = gridRow * kColumns + i;
        const engine::Point at(77.5f + 155.f * float(i), 80.f);
        if (!isOpen(index)) {
            engine::Sprite* lock = screenkit::frameOrBlank(kLockedSlotFrame);
            lock->setPosition(at);
            // A closed slot carries the same tag as an open one, so a touch on it is found too.
            cell->addChild(lock, 0, kSlotTag + i);
            continue;
        }
        const bool selected = index == selected_ && !openedIds_.empty();
        engine::Sprite* background = screenkit::frameOrBlank(selected ? kSelectedSlotFrame : kSlotFrame);
        background->setPosition(at);
        cell->addChild(background, 0, kSlotTag + i);
        const std::string icon = "funcbtn_" + std::to_string(design::cellInt(row(index), "a")) + ".png";
        screenkit::sprite(cell, icon, at);
    }
}

// Draws a caption and its stars from one pair of columns. A star count of 0 leaves out the caption
// as well, so the line stays empty.
void AssistantFunctionLayer::addRating(engine::Node* pane, XDataDictionary* found, const char* caption,
                                       const char* stars, float y) {
    const int count = design::cellInt(found, stars);
    if (count == 0)
        return;
    GameHelper::sharedGameHelper()->addBMLabel(pane, design::cellText(found, caption).c_str(), {65.f, y}, 0.7f);
    if (StartPointNode* rating = StartPointNode::create(2, 5, 40, count)) {
        rating->setPosition(120.f, y);
        pane->addChild(rating);
    }
}

void AssistantFunctionLayer::rightPlate(int index) {
    // The pane is replaced as a whole. This happens before the row is looked up, so an index
    // without a row leaves an empty pane and not the details of the previous function.
    removeChildByTag(kPaneTag, true);
    engine::Layer* pane = engine::Layer::create();
    addChild(pane, kPaneZ, kPaneTag);
    XDataDictionary* found = row(index);
    if (!found)
        return;
    screenkit::sprite(pane, "com_title_bg_short.png", {240.f, 240.f});
    screenkit::sprite(pane, "com_title_bg_short.png", {240.f, 10.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(pane, texts::get("AssistantFun_2"), {240.f, 240.f}, 0.8f);
    helper->addBMLabel(pane, texts::get("AssistantFun_3"), {240.f, 0.f}, 0.8f);
    const int level = design::cellInt(found, "b");

    if (!isOpen(index)) {
        // Records the state of the function now shown in the pane, which need not be the
        // highlighted one. An index without a row leaves the value as it was.
        selectedIsOpen_ = false;
        screenkit::label(pane, texts::format("AssistantFun_5", {level}), {42.f, 180.f},
                         {28.f, engine::Color3(255, 255, 255), screenkit::kLeft});
        for (float y : {kFirstRatingY, kSecondRatingY}) {
            engine::SystemFontLabel* locked =
                engine::SystemFontLabel::create(texts::get("AssistantFun_6"), screenkit::kDefaultFont, 28.f);
            locked->setPosition(65.f, y);
            pane->addChild(locked);
        }
        for (float x : kItemX) {
            if (engine::Sprite* frame = engine::Sprite::createFromFile(kEmptyItemPicture)) {
                frame->setPosition(x, kItemY);
                pane->addChild(frame);
            }
        }
        return;
    }

    selectedIsOpen_ = true;
    screenkit::label(pane, texts::format("AssistantFun_4", {level}), {42.f, 180.f},
                     {28.f, engine::Color3(255, 255, 255), screenkit::kLeft});
    if (XColorText* description = XColorText::create(design::cellText(found, "c"), 25, 420)) {
        // Lowers the text by half its measured height, so a longer description extends downward: a
        // height of 60 gives y 120, and a height of 100 gives y 100.
        description->setPosition(250.f, 150.f - float(description->getFactHeight()) / 2.f);
        pane->addChild(description);
    }
    addRating(pane, found, "d", "e", kFirstRatingY);
    addRating(pane, found, "f", "g", kSecondRatingY);
    // The bound of 4 must match the lengths of `kItemColumns` and `kItemX`. A goods id of 0 puts
    // the locked picture in that place, so the remaining items do not move up.
    for (int i = 0; i < 4; ++i) {
        const int goodsId = design::cellInt(found, kItemColumns[i]);
        if (goodsId == 0) {
            if (engine::Sprite* lock = engine::Sprite::createFromFile(kLockedItemPicture)) {
                lock->setPosition(kItemX[i], kItemY);
                pane->addChild(lock);
            }
            continue;
        }
        if (XItemView* item = XItemView::create(goodsId, -1)) {
            item->setBindSpVisible(false);
            item->TouchToShowInfo(this, kTouchPriority, kBaseTipLeft);
            item->setPosition(kItemX[i], kItemY);
            pane->addChild(item);
        }
    }
}

// Splits the index the way `cellItem` joined it: with three columns, index 7 is slot 1 of row 2.
// If that row has no cell at the moment nothing changes here, and `cellItem` picks the frame from
// `selected_` when the cell is built.
void AssistantFunctionLayer::setSlotFrame(int index, const char* frameName) {
    engine::TableCell* cell = grid_->getTableView()->cellAtIndex(unsigned(index / kColumns));
    auto* slot = cell ? dynamic_cast<engine::Sprite*>(cell->childByTag(kSlotTag + index % kColumns)) : nullptr;
    engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(frameName);
    if (slot && frame)
        slot->showFrame(frame);
}

void AssistantFunctionLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    if (!table || !cell)
        return;
    const engine::Point point = table->touchPointInCell();
    int hit = -1;
    for (int i = 0; i < kColumns; ++i) {
        // A partly filled last row has fewer slots than columns, so a missing tag is passed over.
        auto* slot = dynamic_cast<engine::Sprite*>(cell->childByTag(kSlotTag + i));
        if (!slot)
            continue;
        const engine::Size size = slot->contentSize();
        // Takes the slot's position as its centre: a slot 100 wide at x 77.5 covers 27.5 to 127.5.
        // The touch point is in the cell's coordinates, as the slot positions are.
        const engine::Rect area(slot->position().x - size.width / 2.f, slot->position().y - size.height / 2.f,
                                size.width, size.height);
        if (area.containsPoint(point)) {
            hit = int(cell->index()) * kColumns + i;
            break;
        }
    }
    // A touch between the slots changes neither the highlight nor the pane.
    if (hit < 0)
        return;
    const bool open = isOpen(hit);
    // The old slot is reset while `selected_` still names it. Touching the selected open slot
    // again resets it and then highlights it once more.
    if (!openedIds_.empty())
        setSlotFrame(selected_, kSlotFrame);
    if (open) {
        selected_ = hit;
        setSlotFrame(hit, kSelectedSlotFrame);
    }
    // Called for closed functions too; `rightPlate` chooses the matching layout itself.
    rightPlate(hit);
}
