/*
 * Runs a page on which a piece of equipment gets holes opened and gems set into or taken out of
 * them. Double-clicking the first list picks a piece, and double-clicking the second stages a gem
 * in an open hole on screen without sending anything. state_, staged_ and stagedId_ hold what each
 * hole shows, and the button under a hole acts on that state through menuCallBack. The piece is
 * looked up by unit id whenever it is needed, so after a reply the holes are redrawn from the live
 * record. Requests for inlay and removal wait for a confirmation dialog.
 */
#include "character/ForgingGemstoneLayer.h"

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
#include "records/EquipHoleObject.h"
#include "records/RecordLists.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"

#include <algorithm>
#include <vector>

namespace {

const engine::Point kSlot(-400.f, 130.f);
const engine::Point kStone(-70.f, 130.f);
constexpr int kListPriority = -10;
constexpr int kListZ = 99;
// Steps for getForgeCost, which adds them to 11: inlay reads column 15 and removal column 17. The
// steps below 4 belong to opening a hole.
constexpr int kInlayCost = 4;
constexpr int kRemoveCost = 6;
// Indexed by the number of holes already open, so with two open the third is shown with 50%. The
// list must have an entry for each hole.
const char* const kChances[] = {"100%", "75%", "50%", "25%"};

SceneManager* scenes() {
    return SceneManager::sharedSceneManager();
}

int qualityOfPiece(const BagObject& record) {
    return design::cellInt(pack::equipRow(record.sysId), "j");
}
int levelOfPiece(const BagObject& record) {
    return design::cellInt(pack::equipRow(record.sysId), "d");
}
int qualityOfGem(const BagObject& record) {
    return design::cellInt(pack::itemRow(record.sysId), "n");
}
int secondKeyOfGem(const BagObject& record) {
    return design::cellInt(pack::itemRow(record.sysId), "o");
}

} // namespace

