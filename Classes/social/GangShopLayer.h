#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"

#include <string>

namespace engine {
class TableCell;
}
namespace game::GFamily {
class Msg_120_44_;
}
class GangShopObject;
class XDataDictionary;
class SliderTableViewNode;

// The guild shop page (left tab 73 and page 1560 of the guild window): the goods of
// `gangShopArray`, asked for on entering (120/44), two to a row with picture, name, stock and unit
// price; a tapped good opens its purchase popup in a side frame. The page keeps positions into the
// store's list and reads the goods again at each draw.
class GangShopLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 1560;
    static constexpr int kTabId = 73;
    static constexpr int kTablePriority = 28;
    static constexpr int kPopupTag = 20;
    static constexpr int kPopupPriority = 16;
    static constexpr int kLeftBackgroundTag = 10;
    static constexpr int kRightBackgroundTag = 11;
    static constexpr int kLeftTitleTag = 40;
    static constexpr float kColumnWidth = 460.f;

    static GangShopLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The row count from the goods now in the store, and the table drawn again.
    void updateDate();

    // Whether a good of the shop's reply is listed: an item or a piece of equipment with its design
    // row and its picture file.
    static bool isListable(int goodId);
    // The design row of the good and the column of its quality; null when it is neither kind.
    static XDataDictionary* goodRow(int goodId, const char** qualityColumn);
    // "ui/item/<column b>.png" of the row.
    static std::string picturePath(const XDataDictionary* row);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    SliderTableViewNode* table() const { return table_; }
    int selected() const { return selected_; }
    int rowCount() const { return rows_; }

private:
    void cellItem(engine::TableCell* cell, int goodIndex, int column);
    void onGoods(const game::GFamily::Msg_120_44_& reply);

    Replies replies_;
    SliderTableViewNode* table_ = nullptr;
    int rows_ = 0;
    int selected_ = -1;
};
