/*
 * Builds the panel for one slot and keeps it in step with that slot's record in the mount's
 * horseForgeArray. init fixes the slot, creates the controls under fixed tags and ends with
 * updateData, which finds them again by tag and fills them in. The buttons pass their tags to
 * menuCallBack, which stores the chosen mode, raises a confirmation or calls send. The reply
 * handler takes the new level from the mount record, not from the message, compares it with
 * shownLevel_, and then redraws both this panel and the PetHorseInforLayer above it.
 */
#include "character/PetHorseEquipLayer.h"

#include "character/MountSupport.h"
#include "character/PetHorseEquipNewLayer.h"
#include "character/PetHorseInforLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "horse.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/HorseForgeObject.h"
#include "records/HorseObject.h"
#include "records/RecordLists.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/SceneManager.h"
#include "ui/XYesNoTipDialog.h"

#include <algorithm>

namespace {

constexpr int kPanelPriority = 15;

// Gives nullptr when there is no mount record, so callers test the result before they read a
// level.
const HorseForgeObject* forgeOf(int slot) {
    const HorseObject* horse = mount::horse();
    return horse ? recordlists::at<HorseForgeObject>(horse->horseForgeArray, slot) : nullptr;
}

// A missing child, or one of another class, fails the cast and is passed over, so callers need not
// know whether the label was created.
void setText(engine::Node* parent, int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(parent->childByTag(tag)))
        label->setString(text);
}

} // namespace

bool PetHorseEquipLayer::init(int slot) {
    if (!engine::Layer::init())
        return false;
    // Set before anything is drawn, because the picture, slotName and updateData all derive from
    // it. A slot of 5 becomes 2 and -1 becomes 0.
    slot_ = std::clamp(slot, 0, 2);
    GameHelper* helper = GameHelper::sharedGameHelper();
    if (engine::Sprite* picture =
            screenkit::sprite(this, "pet_horse_equip_" + std::to_string(slot_ + 1) + ".png", {-150.f, 150.f}, 1)) {
        // Without a record the slot counts as level 0, which slotQuality turns into quality 1.
        const HorseForgeObject* forge = forgeOf(slot_);
        helper->setBagColor(picture, PetHorseInforLayer::slotQuality(forge ? forge->level : 0));
    }
    screenkit::label(this, slotName(), {-60.f, 170.f}, {screenkit::kDefaultFontSize, {250, 200, 60}, screenkit::kLeft});
    // The labels start empty; their tags are what updateData uses to reach them.
    for (auto [tag, y] : {std::pair{kLevelTag, 130.f}, {kCurrentTag, 60.f}, {kNextTag, 20.f}})
        if (auto* label = screenkit::label(this, "", {-60.f, y},
                                           {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft}))
            label->setTag(tag);
    if (ProgressBar* bar = ProgressBar::create("pro_280_yel.png", 0.f, 20.f, true)) {
        bar->setPosition(0.f, -30.f);
        addChild(bar, 1, kBarTag);
    }
    mount::imageButton(this, "ui/com/box_bg.png", {-150.f, -110.f}, kItemTipTag, kPanelPriority,
                       [this](engine::MenuItem*) { menuCallBack(kItemTipTag); });
    if (auto* have = screenkit::label(this, "0/1", {-150.f, -160.f}))
        have->setTag(kHaveTag);
    screenkit::textButton(
        this, texts::get("PetHorseEquipLayer_5"), {-20.f, -110.f}, kItemModeTag,
        [this](engine::MenuItem*) { menuCallBack(kItemModeTag); }, kPanelPriority);
    screenkit::textButton(
        this, texts::get("PetHorseEquipLayer_6"), {130.f, -110.f}, kPayModeTag,
        [this](engine::MenuItem*) { menuCallBack(kPayModeTag); }, kPanelPriority);
    screenkit::textButton(
        this, texts::get("PetHorseEquipLayer_7"), {0.f, -220.f}, kUpgradeTag,
        [this](engine::MenuItem*) { menuCallBack(kUpgradeTag); }, kPanelPriority);
    // The before hook drops the flag that send(2) raised, so the next paid upgrade can go out.
    replies_.on(150, 4, this, &PetHorseEquipLayer::onUpgraded)
        .before([this] { pending_ = false; })
        .whenRefused("PetHorseEquipLayer: the upgrade was refused");
    // Has to come after the controls above, since it finds them by tag.
    updateData();
    return true;
}

void PetHorseEquipLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PetHorseEquipLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

