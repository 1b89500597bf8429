/*
 * Raises the refining level of an orange piece by request 90/10. A double tap in the panel selects
 * a piece, updateLeftView shows its level, current and next bonus, cost and stones, and the button
 * checks piece and stones again before sending. onRefined redraws from the bag record and retires
 * a piece that has reached its limit. selectedIndex_ carries the page state: -1 for no selection,
 * kCapped for a finished piece, otherwise the panel cell. The forge functions read the "jinglian"
 * table for both the panel filter and the display.
 */
#include "character/ForgingJingLianLayer.h"

#include "character/ForgingRightEquipLayer.h"
#include "character/ForgingRules.h"
#include "character/PackSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "forge.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "ui/DragDropSprite.h"
#include "ui/SceneManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

const engine::Point kSlot(-238.f, 100.f);
const engine::Point kStone(-238.f, -100.f);
constexpr int kStoneQuality = 5;
constexpr float kLineSize = 24.f;

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

// A piece without an attribute object counts as refining level 0.
int refiningLevelOf(const BagObject& record) {
    return record.eaObject ? record.eaObject->jinglianLevel : 0;
}

// Quality must be 5 or more and the level strictly below the limit: with a limit of 6, a piece at
// 5 is listed and one at 6 is not. This is what drops a finished piece from the panel at the next
// reload.
bool isRefiningCandidate(const BagObject& record) {
    XDataDictionary* row = pack::equipRow(record.sysId);
    return row && design::cellInt(row, "j") > forge::kRefiningMinQuality &&
           refiningLevelOf(record) < forge::refiningLimit(design::cellInt(row, "d"));
}

// "<attribute name>" and the value of an "id_value" record; false with fewer than two elements.
bool bonusOf(const std::string& cell, std::string& name, int& value) {
    // Only the first record is used. From "7_120" the id 7 selects the attribute row that gives
    // the name, and the value becomes 120.
    const std::vector<std::vector<std::string>> records = pack::records(cell);
    if (records.empty() || records[0].size() < 2)
        return false;
    name = design::cellText(pack::attributeRow(static_cast<int>(pack::field(records[0], 0))), "b");
    // The texts show the value as an integer ("%d").
    const long long parsed = std::strtoll(records[0][1].c_str(), nullptr, 10);
    // The number is parsed wide and then clamped, so 3000000000 becomes 2147483647 instead of
    // wrapping. Text that doesn't start with a number gives 0.
    value = static_cast<int>(std::clamp<long long>(parsed, INT_MIN, INT_MAX));
    return true;
}

} // namespace

namespace forge {

int refiningLimit(int equipLevel) {
    // Integer division drops the last digit: level 47 is looked up as 40, and levels below 10 as
    // 0.
    const int cut = (equipLevel / 10) * 10;
    engine::log("l = %d", cut);
    int limit = 0;
    // There is no early exit, so a later qualifying row overrides an earlier one. The result is
    // the highest limit only while the table's rows are in ascending order.
    for (XDataDictionary* row : design::rows(kRefiningTable))
        if (design::cellInt(row, "b") <= cut)
            limit = design::cellInt(row, "a");
    return limit;
}

// The level is the row's position, with level 0 on the first row, so inserting or reordering table
// rows shifts the meaning of every level after them.
XDataDictionary* refiningRow(int refiningLevel) {
    XDataArray* table = design::table(kRefiningTable);
    if (!table || refiningLevel < 0 || refiningLevel >= table->count())
        return nullptr;
    return dynamic_cast<XDataDictionary*>(table->objectAtIndex(refiningLevel));
}

const char* refiningBonusColumn(int bodyPart) {
    static const char* const columns[] = {"h", "j", "m", "p", "i", "l", "o", "k", "n"};
    // An unknown part gives an empty string, never null, so callers can test the first character
    // directly. Part 5, for example, reads index 4, which is "i".
    return bodyPart >= 1 && bodyPart <= 9 ? columns[bodyPart - 1] : "";
}

} // namespace forge

// Defined here because stones_ is a unique_ptr to BagObject, which the header only declares;
// destroying it needs the full type.
ForgingJingLianLayer::~ForgingJingLianLayer() = default;

