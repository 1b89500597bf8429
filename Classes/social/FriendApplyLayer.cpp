/*
 * Shows a list of mark-up notices as a scrolling table. initWithList copies the caller's lines
 * before it creates the table, since the table takes its sizes, row count and cells from this
 * layer, and reloadData then draws from that copy. Lines added to the caller's list later do not
 * appear here.
 */
#include "social/FriendApplyLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

#include <algorithm>

FriendApplyLayer* FriendApplyLayer::createWithList(const std::vector<std::string>& notices) {
    return screenkit::createWith(&FriendApplyLayer::initWithList, notices);
}

bool FriendApplyLayer::initWithList(const std::vector<std::string>& notices) {
    if (!engine::Layer::init())
        return false;
    const engine::Point centre = screenkit::visibleCentre();
    GameHelper::sharedGameHelper()->addTitleLayerBgWithTitle(this, "好,友,信,息", {centre.x, centre.y + 30.f}, 1.f, 0,
                                                             0);
    screenkit::sprite(this, "com_bottom_bg.png", {centre.x, centre.y + 20.f}, 0);
    notices_ = notices;
    table_ = screenkit::topDownTable(this, this, this, {kRowWidth, 510.f}, kTablePriority,
                                     {centre.x - 480.f, centre.y - 232.f});
    if (!table_)
        return false;
    table_->reloadData();
    return true;
}

engine::Size FriendApplyLayer::cellSizeForTable(engine::TableView*) {
    return {kRowWidth, kRowHeight};
}

unsigned FriendApplyLayer::numberOfCellsInTableView(engine::TableView*) {
    // Short lists are padded: 2 notices give 6 rows, of which 4 are blank, while 9 notices give 9
    // rows.
    return unsigned(std::max<std::size_t>(notices_.size(), kMinimumRows));
}

engine::TableCell* FriendApplyLayer::tableCellAtIndex(engine::TableView*, unsigned index) {
    engine::TableCell* cell = engine::TableCell::create();
    cellItem(cell, index);
    return cell;
}

void FriendApplyLayer::cellItem(engine::TableCell* cell, unsigned index) {
    if (engine::Sprite* line = screenkit::sprite(cell, "com_line_short.png", {480.f, 0.f}))
        line->setScaleX(2.f);
    // A padding row ends here with just its separator. The test must stay ahead of
    // notices_[index], which does no range check of its own.
    if (index >= notices_.size())
        return;
    // Each line is mark-up composed by the tip row (its time stamp in colour).
    if (XColorText* text = XColorText::create(notices_[index], 28, 900)) {
        text->setAnchorPoint({0.f, 0.5f});
        text->setPosition(500.f, 40.f);
        cell->addChild(text);
    }
}
