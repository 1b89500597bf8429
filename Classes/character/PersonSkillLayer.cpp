/*
 * Draws a grid of skills, a detail panel for the chosen one and a bar of slots that can be
 * reordered by dragging. init builds the fixed parts and gives them tags offset by cell or slot;
 * updateData later finds them by tag and remakes the icons from the game state. Button presses all
 * arrive in menuCallback, which tells them apart by tag and either rebuilds the panel or sends a
 * request. Drawing needs the skill list: if it has not come when the page enters, onEnter asks for
 * it and onSkills draws once it is there.
 */
#include "character/PersonSkillLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/RoleSkillObject.h"
#include "skill.pb.h"
#include "ui/DragDropSprite.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"

#include <cstdlib>
#include <string>

namespace {

// Cell centres in the layer's own coordinates, indexed by the skill's position in the skill list.
// The third row has cells only in its outer columns, at x -404 and -74.
const engine::Point kCellPlaces[PersonSkillLayer::kCells] = {
    {-404.f, 206.f}, {-294.f, 206.f}, {-184.f, 206.f}, {-74.f, 206.f},  {-404.f, 96.f},
    {-294.f, 96.f},  {-184.f, 96.f},  {-74.f, 96.f},   {-404.f, -14.f}, {-74.f, -14.f}};
constexpr int kLearnMenu = 788;
constexpr int kPageMenu = 800;
constexpr int kMaxShownLevel = 9;

// Gives null for an index outside the list, for a missing list and for a record of another type,
// so callers test the result instead of the index.
RoleSkillObject* skillAt(int k) {
    XDataArray* skills = screenkit::store()->roleSkillArray;
    if (!skills || k < 0 || k >= skills->count())
        return nullptr;
    return dynamic_cast<RoleSkillObject*>(skills->objectAtIndex(k));
}

int skillCount() {
    XDataArray* skills = screenkit::store()->roleSkillArray;
    return skills ? skills->count() : 0;
}

XDataDictionary* skillRow(int rowId) {
    return design::findRow(design::config()->skillInfoArray, "a", rowId);
}

// The row of a skill's total level (level + added level) plus the preview step; a skill of total
// level 0 uses its first row.
XDataDictionary* levelRow(const RoleSkillObject& skill, int preview) {
    // Rows of one skill follow each other from its id. With id 100, level 3 and added level 2 the
    // total is 5 and the row is 104; preview 1 gives 105. At total 0 the row is 100, the same as
    // at total 1.
    const int total = skill.skillLevel + skill.addLevel;
    return skillRow(skill.id + (total > 0 ? total - 1 : 0) + preview);
}

// The item id of a "w" cell: the first field of its "_" records.
int costItemOf(XDataDictionary* row) {
    // A cell "345_2" gives 345. Without a "_" the whole text is converted, and text that does not
    // start with a number gives 0.
    const std::string cost = design::cellText(row, "w");
    return std::atoi(cost.substr(0, cost.find('_')).c_str());
}

GameHelper::MenuHandler pageHandler() {
    return [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* page = dynamic_cast<PersonSkillLayer*>(target))
            page->menuCallback(sender);
    };
}

} // namespace

engine::Point PersonSkillLayer::barSlotPosition(int slot) {
    // Slot 0 is at x -375 and slot 5 at 375. Boxes, icons and the return of a dragged icon share
    // this formula, so they stay aligned.
    return {-375.f + 150.f * float(slot), -212.f};
}

