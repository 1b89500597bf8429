/*
 * Builds the pet page once in init and afterwards keeps it current by rewriting values in place.
 * Captions and buttons sit on the page itself, while the value widgets are children of one node,
 * values_, and are found again by tag instead of through stored pointers. updateValues copies the
 * pet record and the pill counts into them; it runs at the end of init, on two server replies and
 * on a notification. Presses go through menuCallBack, and a feeding ends in feed, which looks at
 * the bag cell again before sending. Sending changes no number on the page; the redraw on the
 * reply does.
 */
#include "character/PetInforLayer.h"

#include "character/MountSupport.h"
#include "character/PackSupport.h"
#include "character/PetInforChangeLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "pet.pb.h"
#include "records/BagObject.h"
#include "records/FightAttObject.h"
#include "records/PetObject.h"
#include "records/RecordLists.h"
#include "ui/BaseTipLayer.h"
#include "ui/DragDropSprite.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/YesNoDialog.h"

namespace {

// Walked by both init and onExit, so a sheet added here is loaded and released without further
// edits.
constexpr const char* kSheets[] = {"pet_info", "pet_effect_bg", "pet_effect_light"};
// The same name is needed to add and to remove the observer.
constexpr const char* kUpdateNotification = "updatePetInfoValues";
constexpr int kPillPicture = 46310;
constexpr float kCellsY = -130.f;

// Slots count from 1, so the centres are 80, 240 and 400. The cells, their buttons and the
// selection frame all take x from here and stay aligned.
float slotX(int slot) {
    return 160.f * slot - 80.f;
}

// Null while the store has no main pet, so the result has to be tested before use.
PetObject* pet() {
    return screenkit::store()->mainPetObject;
}

} // namespace

