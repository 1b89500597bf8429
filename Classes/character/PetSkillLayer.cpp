/*
 * Builds the skills page once in init and from then on redraws it from the global store through
 * updateValues, finding labels and pictures again by tag. A tap reaches menuCallBack with the
 * button's tag, which opens the wash popup, picks a growth item or sends 110/3 to feed or break
 * through. The reply comes to onGrown, which compares the pet with the values kept by the last
 * redraw, plays the effects and then redraws; the other order would overwrite what it compares.
 * Bag grids may be stale by the next tap, so grow checks them before sending.
 */
#include "character/PetSkillLayer.h"

#include "character/MountSupport.h"
#include "character/PackSupport.h"
#include "character/PetSkillLevelInfoLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "pet.pb.h"
#include "records/BagObject.h"
#include "records/PetObject.h"
#include "records/PetSkillObject.h"
#include "records/RecordLists.h"
#include "ui/BaseTipLayer.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"

#include <cstdio>

namespace {

// Added in init before the page's pictures are made and removed in onExit; both walk this one
// list.
constexpr const char* kSheets[] = {"pet_sk", "pet_nd"};
constexpr const char* kLockLevels[] = {"2", "5", "7", "10", "15", "20"}; // slots 2..7
constexpr float kGridX = -400.f;
// The seven washable slots stand below their caption, which stands below the separator under the
// first skill's description.
constexpr float kGridY = -10.f;
constexpr float kSeparatorY = 80.f;
constexpr float kGridCaptionY = 60.f;
constexpr float kItemsY = -60.f;
const engine::Color3 kShort(200, 50, 50);
const engine::Color3 kEnough(4, 255, 0);

const PetObject* pet() {
    return screenkit::store()->mainPetObject;
}

// Counts the first skill too, which stands at position 0. A count of 3 therefore means the first
// skill plus open slots 1 and 2: a slot is open while its number is below the count.
int skillCount(const PetObject* shown) {
    return shown && shown->skillArray ? shown->skillArray->count() : 0;
}

int skillIdAt(const PetObject* shown, int position) {
    const PetSkillObject* skill =
        shown && shown->skillArray ? recordlists::at<PetSkillObject>(shown->skillArray, position) : nullptr;
    return skill ? skill->skillId : 0;
}

// The growth row of the level, clamped to the table; null for an empty table.
XDataDictionary* growthRow(int level, bool* last = nullptr) {
    const XDataArray* table = design::config()->petGrowthArray;
    const int rows = table ? table->count() : 0;
    // Level n reads index n - 1. With 10 rows, level 0 becomes 1 and reads index 0, and level 12
    // becomes 10 and reads index 9, which counts as the last row. An empty table also gives 1
    // here, so rows is tested again before reading.
    const int clamped = std::max(1, std::min(level, rows));
    if (last)
        *last = rows > 0 && clamped == rows;
    return rows > 0 ? design::rowAt(table, clamped - 1) : nullptr;
}

// Slots 1, 2 and 3 land at x 130, 240 and 350; boxes, pictures, selection frame and growth effect
// share this formula.
float itemX(int slot) {
    return 110.f * float(slot - 1) + 130.f;
}

engine::Color3 qualityColour(int quality) {
    switch (quality) {
    case 2: return engine::Color3(51, 204, 255);
    case 3: return engine::Color3(200, 50, 50);
    default: return engine::Color3(4, 255, 0);
    }
}

} // namespace

Hook<engine::Node*(PetSkillLayer*, int)> PetSkillLayer::openWash("PetSkillLayer::openWash", "PetTouchLayer");

// Four slots to a row, counted from 1. Slot 1 gives (-400, -10) and slot 4 (-100, -10); slot 5
// starts the second row at (-400, -110) and slot 7 ends it at (-200, -110).
engine::Point PetSkillLayer::slotPoint(int slot) const {
    return engine::Point(kGridX + 100.f * float((slot - 1) % 4), kGridY - 100.f * float((slot - 1) / 4));
}

