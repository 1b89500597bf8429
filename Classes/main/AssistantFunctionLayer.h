#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <string>
#include <vector>

class SliderTableViewNode;
class XDataDictionary;

// The assistant page that lists the game's functions from the design table "newFunctionOpen" as a
// grid of icons, three to a row, with a detail pane for the selected function: its opening level,
// a description, up to two star ratings and four item slots. It reads no server data.
class AssistantFunctionLayer : public engine::Layer,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    static constexpr const char* kTable = "newFunctionOpen";
    static constexpr int kColumns = 3;
    static constexpr int kSlotTag = 100;
    static constexpr int kPaneTag = 10000;
    static constexpr int kPaneZ = 2;
    static constexpr int kTouchPriority = 28;
    static constexpr float kCellWidth = 465.f;
    static constexpr float kCellHeight = 160.f;
    static constexpr const char* kSlotFrame = "funcbtn_btn_bg.png";
    static constexpr const char* kSelectedSlotFrame = "funcbtn_btn_bg_s.png";
    static constexpr const char* kLockedSlotFrame = "funcbtn_btn_lock.png";
    static constexpr const char* kLockedItemPicture = "ui/pack/box_bg_lock.png";
    static constexpr const char* kEmptyItemPicture = "ui/shop/head_bg.png";

    static AssistantFunctionLayer* create();
    bool init() override;

    void OnUIDeal();
    // Fills a grid cell with the n slots of the functions 3 * row ... 3 * row + n - 1.
    void cellItem(engine::Node* cell, int row, int n);
    // Rebuilds the detail pane for the function at the index (an empty pane when there is none).
    void rightPlate(int index);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    SliderTableViewNode* grid() const { return grid_; }
    engine::Node* pane() const { return childByTag(kPaneTag); }
    int functionCount() const { return functionCount_; }
    int gridRows() const { return gridRows_; }
    int selectedIndex() const { return selected_; }
    bool selectedIsOpen() const { return selectedIsOpen_; }
    // Whether the function at the index is among the opened ids.
    bool isOpen(int index) const;

private:
    XDataDictionary* row(int index) const;
    void setSlotFrame(int index, const char* frameName);
    void addRating(engine::Node* pane, XDataDictionary* row, const char* caption, const char* stars, float y);

    SliderTableViewNode* grid_ = nullptr;
    std::vector<std::string> openedIds_;
    int functionCount_ = 0;
    int selected_ = 0;
    bool selectedIsOpen_ = false;
    int gridRows_ = 0;
};