namespace forge {

// Sorts with the largest first key in front and settles ties by the larger second key. Keys
// (3,10), (4,5), (3,20) end as (4,5), (3,20), (3,10). The sort is stable, so full ties keep their
// order, and an object that is not a bag record counts as (0,0).
void sortByKeys(XDataArray* list, int (*first)(const BagObject&), int (*second)(const BagObject&)) {
    if (!list)
        return;
    struct Entry {
        XDataObject* record;
        int first;
        int second;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < list->count(); ++i) {
        XDataObject* object = list->objectAtIndex(i);
        const auto* record = dynamic_cast<const BagObject*>(object);
        entries.push_back({object, record ? first(*record) : 0, record ? second(*record) : 0});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    // The list is emptied without giving up the objects, because the same pointers go back in the
    // new order.
    list->removeAllObjects(false);
    for (const Entry& entry : entries)
        list->addObject(entry.record);
}

// Quality 2 and below share the first stone, and quality 4 and above share the last. resetLeftView
// writes the first pair by hand, so a change to it has to be made in both places.
PunchStone punchStone(int quality) {
    if (quality <= 2)
        return {46051, 2};
    if (quality == 3)
        return {46052, 3};
    return {46053, 4};
}

} // namespace forge

ForgingGemstoneLayer::~ForgingGemstoneLayer() {
    // The lists hold a plain pointer to this page as their delegate, so it is cleared before the
    // page goes away. The two arrays cleared after them hold records created by this page: the gem
    // copies and the sample item.
    if (equipList_)
        equipList_->delegate = nullptr;
    if (gemList_)
        gemList_->delegate = nullptr;
    recordlists::clear(gems_.get());
    recordlists::clear(placeholder_.get());
}

bool ForgingGemstoneLayer::init() {
    if (!engine::Layer::init())
        return false;
    atlas_ = "forge_gemstone";
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(atlas_.c_str());
    setPosition(screenkit::visibleCentre());
    candidates_ = std::make_unique<XDataArray>();
    gems_ = std::make_unique<XDataArray>();
    placeholder_ = std::make_unique<XDataArray>();
    // Both lists are built on this single sample record and get their real contents at the end of
    // init. If the bag data has not arrived, the sample stays on screen, and clicks on it find no
    // record in candidates_ or gems_.
    auto* sample = new BagObject();
    sample->sysId = kPlaceholderItem;
    sample->num = 1;
    placeholder_->addObject(sample);
    // The drag layer works on this array of touchable sprites. A sprite has to leave it before
    // being removed from the page, as putLock, drawHole and DoubleTouchEvent do.
    touch_.reset(engine::ObjectArray::create());

    GameHelper* helper = GameHelper::sharedGameHelper();
    pack::addSprite(this, "com_left_bg.png", -238.f, 0.f, -1);
    pack::addSprite(this, "lianlu.png", -238.f, 0.f, -1);
    pack::addSprite(this, "com_title_bg_short.png", -238.f, 240.f);
    helper->addTextSpriteBannerTitle(this, "请,双,击,卸,下,装,备", {-238.f, 240.f}, 1.f, -1, 1);
    addSlot(kMainSlot, kSlot, kDragDropSlot);
    slotBackground_ = pack::addSprite(this, "com_bg_zhuangbei.png", kSlot.x, kSlot.y, 1);
    // The stone id is read when the button is pressed, so the tip follows the quality of the piece
    // chosen by then.
    imageButton("ui/com/box_bg.png", kStone, kStoneButtonTag, kModeButtonPriority,
                [this](engine::MenuItem*) { scenes()->showItemInfoFromId(kTipPriority, 2, stoneId_, this); });
    showStone();
    if (engine::SystemFontLabel* caption = screenkit::label(this, texts::get("ForGemsto_3"), {-190.f, 45.f})) {
        caption->setTag(kCaptionTag);
        caption->setScale(0.8f);
    }
    screenkit::label(this, texts::get("ForGemsto_4"), {-450.f, 30.f});
    if (engine::SystemFontLabel* chance = screenkit::label(this, kChances[0], {-100.f, 30.f}))
        chance->setTag(kChanceTag);
    for (int i = 0; i < kHoles; ++i) {
        addSlot(kHoleBox + i, holeAt(i), kDragDropSlot);
        holeBackground_[i] = pack::addSprite(this, "com_bg_baoshi.png", holeAt(i).x, holeAt(i).y, 1);
        if (holeBackground_[i])
            holeBackground_[i]->setVisible(false);
        putLock(i);
    }
    if (engine::SystemFontLabel* caption = screenkit::label(this, texts::get("ForGemsto_5"), {-370.f, -205.f}))
        caption->setScale(0.8f);
    pack::addSprite(this, "icon_yinliang.png", -280.f, -205.f, 1);
    if (engine::SystemFontLabel* cost = screenkit::label(
            this, "0", {-250.f, -220.f}, {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft}))
        cost->setTag(kCostTag);
    pack::addSprite(this, "com_left_bg.png", 238.f, 0.f, -1);

    const engine::Size listSize(440.f, 240.f);
    equipList_ = XClippingLayer::create(placeholder_.get(), listSize, 2);
    gemList_ = XClippingLayer::create(placeholder_.get(), listSize, 2);
    if (!equipList_ || !gemList_)
        return false;
    const float listY[] = {130.f, -130.f};
    XClippingLayer* lists[] = {equipList_, gemList_};
    for (int i = 0; i < 2; ++i) {
        lists[i]->setPriority(kListPriority);
        lists[i]->setPosition(238.f, listY[i]);
        lists[i]->delegate = this;
        // The tags 1 and 2 match the list numbers that sigleClick and doubleClick test: 1 for
        // equipment, 2 for gems.
        addChild(lists[i], kListZ, i + 1);
        lists[i]->setTag(i + 1);
    }
    drag_.reset(DragViewLayer::create(this, touch_.get()));
    if (!drag_)
        return false;
    drag_->delegate = this;
    addChild(drag_.get(), 5);
    loadEquipData();
    loadStoneData();
    // Refused answers are asked for as well. onOpened depends on this to clear goldPending_,
    // without which a refused purchase would block further openings for gold.
    replies_.on(90, 4, this, &ForgingGemstoneLayer::onOpened).parseLog("parse msg_90_4 error!").alsoRefused();
    replies_.on(90, 5, this, &ForgingGemstoneLayer::onInlaid).alsoRefused();
    replies_.on(90, 6, this, &ForgingGemstoneLayer::onRemoved).alsoRefused();
    return true;
}

// Holes stand in a row 110 apart: hole 0 is at x -400 and hole 2 at -400 + 220 = -180.
engine::Point ForgingGemstoneLayer::holeAt(int hole) const {
    return {-400.f + 110.f * static_cast<float>(hole), -30.f};
}

void ForgingGemstoneLayer::loadItemData() {
    loadEquipData();
    loadStoneData();
}

// Does nothing until bag and equipment data have both arrived. The sort has to come before the
// list is updated, because clicks return an index that is looked up in candidates_.
void ForgingGemstoneLayer::loadEquipData() {
    GlobalDataHelper* state = screenkit::store();
    if (!state->isGetBagData || !state->isGetEquipData)
        return;
    forge::fillCandidates(candidates_.get(), [](const BagObject& record) { return pack::isEquipment(record.sysId); });
    forge::sortByKeys(candidates_.get(), qualityOfPiece, levelOfPiece);
    if (equipList_)
        equipList_->updateContenter(candidates_.get());
}

// Rebuilds the gem list from copies of the bag records, so sorting it leaves the bag's order
// alone. The copies go stale when the bag changes, which is why onInlaid and onRemoved call this
// again and yesNoDialogClicked checks the bag itself.
void ForgingGemstoneLayer::loadStoneData() {
    GlobalDataHelper* state = screenkit::store();
    if (!state->isGetBagData)
        return;
    recordlists::clear(gems_.get());
    XDataArray* bag = state->bagDataArray;
    for (int i = 0; bag && i < bag->count(); ++i)
        if (const BagObject* record = recordlists::at<BagObject>(bag, i);
            record && record->sysId > 0 && design::cellInt(pack::itemRow(record->sysId), "d") == 1)
            gems_->addObject(record->copy());
    forge::sortByKeys(gems_.get(), qualityOfGem, secondKeyOfGem);
    if (gemList_)
        gemList_->updateContenter(gems_.get());
}

// Looks the piece up again by unit id on every call, so a reordered list does not change the
// choice. selectedIndex_ just tells whether something is chosen. The result is null without a
// choice or when the piece cannot be found.
BagObject* ForgingGemstoneLayer::selectedPiece() const {
    if (selectedIndex_ < 0)
        return nullptr;
    return forge::findByUnitId(selectedUnit_);
}

// A hole is open when the piece has a record for it, whether or not a gem is in it. A piece
// without extra attributes has none, and the count is capped at the holes this page draws.
int ForgingGemstoneLayer::openHoles(const BagObject& piece) const {
    const XDataArray* holes = piece.eaObject ? piece.eaObject->holeArray : nullptr;
    return holes ? std::min(holes->count(), kHoles) : 0;
}

// Gives 0 for an empty open hole as well as for one without a record; use openHoles to tell them
// apart.
int ForgingGemstoneLayer::gemOfHole(const BagObject& piece, int hole) const {
    const XDataArray* holes = piece.eaObject ? piece.eaObject->holeArray : nullptr;
    const auto* record = recordlists::at<EquipHoleObject>(holes, hole);
    return record ? record->sysId : 0;
}

int ForgingGemstoneLayer::kindOf(int gemId) const {
    return design::cellInt(pack::itemRow(gemId), "e");
}

void ForgingGemstoneLayer::ViewMoveEvent(const engine::Point&, int) {}

void ForgingGemstoneLayer::sigleClick(int list, int index) {
    if (list == 1) {
        const BagObject* copy = recordlists::at<BagObject>(candidates_.get(), index);
        // The tip is shown for the live record rather than the list's entry, and nothing opens if
        // the piece is gone.
        if (BagObject* live = copy ? forge::findByUnitId(copy->unitId) : nullptr)
            scenes()->showItemInfo(kTipPriority, 1, live, this);
    } else if (list == 2) {
        if (const BagObject* gem = recordlists::at<BagObject>(gems_.get(), index))
            scenes()->showItemInfoFromId(kTipPriority, 1, gem->sysId, this);
    }
}

void ForgingGemstoneLayer::doubleClick(int list, int index) {
    if (list == 1) {
        const BagObject* copy = recordlists::at<BagObject>(candidates_.get(), index);
        BagObject* live = copy ? forge::findByUnitId(copy->unitId) : nullptr;
        if (!live || !pack::equipRow(live->sysId))
            return;
        if (selectedIndex_ != -1)
            clearSlot(kSlotIconTag, slotBackground_);
        // The choice has to be stored before UpdateLeftStoneView, which asks selectedPiece for it.
        // The redraw also drops gems staged for the piece chosen before.
        selectedIndex_ = index;
        selectedUnit_ = live->unitId;
        showOnSlot(live->sysId, kSlot, kSlotIconTag, slotBackground_);
        UpdateLeftStoneView();
        return;
    }
    if (list != 2)
        return;
    // A gem needs a chosen piece first. isSetSameAttrStone then shows its own message when it
    // turns the gem down.
    if (!selectedPiece()) {
        scenes()->showQuickTip(texts::get("ForGemsto_12"));
        return;
    }
    if (isSetSameAttrStone(index))
        addStone2Equip(index);
}

// Picks the stone for the quality and remembers the first bag cell that holds it. stoneGrid_ stays
// -1 when there is none, which menuCallBack answers with the offer to buy one for gold.
void ForgingGemstoneLayer::findNeedStone(int quality) {
    const forge::PunchStone stone = forge::punchStone(quality);
    stoneId_ = stone.id;
    stoneFrame_ = stone.frame;
    stoneGrid_ = -1;
    XDataArray* bag = screenkit::store()->bagDataArray;
    for (int i = 0; bag && i < bag->count() && stoneGrid_ < 0; ++i)
        if (const BagObject* record = recordlists::at<BagObject>(bag, i); record && record->sysId == stoneId_)
            stoneGrid_ = record->gridIndex;
    showStone();
}

void ForgingGemstoneLayer::showStone() {
    const BagObject* stack = pack::bagRecord(stoneGrid_);
    // The cell is checked for the stone id again, since it may hold something else by now. The
    // number is that of this one stack; further stacks of the same stone are not added.
    const int have = stack && stack->sysId == stoneId_ ? stack->num : 0;
    // The required number is 0 with neither a stone found nor a piece chosen, otherwise 1.
    materialSprite(stoneId_, have, stoneGrid_ < 0 && selectedIndex_ < 0 ? 0 : 1, stoneFrame_, kStone, kStoneSpriteTag);
}

// Level selects the row, k the column and quality the field in the column's first record. With two
// holes open, the next opening has k = 2 and reads column 13; for quality 3 it takes field 2. A
// missing row or empty cell costs 0.
int ForgingGemstoneLayer::getForgeCost(const BagObject& piece, int k) const {
    XDataDictionary* row = forge::costRow(levelOfPiece(piece));
    const auto records =
        row ? pack::records(design::cellText(row, forge::columnKey(11 + k))) : decltype(pack::records("")){};
    const int cost = records.empty() ? 0 : static_cast<int>(pack::field(records[0], qualityOfPiece(piece) - 1));
    engine::log("cost = %d", cost);
    return cost;
}

// Replaces whatever sprite stands in the hole. The old one leaves the touch array first, and the
// lock is not put into it.
void ForgingGemstoneLayer::putLock(int hole) {
    if (engine::Node* old = childByTag(kHoleSprite + hole)) {
        touch_->removeAll(old);
        old->removeFromParent(true);
    }
    if (DragDropSprite* lock = DragDropSprite::create("ui/pack/box_bg_lock.png", kDragDropEmptySlot)) {
        lock->setPosition(holeAt(hole));
        addChild(lock, 2, kHoleSprite + hole);
    }
}

// Adds a gem picture from a temporary record. It does not remove an earlier sprite with the same
// tag, so the place must be empty: drawHole clears it first and addStone2Equip picks a hole
// without a sprite.
void ForgingGemstoneLayer::putGem(int sysId, int hole) {
    if (!pack::itemRow(sysId))
        return;
    BagObject shown;
    shown.sysId = sysId;
    shown.num = 1;
    if (DragDropSprite* gem = pack::itemSprite(shown, pack::lookOf(sysId, 0), false)) {
        // The index carries the hole number, which the touch handlers get back by subtracting
        // kHoleBox.
        gem->setIndex(kHoleBox + hole);
        gem->setPosition(holeAt(hole));
        addChild(gem, 2, kHoleSprite + hole);
        touch_->add(gem);
    }
}

// Rebuilds one hole from the piece's record. With two open holes, 0 and 1 become filled or open,
// hole 2 becomes the next to open and hole 3 stays closed.
void ForgingGemstoneLayer::drawHole(const BagObject& piece, int hole) {
    const int open = openHoles(piece);
    if (engine::Node* old = childByTag(kHoleSprite + hole)) {
        touch_->removeAll(old);
        old->removeFromParent(true);
    }
    // A redraw forgets the gem staged here, so call this when the staging may be lost.
    staged_[hole] = -1;
    stagedId_[hole] = 0;
    if (holeBackground_[hole])
        holeBackground_[hole]->setVisible(true);
    if (hole < open) {
        const int gem = gemOfHole(piece, hole);
        if (gem > 0) {
            state_[hole] = kFilled;
            // A gem without a table row still counts as filled, so the removal button appears even
            // though no picture can be drawn.
            if (pack::itemRow(gem)) {
                if (holeBackground_[hole])
                    holeBackground_[hole]->setVisible(false);
                putGem(gem, hole);
            }
        } else {
            state_[hole] = kOpen;
        }
    } else {
        if (holeBackground_[hole])
            holeBackground_[hole]->setVisible(false);
        putLock(hole);
        state_[hole] = hole == open ? kNextToOpen : kClosed;
    }
    menuStatus(state_[hole], kHoleButton + hole);
}

void ForgingGemstoneLayer::drawCaptions(const BagObject& piece) {
    const int open = openHoles(piece);
    engine::Node* caption = childByTag(kCaptionTag);
    auto* chance = dynamic_cast<engine::SystemFontLabel*>(childByTag(kChanceTag));
    auto* cost = dynamic_cast<engine::SystemFontLabel*>(childByTag(kCostTag));
    if (caption)
        caption->setVisible(open < kHoles);
    if (chance) {
        chance->setVisible(open < kHoles);
        // The test against kHoles keeps the index inside kChances: with all holes open there is no
        // next chance to show.
        if (open < kHoles)
            chance->setString(kChances[open]);
    }
    if (cost)
        cost->setString(open < kHoles ? std::to_string(getForgeCost(piece, open)) : std::string("0"));
}

// Without a piece the left side is left as it is; clearing it is the work of resetLeftView.
void ForgingGemstoneLayer::UpdateLeftStoneView() {
    const BagObject* piece = selectedPiece();
    if (!piece)
        return;
    findNeedStone(qualityOfPiece(*piece));
    for (int i = 0; i < kHoles; ++i)
        drawHole(*piece, i);
    drawCaptions(*piece);
}

void ForgingGemstoneLayer::updateSingleStoneView(int hole) {
    const BagObject* piece = selectedPiece();
    if (!piece || hole < 0 || hole >= kHoles)
        return;
    drawHole(*piece, hole);
    drawCaptions(*piece);
}

// Replaces the button of one hole by the one for its state. A closed hole has no text, so its old
// button is removed and none is made.
void ForgingGemstoneLayer::menuStatus(int state, int tag) {
    if (engine::Node* old = childByTag(tag))
        old->removeFromParent(true);
    const char* key = state == kNextToOpen ? "ForGemsto_18"
                      : state == kOpen     ? "ForGemsto_19"
                      : state == kFilled   ? "ForGemsto_20"
                                           : nullptr;
    if (!key)
        return;
    const int hole = tag - kHoleButton;
    engine::MenuItem* button = screenkit::textButton(this, texts::get(key), {holeAt(hole).x, -130.f}, tag,
                                                     [this](engine::MenuItem* sender) { menuCallBack(sender->tag()); });
    if (button) {
        button->setScaleX(0.8f);
        // The menu gets the same tag as its button: the page finds the menu by it for removal, and
        // menuCallBack reads the hole from the button's.
        if (engine::Node* menu = button->parent())
            menu->setTag(tag);
    }
}

// Returns true when the gem may be set, which means that no gem of its kind is on the piece yet.
// Staged gems count too, so two of one kind cannot be staged together. Each refusal shows its own
// message.
bool ForgingGemstoneLayer::isSetSameAttrStone(int gem) {
    const BagObject* piece = selectedPiece();
    if (!piece || openHoles(*piece) == 0) {
        scenes()->showQuickTip(texts::get("ForGemsto_10"));
        return false;
    }
    const BagObject* chosen = recordlists::at<BagObject>(gems_.get(), gem);
    const int kind = chosen ? kindOf(chosen->sysId) : 0;
    for (int hole = 0; hole < openHoles(*piece); ++hole) {
        // The gem in the record goes before the staged one; 0 means the hole is empty either way.
        const int there = gemOfHole(*piece, hole) > 0 ? gemOfHole(*piece, hole) : stagedId_[hole];
        if (there <= 0 || !pack::itemRow(there))
            continue;
        if (kindOf(there) == kind) {
            scenes()->showQuickTip(texts::get("ForGemsto_13"));
            return false;
        }
    }
    return true;
}

void ForgingGemstoneLayer::addStone2Equip(int gem) {
    const BagObject* piece = selectedPiece();
    const BagObject* chosen = recordlists::at<BagObject>(gems_.get(), gem);
    if (!piece || !chosen)
        return;
    // Takes the first open hole without a sprite, so holes with a staged gem are skipped. Cell and
    // item id are both kept, because the cell alone could hold another item by the time the player
    // confirms.
    for (int hole = 0; hole < openHoles(*piece); ++hole) {
        if (state_[hole] != kOpen || childByTag(kHoleSprite + hole))
            continue;
        staged_[hole] = chosen->gridIndex;
        stagedId_[hole] = chosen->sysId;
        if (holeBackground_[hole])
            holeBackground_[hole]->setVisible(false);
        putGem(chosen->sysId, hole);
        return;
    }
    scenes()->showQuickTip(texts::get("ForGemsto_11"));
}

void ForgingGemstoneLayer::SimpleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    const int index = item->index();
    const BagObject* piece = selectedPiece();
    // The hole range is tested before the open-ended kMainSlot test, so a hole index cannot be
    // taken for the main slot. An inlaid gem is shown by its id, a staged one by its record in the
    // bag.
    if (index >= kHoleBox && index < kHoleBox + kHoles) {
        const int hole = index - kHoleBox;
        const int gem = piece ? gemOfHole(*piece, hole) : 0;
        if (gem > 0)
            scenes()->showItemInfoFromId(kTipPriority, 2, gem, this);
        else if (BagObject* staged = staged_[hole] >= 0 ? pack::bagRecord(staged_[hole]) : nullptr)
            scenes()->showItemInfo(kTipPriority, 2, staged, this);
    } else if (index >= kMainSlot && piece) {
        tipOfRecord(piece->unitId, 0);
    }
}

