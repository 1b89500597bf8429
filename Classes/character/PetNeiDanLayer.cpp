/*
 * Shows a pet's three pills on a left plate and, on the right, either the levels of the selected
 * pill or a grid of bag items. redraw asks expansionMode which pair of plates applies and builds
 * them anew from the store, so a plate holds no state between draws. The type buttons, the
 * selection frame, the add button, the grid and the bulk buttons live on the page outside the
 * plates, and each right plate method shows or hides those it needs. Taps arrive in menuCallBack
 * and sigleClick, feedings leave through two guards, and their replies lead back to redraw.
 */
#include "character/PetNeiDanLayer.h"

#include "character/MountSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "data/XDataArray.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "pet.pb.h"
#include "records/BagObject.h"
#include "records/PetNeiDanObject.h"
#include "records/PetObject.h"
#include "records/RecordLists.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

constexpr const char* kSheet = "pet_nd";
constexpr const char* kExpansionTable = "宠物内丹拓展表";
// Indexed by slot, not by type: type 4 is slot 0 and reads column "h".
constexpr const char* kBonusColumns[3] = {"h", "j", "l"};
constexpr int kButtonPriority = 28;
constexpr int kBulkPriority = 49;
// The column of a level row's finish stamp, and of the add button on the current row.
constexpr float kAddX = 400.f;

// Null without a pet or without its pill list. The callers then treat the pill as level 1 with no
// experience.
const PetNeiDanObject* pill(int slot) {
    const PetObject* shown = screenkit::store()->mainPetObject;
    return shown && shown->neidanArray ? recordlists::at<PetNeiDanObject>(shown->neidanArray, slot) : nullptr;
}

// A missing pill counts as level 1, which also keeps expansionMode false.
int levelOf(int slot) {
    const PetNeiDanObject* shown = pill(slot);
    return shown ? shown->level : 1;
}

// Types 4, 1 and 2 give slots 0, 1 and 2; any other type falls back to slot 0.
int slotOfType(int type) {
    for (int s = 0; s < 3; ++s)
        if (PetNeiDanLayer::kTypes[s] == type)
            return s;
    return 0;
}

// Units of a level row: its need over the experience one unit counts for; 0 without a divisor.
int units(const XDataDictionary* row, int experience) {
    // Whole units only: 250 experience at 100 per unit gives 2, and the remaining 50 is not shown.
    // Testing for a positive divisor prevents a division by zero.
    const int per = design::cellInt(row, "m");
    return per > 0 ? experience / per : 0;
}

// Level 8 uses the picture of level 7, level 9 that of level 8, and so on.
std::string levelPicture(int level) {
    char name[48];
    std::snprintf(name, sizeof name, "pet_neidan_level_%d_1.png", level > 7 ? level - 1 : level);
    return name;
}

// The format must take exactly one double; text beyond 47 characters is cut off.
std::string printed(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The second field of record `slot` of an expansion row's "h": the bonus per experience point.
int expansionBonus(const XDataDictionary* row, int slot) {
    // Records are parted by commas and fields by underscores: with "1_5,2_7", slot 1 reaches "2_7"
    // and yields 7. A record without an underscore, or too few records, yields 0.
    std::stringstream records(design::cellText(row, "h"));
    std::string record;
    for (int i = 0; std::getline(records, record, ','); ++i)
        if (i == slot) {
            const size_t bar = record.find('_');
            return bar == std::string::npos ? 0 : std::atoi(record.c_str() + bar + 1);
        }
    return 0;
}

} // namespace

// Defined here because the header only declares XDataArray, and the unique_ptr to it needs the
// full type to delete it.
PetNeiDanLayer::~PetNeiDanLayer() = default;