bool PetInforLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Loaded before any widget is made, because the pictures and animations below are asked for by
    // name.
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    const bool yinni = helper->isYinni();
    screenkit::twoPanelBackdrop(this, -1);
    helper->addHelpButton(this, 18, {448.f, 250.f}, screenkit::kButtonPriority, 2);
    values_ = engine::Node::create();
    addChild(values_, 2);

    // Left: the pet with its effects, name, level and combat power.
    screenkit::sprite(this, "pet_info_petbg.png", {-238.f, 40.f});
    helper->playAnimation(this, "pet_effect_bg_", 1.f, {-238.f, 40.f}, 0, -1);
    helper->playAnimation(this, "pet_effect_light_", 1.f, {-238.f, 40.f}, 0, -1);
    // A placeholder figure: updateValues swaps it for the pet's own model under the same tag.
    mount::figure(values_, "pet_info_model_20901.png", {-238.f, 40.f}, 1, kPictureTag);
    if (auto* name = screenkit::label(values_, "", {-238.f, 215.f}))
        name->setTag(kNameTag);
    if (auto* level = screenkit::label(values_, "Lv1", {-400.f, 215.f}, {24.f}))
        level->setTag(kLevelTag);
    if (engine::Sprite* plate = screenkit::sprite(this, "mui_zhan_bg.png", {yinni ? -120.f : -100.f, -215.f}))
        plate->setScale(yinni ? 0.9f : 1.f);
    if (engine::CharMapLabel* power = engine::CharMapLabel::create("0", "fonts/zl_num_small.png", 20, 26, '0')) {
        power->setPosition(-165.f, -225.f);
        values_->addChild(power, 1, kPowerTag);
    }

    // Right: the bars, the attributes, the pills and the buttons.
    screenkit::sprite(this, "com_title_bg_short.png", {238.f, 240.f});
    helper->addTextSpriteBannerTitle(this, "基,本,属,性", {238.f, 240.f}, 1.f, -1, 1);
    // The order is tied to the tags: bar i gets kHpBarTag + i, so red is hit points (200), yellow
    // experience (201) and blue aptitude (202). Their captions are texts 2 to 4 in the same order.
    const char* bars[3] = {"pro_340_red.png", "pro_340_yel.png", "pro_340_blu.png"};
    for (int i = 0; i < 3; ++i) {
        const float y = 190.f - 45.f * i;
        const std::string key = "PetInforLayer_" + std::to_string(2 + i);
        screenkit::label(this, texts::get(key.c_str()), {30.f, y},
                         {screenkit::kDefaultFontSize, {250, 200, 60}, screenkit::kLeft});
        if (ProgressBar* bar = ProgressBar::create(bars[i], 0.f, 100.f, true)) {
            bar->setPosition(290.f, y);
            values_->addChild(bar, 1, kHpBarTag + i);
        }
    }
    screenkit::sprite(this, "com_line_short.png", {238.f, 60.f});
    for (int i = 0; i < 6; ++i) {
        // Two columns of three, filled downwards: i = 4 lands at x 250 and y 30 - 40 * 1 = -10.
        // The captions are texts 5 to 10, and the numbers array in updateValues has to keep the
        // same order.
        const float x = i < 3 ? 30.f : 250.f;
        const float y = 30.f - 40.f * (i % 3);
        const std::string key = "PetInforLayer_" + std::to_string(5 + i);
        screenkit::label(this, texts::get(key.c_str()), {x, y},
                         {screenkit::kDefaultFontSize, {250, 200, 60}, screenkit::kLeft});
        if (auto* number = screenkit::label(values_, "0", {x + 90.f, y},
                                            {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft}))
            number->setTag(kValueTag + i);
    }
    screenkit::sprite(this, "com_line_short.png", {238.f, -70.f});
    for (int slot = 1; slot <= 3; ++slot) {
        const engine::Point at(slotX(slot), kCellsY);
        // The button takes the press and the cell added below only shows the pill and its count.
        // Slot 1 to 3 becomes tag 102 to 104, which menuCallBack turns back into the slot.
        mount::imageButton(this, "ui/com/box_bg.png", at, kSlotTag + slot - 1, screenkit::kButtonPriority,
                           [this, slot](engine::MenuItem*) { menuCallBack(kSlotTag + slot - 1); });
        const std::string picture = "ui/item/" + std::to_string(kPillPicture) + ".png";
        if (DragDropSprite* cell = DragDropSprite::create(picture.c_str(), tXDragDropState(2), 0)) {
            cell->setPosition(at);
            // All three cells use one picture; the colour looked up from each pill's own id is
            // what differs between them.
            cell->setBagColor(helper->getItemColorById(kPills[slot - 1]));
            values_->addChild(cell, 2, kCellTag + slot - 1);
        }
    }
    screenkit::sprite(this, "com_icon_tanxi.png", {yinni ? 10.f : 30.f, -195.f});
    screenkit::label(this, texts::get("PetInforLayer_11"), {55.f, -195.f}, {22.f, {255, 255, 255}, screenkit::kLeft});
    screenkit::textButton(this, texts::get("PetInforLayer_1"), {-238.f, -170.f}, kChangeTag,
                          [this](engine::MenuItem*) { menuCallBack(kChangeTag); });
    screenkit::textButton(this, texts::get("PetInforLayer_12"), {390.f, -235.f}, kFeedTag,
                          [this](engine::MenuItem*) { menuCallBack(kFeedTag); });

    // The first pill the player holds is chosen.
    selected_ = 1;
    // Running downwards lets the lowest held slot win: with pills in slots 2 and 3 the last
    // assignment is 2. With none held, slot 1 stays chosen.
    for (int slot = 3; slot >= 1; --slot)
        if (helper->getItemNum(kPills[slot - 1]) > 0)
            selected_ = slot;
    // Made after the choice above, since its starting place comes from selected_.
    selection_ = screenkit::sprite(this, "item_selected.png", {slotX(selected_), kCellsY}, 3);

    replies_.on(110, 2, this, &PetInforLayer::onFed).whenRefused("PetInforLayer: the feeding was refused");
    replies_.on(110, 9, this, &PetInforLayer::onPetChanged);
    // Last, because it finds the widgets by tag and skips those that do not exist yet.
    updateValues();
    return true;
}

void PetInforLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // The callback captures this, so the observer must be removed in onExit before the page can go
    // away.
    engine::NotificationCenter::shared().addObserver(this, kUpdateNotification,
                                                     [this](engine::RefCounted*) { updateValues(); });
}