// Swaps the child under this tag for a new node with the same tag, so the next redraw finds it
// again. A null picture leaves the old one in place.
void PetSkillLayer::setPicture(engine::Node* parent, int tag, engine::Node* picture) {
    if (!parent || !picture)
        return;
    // The new picture's own position counts only when nothing had the tag yet; otherwise it
    // inherits the old one's.
    engine::Point at = picture->position();
    if (engine::Node* old = parent->childByTag(tag)) {
        at = old->position();
        parent->removeChild(old, true);
    }
    picture->setPosition(at);
    parent->addChild(picture, 1, tag);
}

// The button carries the tag and the picture on it tag + 300, so box 101 has picture 401.
// updateValues relies on that offset to exchange the picture and leave the button alone. The
// callback runs after this call has returned, so it captures the tag by value.
void PetSkillLayer::boxMethod(const char* picture, float x, float y, int tag, bool inFeedingPanel) {
    engine::Node* parent = inFeedingPanel ? feeding_ : this;
    mount::imageButton(parent, "ui/com/box_bg.png", {x, y}, tag, screenkit::kButtonPriority,
                       [this, tag](engine::MenuItem*) { menuCallBack(tag); });
    if (engine::Sprite* shown = engine::Sprite::createFromFile(picture)) {
        shown->setPosition(x, y);
        parent->addChild(shown, 1, tag + kPictureOffset);
    }
}

