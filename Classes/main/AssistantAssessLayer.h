#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

// The assistant's assessment page: a fixed list of five rows (icon, caption, value text and a
// four-of-five rating) where touching a row moves the highlight to it. It reads no table and no
// server data.
class AssistantAssessLayer : public engine::Layer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr int kRowCount = 5;
    static constexpr int kBackgroundTag = 300;
    static constexpr const char* kNormalBackground = "ui/assistant/btn_assess_bg_n.png";
    static constexpr const char* kSelectedBackground = "ui/assistant/btn_assess_bg_s.png";

    static AssistantAssessLayer* create();
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    engine::TableView* table() const { return table_; }
    int selectedRow() const { return selected_; }

private:
    void setBackground(unsigned row, const char* picture);

    engine::TableView* table_ = nullptr;
    int selected_ = 0;
};
