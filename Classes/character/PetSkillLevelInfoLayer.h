#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "ui/ScreenKit.h"

#include <string>
#include <vector>

// The growth stages of the pet, in a side popup of the skills page: one row per stage of
// "210宠物成长升级表" with its picture, name and what it opened, the reached stages in green.
class PetSkillLevelInfoLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kContentTag = 12;
    static constexpr int kReachedStages = 7; // stages past these keep their own description

    static PetSkillLevelInfoLayer* create(int growthLevel) {
        return screenkit::create<PetSkillLevelInfoLayer>(growthLevel);
    }
    bool init(int growthLevel);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::string>& descriptions() const { return descriptions_; }
    int currentStage() const { return stage_; }
    engine::TableView* table() const { return table_; }

private:
    std::vector<std::string> names_;
    std::vector<std::string> descriptions_;
    int stage_ = 0;
    engine::TableView* table_ = nullptr; // a child of this popup
};