bool PetSkillLayer::init() {
    if (!engine::Layer::init())
        return false;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::twoPanelBackdrop(this, -1);
    helper->addHelpButton(this, 19, {448.f, 250.f}, screenkit::kButtonPriority, 2);
    // Both panels are added without a position of their own and share one area; updateValues shows
    // one of them at a time.
    feeding_ = engine::Node::create();
    addChild(feeding_, 2);
    breaking_ = engine::Node::create();
    addChild(breaking_, 2);

    // The first growth item the player holds is chosen.
    selectedItem_ = 1;
    // Counting down lets the lowest held slot win: with items 2 and 3 held, 3 is chosen first and
    // then replaced by 2. With none held, slot 1 stays.
    for (int slot = 3; slot >= 1; --slot)
        if (helper->getItemNum(kGrowthItems[slot - 1]) > 0)
            selectedItem_ = slot;

    // Left: the first skill and the grid of the seven washable slots, all locked.
    const std::string firstKey = "PetSkillLayer_1";
    screenkit::label(this, texts::get(firstKey.c_str()), {-238.f, 240.f}, {28.f, {250, 200, 60}});
    boxMethod("ui/com/box_bg.png", -400.f, 170.f, kFirstSkillTag, false);
    // Name and description are written once here; a redraw renews this skill's icon but not its
    // texts.
    const int firstSkill = skillIdAt(pet(), 0);
    if (XDataDictionary* row = firstSkill ? design::findRow(design::config()->skillInfoArray, "a", firstSkill)
                                          : nullptr) {
        const float nameX = helper->isYinni() ? -300.f : -330.f;
        screenkit::label(this, design::cellText(row, "c"), {nameX, 200.f},
                         {32.f, qualityColour(design::cellInt(row, "y")), screenkit::kLeft});
        // The description's box (its first line at its top) below the name.
        if (auto* about = screenkit::label(this, design::cellText(row, "v"), {-330.f, 130.f},
                                           {24.f, {255, 255, 255}, screenkit::kLeft}))
            about->setDimensions({300.f, 100.f});
    }
    screenkit::sprite(this, "com_line_short.png", {-238.f, kSeparatorY});
    screenkit::label(this, texts::get("PetSkillLayer_2"), {-238.f, kGridCaptionY}, {24.f, {250, 200, 60}});
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const engine::Point at = slotPoint(slot);
        boxMethod("ui/pack/box_bg_lock.png", at.x, at.y, kSlotBoxTag + slot - 1, false);
        // Slot 1 gets no lock label, so the level list starts at slot 2: slot 2 reads index 0,
        // level 2, and slot 7 reads index 5, level 20.
        if (slot >= 2)
            if (auto* lock = screenkit::label(this, texts::format("PetSkillLayer_4", {kLockLevels[slot - 2]}),
                                              {at.x, at.y - 30.f}, {20.f}, 3))
                lock->setTag(kLockLabelTag + slot);
    }
    skillFrame_ = screenkit::sprite(this, "item_selected.png", slotPoint(1), 3);
    if (skillFrame_)
        skillFrame_->setVisible(false);

    // Right: the growth stage, level and bar, and the two panels.
    screenkit::label(this, texts::get("PetSkillLayer_3"), {238.f, 240.f}, {28.f, {250, 200, 60}});
    if (auto* level = screenkit::label(this, "", {300.f, 180.f}, {28.f}, 3))
        level->setTag(kLevelLabelTag);
    if (ProgressBar* bar = ProgressBar::create("pro_280_blu.png", 0.f, 1.f, true)) {
        bar->setPosition(238.f, 120.f);
        addChild(bar, 1, kGrowthBarTag);
    }
    screenkit::sprite(this, "com_line_short.png", {238.f, 80.f});
    if (auto* mode = screenkit::label(this, "", {238.f, 50.f}, {24.f, {250, 200, 60}}))
        mode->setTag(kModeLabelTag);
    screenkit::label(this, texts::get("PetSkillLayer_5"), {30.f, -130.f}, {22.f, {255, 255, 255}, screenkit::kLeft});
    screenkit::label(this, texts::get("PetSkillLayer_6"), {30.f, -160.f}, {22.f, {255, 255, 255}, screenkit::kLeft});
    for (int slot = 1; slot <= 3; ++slot) {
        const int tag = kItemBoxTag + slot - 1;
        const float x = itemX(slot);
        mount::imageButton(feeding_, "ui/com/box_bg.png", {x, kItemsY}, tag, screenkit::kButtonPriority,
                           [this, tag](engine::MenuItem*) { menuCallBack(tag); });
        // The item id is derived from the box tag: 46206 + 109 is 46315, the first of
        // kGrowthItems, and 46206 + 111 is 46317, the last. Tags and ids must move together.
        XDataDictionary* row = design::findRow(design::config()->itemArray, "a", 46206 + tag);
        const std::string picture = "ui/item/" + std::to_string(row ? design::cellInt(row, "b") : 41001) + ".png";
        if (DragDropSprite* cell = DragDropSprite::create(picture.c_str(), tXDragDropState(2), 0)) {
            cell->setPosition(x, kItemsY);
            cell->setBagColor(row ? design::cellInt(row, "n") : 1);
            feeding_->addChild(cell, 2, kItemCellTag + slot - 1);
        }
    }
    itemFrame_ = screenkit::sprite(feeding_, "item_selected.png", {itemX(selectedItem_), kItemsY}, 3);
    if (auto* count = screenkit::label(breaking_, "", {240.f, kItemsY - 60.f}, {24.f}))
        count->setTag(kBreakCountTag);
    // Both buttons stand on the same spot; updateValues hides one through its parent menu.
    feedButton_ = screenkit::textButton(this, texts::get("PetSkillLayer_8"), {390.f, -235.f}, kFeedTag,
                                        [this](engine::MenuItem*) { menuCallBack(kFeedTag); });
    breakButton_ = screenkit::textButton(this, texts::get("PetSkillLayer_16"), {390.f, -235.f}, kBreakTag,
                                         [this](engine::MenuItem*) { menuCallBack(kBreakTag); });

    replies_.on(110, 3, this, &PetSkillLayer::onGrown).whenRefused("PetSkillLayer: the growth was refused");
    // Comes last because the redraw finds the nodes made above by their tags, and because it
    // stores the level, experience and skill count that onGrown compares against.
    updateValues();
    return true;
}

void PetSkillLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PetSkillLayer::onExit() {
    replies_.exit();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}

