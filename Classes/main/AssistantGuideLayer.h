#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

// The assistant's guide page: five fixed topics on the left for a player who does not know what
// to do next, and on the right the targets of the selected topic (AssistantGuideRightLayer). It
// opens on the first topic, or on the second while the main quest is out of reach at the
// player's level.
class AssistantGuideLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kTopicCount = 5;
    static constexpr int kSelectionTag = 300;
    static constexpr int kRightPanelTag = 4000;
    static constexpr int kRightPaneTag = 5000;
    static constexpr int kTouchPriority = 28;
    static constexpr const char* kSheet = "assistant";
    static constexpr const char* kSelectionFrame = "assistant_guide_s.png";

    static AssistantGuideLayer* create();
    bool init() override;

    void OnUIDeal();

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void onEnter() override;
    void onExit() override;

    engine::TableView* topicList() const { return topics_; }
    int selectedTopic() const { return selected_; }
    engine::Node* rightPanel() const { return childByTag(kRightPanelTag); }

private:
    void addSelection(engine::Node* cell);

    engine::TableView* topics_ = nullptr;
    int selected_ = 0;
    // The sprite sheet is released when the page leaves the scene, and loaded again if it comes back.
    bool sheetLoaded_ = false;
};
