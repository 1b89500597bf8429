/*
 * Fills a table with the lines of a log list that it does not copy. Each table callback fetches
 * the list anew through list(), so the row count and the texts follow the list as it is at that
 * moment, and a vanished owner gives an empty table.
 */
#include "activities/FishInfoLayer.h"

#include "activities/FishLayer.h"
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "records/FishLogObject.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

namespace {
using engine::Point;
}

FishInfoLayer* FishInfoLayer::createWithList(XDataArray* list, engine::Node* owner) {
    return screenkit::createWith(&FishInfoLayer::initWithList, list, owner);
}

bool FishInfoLayer::initWithList(XDataArray* list, engine::Node* owner) {
    if (!engine::Layer::init())
        return false;
    fishingLogList_ = list;
    // Remembered separately because an empty weak handle alone can't tell "no owner was given"
    // from "the owner is gone".
    hasOwner_ = owner != nullptr;
    owner_.reset(owner);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    const Point centre = screenkit::visibleCentre();
    GameHelper::sharedGameHelper()->addTitleLayerBgWithTitle(this, "个,人,信,息", centre + Point(0.f, 30.f), 1.f, 0, 0);
    screenkit::sprite(this, "com_bottom_bg.png", centre, 0);
    tableView_ = screenkit::topDownTable(this, this, this, engine::Size(960.f, 530.f), kTablePriority,
                                         centre - Point(480.f, 264.f), 1);
    if (tableView_)
        tableView_->setBounceable(false);
    return true;
}

bool FishInfoLayer::onTouchBegan(engine::Touch*) {
    return true;
}

// Every read of the log goes through here: with a vanished owner the stored pointer may dangle, so
// null is returned instead.
XDataArray* FishInfoLayer::list() const {
    if (hasOwner_ && !owner_.get())
        return nullptr;
    return fishingLogList_;
}

// An index outside the list gives an empty text, so a cell drawn after the list has shrunk is
// blank.
std::string FishInfoLayer::getTextAtIndex(int index) const {
    XDataArray* lines = list();
    if (!lines || index < 0 || index >= lines->count())
        return std::string();
    return FishLayer::logText(dynamic_cast<FishLogObject*>(lines->objectAtIndex(index)));
}

void FishInfoLayer::cellItem(engine::Node* cell, int index) {
    if (engine::Sprite* background = screenkit::sprite(cell, "fish_infocell.png", Point(480.f, 40.f)))
        background->setScaleX(2.f);
    if (XColorText* text = XColorText::create(getTextAtIndex(index), 32, 900)) {
        text->setPosition(500.f, 40.f);
        cell->addChild(text, 1);
    }
}

engine::Size FishInfoLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(960.f, 80.f);
}

unsigned FishInfoLayer::numberOfCellsInTableView(engine::TableView*) {
    XDataArray* lines = list();
    return lines ? static_cast<unsigned>(lines->count()) : 0u;
}

engine::TableCell* FishInfoLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A reused cell still holds the background and text of its former line; without this the new
    // line would be drawn over them.
    cell->removeAllChildren(true);
    cellItem(cell, static_cast<int>(index));
    return cell;
}