// Can run repeatedly, since each part replaces or updates what the last run left; the wash popup
// calls it too, after a candidate was taken. Without a pet it returns before changing anything, so
// cells_ and the kept values stay.
void PetSkillLayer::updateValues() {
    const PetObject* shown = pet();
    if (!shown) {
        engine::log("PetSkillLayer: no pet to show");
        return;
    }
    bool lastRow = false;
    XDataDictionary* row = growthRow(shown->growthLevel, &lastRow);
    // Experience the level needs. Without a row 1 stands in, which keeps the bar's maximum above
    // zero.
    const int need = row ? design::cellInt(row, "b", 1) : 1;
    const int stage = row ? design::cellInt(row, "d", 1) : 1;
    TextureHelper* textures = TextureHelper::shared();

    // The skills: the first in its box, the open slots with their icons or empty.
    const int count = skillCount(shown);
    if (const int first = skillIdAt(shown, 0))
        if (engine::SpriteFrame* frame = textures->getSkillSpriteFrameFromSkillId(first))
            setPicture(this, kFirstSkillTag + kPictureOffset, engine::Sprite::createFromFrame(frame));
    for (int slot = 1; slot <= kSkillSlots && slot < count; ++slot) {
        const int pictureTag = kSlotBoxTag + slot - 1 + kPictureOffset;
        engine::Node* lock = childByTag(kLockLabelTag + slot);
        const engine::Point at = slotPoint(slot);
        // Lock text and empty text share this tag, so this also clears the empty text of an
        // earlier redraw, which would otherwise pile up under the new one.
        if (lock)
            removeChild(lock, true);
        if (const int id = skillIdAt(shown, slot)) {
            if (engine::SpriteFrame* frame = textures->getSkillSpriteFrameFromSkillId(id))
                setPicture(this, pictureTag, engine::Sprite::createFromFrame(frame));
        } else {
            if (auto* empty = screenkit::label(this, texts::get("PetSkillLayer_12"), {at.x, at.y - 30.f}, {28.f}, 3))
                empty->setTag(kLockLabelTag + slot);
            setPicture(this, pictureTag, engine::Sprite::createFromFile("ui/com/box_bg.png"));
        }
    }

    // Breakthrough when the level needs an item and the experience is full.
    const std::string item = row ? design::cellText(row, "f") : "0_0";
    // The cell joins item and count with an underscore: "500_3" would mean three of item 500. Text
    // that does not yield both numbers sets both to 0, which counts as no breakthrough.
    int breakItem = 0;
    int breakCount = 0;
    if (std::sscanf(item.c_str(), "%d_%d", &breakItem, &breakCount) != 2)
        breakItem = breakCount = 0;
    // With a need of 100, experience 99 keeps the feeding panel and 100 switches to the
    // breakthrough, provided the row names an item. A level without one stays in feeding mode.
    breakthrough_ = item != "0_0" && breakItem != 0 && shown->growthExp >= need;
    feeding_->setVisible(!breakthrough_);
    breaking_->setVisible(breakthrough_);
    if (feedButton_)
        feedButton_->parent()->setVisible(!breakthrough_);
    if (breakButton_)
        breakButton_->parent()->setVisible(breakthrough_);
    if (auto* mode = dynamic_cast<engine::SystemFontLabel*>(childByTag(kModeLabelTag)))
        mode->setString(texts::get(breakthrough_ ? "PetSkillLayer_17" : "PetSkillLayer_7"));
    if (breakthrough_) {
        GameHelper* helper = GameHelper::sharedGameHelper();
        XDataDictionary* itemRow = design::findRow(design::config()->itemArray, "a", breakItem);
        const std::string picture =
            "ui/item/" + std::to_string(itemRow ? design::cellInt(itemRow, "b") : 41001) + ".png";
        if (DragDropSprite* cell = DragDropSprite::create(picture.c_str(), tXDragDropState(2))) {
            cell->setBagColor(itemRow ? design::cellInt(itemRow, "n") : 1);
            cell->setPosition(240.f, kItemsY);
            setPicture(breaking_, kBreakCellTag, cell);
        }
        const int held = helper->getItemNum(breakItem);
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(breaking_->childByTag(kBreakCountTag))) {
            char text[32];
            // Needed first, held second: needing 3 with 5 held prints "3/5" in green, with 2 held
            // "3/2" in red.
            std::snprintf(text, sizeof text, "%d/%d", breakCount, held);
            label->setString(text);
            label->setColor(held < breakCount ? kShort : kEnough);
        }
    }

    // The first stack of each growth item in bag order.
    for (int& cell : cells_)
        cell = -1;
    // Each number is that of the one stack that would be fed from, not the total in the bag.
    int counts[3] = {0, 0, 0};
    const XDataArray* bag = screenkit::store()->bagDataArray;
    int found = 0;
    for (int i = 0; bag && i < bag->count() && found < 3; ++i) {
        const BagObject* entry = recordlists::at<BagObject>(bag, i);
        for (int p = 0; entry && p < 3; ++p)
            // Grid 0 on the wire means a breakthrough: a stack there cannot be fed.
            if (cells_[p] < 0 && entry->sysId == kGrowthItems[p] && entry->gridIndex != 0) {
                // The first match wins, as cells_[p] is no longer negative for later stacks: with
                // grid 4 listed before grid 9, 4 is kept.
                cells_[p] = entry->gridIndex;
                counts[p] = entry->num;
                ++found;
            }
    }
    for (int p = 0; p < 3; ++p)
        if (auto* cell = dynamic_cast<DragDropSprite*>(feeding_->childByTag(kItemCellTag + p)))
            cell->setNumber(counts[p]);

    // The stage button, the level and the bar.
    if (stageMenu_)
        removeChild(stageMenu_, true);
    // Cleared because the menu was just removed and making the new button may fail; the next
    // redraw would otherwise remove a stale pointer.
    stageMenu_ = nullptr;
    char stagePicture[48];
    std::snprintf(stagePicture, sizeof stagePicture, "pet_neidan_level_%d_1.png", stage);
    if (engine::MenuItem* button = mount::imageButton(this, "ui/com/box_bg.png", {120.f, 180.f}, kStageTag,
                                                      screenkit::kButtonPriority,
                                                      [this](engine::MenuItem*) { menuCallBack2(); })) {
        stageMenu_ = button->parent();
        changeChildZOrder(stageMenu_, 3);
        // The stage's picture is the button's face: on the middle of the button.
        const engine::Size face = button->contentSize();
        screenkit::sprite(button, stagePicture, {face.width / 2.f, face.height / 2.f});
    }
    if (auto* level = dynamic_cast<engine::SystemFontLabel*>(childByTag(kLevelLabelTag)))
        level->setString(texts::format("PetSkillLayer_13", {shown->growthLevel}));
    if (auto* bar = dynamic_cast<ProgressBar*>(childByTag(kGrowthBarTag))) {
        bar->setPercentage(float(shown->growthExp), float(need));
        bar->setVisible(!lastRow);
    }
    engine::Node* full = childByTag(kFullTag);
    if (lastRow && !full) {
        if (engine::Sprite* top = screenkit::sprite(this, "com_yimanji.png", {238.f, 120.f}, 2))
            top->setTag(kFullTag);
    } else if (!lastRow && full) {
        removeChild(full, true);
    }

    growthLevel_ = shown->growthLevel;
    growthExp_ = shown->growthExp;
    skillCount_ = count;
}

