#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

#include <vector>

class ResponseData;
class XDataDictionary;
namespace engine {
class MenuItem;
}

// The pet's appearance change, in a side popup of the pet page: a strip of the priced appearances
// of "petModel", the bonus of the selected one, and the change button, which uses the appearance
// item from the bag (80/8) or pays for it (110/8) after a question. Its reply redraws the pet page,
// refreshes the pet on the map and closes the popup.
class PetInforChangeLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kChangeTag = 100;
    static constexpr int kConfirmTag = 800;
    static constexpr int kPictureTag = 280;
    static constexpr int kNameTag = 500;
    static constexpr int kBonusTag = 9090; // 9090..9092
    static constexpr int kPriceTag = 9093;
    static constexpr int kSelectionTag = 200;
    static constexpr int kFirstPrice = 168;
    static constexpr int kFreeModels[2] = {20901, 20906};

    static PetInforChangeLayer* create() { return screenkit::create<PetInforChangeLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void menuCallBack(int tag);
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The "petModel" positions listed (rows priced above 0), in table order.
    const std::vector<int>& listed() const { return listed_; }
    int selected() const { return selected_; }
    engine::TableView* table() const { return table_; }
    engine::MenuItem* changeButton() const { return change_; }
    // The question the change button asks for the selected row.
    std::string confirmationText() const;
    bool changePending() const { return pending_; }

private:
    XDataDictionary* selectedRow() const;
    void showBonus(XDataDictionary* row);
    void updateButton(XDataDictionary* row);
    void onChanged(const ResponseData& reply);

    Replies replies_;
    std::vector<int> listed_;
    int selected_ = 0;
    bool pending_ = false;
    engine::TableView* table_ = nullptr; // a child of this popup
    engine::MenuItem* change_ = nullptr; // a child of this popup
};
