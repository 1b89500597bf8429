/*
 * Builds and reloads the player table shared by several pages and draws the opening part of a row.
 * A page calls build once, reload after each change of its list and drawPlayer from its cell
 * callback. The page has x 0 in its middle while a row counts x from its left edge, so column
 * positions are converted between the two.
 */
#include "social/GangMemberTable.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/XNameLabel.h"

namespace gangtable {

namespace {

// The table's left edge at x -500 of the page, its bottom at y -270; the titles above it.
constexpr float kBottom = -270.f;
constexpr float kTitleY = 245.f;

} // namespace

SliderTableViewNode* build(engine::Layer* page, const Title* titles, std::size_t count,
                           engine::TableViewDataSource* source, engine::TableViewDelegate* delegate) {
    screenkit::sprite(page, "com_bottom_bg.png", {0.f, 0.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    // Half the width is subtracted to get from row to page space: a column at 190 has its title at
    // 190 - 500 = -310.
    for (std::size_t i = 0; i < count; ++i)
        helper->addTextSpriteBannerTitle(page, titles[i].text, {titles[i].x - kWidth / 2.f, kTitleY}, 1.f, 0, 1);
    SliderTableViewNode* table =
        SliderTableViewNode::create(source, {kWidth, kHeight}, kTablePriority, 1, delegate,
                                    kSliderTableViewDirectionVertical);
    if (!table)
        return nullptr;
    table->setPosition(-kWidth / 2.f, kBottom);
    page->addChild(table, 1);
    return table;
}

void reload(SliderTableViewNode* table, int rows) {
    engine::TableView* view = table->getTableView();
    view->reloadData();
    // Height minus content height brings the first row to the top: 10 rows give 480 - 770 = -290,
    // and 2 rows give 480 - 154 = 326, which lifts them off the bottom.
    view->setContentOffset({0.f, kHeight - kCellHeight * float(rows)});
    const bool filled = rows > 0;
    view->setReceivesTouches(filled);
    table->setSliderVisiable(filled);
}

void drawPlayer(engine::TableCell* cell, int job, const std::string& name, int magicStatus, float nameX) {
    if (engine::Sprite* line = screenkit::sprite(cell, "com_line_short.png", {kWidth / 2.f, 0.f}))
        line->setScaleX(2.f);
    const float y = kCellHeight / 2.f;
    screenkit::sprite(cell, "icon_zhiye_" + std::to_string(job) + ".png", {60.f, y}, 1);
    if (XNameLabel* label = XNameLabel::create(name, 0, magicStatus, 28)) {
        label->setPosition(nameX, y);
        cell->addChild(label);
    }
}

} // namespace gangtable