// The tag alone decides the action: 101 to 107 a skill slot, 109 to 111 a growth item, 100
// feeding, 200 the breakthrough. Other tags do nothing, such as 108, the first skill's box.
void PetSkillLayer::menuCallBack(int tag) {
    const PetObject* shown = pet();
    if (!shown)
        return;
    if (tag >= kSlotBoxTag && tag < kSlotBoxTag + kSkillSlots) {
        const int slot = tag - kSlotBoxTag + 1;
        if (slot >= skillCount(shown))
            return; // a locked slot
        selectedSkill_ = slot;
        if (skillFrame_) {
            skillFrame_->setPosition(slotPoint(slot));
            skillFrame_->setVisible(true);
        }
        if (!openWash.filled()) {
            engine::log("PetSkillLayer: no skill wash popup to open for slot %d", slot);
            return;
        }
        if (BaseTipLayer* tip = BaseTipLayer::create(16, kBaseTipRight, true)) {
            if (engine::Node* popup = openWash(this, slot))
                tip->addSubLayer(popup);
            // The frame has to be a direct child of the page: PetTouchLayer climbs from itself to
            // this frame and takes the frame's parent as the page to refresh.
            addChild(tip, 4);
        }
        return;
    }
    if (tag >= kItemBoxTag && tag < kItemBoxTag + 3) {
        const int slot = tag - kItemBoxTag + 1;
        // Compared before the choice moves, so tapping the item already chosen shows its details,
        // while tapping another one just selects it.
        if (slot == selectedItem_)
            SceneManager::sharedSceneManager()->showItemInfoFromId(16, 1, kGrowthItems[slot - 1], this);
        selectedItem_ = slot;
        if (itemFrame_)
            itemFrame_->setPosition(itemX(slot), kItemsY);
        return;
    }
    if (tag == kFeedTag) {
        const int cell = cells_[selectedItem_ - 1];
        // Turns away 0 as well as the -1 of a missing stack, because grid 0 in the request would
        // ask for a breakthrough.
        if (cell <= 0) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("PetSkillLayer_14"));
            return;
        }
        grow(cell, kGrowthItems[selectedItem_ - 1]);
        return;
    }
    if (tag == kBreakTag)
        grow(0, 0);
}

