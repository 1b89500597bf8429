/*
 * Shows a fixed list of five assessment rows and moves a highlight to the touched one. `selected_`
 * is the single record of the highlight: `tableCellAtIndex` reads it when a cell is built, while
 * `tableCellTouched` swaps the two affected backgrounds in place and then updates it, without
 * reloading the table.
 */
#include "main/AssistantAssessLayer.h"

#include "data/Texts.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "main/MainUILayerSupport.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/StartPointNode.h"

#include <string>

AssistantAssessLayer* AssistantAssessLayer::create() {
    return screenkit::create<AssistantAssessLayer>();
}

bool AssistantAssessLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    // Set before `reloadData`, because building the cells compares each index with it.
    selected_ = 0;
    screenkit::twoPanelBackdrop(this);
    table_ = screenkit::topDownTable(this, this, this, engine::Size(450.f, 520.f), 29, {-450.f, -260.f}, 0);
    table_->reloadData();
    return true;
}

engine::Size AssistantAssessLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(450.f, 106.f);
}

unsigned AssistantAssessLayer::numberOfCellsInTableView(engine::TableView*) {
    return kRowCount;
}

engine::TableCell* AssistantAssessLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    cell->removeAllChildren(true);

    engine::Sprite* background =
        engine::Sprite::createFromFile(int(index) == selected_ ? kSelectedBackground : kNormalBackground);
    // The blank sprite still gets the background tag, so `setBackground` can find it and give it a
    // texture later.
    if (!background)
        background = engine::Sprite::create();
    background->setPosition(215.f, 53.f);
    cell->addChild(background, 0, kBackgroundTag);
    const std::string icon = "ui/assistant/icon_assess_" + std::to_string(index) + ".png";
    if (engine::Sprite* picture = engine::Sprite::createFromFile(icon)) {
        picture->setPosition(50.f, 53.f);
        cell->addChild(picture);
    }
    GameHelper::sharedGameHelper()->addBMLabel(cell, texts::get("AssistantAss_1"), {150.f, 70.f}, 0.7f);
    engine::SystemFontLabel* value = engine::SystemFontLabel::create("123456", screenkit::kDefaultFont, 25.f);
    value->setAnchorPoint({0.f, 0.f});
    value->setPosition(100.f, 25.f);
    cell->addChild(value);
    if (StartPointNode* rating = StartPointNode::create(2, 5, 40, 4)) {
        rating->setPosition(230.f, 53.f);
        cell->addChild(rating);
    }
    return cell;
}

// A row that has no cell at the moment is skipped; it gets the right background from `selected_`
// when its cell is next built.
void AssistantAssessLayer::setBackground(unsigned row, const char* picture) {
    engine::TableCell* cell = table_->cellAtIndex(row);
    auto* background = cell ? dynamic_cast<engine::Sprite*>(cell->childByTag(kBackgroundTag)) : nullptr;
    if (!background)
        return;
    if (engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(picture))
        background->setTexture(texture);
}

void AssistantAssessLayer::tableCellTouched(engine::TableView*, engine::TableCell* cell) {
    if (!cell || int(cell->index()) == selected_)
        return;
    // The old row is reset while `selected_` still names it. Going from row 1 to row 3 restores 1,
    // highlights 3 and then stores 3.
    setBackground(unsigned(selected_), kNormalBackground);
    setBackground(cell->index(), kSelectedBackground);
    selected_ = int(cell->index());
}