void ForgingGemstoneLayer::DoubleTouchEvent(DragDropSprite*, DragDropSprite* item) {
    if (!item)
        return;
    const int index = item->index();
    if (index >= kHoleBox && index < kHoleBox + kHoles) {
        const int hole = index - kHoleBox;
        // A double tap takes back a gem that is merely staged. An inlaid gem stays, as its removal
        // goes through the button, the cost and the confirmation.
        if (!selectedPiece() || state_[hole] == kFilled || staged_[hole] < 0)
            return;
        if (engine::Node* sprite = childByTag(kHoleSprite + hole)) {
            touch_->removeAll(sprite);
            sprite->removeFromParent(true);
        }
        staged_[hole] = -1;
        stagedId_[hole] = 0;
        if (holeBackground_[hole])
            holeBackground_[hole]->setVisible(true);
    } else if (index >= kMainSlot) {
        resetLeftView();
    }
}

void ForgingGemstoneLayer::menuCallBack(int tag) {
    const int hole = tag - kHoleButton;
    if (hole < 0 || hole >= kHoles)
        return;
    // Kept for sendOpen, which may run later from the purchase offer, and for the place where the
    // reply's effect is played.
    lastHole_ = hole;
    const BagObject* piece = selectedPiece();
    if (!piece)
        return;
    switch (state_[hole]) {
    case kNextToOpen: {
        const BagObject* stack = pack::bagRecord(stoneGrid_);
        // The remembered cell no longer holds the stone, so the view is refreshed and the player
        // has to press again. A cell of -1 is a different case: no stone was found, and the
        // purchase offer follows.
        if (stoneGrid_ >= 0 && (!stack || stack->sysId != stoneId_)) {
            engine::log("ForgingGemstoneLayer: the punch stone left grid %d, nothing sent", stoneGrid_);
            UpdateLeftStoneView();
            return;
        }
        if (stack && stack->num > 0) {
            sendOpen(false);
            return;
        }
        offerGoldPurchase(stoneId_, 1, [this]() { sendOpen(true); });
        return;
    }
    case kOpen:
    case kFilled: {
        if (state_[hole] == kOpen && staged_[hole] < 0) {
            scenes()->showQuickTip(texts::get("ForGemsto_15"));
            return;
        }
        const bool inlay = state_[hole] == kOpen;
        const std::string text = texts::format(inlay ? "ForGemsto_16" : "ForGemsto_17",
                                               {getForgeCost(*piece, inlay ? kInlayCost : kRemoveCost)});
        // The hole travels in the dialog's tag, and yesNoDialogClicked subtracts kConfirmBase to
        // get it back.
        YesNoDialog* dialog =
            YesNoDialog::createYesNoDialog(text, this, [](engine::Node* target, engine::Node* sender) {
                auto* page = dynamic_cast<ForgingGemstoneLayer*>(target);
                if (page && sender)
                    page->yesNoDialogClicked(sender->tag());
            });
        if (dialog) {
            dialog->setTag(kConfirmBase + hole);
            dialog->show();
        }
        return;
    }
    default:
        return;
    }
}