bool PersonSkillLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    screenkit::twoPanelBackdrop(this, -1);
    screenkit::sprite(this, "com_line_long.png", {-238.f, -140.f}, -1);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The button, the added-level label and the upgrade sign of a cell are made once and kept. The
    // label and the sign start hidden, and updateData reaches them through their tag base plus the
    // cell number.
    for (int g = 0; g < kCells; ++g) {
        helper->AddImageMenu("ui/skill/box_bg.png", "ui/skill/box_bg.png", 15, this, this, pageHandler(),
                             kCellPlaces[g], kCellButtonTag + g, 0);
        engine::SystemFontLabel* added =
            screenkit::label(this, "", kCellPlaces[g] + engine::Point(30.f, 30.f), {30.f, {255, 119, 0}}, 5);
        if (added) {
            added->setTag(kAddLevelTag + g);
            added->setVisible(false);
        }
        if (engine::Node* sign =
                screenkit::sprite(this, "ico_zhan_up.png", kCellPlaces[g] + engine::Point(-30.f, 30.f), 5)) {
            sign->setTag(kUpgradeSignTag + g);
            sign->setVisible(false);
        }
    }
    selection_ = screenkit::sprite(this, "item_selected.png", kCellPlaces[0], 3);
    for (int s = 0; s < kBarSlots; ++s) {
        engine::Sprite* box = engine::Sprite::createFromFile("ui/skill/box_bg.png");
        // An empty sprite stands in when the picture can't be loaded, so barBoxes_ keeps one entry
        // per slot and barSlotAt can index it by slot number.
        if (!box)
            box = engine::createAutoreleased<engine::Sprite>();
        box->setPosition(barSlotPosition(s));
        addChild(box, 1);
        barBoxes_.push_back(box);
    }
    detail_ = engine::Node::create();
    addChild(detail_, 0);
    helper->addHelpButton(this, 13, {-40.f, 250.f}, 27, 5);
    // With no skill data yet the grid and the panel stay empty here; the reply to the request in
    // onEnter fills them through onSkills.
    if (screenkit::store()->isGetRoleSkillData && skillCount() > 0) {
        showSkillInfoView(0, 0);
        updateData();
    }
    setTouchPriority(kTouchPriority);
    // onTouchBegan accepts every touch, so swallowing stays off to let touches go on to other
    // receivers.
    setSwallowsTouches(false);
    setReceivesTouches(true);
    replies_.on(30, 2, this, &PersonSkillLayer::onSkills);
    replies_.on(30, 3, this, &PersonSkillLayer::onLearned);
    replies_.on(30, 4, this, &PersonSkillLayer::onUpgraded);
    replies_.on(30, 5, this, &PersonSkillLayer::onOrdered);
    return true;
}

void PersonSkillLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    if (!screenkit::store()->isGetRoleSkillData)
        SocketHelper::sharedSocketHelper()->sendMessage(30, 2, Loading::Long);
}

void PersonSkillLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (!screenkit::store()->isInFullScreenLayer)
        screenkit::guideStepOnEnter(this);
}

void PersonSkillLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

void PersonSkillLayer::TutorialFinish() {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (auto* bar = dynamic_cast<FunctionLayer*>(scenes->getFuncLayer()))
        bar->hideTutorialNode();
    // State 1 means the guide waits for a press of the learn button; menuCallback then moves it to
    // 2. It is set before the hand is made, so the guide goes on even if no hand can be created.
    guideState_ = 1;
    engine::Node* learn = detail_->childByTag(kLearnMenu);
    engine::Node* hand = scenes->createHandPointNode(0);
    if (!hand)
        return;
    if (engine::Node* figure = scenes->createHandPointNode(2))
        hand->addChild(figure, 1);
    // The button's position is relative to detail_, but the hand is added to the page itself. The
    // two agree because detail_ is never moved from the page's origin. The fixed point serves when
    // the panel has no learn button.
    hand->setPosition(learn ? learn->position() + engine::Point(80.f, 0.f) : engine::Point(200.f, -150.f));
    addChild(hand, 1000);
    guideHand_ = engine::WeakNodeRef(hand);
}

// ---- Rules -----------------------------------------------------------------------------------

bool PersonSkillLayer::ableToUpgrade(const RoleSkillObject& skill) {
    // The role level is checked against the row of the next total level, while the cost comes from
    // the skill's own level without the added one. With id 100, level 3 and added level 2 these
    // are rows 105 and 103. A missing next row skips the level check; a missing cost row rules the
    // upgrade out.
    XDataDictionary* next = skillRow(skill.id + skill.skillLevel + skill.addLevel);
    if (next && screenkit::role()->level < design::cellInt(next, "ar"))
        return false;
    XDataDictionary* cost = skillRow(skill.id + skill.skillLevel);
    if (!cost)
        return false;
    return GameHelper::sharedGameHelper()->getItemNum(costItemOf(cost)) >= 1;
}

// ---- Drawing ---------------------------------------------------------------------------------

