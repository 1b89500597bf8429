/*
 * Shows the open events of one window kind as a list on the left and the chosen event's page on
 * the right. Entries are design rows that pass the filter in buildEntries, and the glow list holds
 * positions in that entry list, so it has to be rebuilt after the entries. Touching a cell moves
 * the selection, swaps the page and redraws the cells. The open events and award states come from
 * the shared store, and messages of group 370 only trigger a new read of it.
 */
#include "activities/ActiveWonderfulMainLayer.h"

#include "activities/ActiveWonderfulPages.h"
#include "activities/ActivityScripts.h"
#include "activity.pb.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActiveOpenObject.h"
#include "records/GlobalDataHelper.h"
#include "records/LotteryDataObject.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "script/LuaHelper.h"
#include "ui/GameHelper.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TextureHelper.h"

#include <algorithm>

namespace {

using screenkit::store;

// Loaded in init and removed again in onExit, so both loops have to run over the same array.
constexpr const char* kSheets[] = {"jingcai", "jingcai_effect", "chongzhi_effect"};

bool isOpen(int eventId) {
    return recordlists::indexOf(store()->openActiveArray, &ActiveOpenObject::activeId, eventId) >= 0;
}

// Returns -1 when the store has no record of the award, which keeps an unknown award apart from
// status 0, the one buildGlow counts as claimable.
int awardStatus(int awardId) {
    XDataArray* list = store()->openActiveAwardArray;
    const int index = recordlists::indexOf(list, &ActiveOpenAwardObject::awardId, awardId);
    return index >= 0 ? recordlists::at<ActiveOpenAwardObject>(list, index)->status : -1;
}

} // namespace

ActiveWonderfulMainLayer* ActiveWonderfulMainLayer::create(ActivityTableType kind) {
    return screenkit::createWith(static_cast<bool (ActiveWonderfulMainLayer::*)(ActivityTableType)>(
                                     &ActiveWonderfulMainLayer::init),
                                 kind);
}

// Three cases by position. In the middle of the list the offset is (selected - 2.5) * 83: entry 4
// of 10 gives 1.5 * 83 = 124.5. Among the last three of more than five entries it is count * 83 -
// 498, which is 332 for 10 entries and 0 for 6. Near the start, or in a short list, nothing is
// added.
float ActiveWonderfulMainLayer::startScroll(int selected, int count) {
    if (selected > 2 && selected < count - 3 && count > 3)
        return (float(selected) - 2.5f) * 83.f;
    if (selected >= count - 3 && count > 5)
        return float(count) * 83.f - 498.f;
    return 0.f;
}

bool ActiveWonderfulMainLayer::init(ActivityTableType kind) {
    if (!engine::Layer::init())
        return false;
    // Set before buildEntries, which filters the rows by it.
    kind_ = kind;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    setPosition(screenkit::visibleCentre());
    buildEntries(true);
    buildGlow();
    // buildGlow walks the entries in ascending order, so the front is the topmost glowing entry.
    // The choice is made before the list exists because the cells and the start offset both read
    // selected_.
    selected_ = glowing_.empty() ? 0 : glowing_.front();

    screenkit::sprite(this, "com_layer_bg.png", engine::Point(0.f, 13.f));
    screenkit::sprite(this, "jingcai_bg.png", engine::Point(0.f, 0.f));
    GameHelper::sharedGameHelper()->addBMLabel(
        this, texts::get(kind == kActivityTableLimitTime ? "ActWon_13" : "ActWon_12"), engine::Point(0.f, 298.f), 0.8f);
    list_ = SliderTableViewNode::create(this, engine::Size(190.f, 520.f), 48, 0, this, kSliderTableViewDirectionVertical);
    if (!list_)
        return false;
    list_->setPosition(-469.f, -260.f);
    addChild(list_, 2);
    if (engine::TableView* table = list_->getTableView()) {
        const engine::Point offset = table->contentOffset();
        // The start offset is added to the one the table already has instead of replacing it, so
        // the table's own initial position stays the base.
        table->setContentOffset(
            engine::Point(offset.x, offset.y + startScroll(selected_, int(entryIds_.size()))));
    }
    openPage(selected_);
    // The four replies share one handler because it rebuilds everything from the store and needs
    // nothing from the message itself.
    replies_.on(370, 1, this, &ActiveWonderfulMainLayer::onListChanged);
    replies_.on(370, 3, this, &ActiveWonderfulMainLayer::onListChanged);
    replies_.on(370, 4, this, &ActiveWonderfulMainLayer::onListChanged);
    replies_.on(370, 5, this, &ActiveWonderfulMainLayer::onListChanged);
    return true;
}

// Fills ids and names in step, so one index serves both vectors, and keeps the order of the design
// table. A row needs an open event and a matching window kind; levelTest further drops rows whose
// "r" is above the role's level.
void ActiveWonderfulMainLayer::buildEntries(bool levelTest) {
    entryIds_.clear();
    entryNames_.clear();
    const int level = screenkit::role()->level;
    for (XDataDictionary* row : design::rows(design::config()->ActivityTaskArray)) {
        const int id = design::cellInt(row, "a");
        if (!isOpen(id) || design::cellInt(row, "b") != int(kind_))
            continue;
        if (levelTest && design::cellInt(row, "r") > level)
            continue;
        entryIds_.push_back(id);
        entryNames_.push_back(design::cellText(row, "c"));
    }
}

