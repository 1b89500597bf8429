#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "social/MailLayer.h"

#include <vector>

namespace engine {
class ToggleMenuItem;
}

// The mail form page of the mail window (left tab 33): the player's friends on the left and, for
// the selected one, the form with an item slot, the currency switch, the ordinary or paid mail pair
// of toggles, the postage and the send button. Nothing is sent: the buttons write their log line.
class MailWriteLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFunctionId = 33;
    static constexpr int kOrdinaryTag = 0;
    static constexpr int kPaidTag = 1;
    static constexpr int kSendTag = 104;
    static constexpr int kItemSlotTag = 500;
    static constexpr int kPostageTag = 600;
    static constexpr int kHeadTag = 201;
    static constexpr int kNameTag = 202;

    static MailWriteLayer* create();
    bool init() override;

    void updateValues(int i);
    void ButtonSelector(engine::Node* sender, unsigned event);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* table() const { return table_; }
    int selected() const { return selected_; }
    engine::ToggleMenuItem* kindToggle(int tag) const { return tag == kPaidTag ? paid_ : ordinary_; }

private:
    // One entry per friend, named after the friend (a copy: the page keeps no record of the store).
    std::vector<mailpages::Entry> entries_;
    engine::TableView* table_ = nullptr;
    engine::ToggleMenuItem* ordinary_ = nullptr;
    engine::ToggleMenuItem* paid_ = nullptr;
    int selected_ = 0;
};