void PersonSkillLayer::updateData() {
    TextureHelper* textures = TextureHelper::shared();
    // Skills past the tenth have no cell and are not drawn.
    const int shown = std::min(skillCount(), int(kCells));
    for (int k = 0; k < shown; ++k) {
        const RoleSkillObject* skill = skillAt(k);
        if (!skill)
            continue;
        // The old icon has to go first: otherwise two children would share the tag and a later
        // lookup could find the outdated one.
        if (engine::Node* old = childByTag(kIconTag + k))
            old->removeFromParent();
        engine::SpriteFrame* frame = textures->getSkillSpriteFrameFromSkillId(skill->id);
        if (!frame)
            continue;
        DragDropSprite* icon = DragDropSprite::create(frame, kDragDropItem, skill->skillLevel);
        if (!icon)
            continue;
        icon->setPosition(kCellPlaces[k]);
        addChild(icon, 2, kIconTag + k);
        auto* added = dynamic_cast<engine::SystemFontLabel*>(childByTag(kAddLevelTag + k));
        // A skill not yet learned is shown grey and without numbers. A learned one shows its own
        // level on the icon and the added level apart, as "+2", when that is above 0.
        if (skill->skillLevel < 1) {
            icon->setNumberVisible(false);
            icon->setColor(engine::Color3(100, 100, 100));
            if (added)
                added->setVisible(false);
        } else {
            icon->setNumberVisible(true);
            icon->setColor(engine::Color3(255, 255, 255));
            if (added) {
                added->setVisible(skill->addLevel > 0);
                added->setString("+" + std::to_string(skill->addLevel));
            }
        }
        // The level test hides the sign from level 10 on, even when role level and item would
        // allow an upgrade.
        if (engine::Node* sign = childByTag(kUpgradeSignTag + k))
            sign->setVisible(ableToUpgrade(*skill) && skill->skillLevel <= kMaxShownLevel);
    }
    for (int s = 0; s < kBarSlots; ++s) {
        // The old icon is removed before the id is tested, so a slot that has become empty loses
        // its picture. An id below 1 marks an empty slot.
        if (engine::Node* old = barIcon(s))
            old->removeFromParent();
        const int id = screenkit::store()->roleSkillOrderArray[s];
        if (id < 1 || !skillRow(id))
            continue;
        if (engine::Sprite* icon = engine::Sprite::createFromFrame(textures->getSkillSpriteFrameFromSkillId(id))) {
            icon->setPosition(barSlotPosition(s));
            addChild(icon, 3, kBarIconTag + s);
        }
    }
    // The bar's icons were made again: a drag in progress has lost its icon.
    dragging_ = false;
}