bool PetNeiDanLayer::init() {
    if (!engine::Layer::init())
        return false;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    // The record array and the type must be set before OnUIDeal, whose redraw already reads both.
    gridRecords_ = std::make_unique<XDataArray>();
    type_ = 4;
    OnUIDeal();
    replies_.on(110, 4, this, &PetNeiDanLayer::onFed).whenRefused("PetNeiDanLayer: the pill feeding was refused");
    replies_.on(110, 17, this, &PetNeiDanLayer::onBulkFed);
    return true;
}

void PetNeiDanLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PetNeiDanLayer::onExit() {
    replies_.exit();
    // Releases the sheet that init loaded.
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

void PetNeiDanLayer::OnUIDeal() {
    screenkit::twoPanelBackdrop(this, -1);
    GameHelper::sharedGameHelper()->addHelpButton(this, 21, {448.f, 250.f}, screenkit::kButtonPriority, 2);
    // In the column of the finished rows' stamps, right of the bar: the bar's numbers stay in view.
    if (engine::MenuItem* add = mount::imageButton(this, "pet_neidan_btnAdd_n.png", {kAddX, 0.f}, kAddTag,
                                                   kButtonPriority, [this](engine::MenuItem*) { menuCallBack(kAddTag); }))
        add_ = add->parent();
    // The button sits at x 400 inside its menu, and add_ is that menu: moving it to (0, y) puts
    // the button at (400, y). Order 2 keeps it above the plates, which are added at 1.
    if (add_)
        changeChildZOrder(add_, 2);
    // The type buttons stay on the page: the plates are remade under a tap of theirs.
    for (int s = 0; s < 3; ++s) {
        // Copied into the callback by value, so each button reports its own tag.
        const int tag = kTypeTag + s;
        const engine::Point at(-400.f, 150.f - 150.f * float(s));
        mount::imageButton(this, "pet_neidan_btn_item.png", at, tag, kButtonPriority,
                           [this, tag](engine::MenuItem*) { menuCallBack(tag); });
        const std::string key = "PetNeiDanLayer_" + std::to_string(s + 1);
        screenkit::label(this, texts::get(key.c_str()), {-330.f, at.y + 40.f}, {28.f, {250, 200, 60}, screenkit::kLeft});
    }
    // Starts on the first row, which matches type_ 4 in slot 0; menuCallBack moves both together.
    frame_ = screenkit::sprite(this, "pet_neidan_left.png", {-400.f, 150.f}, 10);
    redraw();
}

// Every pill must be at level 8 or more: levels 8, 8 and 7 still give the level page.
bool PetNeiDanLayer::expansionMode() const {
    for (int s = 0; s < 3; ++s)
        if (levelOf(s) <= 7)
            return false;
    return true;
}

// Replaces the plate under this tag with an empty one, so repeated draws do not pile up. Pointers
// to widgets on the old plate must not be kept past this call.
engine::Node* PetNeiDanLayer::plate(int tag) {
    if (engine::Node* old = childByTag(tag))
        removeChild(old, true);
    engine::Node* made = engine::Node::create();
    addChild(made, 1, tag);
    return made;
}

void PetNeiDanLayer::redraw() {
    // Asked on each draw, so the feeding that lifts the last pill past level 7 switches the page
    // by itself.
    if (expansionMode()) {
        LeftPlateExp();
        RightPlateExp();
    } else {
        LeftPlate();
        RightPlate();
    }
}

// The level pictures of the three pills on either left plate.
static void levelPictures(engine::Node* left) {
    for (int s = 0; s < 3; ++s)
        screenkit::sprite(left, levelPicture(levelOf(s)), {-400.f, 150.f - 150.f * float(s)}, 1);
}

void PetNeiDanLayer::LeftPlate() {
    engine::Node* left = plate(kLeftTag);
    levelPictures(left);
    const XDataArray* table = design::config()->petNeiDanArray;
    // Units needed for all levels of the table, the same for each pill; it is the 100 percent of
    // the share below.
    int total = 0;
    for (XDataDictionary* row : design::rows(table))
        total += units(row, design::cellInt(row, "e"));
    for (int s = 0; s < 3; ++s) {
        const PetNeiDanObject* shown = pill(s);
        const int level = shown ? shown->level : 1;
        int bonus = 0;
        int gathered = 0;
        // Levels below the current one count in full and the current one by its experience. At
        // level 3, with needs of 10 and 20 units and 5 units gathered since, gathered is 35; of a
        // total of 100 that prints 35.00%. The bonus adds up units times the slot's column, row by
        // row, as the value of a unit can differ between levels.
        for (int k = 0; table && k < table->count() && k < level; ++k) {
            const XDataDictionary* row = design::rowAt(table, k);
            const int u = units(row, k == level - 1 ? (shown ? shown->exp : 0) : design::cellInt(row, "e"));
            bonus += u * design::cellInt(row, kBonusColumns[s]);
            gathered += u;
        }
        const float y = 150.f - 150.f * float(s);
        screenkit::label(left, texts::get("PetNeiDanLayer_4"), {-330.f, y}, {24.f, {250, 200, 60}, screenkit::kLeft});
        screenkit::label(left, texts::get("PetNeiDanLayer_5"), {-330.f, y - 40.f},
                         {24.f, {250, 200, 60}, screenkit::kLeft});
        if (auto* label = screenkit::label(left, "+" + std::to_string(bonus), {-200.f, y}, {32.f}))
            label->setTag(kBonusTag + s);
        // An empty table leaves total at 0, and the share is then 0 instead of a division by zero.
        const double share = total > 0 ? gathered * 100.0 / total : 0.0;
        if (auto* label = screenkit::label(left, printed("%.2f%%", share), {-200.f, y - 40.f}, {32.f}))
            label->setTag(kShareTag + s);
    }
}

void PetNeiDanLayer::RightPlate() {
    engine::Node* right = plate(kRightTag);
    // The bulk buttons are removed and the pointer cleared, which makes RightPlateExp build them
    // again. The grid is only hidden and used again later.
    if (bulkButtons_) {
        removeChild(bulkButtons_, true);
        bulkButtons_ = nullptr;
    }
    if (grid_)
        grid_->setVisible(false);
    const int slot = slotOfType(type_);
    const PetNeiDanObject* shown = pill(slot);
    const int level = shown ? shown->level : 1;
    const int exp = shown ? shown->exp : 0;
    const XDataArray* table = design::config()->petNeiDanArray;
    GameHelper* helper = GameHelper::sharedGameHelper();
    bool addShown = false;
    for (int i = 0; i < kShownLevels; ++i) {
        const XDataDictionary* row = design::rowAt(table, i);
        // Seven rows from y 230 down to -232; onFed uses the same formula to place its animation.
        const float y = 307.f - 77.f * float(i + 1);
        // The item's picture number is column "b" of its row in the item table, with 41001 as the
        // fallback.
        const std::string icon = "ui/item/" + std::to_string(design::cellInt(
                                                   design::findRow(design::config()->itemArray, "a", kItems[i]), "b", 41001)) +
                                 ".png";
        if (DragDropSprite* cell = DragDropSprite::create(icon.c_str(), kDragDropItem, helper->getItemNum(kItems[i]))) {
            cell->setPosition(50.f, y);
            cell->setScale(0.6f);
            right->addChild(cell, 1);
        }
        const std::string levelKey = "PetNeiDanLayer_" + std::to_string(6 + i);
        screenkit::label(right, texts::format("PetNeiDanLayer_13", {texts::get(levelKey.c_str()), i + 1}),
                         {100.f, y + 15.f}, {24.f, {255, 255, 255}, screenkit::kLeft});
        const int need = units(row, design::cellInt(row, "e"));
        // Row i stands for level i + 1. At level 3, rows 0 and 1 are done, row 2 is current and
        // the rest show their requirement. At level 8 all seven are done and none is current.
        const bool done = i < level - 1;
        const bool current = i == level - 1;
        if (done || current) {
            const int have = done ? need : units(row, exp);
            if (ProgressBar* bar = ProgressBar::create("pro_280_blu.png", float(have), float(need), true)) {
                bar->setPosition(250.f, y - 15.f);
                right->addChild(bar, 1);
            }
            // The last row can be complete while the pill is still at level 7, so it is also
            // judged by its units. Testing need keeps a row without units, 0 of 0, from counting
            // as complete.
            const bool full = done || (i == kShownLevels - 1 && need > 0 && have == need);
            if (full)
                if (engine::Sprite* mark = screenkit::sprite(right, "com_finish.png", {kAddX, y}, 2, 0.7f))
                    mark->setTag(kDoneTag + i);
            // At most one row is current, so a single add button is enough and is moved to it.
            if (current && !full && add_) {
                add_->setPosition(0.f, y);
                addShown = true;
            }
        } else {
            screenkit::label(right, texts::format("PetNeiDanLayer_14", {design::cellInt(row, "d")}), {250.f, y - 15.f},
                             {24.f});
        }
    }
    // Hidden when no row wants it: the pill is past the shown levels or its last row is full.
    if (add_)
        add_->setVisible(addShown);
}

void PetNeiDanLayer::LeftPlateExp() {
    engine::Node* left = plate(kLeftTag);
    levelPictures(left);
    XDataArray* table = design::table(kExpansionTable);
    for (int s = 0; s < 3; ++s) {
        const PetNeiDanObject* shown = pill(s);
        const int level = shown ? shown->level : 1;
        const int exp = shown ? shown->exp : 0;
        // Level 8 reads row 7 of the expansion table, so its rows follow the same numbering as the
        // pill's level.
        const XDataDictionary* row = design::rowAt(table, level - 1);
        // Experience of all rows before the current one, in plain points, not units. With 300
        // there, 50 on the current level and a bonus of 2 per point, the label shows +700.
        int done = 0;
        for (int k = 0; table && k < level - 1 && k < table->count(); ++k)
            done += design::cellInt(design::rowAt(table, k), "e");
        const float y = 150.f - 150.f * float(s);
        if (auto* label = screenkit::label(left, "+" + std::to_string(expansionBonus(row, s) * (done + exp)),
                                           {-200.f, y}, {32.f}))
            label->setTag(kBonusTag + s);
        const std::string progress =
            "突破丹气\n" + std::to_string(exp) + "/" + std::to_string(design::cellInt(row, "e"));
        if (auto* label = screenkit::label(left, progress, {-200.f, y - 50.f}, {32.f}))
            label->setTag(kShareTag + s);
    }
}

void PetNeiDanLayer::RightPlateExp() {
    // Called for its effect only: it clears away the level rows that RightPlate may have left.
    plate(kRightTag);
    // Ticks do not outlive a redraw: changing the type or getting a reply empties the picked list
    // too.
    listed_.clear();
    picked_.clear();
    recordlists::clear(gridRecords_.get());
    const XDataArray* bag = screenkit::store()->bagDataArray;
    for (int i = 0; bag && i < bag->count(); ++i) {
        const BagObject* entry = recordlists::at<BagObject>(bag, i);
        if (!entry)
            continue;
        for (int item : kItems)
            if (entry->sysId == item) {
                // Both lists grow together, so position n in the grid is the item whose bag cell
                // is listed_[n]. sigleClick depends on this.
                listed_.push_back(entry->gridIndex);
                // The grid gets a copy, not the bag's own record.
                gridRecords_->addObject(entry->copy());
                break;
            }
    }
    // Made on the first expansion draw and given new content after that; the delegate therefore
    // needs setting only once.
    if (!grid_) {
        grid_ = XClippingLayer::create(gridRecords_.get(), engine::Size(440.f, 480.f), 4);
        if (grid_) {
            grid_->delegate = this;
            grid_->setPosition(20.f, -250.f);
            addChild(grid_, 9);
        }
    } else {
        grid_->updateContenter(gridRecords_.get());
    }
    if (grid_)
        grid_->setVisible(true);
    // Missing on the first draw and after RightPlate has removed them.
    if (!bulkButtons_) {
        bulkButtons_ = engine::Node::create();
        addChild(bulkButtons_, 10);
        screenkit::textButton(bulkButtons_, texts::get("PetNeiDanLayer_15"), {150.f, -260.f}, kPickedTag,
                              [this](engine::MenuItem*) { menuCallBack(kPickedTag); }, kBulkPriority);
        screenkit::textButton(bulkButtons_, texts::get("PetNeiDanLayer_16"), {350.f, -260.f}, kAllTag,
                              [this](engine::MenuItem*) { menuCallBack(kAllTag); }, kBulkPriority);
    }
    // This mode has no current level row for the button to stand on.
    if (add_)
        add_->setVisible(false);
}

void PetNeiDanLayer::sigleClick(int, int index) {
    // The tap's index comes from the grid, so it is checked against the list before use.
    if (!grid_ || index < 0 || index >= int(listed_.size()))
        return;
    engine::Sprite* cell = grid_->getContenterItem(index);
    if (!cell)
        return;
    const int gridIndex = listed_[size_t(index)];
    // The picked list decides, so a tick picture that does not load cannot leave a cell stuck.
    const auto at = std::find(picked_.begin(), picked_.end(), gridIndex);
    // A second tap takes the cell out again and removes its tick, found by tag.
    if (at != picked_.end()) {
        picked_.erase(at);
        if (engine::Node* tick = cell->childByTag(kTickTag))
            cell->removeChild(tick, true);
        return;
    }
    if (engine::Sprite* tick = engine::Sprite::createFromFile("ui/com/icon_selected_fang.png")) {
        tick->setPosition(45.f, 45.f);
        cell->addChild(tick, 6, kTickTag);
    }
    picked_.push_back(gridIndex);
}

void PetNeiDanLayer::menuCallBack(int tag) {
    if (tag >= kTypeTag && tag < kTypeTag + 3) {
        // Tag 101 is slot 1 and gives type 1; tag 100 gives type 4. Set before the redraw, which
        // reads it.
        type_ = kTypes[tag - kTypeTag];
        if (frame_)
            frame_->setPosition(-400.f, 150.f - 150.f * float(tag - kTypeTag));
        redraw();
        return;
    }
    // Sends the selected type with a list of bag cells; with an empty list nothing is sent.
    auto bulk = [this](const std::vector<int>& grids, int useAll) {
        if (grids.empty())
            return;
        game::GPet::Msg_110_17 request;
        request.set_type(type_);
        request.set_useall(useAll);
        for (int grid : grids)
            request.add_grids(grid);
        bulkFeedGuard_.send(request, Loading::Quick);
    };
    if (tag == kAddTag) {
        // Names only the pill type, no bag cell, unlike the bulk request.
        game::GPet::Msg_110_4 request;
        request.set_dantype(type_);
        feedGuard_.send(request, Loading::Quick);
    } else if (tag == kPickedTag) {
        bulk(picked_, 0);
    } else if (tag == kAllTag) {
        // The full list of cells goes along even though the flag already asks for all.
        bulk(listed_, 1);
    }
}

void PetNeiDanLayer::onFed(const ResponseData&) {
    // Must come before the animation: the redraw replaces the right plate, and an animation on the
    // old one would vanish with it.
    redraw();
    // Read after the feeding, so the animation plays on the row of the level now current: level 3
    // gives y 307 - 231 = 76.
    const int level = levelOf(slotOfType(type_));
    if (engine::Node* right = childByTag(kRightTag))
        SceneManager::sharedSceneManager()->ShowAnimate(0, "forge_an_", 5, 9, right, {50.f, 307.f - 77.f * float(level)},
                                                        5, "", {0.f, 0.f});
}

void PetNeiDanLayer::onBulkFed(const ResponseData&) {
    // Lists the bag items anew, so cells that were used up leave the grid and the ticks are
    // cleared.
    redraw();
}