void PetSkillLayer::grow(int gridIndex, int sysId) {
    if (gridIndex != 0) {
        // The cell is checked when sent: a dispatch since the redraw may have moved the item.
        const BagObject* entry = pack::bagRecord(gridIndex);
        if (!entry || entry->sysId != sysId) {
            engine::log("PetSkillLayer: bag cell %d no longer holds growth item %d, not fed", gridIndex, sysId);
            // Fills cells_ anew, so the next tap starts from the current grids.
            updateValues();
            return;
        }
    }
    game::GPet::Msg_110_3 request;
    request.set_materialgridindex(gridIndex);
    growGuard_.send(request, Loading::Quick);
}

void PetSkillLayer::menuCallBack2() {
    const PetObject* shown = pet();
    if (!shown)
        return;
    BaseTipLayer* tip = BaseTipLayer::create(16, kBaseTipLeft, true);
    if (!tip)
        return;
    if (PetSkillLevelInfoLayer* stages = PetSkillLevelInfoLayer::create(shown->growthLevel))
        tip->addSubLayer(stages);
    addChild(tip, 20);
}

// The reply's content is not read; the growth is the difference between the pet in the store and
// the values of the last redraw. Going from level 4 to 5 shows the level text; experience going
// from 30 to 50 within a level shows 20.
void PetSkillLayer::onGrown(const ResponseData&) {
    const PetObject* shown = pet();
    if (!shown) {
        engine::log("PetSkillLayer: no pet to show the growth of");
        updateValues();
        return;
    }
    SceneManager* scenes = SceneManager::sharedSceneManager();
    const std::string text = shown->growthLevel > growthLevel_
                                 ? texts::get("PetSkillLayer_10")
                                 : texts::format("PetSkillLayer_9", {shown->growthExp - growthExp_});
    scenes->ShowAnimate(0, "forge_an_", 5, 9, this, {itemX(selectedItem_), kItemsY}, 5, text.c_str(), {240.f, 0.f});
    const int count = skillCount(shown);
    // More skills than before means a slot has opened, and the newest stands at position count -
    // 1: going from 2 to 3 skills plays the effect on slot 2. The range check leaves out position
    // 0 and anything past slot 7.
    if (count > skillCount_ && count - 1 >= 1 && count - 1 <= kSkillSlots)
        scenes->ShowAnimate(0, "forge_an_", 5, 9, this, slotPoint(count - 1), 5,
                            texts::get("PetSkillLayer_11"), {-240.f, 0.f});
    updateValues();
}

// Reads the store at the time of the call, so it names the skill now held by the slot tapped last.
void PetSkillLayer::showChangeEffect() {
    const int id = skillIdAt(pet(), selectedSkill_);
    XDataDictionary* row = id ? design::findRow(design::config()->skillInfoArray, "a", id) : nullptr;
    // Slot 0 means no slot was tapped yet; its lookup would find the first skill, which has no
    // place in the grid.
    if (!row || selectedSkill_ < 1)
        return;
    const std::string text = texts::format("PetSkillLayer_15", {design::cellText(row, "c")});
    SceneManager::sharedSceneManager()->ShowAnimate(0, "forge_an_", 5, 9, this, slotPoint(selectedSkill_), 5,
                                                    text.c_str(), {-240.f, 0.f});
}