void PersonSkillLayer::showSkillInfoView(int skillIndex, int preview) {
    // Preview 0 shows the skill as it is and preview 1 its next level. An index without a skill
    // leaves the panel as it was, since the old content is cleared only after this check.
    const RoleSkillObject* skill = skillAt(skillIndex);
    if (!skill)
        return;
    detail_->removeAllChildren();
    XDataDictionary* row = levelRow(*skill, preview);
    const engine::Color3 caption(250, 200, 60);
    const std::string name = row ? design::cellText(row, "c") : texts::get("PersonSkillLayer_1");
    screenkit::label(detail_, name, {100.f, 240.f}, {32.f, {255, 127, 0}, screenkit::kLeft});
    // The shown level includes the added one: level 3 with 2 added reads "Lv5", and "Lv6" in the
    // preview. An unlearned skill gets a text instead, whatever its added level.
    const std::string level = skill->skillLevel == 0
                                  ? std::string(texts::get("PersonSkillLayer_4"))
                                  : "Lv" + std::to_string(skill->skillLevel + preview + skill->addLevel);
    screenkit::label(detail_, level, {320.f, 240.f}, {28.f, {255, 255, 255}, screenkit::kLeft});
    const bool kindOne = !row || design::cellInt(row, "f") == 1;
    screenkit::label(detail_, texts::get(kindOne ? "PersonSkillLayer_2" : "PersonSkillLayer_3"), {100.f, 195.f},
                     {24.f, {255, 255, 255}, screenkit::kLeft});
    screenkit::label(detail_, texts::get("PersonSkillLayer_5"), {100.f, 155.f}, {24.f, caption, screenkit::kLeft});
    screenkit::label(detail_, std::to_string(row ? design::cellInt(row, "ar") : 1), {230.f, 155.f},
                     {24.f, {255, 255, 255}, screenkit::kLeft});
    screenkit::label(detail_, texts::get("PersonSkillLayer_6"), {100.f, 120.f}, {24.f, caption, screenkit::kLeft});
    screenkit::label(detail_, std::to_string(row ? design::cellInt(row, "i") : 1), {230.f, 120.f},
                     {24.f, {255, 255, 255}, screenkit::kLeft});
    screenkit::sprite(detail_, "mui_zhan_bg.png", {380.f, 140.f}, 1);
    if (engine::CharMapLabel* strength = engine::CharMapLabel::create(
            std::to_string(row ? design::cellInt(row, "ab") : 0), "fonts/zl_num_small.png", 20, 26, '0')) {
        strength->setPosition({380.f, 140.f});
        detail_->addChild(strength, 2);
    }
    // Anchored at its top left corner, so the description runs downward from y 90 however long it
    // is.
    if (engine::SystemFontLabel* text = screenkit::label(detail_, row ? design::cellText(row, "v") : "", {100.f, 90.f},
                                                         {22.f, {255, 255, 255}, engine::Point(0.f, 1.f)})) {
        text->setDimensions({400.f, 400.f});
    }
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The preview offers only the way back, and the current view of a learned skill only the way
    // forward. An unlearned skill or one at level 10 gets no arrow in the current view.
    if (skill->skillLevel <= kMaxShownLevel) {
        if (preview == 1)
            helper->AddSpriteFrameMenu("btn_icon_left.png", "btn_icon_left.png", 15, detail_, this, pageHandler(),
                                       {440.f, 240.f}, kBackTag, kPageMenu);
        else if (skill->skillLevel > 0)
            helper->AddSpriteFrameMenu("btn_icon_right.png", "btn_icon_right.png", 15, detail_, this, pageHandler(),
                                       {440.f, 240.f}, kNextTag, kPageMenu);
    }
    // Cleared first so that a view without a cost box does not keep the item of the one before.
    // The item is looked up by the skill's own level, as in ableToUpgrade.
    costItem_ = 0;
    if (preview == 0 && skill->skillLevel < 10) {
        costItem_ = costItemOf(skillRow(skill->id + skill->skillLevel));
        screenkit::label(detail_, texts::get("PersonSkillLayer_7"), {100.f, -160.f}, {24.f, caption, screenkit::kLeft});
        const std::string icon =
            "ui/item/" +
            std::to_string(design::cellInt(design::findRow(design::config()->itemArray, "a", costItem_), "b")) + ".png";
        helper->AddImageMenu("ui/pack/box_bg.png", "ui/pack/box_bg.png", 15, detail_, this, pageHandler(),
                             {260.f, -160.f}, kCostBoxTag, 0);
        if (engine::Sprite* picture = engine::Sprite::createFromFile(icon)) {
            picture->setPosition({260.f, -160.f});
            detail_->addChild(picture, 2);
        }
        screenkit::label(detail_, std::to_string(helper->getItemNum(costItem_)), {290.f, -190.f}, {22.f}, 3);
        // Two tags are passed: menuCallback recognises the pressed item by kLearnTag, while
        // TutorialFinish looks for kLearnMenu among the children of detail_.
        helper->AddTextMenu(texts::get(skill->skillLevel > 0 ? "PersonSkillLayer_9" : "PersonSkillLayer_8"), 15,
                            detail_, this, pageHandler(), 260, -240, kLearnTag, kLearnMenu);
    }
}

// ---- Buttons ---------------------------------------------------------------------------------

