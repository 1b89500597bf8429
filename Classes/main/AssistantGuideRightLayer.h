#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <vector>

class SliderTableViewNode;
class XDataDictionary;

// The right pane of the assistant's guide page: the targets of one topic from the design table
// "助手_引导目标数据表" that the player's level has reached, each with a star rating. Touching a
// target opens the screen of its link id, or, for link 0, walks the player to the dungeon portal
// of the current city map.
class AssistantGuideRightLayer : public engine::Layer,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr const char* kTable = "助手_引导目标数据表";
    static constexpr int kTouchPriority = 29;
    static constexpr int kListZ = 2;
    static constexpr float kCellWidth = 450.f;
    static constexpr float kCellHeight = 76.f;

    static AssistantGuideRightLayer* create(int topic);
    bool initGuide(int topic);
    void OnUIDeal();

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    SliderTableViewNode* targetList() const { return list_; }
    int topic() const { return topic_; }
    // The row numbers (in table order) of the targets shown.
    const std::vector<int>& targetRows() const { return targets_; }

private:
    XDataDictionary* target(unsigned index) const;
    void openTarget(XDataDictionary* row);
    void walkToDungeonPortal();

    SliderTableViewNode* list_ = nullptr;
    // Row numbers rather than row pointers: the rows stay the design table's own.
    std::vector<int> targets_;
    int topic_ = 0;
};
