/*
 * Compares the privileges of two neighbouring VIP levels side by side and lets the player page
 * through the levels. `init` reads the header row once into texts indexed by column; `update` then
 * sets the level, has `dataDeal` rebuild `compareRows_` from the two design rows, and reloads the
 * table, whose cells `tableCellAtIndex` draws from that list. The header texts must be ready
 * before the first `update`, since they are the patterns for the privilege lines.
 */
#include "shop/VipLevelLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/TextFormatter.h"
#include "data/XDataArray.h"
#include "data/XDataDictionary.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/VipTeQuanPoint.h"
#include "shop/VipMainLayer.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"

#include <algorithm>
#include <cstdio>

namespace {

using engine::Point;

constexpr int kMaxColumns = 52;
const engine::Color3 kWhite(255, 255, 255);

XDataArray* levelTable() {
    return design::table(VipMainLayer::kLevelTable);
}

// Tells a missing cell from one that holds 0, which reading the number alone would not do. A
// column without a key counts as missing.
bool present(const XDataDictionary* row, int column) {
    const char* key = ConfigDataHelper::columnKey(column);
    return key && row && row->valueForKey(key);
}

// The header text serves as the pattern and the level's cell value as its one argument.
std::string formatted(const std::string& text, int value) {
    return TextFormatter::format(text, {value}, text);
}

} // namespace

VipLevelLayer* VipLevelLayer::create() {
    return screenkit::create<VipLevelLayer>();
}

// Defined here, where `VipTeQuanPoint` is a complete type, as destroying the owned entries of
// `compareRows_` requires.
VipLevelLayer::~VipLevelLayer() = default;

bool VipLevelLayer::init() {
    if (!engine::Layer::init())
        return false;
    XDataArray* table = levelTable();
    const int rows = table ? table->count() : 0;
    // The table holds a header row and then the levels from 0, so 12 rows make level 10 the last
    // one. A missing or very short table gives 0.
    lastLevelIndex_ = std::max(rows - 2, 0);
    const int vip = screenkit::role()->vipLevel;
    // The screen shows a level and the next one, so the last level has to be shown as the upper of
    // the pair: with last level 10, VIP 10 starts at 9, while VIP 3 starts at 3. The clamp also
    // catches a level above the table, and the -1 that an empty table gives for VIP 0.
    shownLevel_ = vip == lastLevelIndex_ ? vip - 1 : vip;
    shownLevel_ = std::clamp(shownLevel_, 0, std::max(lastLevelIndex_ - 1, 0));

    XDataDictionary* header = design::rowAt(table, 0);
    const int headerCount = header ? header->count() : 0;
    int found = 0;
    // The scan ends once as many cells are found as the header holds, so trailing empty columns
    // are not recorded.
    for (int column = 0; column < kMaxColumns && found < headerCount; ++column) {
        if (present(header, column)) {
            headerTexts_.push_back(design::cellText(header, ConfigDataHelper::columnKey(column)));
            ++found;
        } else {
            // An empty column still gets a blank entry, so that a text's index stays equal to its
            // column. With cells in columns 0, 1 and 3, the list has four entries and
            // `emptyColumns_` holds 2.
            headerTexts_.emplace_back();
            emptyColumns_.push_back(column);
        }
    }
    setPosition(screenkit::visibleCentre());
    onloadResourse();
    // Comes after `onloadResourse`, because it fills the number labels and the table built there.
    update(shownLevel_);
    return true;
}

bool VipLevelLayer::isNullRowData(int column) const {
    return std::find(emptyColumns_.begin(), emptyColumns_.end(), column) != emptyColumns_.end();
}

void VipLevelLayer::onloadResourse() {
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addTitleLayerBgWithTitle(this, "武,魂,特,权", Point(0.f, 13.f), 1.f, -1, 0);
    const float shift = helper->isYinni() ? 40.f : 0.f;
    helper->addTextSpriteBannerTitle(this, "武,魂", Point(-230.f, 230.f), 1.f, -1, 1);
    helper->addTextSpriteBannerTitle(this, "武,魂", Point(230.f, 230.f), 1.f, -1, 1);
    for (int tag : {kLowerNumberTag, kUpperNumberTag})
        if (engine::CharMapLabel* number = engine::CharMapLabel::create("0", "fonts/vip_number.png", 29, 40, '0')) {
            number->setPosition((tag == kLowerNumberTag ? -170.f : 290.f) + shift, 230.f);
            addChild(number, 2, tag);
        }
    // Two tags are in play for an arrow: `menuCallBack` sees the item's `kLeftTag`, while
    // `buttonDeal` finds the menu node by 220. The right arrow has `kRightTag` and 221.
    helper->AddSpriteFrameMenu("btn_icon_left.png", "btn_icon_left.png", kPriority, this, this,
                               GameHelper::menuHandler(&VipLevelLayer::menuCallBack), Point(-500.f, 0.f), kLeftTag,
                               220, 3);
    helper->AddSpriteFrameMenu("btn_icon_right.png", "btn_icon_right.png", kPriority, this, this,
                               GameHelper::menuHandler(&VipLevelLayer::menuCallBack), Point(500.f, 0.f), kRightTag,
                               221, 3);
    tableNode_ = SliderTableViewNode::create(this, engine::Size(910.f, 444.f), kPriority, 0, nullptr,
                                             kSliderTableViewDirectionVertical);
    if (tableNode_) {
        tableNode_->setSliderOffset(Point(20.f, 0.f));
        tableNode_->setPosition(-455.f, -250.f);
        addChild(tableNode_, 2);
    }
}

