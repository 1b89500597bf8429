/*
 * Reduces the growth table to one name and description per stage, then serves these lists to a
 * table view that asks for its cells by index. init has to fill the lists and stage_ before
 * reloadData, because the cell callbacks read them.
 */
#include "character/PetSkillLevelInfoLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr float kWidth = 460.f;
constexpr float kHeight = 520.f;
constexpr float kRowHeight = 76.f;
} // namespace

bool PetSkillLevelInfoLayer::init(int growthLevel) {
    if (!engine::Layer::init())
        return false;
    const XDataArray* table = design::config()->petGrowthArray;
    // One entry per stage: the first row of each new stage names it.
    for (XDataDictionary* row : design::rows(table))
        if (design::cellInt(row, "d") > int(names_.size())) {
            // The list's size doubles as the last stage seen: stages 1, 1, 2, 2, 3 add an entry at
            // the first 1, the first 2 and the 3, and skip the repeats.
            names_.push_back(design::cellText(row, "h"));
            descriptions_.push_back(design::cellText(row, "i"));
        }
    const int rows = table ? table->count() : 0;
    const int level = std::max(1, std::min(growthLevel, rows));
    stage_ = rows > 0 ? design::cellInt(design::rowAt(table, level - 1), "d") : 0;
    // Replaces the descriptions of reached stages. At stage 3, index 0 gets its own text and
    // indexes 1 and 2 get the text with numbers 2 and 3. From index 7 on, the table's description
    // stays.
    for (int i = 0; i < stage_ && i < int(descriptions_.size()); ++i) {
        if (i == 0)
            descriptions_[i] = texts::get("PetSkillLevelInfoLayer_11");
        else if (i < kReachedStages)
            descriptions_[i] = texts::format("PetSkillLevelInfoLayer_9", {i + 1});
    }
    table_ = screenkit::topDownTable(this, this, this, engine::Size(kWidth, kHeight), -10,
                                     engine::Point(-kWidth / 2.f, -kHeight / 2.f), 1);
    table_->reloadData();
    return true;
}

engine::Size PetSkillLevelInfoLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(kWidth, kRowHeight);
}

unsigned PetSkillLevelInfoLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(names_.size());
}

engine::TableCell* PetSkillLevelInfoLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A dequeued cell still holds the content of the row it showed before, so that goes first.
    if (engine::Node* old = cell->childByTag(kContentTag))
        cell->removeChild(old, true);
    engine::Node* content = engine::Node::create();
    cell->addChild(content, 0, kContentTag);
    char picture[48];
    std::snprintf(picture, sizeof picture, "pet_neidan_level_%u_1.png", index + 1);
    screenkit::sprite(content, picture, {45.f, kRowHeight / 2.f});
    if (index < names_.size()) {
        screenkit::label(content, names_[index], {95.f, 55.f}, {24.f, {250, 200, 60}, screenkit::kLeft});
        // Index counts from 0 and stage_ from 1: at stage 3, indexes 0 to 2 are green and 3 is
        // grey.
        const engine::Color3 colour = int(index) < stage_ ? engine::Color3(0, 255, 0) : engine::Color3(102, 102, 102);
        if (auto* about = screenkit::label(content, descriptions_[index], {95.f, 22.f}, {24.f, colour, screenkit::kLeft}))
            about->setTag(int(index) + 100);
    }
    screenkit::sprite(content, "com_line_short.png", {kWidth / 2.f, 1.f});
    return cell;
}
