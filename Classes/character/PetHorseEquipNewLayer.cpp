/*
 * Shows three equipment slots in one panel and sends upgrades for one slot or for all of them.
 * init lays out three equal blocks whose children carry a base tag plus the slot index, and
 * updateData uses the same sums to find and refill them. A button's tag goes to menuCallBack,
 * which either sends at once or, when lijuan is short, opens a dialog that calls menuCallBack
 * again with a confirm tag. After a reply the panel is redrawn from the mount record and the
 * enclosing PetHorseInforLayer is told to do the same. The static helpers that map a slot to its
 * request type and table column also serve PetHorseEquipLayer.
 */
#include "character/PetHorseEquipNewLayer.h"

#include "character/MountSupport.h"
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
#include "ui/XYesNoTipDialog.h"

namespace {

constexpr int kPanelPriority = 15;

screenkit::LabelStyle leftStyle(engine::Color3 colour = {255, 255, 255}) {
    return {screenkit::kDefaultFontSize, colour, screenkit::kLeft};
}

} // namespace

// The request's type is not the slot index: slot 1 sends 4 and slot 2 sends 2. An index outside 0
// to 2 falls back to 1, the type of slot 0.
int PetHorseEquipNewLayer::slotType(int slot) {
    static const int types[3] = {1, 4, 2};
    return slot >= 0 && slot < 3 ? types[slot] : 1;
}

// The order differs from the column order: slot 1 reads "e" and slot 2 reads "d". It has to stay
// in line with slotType, as both are indexed by the same slot.
const char* PetHorseEquipNewLayer::bonusColumn(int slot) {
    static const char* columns[3] = {"c", "e", "d"};
    return slot >= 0 && slot < 3 ? columns[slot] : "c";
}

// For "3_10,4_25" the last comma puts start at 5, the record is "4_25" and the result is 25.
// Without a comma the whole string is the record. An empty string, or a record with no "_", gives
// 0.
int PetHorseEquipNewLayer::lastBonus(const std::string& list) {
    // Records of "id_value" separated by ","; the value of the last record is shown.
    const size_t start = list.rfind(',') == std::string::npos ? 0 : list.rfind(',') + 1;
    const std::string record = list.substr(start);
    const size_t split = record.find('_');
    if (split == std::string::npos)
        return 0;
    return std::atoi(record.c_str() + split + 1);
}

bool PetHorseEquipNewLayer::init() {
    if (!engine::Layer::init())
        return false;
    GameHelper* helper = GameHelper::sharedGameHelper();
    // This flag moves the level, dash and current bonus labels to the right; the rest of the block
    // keeps its place.
    const bool yinni = helper->isYinni();
    screenkit::label(this, texts::get("PetHorseEquipNewLayer_1"), {0.f, 200.f});
    screenkit::sprite(this, "com_line_short.png", {0.f, 170.f});
    for (int i = 0; i < 3; ++i) {
        // Blocks are 118 apart, so y is 150, 32 and -86. updateData repeats this step when it
        // places the full-level picture, so both must change together.
        const float y = 150.f - 118.f * i;
        // Texts 2 to 4 are the slot names and 5 to 7 the bonus names, so slot 2 uses 4 and 7.
        const std::string slotName = texts::get(("PetHorseEquipNewLayer_" + std::to_string(2 + i)).c_str());
        const std::string bonusName = texts::get(("PetHorseEquipNewLayer_" + std::to_string(5 + i)).c_str());
        screenkit::label(this, slotName, {-200.f, y}, leftStyle({250, 200, 60}));
        if (auto* level = screenkit::label(this, "Lv0", {yinni ? -20.f : -100.f, y}, leftStyle()))
            level->setTag(kLevelTag + i);
        screenkit::label(this, "-", {yinni ? 55.f : -5.f, y}, leftStyle());
        screenkit::label(this, bonusName, {yinni ? 80.f : 20.f, y}, leftStyle());
        if (auto* current = screenkit::label(this, "+0", {yinni ? 140.f : 80.f, y}, leftStyle()))
            current->setTag(kCurrentTag + i);
        screenkit::label(this, texts::get("PetHorseEquipNewLayer_8"), {-200.f, y - 35.f}, leftStyle());
        screenkit::label(this, bonusName, {-120.f, y - 35.f}, leftStyle());
        if (auto* next = screenkit::label(this, "+0", {-50.f, y - 35.f}, leftStyle()))
            next->setTag(kNextTag + i);
        if (ProgressBar* bar = ProgressBar::create("pro_280_yel.png", 0.f, 20.f, true)) {
            bar->setPosition(-55.f, y - 70.f);
            addChild(bar, 1, kBarTag + i);
        }
        // The three buttons share one callback and are told apart by tag. A null sender gives 0,
        // which matches no branch of menuCallBack.
        screenkit::textButton(
            this, texts::get("PetHorseEquipNewLayer_9"), {155.f, y - 50.f}, kUpgradeTag + i,
            [this](engine::MenuItem* sender) { menuCallBack(sender ? sender->tag() : 0); }, kPanelPriority);
        screenkit::sprite(this, "com_line_short.png", {0.f, y - 100.f});
    }
    screenkit::label(this, texts::get("PetHorseEquipNewLayer_10"), {-60.f, -240.f});
    screenkit::textButton(
        this, texts::get("PetHorseEquipNewLayer_11"), {140.f, -220.f}, kAllTag,
        [this](engine::MenuItem*) { menuCallBack(kAllTag); }, kPanelPriority);
    replies_.on(150, 4, this, &PetHorseEquipNewLayer::onUpgraded)
        .whenRefused("PetHorseEquipNewLayer: the upgrade was refused");
    // Runs last because it fills the children created above, replacing the "Lv0" and "+0" they
    // start with.
    updateData();
    return true;
}

void PetHorseEquipNewLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PetHorseEquipNewLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

void PetHorseEquipNewLayer::updateData() {
    const HorseObject* horse = mount::horse();
    if (!horse)
        return;
    XDataArray* table = design::config()->horseEquipArray;
    for (int i = 0; i < 3; ++i) {
        // A slot without a record is skipped and keeps the texts it had, while the other slots are
        // still refreshed.
        const auto* slot = recordlists::at<HorseForgeObject>(horse->horseForgeArray, i);
        if (!slot)
            continue;
        if (auto* level = dynamic_cast<engine::SystemFontLabel*>(childByTag(kLevelTag + i)))
            level->setString("Lv " + std::to_string(slot->level));
        XDataDictionary* current = design::findRow(table, "a", slot->level);
        XDataDictionary* next = design::findRow(table, "a", slot->level + 1);
        // Without a row for the present level the current bonus and the bar stay as they were.
        if (current) {
            if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kCurrentTag + i)))
                label->setString("+" + std::to_string(lastBonus(design::cellText(current, bonusColumn(i)))));
            if (auto* bar = dynamic_cast<ProgressBar*>(childByTag(kBarTag + i)))
                bar->setPercentage(float(slot->exp), float(design::cellInt(current, "b")));
        }
        engine::Node* nextLabel = childByTag(kNextTag + i);
        // Removed on every refresh and added again below if still due, so repeated calls do not
        // stack pictures under one tag.
        if (engine::Node* full = childByTag(kFullTag + i))
            full->removeFromParent(true);
        // No row for level + 1 means the slot is at the end of the table: the next-bonus label is
        // hidden and the picture takes its place.
        if (!next) {
            if (nextLabel)
                nextLabel->setVisible(false);
            if (engine::Sprite* full = screenkit::sprite(this, "com_yimanji.png", {-20.f, 95.f - 118.f * i}, 2))
                full->setTag(kFullTag + i);
        } else if (auto* label = dynamic_cast<engine::SystemFontLabel*>(nextLabel)) {
            // Undoes the hiding above, in case an earlier refresh found no next row.
            label->setVisible(true);
            label->setString("+" + std::to_string(lastBonus(design::cellText(next, bonusColumn(i)))));
        }
    }
}

// Mode 3 goes with a single slot's type; mode 4, sent with type 1, is the upgrade of all slots.
// Both pass through upgradeGuard_, so this panel keeps no pending flag of its own.
void PetHorseEquipNewLayer::send(int type, int mode) {
    game::GHorse::Msg_150_4 request;
    request.set_type(type);
    request.set_mode(mode);
    upgradeGuard_.send(request, Loading::Quick);
}

void PetHorseEquipNewLayer::menuCallBack(int tag) {
    const int lijuan = screenkit::role()->lijuan;
    // Takes the missing amount for the text and the tag to come back with. The callback captures
    // that tag alone and gets the panel as its target.
    auto ask = [this](int shortage, int confirmTag) {
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("PetHorseEquipNewLayer_13", {shortage}), this,
                [confirmTag](engine::Node* target, engine::Node*) {
                    if (auto* panel = dynamic_cast<PetHorseEquipNewLayer*>(target))
                        panel->menuCallBack(confirmTag);
                },
                kTipKind)) {
            dialog->setTag(confirmTag);
            dialog->show();
        }
    };
    if (tag >= kUpgradeTag && tag < kUpgradeTag + 3) {
        // With 4 lijuan, tag 281 asks about a shortage of 6 and hands the dialog 801, which below
        // becomes slot 1 and type 4. With 10 or more it is sent directly.
        if (lijuan >= kSlotCost)
            send(slotType(tag - kUpgradeTag), 3);
        else
            ask(kSlotCost - lijuan, tag - kUpgradeTag + kConfirmTag);
    } else if (tag >= kConfirmTag && tag < kConfirmTag + 3) {
        // The balance is not compared again here: the dialog was raised because it was short, and
        // the player has agreed to go on.
        send(slotType(tag - kConfirmTag), 3);
    } else if (tag == kAllTag) {
        if (lijuan >= kAllCost)
            send(1, 4);
        else
            ask(kAllCost - lijuan, kAllConfirmTag);
    } else if (tag == kAllConfirmTag) {
        send(1, 4);
    }
}

void PetHorseEquipNewLayer::onUpgraded(const ResponseData&) {
    mount::forgingEffect(this, {0.f, 0.f}, texts::get("PetHorseEquipNewLayer_12"), {0.f, 0.f});
    // Takes the new levels from the mount record, so that record must be updated before this
    // handler runs.
    updateData();
    // The mount page three parents up: panel, popup body, popup frame, page.
    for (engine::Node* up = parent(); up; up = up->parent())
        if (auto* page = dynamic_cast<PetHorseInforLayer*>(up)) {
            page->updateData();
            break;
        }
}