void ForgingGemstoneLayer::sendOpen(bool useGold) {
    const BagObject* piece = selectedPiece();
    if (!piece)
        return;
    // One opening for gold may be under way at a time, which stops a repeated press from paying
    // twice. The mark is cleared when onOpened runs, also after a refusal.
    if (useGold && goldPending_) {
        engine::log("ForgingGemstoneLayer: a hole opening for gold is outstanding, not sent again");
        return;
    }
    game::GForge::Msg_90_4 request;
    request.set_equipid(piece->unitId);
    // This message counts holes from 1, so hole 0 is sent as 1. Inlay and removal send the index
    // counted from 0.
    request.set_holeindex(lastHole_ + 1);
    request.set_usegold(useGold ? 1 : 0);
    if (!useGold)
        request.set_stonegridindex(stoneGrid_);
    goldPending_ = goldPending_ || useGold;
    SocketHelper::sharedSocketHelper()->sendMessage(90, 4, request, Loading::Quick);
}

void ForgingGemstoneLayer::yesNoDialogClicked(int tag) {
    const int hole = tag - kConfirmBase;
    const BagObject* piece = selectedPiece();
    if (!piece || hole < 0 || hole >= kHoles)
        return;
    // The state is read again because it may have changed while the dialog was open; it decides
    // between inlay and removal.
    if (state_[hole] == kOpen) {
        const BagObject* gem = pack::bagRecord(staged_[hole]);
        // The staged gem must still lie in its cell with the same id, otherwise a different item
        // could be sent for inlay. If it does not, the gem list is reloaded and the hole redrawn,
        // which also drops the staging.
        if (!gem || gem->sysId != stagedId_[hole] || stagedId_[hole] == 0) {
            engine::log("ForgingGemstoneLayer: the staged gem left grid %d, nothing sent", staged_[hole]);
            loadStoneData();
            updateSingleStoneView(hole);
            return;
        }
        game::GForge::Msg_90_5 request;
        request.set_equipid(piece->unitId);
        request.set_stonegridindex(staged_[hole]);
        request.set_holeindex(hole);
        SocketHelper::sharedSocketHelper()->sendMessage(90, 5, request, Loading::Quick);
    } else if (state_[hole] == kFilled) {
        game::GForge::Msg_90_6 request;
        request.set_equipid(piece->unitId);
        request.set_holeindex(hole);
        SocketHelper::sharedSocketHelper()->sendMessage(90, 6, request, Loading::Quick);
    }
}