void PetInforLayer::onExit() {
    replies_.exit();
    engine::NotificationCenter::shared().removeObserver(this, kUpdateNotification);
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}

void PetInforLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // The callback captures nothing and gets the page back as a plain node, hence the cast before
    // the call.
    pack::finishGuideStep(this, kGuideStep, [](engine::Node* page) {
        if (auto* self = dynamic_cast<PetInforLayer*>(page))
            self->TutorialFinish();
    });
}

// Moves the guide from 0 to 1 and points a hand at the feed button, whose position is repeated
// here: moving the button in init means moving the hand too. The next feed press that finds a pet
// takes the guide to 2.
void PetInforLayer::TutorialFinish() {
    if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
        bar->hideTutorialNode();
    guideStep_ = 1;
    if (engine::Node* hand = SceneManager::sharedSceneManager()->createHandPointNode(0)) {
        hand->setPosition(390.f, -235.f);
        addChild(hand, 1000);
        hand_ = hand;
    }
}

// Looks among the direct children of values_ only; null when the widget was not made, which
// callers have to allow for.
engine::Node* PetInforLayer::value(int tag) const {
    return values_ ? values_->childByTag(tag) : nullptr;
}

// The combat power is a digit label and the other texts are system font labels, so both classes
// are tried. A missing widget is passed over silently.
void PetInforLayer::setText(int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(value(tag)))
        label->setString(text);
    else if (auto* digits = dynamic_cast<engine::CharMapLabel*>(value(tag)))
        digits->setString(text);
}

// Rewrites every value from the store and finds the pill cells again. Without a pet it returns
// early, leaving the old texts and the old cells_ as they were.
void PetInforLayer::updateValues() {
    const PetObject* shown = pet();
    if (!shown) {
        engine::log("PetInforLayer: no pet to show");
        return;
    }
    // Rows start at level 1, so level 5 reads row 4. A level without a row falls back to a need of
    // 40.
    XDataDictionary* base = design::rowAt(design::config()->petBaseAttrArray, shown->level - 1);
    const int need = base ? design::cellInt(base, "b") : kDefaultNeed;
    mount::replaceFigure(values_, kPictureTag, "pet_info_model_" + std::to_string(shown->model) + ".png");
    setText(kLevelTag, "Lv" + std::to_string(shown->level));
    setText(kNameTag, shown->name);
    setText(kPowerTag, std::to_string(shown->strength));
    // Without a combat record the six numbers and the hit point bar keep what they last showed,
    // while the rest is still refreshed.
    if (const FightAttObject* fight = shown->fightObj) {
        const int numbers[6] = {fight->atk, fight->hit, fight->dodge, fight->def, fight->bomb, fight->atkSpeed};
        for (int i = 0; i < 6; ++i)
            setText(kValueTag + i, std::to_string(numbers[i]));
        if (auto* bar = dynamic_cast<ProgressBar*>(value(kHpBarTag)))
            bar->setPercentage(float(fight->hp), float(fight->hpMax));
    }
    if (auto* bar = dynamic_cast<ProgressBar*>(value(kExpBarTag)))
        bar->setPercentage(float(shown->exp), float(need));
    if (auto* bar = dynamic_cast<ProgressBar*>(value(kAptitudeBarTag)))
        bar->setPercentage(float(shown->quality), float(kFullAptitude));

    // The first stack of each pill in bag order.
    for (int& cell : cells_)
        cell = -1;
    // A cell shows the size of that one stack, not the total held: stacks of 5 and 3 of the same
    // pill show 5. A pill not in the bag shows 0 and keeps cell -1.
    int counts[3] = {0, 0, 0};
    const XDataArray* bag = screenkit::store()->bagDataArray;
    int found = 0;
    // The test for a negative cell keeps a later stack from replacing the first, so found rises at
    // most once per pill and the scan can stop at three.
    for (int i = 0; bag && i < bag->count() && found < 3; ++i) {
        const BagObject* entry = recordlists::at<BagObject>(bag, i);
        for (int p = 0; entry && p < 3; ++p)
            if (cells_[p] < 0 && entry->sysId == kPills[p]) {
                cells_[p] = entry->gridIndex;
                counts[p] = entry->num;
                ++found;
            }
    }
    for (int p = 0; p < 3; ++p)
        if (auto* cell = dynamic_cast<DragDropSprite*>(value(kCellTag + p)))
            cell->setNumber(counts[p]);
}

