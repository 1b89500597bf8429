/*
 * Shows the rows of a design table as switches in a scrolling list and keeps each choice in the
 * user defaults. init collects the type numbers into types_ before OnUIDeal creates the list,
 * since the list gets its row count and cells from that vector through the data-source methods.
 * Cells are refilled on demand, and AddControlBtn reads the stored choice each time, so a switch
 * scrolled out and back shows what boolValueChanged last wrote.
 */
#include "main/SettingMessageLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/ToggleMenuItem.h"
#include "main/SettingPageHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/XYesNoTipDialog.h"

namespace {

// The stored choice is "skip the dialog": the switch shows it in its second state.
constexpr std::size_t kSkipState = 1;

XDataArray* confirmationTable() {
    return design::table(SettingMessageLayer::kTableName);
}

} // namespace

SettingMessageLayer* SettingMessageLayer::create() {
    return engine::createAutoreleased<SettingMessageLayer>();
}

bool SettingMessageLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    // Rows that are no dictionary or lack column "a" are skipped, and without a table the list is
    // empty. A type listed twice gets two switches that share one stored choice.
    if (XDataArray* table = confirmationTable())
        for (int i = 0; i < table->count(); ++i)
            if (auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(i)))
                if (XDataDictElement* type = row->valueForKey("a"))
                    types_.push_back(type->intValue());
    OnUIDeal();
    return true;
}

void SettingMessageLayer::OnUIDeal() {
    SettingPageHelper::addFrameSprite(this, "com_bottom_bg.png", engine::Point(0, 0), 0);
    list_ =
        SliderTableViewNode::create(this, engine::Size(1000, 520), 28, 0, nullptr, kSliderTableViewDirectionVertical);
    if (!list_)
        return;
    list_->setSliderOffset(engine::Point(-16, 0));
    // Half the width to the left centres the 1000-wide list on the layer; vertically it spans -255
    // to 265.
    list_->setPosition(-500, -255);
    addChild(list_);
}

engine::Size SettingMessageLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(1000, 90);
}

unsigned SettingMessageLayer::numberOfCellsInTableView(engine::TableView*) {
    // Rounds up so that an odd last type gets a row: 5 types give 3 rows, 0 give none.
    return unsigned((types_.size() + 1) / 2);
}

engine::TableCell* SettingMessageLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    // A reused cell still holds the switches of its former row, which must go before new ones are
    // added.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableCell::create();
    // With 5 types, row 2 starts at entry 4; entry 5 does not exist, so the right half stays
    // empty.
    const std::size_t first = std::size_t(index) * 2;
    if (first < types_.size())
        AddControlBtn(cell, engine::Point(420, 45), types_[first]);
    if (first + 1 < types_.size())
        AddControlBtn(cell, engine::Point(880, 45), types_[first + 1]);
    return cell;
}

void SettingMessageLayer::AddControlBtn(engine::Node* cell, const engine::Point& point, int type) {
    std::string caption;
    if (XDataArray* table = confirmationTable())
        if (XDataDictionary* row = design::config()->findDictWithInt(table, "a", type))
            if (XDataDictElement* text = row->valueForKey("b"))
                caption = text->getString();
    // The closed picture comes first here, so state 1 shows "open" and means skipping the dialog.
    // The offset of 350 starts the captions at x 70 and 530.
    engine::ToggleMenuItem* toggle = SettingPageHelper::addSwitch(
        cell, caption, point, type, "toggle_close.png", "toggle_open.png",
        [this](engine::MenuItem* sender) { boolValueChanged(sender); }, 28.f, 350.f);
    // Without a stored value the default is false, so the dialog keeps asking.
    if (toggle && engine::UserDefaults::shared().getBool(XYesNoTipDialog::choiceKey(type), false))
        toggle->setSelectedIndex(kSkipState);
}

void SettingMessageLayer::boolValueChanged(engine::MenuItem* sender) {
    auto* toggle = dynamic_cast<engine::ToggleMenuItem*>(sender);
    if (!toggle)
        return;
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    // The index is taken as the new choice, so this relies on the toggle having switched before
    // its callback runs. The tag is the confirmation type and selects the key.
    defaults.setBool(XYesNoTipDialog::choiceKey(toggle->tag()), toggle->selectedIndex() == kSkipState);
    defaults.flush();
}
