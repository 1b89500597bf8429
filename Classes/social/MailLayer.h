#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class NineSliceButton;
class Sprite;
class SystemFontLabel;
class TableCell;
} // namespace engine
class XColorText;

// What the two mail pages share: a sample entry, the layout of the list and the detail area, and the
// small nine-slice button of their actions. No mail protocol exists: the pages show local sample
// entries and their buttons only write a log line.
namespace mailpages {
struct Entry {
    std::string time;
    std::string event;
    std::string name;
    std::string content = "content";
    std::string goods = "ui/pack/10521.png";
    std::string money = "10000000000";
    std::string mailmoney = "1000";
};
constexpr float kRowWidth = 500.f;
constexpr float kRowHeight = 140.f;
constexpr int kTablePriority = 28;
constexpr int kButtonPriority = 28;
constexpr int kRowBackgroundTag = 2;
constexpr int kSenderTag = 400;
constexpr int kGoodsTag = 401;
constexpr int kMoneyTag = 402;
constexpr int kContentTag = 403;
constexpr const char* kRowBackground = "ui/func/friends/friend_cell_normal.png";

// A 100 x 50 button of the two friend-search pictures with a white "Arial" 30 label, firing on a
// release inside; the tap calls `onTap` with the button.
engine::NineSliceButton* button(engine::Node* parent, const std::string& text, float x, float y, int tag,
                                std::function<void(engine::Node* sender)> onTap);
// The page background, the list (touch priority 28, filled from the top) and the rich text of the
// detail area; the table, or null when it could not be made.
engine::TableView* buildPage(engine::Layer* page, engine::TableViewDataSource* source,
                             engine::TableViewDelegate* delegate);
// An "Arial" label of the size anchored at its lower left corner.
engine::SystemFontLabel* cornerLabel(engine::Node* parent, const std::string& text, const engine::Point& at, float size,
                                     int tag = -1);
// Whether the last touch of the table fell on the cell's row background.
bool touchOnBackground(engine::TableView* table, engine::TableCell* cell);
// The detail area's rich text, item picture and money for entry i ("%s%d" of content and money).
void showDetails(engine::Node* page, const Entry& entry, int i);
} // namespace mailpages

// The inbox page of the mail window (left tabs 30, 31 and 32, inbox kinds 1 to 3, which change
// nothing but the log line): 20 sample mails, the selected one's sender, text, item and money, and
// the claim, return, reply and fourth buttons, each writing its log line with the selected row.
class MailLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kFirstTab = 30;
    static constexpr int kSampleMails = 20;
    static constexpr int kClaimTag = 101;
    static constexpr int kReturnTag = 102;
    static constexpr int kReplyTag = 103;
    static constexpr int kFourthTag = 104;

    static MailLayer* create(int kind);
    bool init(int kind);
    using engine::Layer::init;

    // The detail area of entry i.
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

private:
    std::vector<mailpages::Entry> entries_;
    engine::TableView* table_ = nullptr;
    int selected_ = 0;
};