void PetInforLayer::select(int slot) {
    // Compared before selected_ is overwritten: a first tap only chooses the slot, and a second
    // tap on the chosen one opens the item's description.
    if (slot == selected_)
        SceneManager::sharedSceneManager()->showItemInfoFromId(16, 1, kPills[slot - 1], this);
    selected_ = slot;
    if (selection_)
        selection_->setPosition(slotX(slot), kCellsY);
}

void PetInforLayer::menuCallBack(int tag) {
    if (tag >= kSlotTag && tag < kSlotTag + 3) {
        select(tag - kSlotTag + 1);
        return;
    }
    if (tag == kChangeTag) {
        BaseTipLayer* tip = BaseTipLayer::create(16, kBaseTipRight, true);
        if (!tip)
            return;
        if (PetInforChangeLayer* popup = PetInforChangeLayer::create())
            tip->addSubLayer(popup);
        addChild(tip, 20);
        return;
    }
    if (tag != kFeedTag)
        return;
    const PetObject* shown = pet();
    // selected_ stays within 1 to 3, from init and from the tag range tested above, so the index
    // is valid. The cell is the one found by the last updateValues.
    const int cell = cells_[selected_ - 1];
    if (!shown)
        return;
    // The order of the cases matters: no pill comes first, then a full aptitude. With a pill, 89
    // feeds at once, 90 to 99 ask first, and 100 only shows a tip.
    if (cell < 0) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("PetInforLayer_16"));
    } else if (shown->quality >= kFullAptitude) {
        SceneManager::sharedSceneManager()->showQuickTip(texts::get("PetInforLayer_14"));
    } else if (shown->quality >= kAskFrom) {
        // Kept aside because the player may choose another slot, or a redraw may change cells_,
        // while the question is open; the yes then still means the pill that was asked about.
        pendingCell_ = cell;
        pendingItem_ = kPills[selected_ - 1];
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
                texts::get("PetInforLayer_15"), this, [](engine::Node* target, engine::Node*) {
                    if (auto* page = dynamic_cast<PetInforLayer*>(target))
                        page->yesNoDialogClicked();
                })) {
            dialog->setTag(kConfirmTag);
            dialog->show();
        }
    } else {
        feed(cell, kPills[selected_ - 1]);
    }
    // Reached whichever case ran above, so a press that only showed a tip or opened the question
    // also ends this guide step.
    if (guideStep_ == 1) {
        guideStep_ = 2;
        if (hand_)
            hand_->setVisible(false);
        if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
            bar->TutorialNodeToClosdMenu();
    }
}

// Feeds what was stored when the question opened, not the current selection.
void PetInforLayer::yesNoDialogClicked() {
    feed(pendingCell_, pendingItem_);
}

void PetInforLayer::feed(int gridIndex, int sysId) {
    // The cell is checked when sent: a dispatch between the press and the yes may have moved the pill.
    const BagObject* entry = pack::bagRecord(gridIndex);
    // Item 0 is refused as well, which covers pendingItem_ before any question has set it.
    if (!entry || entry->sysId != sysId || sysId == 0) {
        engine::log("PetInforLayer: bag cell %d no longer holds pill %d, not fed", gridIndex, sysId);
        // Finds the pills again, so the next press starts from the cell where the pill lies now.
        updateValues();
        return;
    }
    game::GPet::Msg_110_2 request;
    // Only the bag cell is sent, not the pill's id, which is why the cell's content had to be
    // matched above.
    request.set_materialgridindex(gridIndex);
    SocketHelper::sharedSocketHelper()->sendMessage(110, 2, request, Loading::Quick);
}

// Takes nothing from the reply itself; the new values are read from the store.
void PetInforLayer::onFed(const ResponseData&) {
    updateValues();
}

void PetInforLayer::onPetChanged(const ResponseData&) {
    updateValues();
}