bool ForgingJingLianLayer::init() {
    if (!initPage(nullptr))
        return false;
    setPosition(screenkit::visibleCentre());
    const float lineY[] = {230.f, 190.f, 0.f};
    for (int i = 0; i < 3; ++i)
        if (engine::SystemFontLabel* text =
                screenkit::label(this, "", {-238.f, lineY[i]}, {kLineSize, {255, 255, 0}, {0.5f, 0.5f}}, 3)) {
            // The loop index maps to the tags 601, 602 and 603, so the order of lineY must match
            // kLevelLine, kBonusLine and kNextLine. The lines stay hidden until a piece is
            // selected.
            text->setTag(kLevelLine + i);
            text->setVisible(false);
        }
    addSlot(kMainSlot, kSlot, kDragDropSlot, kMainSlot);
    slotBackground_ = pack::addSprite(this, "com_bg_zhuangbei.png", kSlot.x, kSlot.y, 0);
    imageButton("ui/com/box_bg.png", kStone, kStoneButtonTag, kModeButtonPriority,
                [this](engine::MenuItem* sender) { itemClicked(sender); });
    showStones(0);
    screenkit::textButton(this, texts::get("ForJingLian_4"), {-380.f, -220.f}, kRefineTag, this,
                          &ForgingJingLianLayer::function_menuitem);
    screenkit::label(this, texts::get("ForHeCheng_1"), {forge::kCostCaptionX, -235.f});
    pack::addSprite(this, "icon_yinliang.png", forge::kCostIconX, -235.f, 1);
    costLabel_ =
        screenkit::label(this, "0", {-208.f, -235.f}, {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft});
    // Refused replies reach onRefined too, which tests for them before it reads the result.
    replies_.on(90, 10, this, &ForgingJingLianLayer::onRefined).alsoRefused();
    return true;
}

// Gives null when the child is absent or is not a label; callers check before use.
engine::SystemFontLabel* ForgingJingLianLayer::line(int tag) const {
    return dynamic_cast<engine::SystemFontLabel*>(childByTag(tag));
}

// No stack in stones_ means 0 owned. The count is as fresh as the last fetch, so stones_ has to be
// updated before this is called.
void ForgingJingLianLayer::showStones(int need) {
    materialSprite(forge::kRefiningStone, stones_ ? stones_->num : 0, need, kStoneQuality, kStone, kStoneSpriteTag);
}

void ForgingJingLianLayer::loadItemData() {
    forge::fillCandidates(candidates_.get(), isRefiningCandidate);
    if (panel_)
        panel_->loadScrollLayerData(1);
}

void ForgingJingLianLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    // A capped piece still shows its tip: kCapped differs from -1 and selectedUnit_ is kept.
    if (item->index() < kMainSlot)
        tipOfCell(item->index());
    else if (item->index() == kMainSlot && selectedIndex_ != -1)
        tipOfRecord(selectedUnit_, 0);
}

void ForgingJingLianLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    if (item->index() == kMainSlot) {
        resetLeftView();
    } else if (item->index() < kMainSlot) {
        const BagObject* copy = candidate(item->index());
        // The cell's copy only identifies the piece; level and limit are then taken from the
        // record in the bag.
        const BagObject* live = copy ? forge::findByUnitId(copy->unitId) : nullptr;
        if (!live)
            return;
        selectedIndex_ = item->index();
        updateLeftView(live);
    }
}

// The old icon goes first, so a null entry or a piece without an equipment row leaves the slot
// empty.
void ForgingJingLianLayer::updateLeftView(const BagObject* entry) {
    clearSlot(kSlotIconTag, slotBackground_);
    if (!entry)
        return;
    selectedUnit_ = entry->unitId;
    XDataDictionary* equipment = pack::equipRow(entry->sysId);
    if (!equipment)
        return;
    showOnSlot(entry->sysId, kSlot, kSlotIconTag, slotBackground_);
    const int level = refiningLevelOf(*entry);
    const int limit = forge::refiningLimit(design::cellInt(equipment, "d"));
    // The row of the current level holds both its bonus and the price of the next step. At level
    // 3, row 3 gives the stones in "e", the cost in "g" and the present bonus, while row 4 gives
    // the bonus to come.
    XDataDictionary* row = forge::refiningRow(level);
    stonesNeeded_ = design::cellInt(row, "e");
    if (costLabel_)
        costLabel_->setString(row ? design::cellText(row, "g") : std::string("0"));
    if (engine::SystemFontLabel* text = line(kLevelLine)) {
        text->setString(texts::format("ForJingLian_1", {level, limit}));
        text->setVisible(true);
    }
    const char* column = forge::refiningBonusColumn(design::cellInt(equipment, "f"));
    const std::string bonus = row && *column ? design::cellText(row, column) : std::string();
    engine::log("costStr = %s", bonus.c_str());
    std::string name;
    int value = 0;
    if (engine::SystemFontLabel* text = line(kBonusLine)) {
        const bool shown = row && bonusOf(bonus, name, value);
        if (shown)
            text->setString(texts::format("ForJingLian_8", {name, value}));
        text->setVisible(shown);
    }
    if (engine::SystemFontLabel* text = line(kNextLine)) {
        // At the limit there is no next step, so the line is hidden even if the table has further
        // rows. name and value are reused here, which works because the bonus line has already
        // taken its text.
        XDataDictionary* next = level < limit ? forge::refiningRow(level + 1) : nullptr;
        const bool shown = row && next && *column && bonusOf(design::cellText(next, column), name, value);
        if (shown)
            text->setString(texts::format("ForJingLian_9", {name, value}));
        text->setVisible(shown);
    }
    stones_ = forge::ownedStack(forge::kRefiningStone);
    showStones(stonesNeeded_);
}