std::string PetHorseEquipLayer::slotName() const {
    // The names are shared with the three-slot panel, whose texts 2 to 4 are the slots: slot 1
    // reads PetHorseEquipNewLayer_3.
    return texts::get(("PetHorseEquipNewLayer_" + std::to_string(2 + slot_)).c_str());
}

void PetHorseEquipLayer::updateData() {
    const HorseForgeObject* forge = forgeOf(slot_);
    if (!forge)
        return;
    // onUpgraded compares the record with this value to tell a gained level from gained
    // experience.
    shownLevel_ = forge->level;
    const std::string bonusName = texts::get(("PetHorseEquipNewLayer_" + std::to_string(5 + slot_)).c_str());
    XDataArray* table = design::config()->horseEquipArray;
    // Rows are found by level in column "a", not by position. At level 4 the current bonus comes
    // from row 4 and the next from row 5, and the bar's maximum is column "b" of row 4.
    XDataDictionary* current = design::findRow(table, "a", forge->level);
    XDataDictionary* next = design::findRow(table, "a", forge->level + 1);
    const char* column = PetHorseEquipNewLayer::bonusColumn(slot_);
    setText(this, kLevelTag, "Lv" + std::to_string(forge->level));
    setText(this, kCurrentTag,
            bonusName + "+" + std::to_string(PetHorseEquipNewLayer::lastBonus(design::cellText(current, column))));
    setText(this, kNextTag,
            bonusName + "+" + std::to_string(PetHorseEquipNewLayer::lastBonus(design::cellText(next, column))));
    if (auto* bar = dynamic_cast<ProgressBar*>(childByTag(kBarTag)))
        bar->setPercentage(float(forge->exp), float(design::cellInt(current, "b")));
    setText(this, kHaveTag, std::to_string(mount::bagCount(kUpgradeItem)) + "/1");
}

void PetHorseEquipLayer::send(int mode) {
    // Paid requests are held to one at a time; item requests (mode 1) pass without touching the
    // flag.
    if (mode == 2) {
        if (pending_) {
            engine::log("PetHorseEquipLayer: a paid upgrade is outstanding, not sent again");
            return;
        }
        pending_ = true;
    }
    game::GHorse::Msg_150_4 request;
    request.set_type(PetHorseEquipNewLayer::slotType(slot_));
    request.set_mode(mode);
    SocketHelper::sharedSocketHelper()->sendMessage(150, 4, request, Loading::Quick);
}

void PetHorseEquipLayer::menuCallBack(int tag) {
    switch (tag) {
    case kItemModeTag:
    case kPayModeTag:
        // Choosing a mode sends nothing; the choice takes effect when kUpgradeTag arrives.
        pay_ = tag == kPayModeTag;
        return;
    case kItemTipTag:
        SceneManager::sharedSceneManager()->showItemInfoFromId(16, 1, kUpgradeItem, this);
        return;
    case kUpgradeTag:
        if (mount::bagCount(kUpgradeItem) <= 0) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("PetHorseEquipLayer_18"));
        } else if (pay_) {
            // The callback captures nothing and gets the panel back as its target. It re-enters
            // menuCallBack with kConfirmTag, which sends mode 2.
            if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                    texts::format("appDefine_1", {kPayPrice}), this,
                    [](engine::Node* target, engine::Node*) {
                        if (auto* panel = dynamic_cast<PetHorseEquipLayer*>(target))
                            panel->menuCallBack(kConfirmTag);
                    },
                    kTipKind)) {
                dialog->setTag(kConfirmTag);
                dialog->show();
            }
        } else {
            send(1);
        }
        return;
    case kConfirmTag:
        send(2);
        return;
    default:
        return;
    }
}

void PetHorseEquipLayer::onUpgraded(const ResponseData&) {
    const HorseForgeObject* forge = forgeOf(slot_);
    // Must run before updateData, which overwrites shownLevel_. With 4 shown and 5 in the record
    // the effect plays; if just the experience grew, it does not.
    if (forge && forge->level > shownLevel_)
        mount::forgingEffect(this, {0.f, 0.f}, texts::format("PetHorseEquipLayer_17", {slotName()}), {0.f, 0.f});
    updateData();
    // Climbs to the nearest enclosing mount page, so the panel does not depend on how deeply it is
    // nested.
    for (engine::Node* up = parent(); up; up = up->parent())
        if (auto* page = dynamic_cast<PetHorseInforLayer*>(up)) {
            page->updateData();
            break;
        }
}