void ForgingGemstoneLayer::onOpened(const game::GForge::Msg_90_4_& reply, const ResponseData& response) {
    goldPending_ = false;
    if (response.getState() == Replies::kRefusedState) {
        engine::log("ForgingGemstoneLayer: the hole opening was refused");
        return;
    }
    const BagObject* piece = selectedPiece();
    if (!piece)
        return;
    if (reply.result() == 1) {
        // The reply counts from 1, so holeindex - 1 is the opened hole and holeindex itself the
        // one after it, which now becomes the next to open. A reply of 2 redraws holes 1 and 2;
        // for 4 there is no following hole.
        updateSingleStoneView(reply.holeindex() - 1);
        if (reply.holeindex() <= 3)
            updateSingleStoneView(reply.holeindex());
        playEffect(1, "forge_an_", 9, 5, holeAt(lastHole_), texts::get("ForGemsto_6"), {-238.f, 0.f});
    } else {
        playEffect(2, "forge_f_", 0, 8, {-238.f, -30.f}, texts::get("ForGemsto_7"), {-238.f, 0.f});
    }
    // Runs after success and failure alike, so the shown stone count follows the bag.
    findNeedStone(qualityOfPiece(*piece));
}

void ForgingGemstoneLayer::onInlaid(const game::GForge::Msg_90_5_& reply, const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        engine::log("ForgingGemstoneLayer: the inlay was refused");
        return;
    }
    const int hole = reply.holeindex();
    if (hole < 0 || hole >= kHoles || !selectedPiece())
        return;
    staged_[hole] = -1;
    // The new gem is read from the piece's record, not from the reply, so the record has to be
    // updated before this handler runs.
    updateSingleStoneView(hole);
    playEffect(1, "forge_an_", 5, 9, holeAt(lastHole_), texts::get("ForGemsto_8"), {-238.f, 0.f});
    loadStoneData();
}