// Collects indices into entryIds_, not event ids. An entry with several claimable gifts is added
// once for each of them; the duplicates do no harm here, since the list is only searched and asked
// for its front.
void ActiveWonderfulMainLayer::buildGlow() {
    glowing_.clear();
    for (std::size_t i = 0; i < entryIds_.size(); ++i) {
        const int id = entryIds_[i];
        for (XDataDictionary* gift : design::rows(design::config()->ActivityLibaoArray))
            if (design::cellInt(gift, "e") == id && awardStatus(design::cellInt(gift, "a")) == 0)
                glowing_.push_back(int(i));
        // Events 110 and 228 also glow while their lottery data has charges left, whatever their
        // gifts say.
        if ((id == 110 && store()->chongzhiLotteryData->chargeCount > 0) ||
            (id == 228 && store()->lotteryData->chargeCount > 0))
            glowing_.push_back(int(i));
    }
}

// The old page goes first, so an index out of range leaves the right side empty. Column "m" of the
// event's row then selects the kind of page.
void ActiveWonderfulMainLayer::openPage(int index) {
    removeChildByTag(kPageTag);
    if (index < 0 || index >= int(entryIds_.size()))
        return;
    const int id = entryIds_[std::size_t(index)];
    XDataDictionary* row = design::findRow(design::config()->ActivityTaskArray, "a", id);
    engine::Node* shown = nullptr;
    switch (design::cellInt(row, "m")) {
    case 1:
        shown = ActiveWonderfulListLayer::create(id);
        break;
    case 2:
        shown = ActiveWonderfulCdkeyLayer::create(id);
        break;
    case 3:
        shown = ActiveWonderfulLinkLayer::create(id);
        break;
    case 4:
        shown = ActiveWonderfulInfoLayer::create(id);
        break;
    case 5:
        shown = ActiveWonderfulChargeLayer::create(id);
        break;
    // The page comes from a script function named in the design data, which receives this window
    // and the event id. The name has to pass isCallableName before it is called; otherwise it is
    // only logged. The case returns because there is no native node to place.
    case 6: {
        const std::string function = design::cellText(row, "s");
        if (activityscripts::isCallableName(function))
            LuaHelper::sharedLuaHelper()->callLuaFunction(function.c_str(), "pi", static_cast<void*>(this), id);
        else
            engine::log("ActiveWonderfulMainLayer: script function '%s' from the design data is not called",
                        function.c_str());
        return;
    }
    default:
        return;
    }
    if (shown) {
        // Replaces the position that the page's init set to the screen centre, since the page is
        // now a child of this window. The tag is what the next openPage uses to remove it.
        shown->setPosition(200.f, -60.f);
        addChild(shown, 1, kPageTag);
    }
}

void ActiveWonderfulMainLayer::onListChanged(const ResponseData&) {
    buildEntries(false);
    buildGlow();
    if (list_ && list_->getTableView())
        list_->getTableView()->reloadData();
}

engine::Size ActiveWonderfulMainLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(190.f, kCellHeight);
}

unsigned ActiveWonderfulMainLayer::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(entryIds_.size());
}

engine::TableCell* ActiveWonderfulMainLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A dequeued cell still carries the children of the entry it showed before, so it is emptied
    // ahead of the index test too.
    cell->removeAllChildren(true);
    if (index >= entryIds_.size())
        return cell;
    const engine::Point centre(95.f, 43.f);
    screenkit::sprite(cell, "jingcai_btn_huodong_n.png", centre);
    // The layers stack by z order: the selected frame at 1, the name at 2 and the glow at 3, so
    // the name stays readable on the selected frame.
    if (int(index) == selected_)
        screenkit::sprite(cell, "jingcai_btn_huodong_s.png", centre, 1);
    if (engine::SystemFontLabel* name = screenkit::label(cell, entryNames_[index], centre, {}, 2))
        name->setScale(0.9f);
    if (std::find(glowing_.begin(), glowing_.end(), int(index)) != glowing_.end())
        GameHelper::sharedGameHelper()->playAnimation(cell, "chongzhi_effect_", 1.f, centre, 3, -1);
    return cell;
}

void ActiveWonderfulMainLayer::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    // A touch on the entry already selected is ignored, which spares its page a rebuild and keeps
    // what the player entered there.
    if (!table || !cell || cell->index() >= entryIds_.size() || int(cell->index()) == selected_)
        return;
    // Changed before the reload, because tableCellAtIndex compares each index with selected_ to
    // draw the selected frame.
    selected_ = int(cell->index());
    openPage(selected_);
    table->reloadData();
}

void ActiveWonderfulMainLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void ActiveWonderfulMainLayer::onExit() {
    replies_.exit();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    // Records in the store that the window of this kind has been shown, with a separate flag for
    // the limited-time kind.
    if (kind_ == kActivityTableLimitTime)
        store()->hasOpenLimitTimeLayer = true;
    else
        store()->hasOpenWonderfulLayer = true;
    engine::Layer::onExit();
}