// The capped state also counts as a selection here, so its icon and unit id are cleared too.
// stones_ is emptied before showStones, which therefore shows 0 owned.
void ForgingJingLianLayer::resetLeftView() {
    if (selectedIndex_ != -1) {
        clearSlot(kSlotIconTag, slotBackground_);
        selectedIndex_ = -1;
        selectedUnit_ = 0;
    }
    stones_.reset();
    stonesNeeded_ = 0;
    if (costLabel_)
        costLabel_->setString("0");
    for (int tag : {kLevelLine, kBonusLine, kNextLine})
        if (engine::SystemFontLabel* text = line(tag))
            text->setVisible(false);
    showStones(0);
}

// With nothing selected the player gets a tip, while a capped piece is ignored silently.
void ForgingJingLianLayer::function_menuitem(engine::MenuItem*) {
    if (selectedIndex_ == -1) {
        scenes()->showQuickTip(texts::get("ForJingLian_11"));
        return;
    }
    if (selectedIndex_ == kCapped)
        return;
    const BagObject* live = forge::findByUnitId(selectedUnit_);
    if (!live) {
        engine::log("ForgingJingLianLayer: the selected piece is gone");
        resetLeftView();
        return;
    }
    // Counted now: a bag change since the selection must not leave a stale count.
    stones_ = forge::ownedStack(forge::kRefiningStone);
    // Having no stack at all fails even if the step needs 0 stones. With 5 needed, 4 owned gives
    // the tip and 5 goes through.
    if (!stones_ || stones_->num < stonesNeeded_) {
        scenes()->showQuickTip(texts::get("ForJingLian_10"));
        return;
    }
    game::GForge::Msg_90_10 request;
    request.set_equipid(live->unitId);
    refineGuard_.send(request, Loading::Quick);
}

void ForgingJingLianLayer::itemClicked(engine::MenuItem*) {
    scenes()->showItemInfoFromId(kTipPriority, 2, forge::kRefiningStone, this);
}

void ForgingJingLianLayer::onRefined(const game::GForge::Msg_90_10_& reply, const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        engine::log("ForgingJingLianLayer: the refining was refused");
        // The selection is kept and the page redrawn from the bag, so level and stone count are
        // current after a refusal. A capped piece has no further step to show.
        if (selectedIndex_ != -1 && selectedIndex_ != kCapped)
            if (const BagObject* live = forge::findByUnitId(selectedUnit_))
                updateLeftView(live);
        return;
    }
    if (reply.result() != 1) {
        scenes()->showQuickTip(texts::get("ForJingLian_7"));
        return;
    }
    // The player may have emptied the slot while the request was under way, so a success can
    // arrive with nothing to redraw.
    if (selectedIndex_ == -1 || selectedIndex_ == kCapped)
        return;
    const BagObject* live = forge::findByUnitId(selectedUnit_);
    if (!live) {
        resetLeftView();
        loadItemData();
        return;
    }
    playEffect(1, "forge_an_", 5, 9, kSlot, texts::get("ForJingLian_6"), {-238.f, 0.f});
    // The page doesn't raise the level itself; it shows what the bag record holds when the reply
    // is handled.
    updateLeftView(live);
    const int limit = forge::refiningLimit(design::cellInt(pack::equipRow(live->sysId), "d"));
    // When a step takes a piece from 5 to its limit of 6, the index becomes kCapped: further
    // presses do nothing, the stone need shows 0 and the reload removes the piece from the panel.
    // selectedUnit_ and the icon stay, so the result remains visible.
    if (refiningLevelOf(*live) == limit) {
        selectedIndex_ = kCapped;
        stones_ = forge::ownedStack(forge::kRefiningStone);
        showStones(0);
        loadItemData();
    }
}