void ForgingGemstoneLayer::onRemoved(const game::GForge::Msg_90_6_& reply, const ResponseData& response) {
    if (response.getState() == Replies::kRefusedState) {
        engine::log("ForgingGemstoneLayer: the removal was refused");
        return;
    }
    const int hole = reply.holeindex();
    if (hole < 0 || hole >= kHoles || !selectedPiece())
        return;
    // With the gem gone from the record, the hole turns from filled to open and gets the inlay
    // button again.
    updateSingleStoneView(hole);
    playEffect(1, "forge_an_", 9, 5, holeAt(lastHole_), texts::get("ForGemsto_9"), {-238.f, 0.f});
    loadStoneData();
}

// Returns the left side to its state without a piece: locks in all holes, no hole buttons, nothing
// staged and the first stone shown.
void ForgingGemstoneLayer::resetLeftView() {
    for (int i = 0; i < kHoles; ++i) {
        state_[i] = kClosed;
        staged_[i] = -1;
        stagedId_[i] = 0;
        if (engine::Node* button = childByTag(kHoleButton + i))
            button->removeFromParent(true);
        putLock(i);
        if (holeBackground_[i])
            holeBackground_[i]->setVisible(false);
    }
    if (selectedIndex_ != -1) {
        clearSlot(kSlotIconTag, slotBackground_);
        selectedIndex_ = -1;
        selectedUnit_ = 0;
    }
    stoneId_ = 46051;
    stoneFrame_ = 2;
    stoneGrid_ = -1;
    // Has to follow the resets of selectedIndex_ and stoneGrid_, since showStone shows a required
    // number of 0 when both are negative.
    showStone();
    if (engine::Node* caption = childByTag(kCaptionTag))
        caption->setVisible(true);
    if (auto* chance = dynamic_cast<engine::SystemFontLabel*>(childByTag(kChanceTag))) {
        chance->setVisible(true);
        chance->setString(kChances[0]);
    }
    if (auto* cost = dynamic_cast<engine::SystemFontLabel*>(childByTag(kCostTag)))
        cost->setString("0");
}