void PersonSkillLayer::menuCallback(engine::MenuItem* sender) {
    if (!sender)
        return;
    // The tag is copied at the start because the arrow buttons live in detail_, and the rebuild
    // they cause removes them. The sender must not be used after showSkillInfoView.
    const int tag = sender->tag();
    if (tag >= kCellButtonTag && tag < kCellButtonTag + kCells) {
        const int g = tag - kCellButtonTag;
        // The frame also moves to a cell without a skill, but selected_ and the panel then stay
        // with the former one.
        if (selection_)
            selection_->setPosition(kCellPlaces[g]);
        if (g < skillCount()) {
            selected_ = g;
            showSkillInfoView(g, 0);
        }
    } else if (tag == kLearnTag) {
        const RoleSkillObject* skill = skillAt(selected_);
        if (!skill)
            return;
        game::GSkill::Msg_30_3 request; // 30/4 has the same single field
        // The level picks the guard and with it the message: level 0 sends 30/3, a higher level
        // 30/4.
        request.set_skillid(skill->id);
        (skill->skillLevel == 0 ? learnGuard_ : upgradeGuard_).send(request, Loading::Quick);
        // Only the first press after TutorialFinish passes here, since the state moves on to 2.
        // The hand is held weakly and may be gone already.
        if (guideState_ == 1) {
            guideState_ = 2;
            if (engine::Node* hand = guideHand_.get())
                hand->setVisible(false);
            if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
                bar->TutorialNodeToClosdMenu();
        }
    } else if (tag == kCostBoxTag) {
        SceneManager::sharedSceneManager()->showItemInfoFromId(16, 1, costItem_, this);
    } else if (tag == kNextTag || tag == kBackTag) {
        showSkillInfoView(selected_, tag == kNextTag ? 1 : 0);
    }
}

// ---- Dragging the skill bar ------------------------------------------------------------------

int PersonSkillLayer::barSlotAt(const engine::Point& point, bool icons) const {
    // Picking up tests the icons, so an empty slot can't be dragged. Dropping tests the fixed
    // boxes, because the dragged icon lies under the finger and would hide the real target. The
    // result is -1 when nothing is hit.
    for (int s = 0; s < kBarSlots; ++s) {
        engine::Node* node = icons ? barIcon(s) : barBoxes_[s];
        if (node && node->boundsInParent().containsPoint(point))
            return s;
    }
    return -1;
}

bool PersonSkillLayer::onTouchBegan(engine::Touch* touch) {
    // A touch that begins during a drag is accepted but picks up no second icon.
    if (dragging_)
        return true;
    const int slot = barSlotAt(worldToLocal(touch->location()), true);
    if (slot >= 0) {
        dragging_ = true;
        draggedSlot_ = slot;
        // Lifts the icon above the others, which lie at 3; cancelChange puts it back to that
        // order.
        barIcon(slot)->setZOrder(4);
    }
    return true;
}

void PersonSkillLayer::onTouchMoved(engine::Touch* touch) {
    if (!dragging_)
        return;
    if (engine::Node* icon = barIcon(draggedSlot_))
        icon->setPosition(worldToLocal(touch->location()));
}

void PersonSkillLayer::onTouchEnded(engine::Touch* touch) {
    if (!dragging_)
        return;
    dragging_ = false;
    const int target = barSlotAt(worldToLocal(touch->location()), false);
    // A drop outside the bar or on the slot it came from sends nothing and returns the icon.
    if (target < 0 || target == draggedSlot_) {
        cancelChange();
        return;
    }
    // Both indices are bar slots counted from 0. The stored order is not changed here, and the
    // icon stays where it was dropped. draggedSlot_ keeps its value because onOrdered may still
    // have to send that icon back.
    game::GSkill::Msg_30_5 request;
    request.set_skillindex(draggedSlot_);
    request.set_setindex(target);
    SocketHelper::sharedSocketHelper()->sendMessage(30, 5, request, Loading::Quick);
}

void PersonSkillLayer::onTouchCancelled(engine::Touch*) {
    if (!dragging_)
        return;
    dragging_ = false;
    cancelChange();
}

void PersonSkillLayer::cancelChange() {
    // The slot is -1 until the first drag, when there is nothing to put back.
    if (draggedSlot_ < 0)
        return;
    if (engine::Node* icon = barIcon(draggedSlot_)) {
        icon->setPosition(barSlotPosition(draggedSlot_));
        icon->setZOrder(3);
    }
}

// ---- Replies ---------------------------------------------------------------------------------

void PersonSkillLayer::onSkills(const game::GSkill::Msg_30_2_&) {
    updateData();
    // The new list may be shorter than the old one or empty; a selection past its end leaves the
    // panel unchanged.
    if (selected_ < skillCount())
        showSkillInfoView(selected_, 0);
}

void PersonSkillLayer::onOrdered(const game::GSkill::Msg_30_5_& reply) {
    // State 1 accepts the new order. With another value the icon goes back to the slot it was
    // taken from.
    if (reply.state() != 1)
        cancelChange();
}