void VipLevelLayer::dataDeal(int level) {
    // The old lines go first, so a level without a successor, or one missing from the table,
    // leaves an empty list and not the previous level's lines.
    compareRows_.clear();
    if (level < 0 || level >= lastLevelIndex_)
        return;
    XDataArray* table = levelTable();
    XDataDictionary* lower = design::findRow(table, "b", level);
    XDataDictionary* upper = design::findRow(table, "b", level + 1);
    if (!lower || !upper)
        return;
    const std::string newLabel = headerTexts_.empty() ? std::string() : headerTexts_[0];
    const int columns = lower->count();
    // Three passes over the same columns put the lines in groups: new privileges first, then
    // raised ones, then unchanged ones, in column order within a group.
    for (int pass = 0; pass < 3; ++pass) {
        int processed = 0;
        for (int column = 3; column < kMaxColumns && processed < columns; ++column) {
            // The first test skips columns with no header text; the second keeps the index below
            // within the list, which can be shorter than `kMaxColumns`.
            if (isNullRowData(column) || column >= int(headerTexts_.size()))
                continue;
            ++processed;
            const char* key = ConfigDataHelper::columnKey(column);
            const int a = design::cellInt(lower, key);
            const int b = design::cellInt(upper, key);
            const std::string& h = headerTexts_[std::size_t(column)];
            // With lower value `a` and upper value `b`, 0 and 2 make a new line, 2 and 5 a raised
            // one, 5 and 5 an unchanged one. A pair of zeros or a falling value gives no line.
            if (pass == 0 && a == 0 && a < b)
                compareRows_.push_back(std::make_unique<VipTeQuanPoint>(newLabel, VipTeQuanPoint::kNew, formatted(h, b)));
            else if (pass == 1 && a > 0 && a < b)
                compareRows_.push_back(
                    std::make_unique<VipTeQuanPoint>(formatted(h, a), VipTeQuanPoint::kRaised, formatted(h, b)));
            else if (pass == 2 && a == b && a > 0)
                compareRows_.push_back(
                    std::make_unique<VipTeQuanPoint>(formatted(h, a), VipTeQuanPoint::kUnchanged, formatted(h, b)));
        }
    }
}

void VipLevelLayer::buttonDeal(int level) {
    if (engine::Node* left = childByTag(220))
        left->setVisible(level != 0);
    if (engine::Node* right = childByTag(221))
        right->setVisible(level != 9);
}

void VipLevelLayer::update(int level) {
    shownLevel_ = level;
    if (auto* lower = dynamic_cast<engine::CharMapLabel*>(childByTag(kLowerNumberTag)))
        lower->setString(std::to_string(level));
    if (auto* upper = dynamic_cast<engine::CharMapLabel*>(childByTag(kUpperNumberTag)))
        upper->setString(std::to_string(level + 1));
    // The list must be rebuilt before the reload, since the cells read `compareRows_` as they are
    // drawn.
    dataDeal(level);
    if (tableNode_ && tableNode_->getTableView())
        tableNode_->getTableView()->reloadData();
    buttonDeal(level);
}

void VipLevelLayer::menuCallBack(engine::MenuItem* sender) {
    if (!sender)
        return;
    // Both levels of the pair must exist: with last level 10, the right arrow works up to the step
    // from 8 to 9, which shows 9 beside 10.
    if (sender->tag() == kLeftTag && shownLevel_ > 0)
        update(shownLevel_ - 1);
    else if (sender->tag() == kRightTag && shownLevel_ + 1 < lastLevelIndex_)
        update(shownLevel_ + 1);
}

engine::TableCell* VipLevelLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A reused cell still carries the labels and sprites of the row it showed before.
    cell->removeAllChildren(true);
    // An index past the list gives a blank cell, so a table asking for more rows than there are
    // lines does not read out of range.
    if (index >= compareRows_.size())
        return cell;
    const VipTeQuanPoint& row = *compareRows_[index];
    screenkit::sprite(cell, "com_line_short.png", {228.f, 0.f});
    screenkit::sprite(cell, "com_line_short.png", {685.f, 0.f});
    char number[16];
    std::snprintf(number, sizeof number, "%u.", index + 1);
    // A new privilege has no lower value, so its left half shows the "new" label and picture
    // without a number. The right half is numbered for each kind, from 1 through the whole list.
    if (row.kind == VipTeQuanPoint::kNew) {
        screenkit::label(cell, row.leftText, {20.f, 24.f}, {24.f, kWhite, screenkit::kLeft});
        screenkit::sprite(cell, "vip_line_new.png", {120.f, 24.f});
    } else {
        screenkit::label(cell, number, {20.f, 24.f}, {24.f, kWhite, screenkit::kLeft});
        screenkit::label(cell, row.leftText, {60.f, 24.f}, {24.f, kWhite, screenkit::kLeft});
        if (row.kind == VipTeQuanPoint::kRaised)
            screenkit::sprite(cell, "ico_zhan_up.png", {420.f, 24.f});
    }
    // The right half repeats the left layout 458 further on: 20 becomes 478 for the number and 60
    // becomes 518 for the text.
    screenkit::label(cell, number, {478.f, 24.f}, {24.f, kWhite, screenkit::kLeft});
    screenkit::label(cell, row.rightText, {518.f, 24.f}, {24.f, kWhite, screenkit::kLeft});
    return cell;
}
