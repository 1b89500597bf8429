/*
 * Draws the mount page, sends training requests and opens the side popups for equipment and
 * appearance. init creates the controls under tags, and updateData later finds them by tag and
 * fills them from the mount record and the design tables. Button tags run through menuCallBack,
 * where a training is sent directly or after a dialog that returns with the tag raised by
 * kConfirmOffset. A reply clears pending_, plays an effect chosen by comparing the record with
 * shownStar_, and redraws. The equipment panels also call updateData on this page after an
 * upgrade, and a popup's close notification takes away the slot selection.
 */
#include "character/PetHorseInforLayer.h"

#include "character/MountSupport.h"
#include "character/PackSupport.h"
#include "character/PetHorseChangeLayer.h"
#include "character/PetHorseEquipNewLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "horse.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/HorseForgeObject.h"
#include "records/HorseObject.h"
#include "records/RecordLists.h"
#include "ui/BaseTipLayer.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/ProgressBar.h"
#include "ui/SceneManager.h"
#include "ui/StrokeLabel.h"
#include "ui/TextureHelper.h"
#include "ui/XYesNoTipDialog.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kTrainingButtonPriority = 28;
constexpr int kTrainingTipKind = 5;
// The figure shown when the mount's model has no row in horseXingXiangArray; init starts with the
// same picture.
constexpr int kDefaultFigure = 24501;
// The bar's maximum while there is no growth row for the present star, as at star 0.
constexpr int kFirstNeed = 100;

// Output is cut to 31 characters and a terminator, so the formats passed here have to stay short.
std::string printed(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
std::string printed(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A null row gives a default Bonus, which lets updateData print both columns without testing the
// rows itself.
PetHorseInforLayer::Bonus bonusOf(XDataDictionary* row) {
    PetHorseInforLayer::Bonus bonus;
    if (!row)
        return bonus;
    bonus.j = design::cellInt(row, "j");
    bonus.l = design::cellInt(row, "l");
    bonus.n = design::cellInt(row, "n");
    bonus.p = design::cellFloat(row, "p");
    return bonus;
}

// Slots sit at -390, -240 and -90. Both init and the selection frame use this, so they stay
// aligned; the arrows in updateIsAbleToUpgrade have their own list, 30 to the right of each slot.
float slotX(int slot) {
    return -390.f + 150.f * slot;
}

} // namespace

PetHorseInforLayer::~PetHorseInforLayer() = default;

// Integer division raises the quality by one for every kSlotFrameBy levels. Levels below
// kSlotFrameBy give 1, and from four times kSlotFrameBy the result stays at 5.
int PetHorseInforLayer::slotQuality(int level) {
    return std::clamp(level / kSlotFrameBy + 1, 1, 5);
}

bool PetHorseInforLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Paired with the removal in onExit, which uses the same kSheet.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::sprite(this, "com_left_bg.png", {-238.f, 0.f}, -1);
    screenkit::sprite(this, "com_left_bg.png", {238.f, 0.f}, -1);
    helper->addHelpButton(this, 22, {448.f, 250.f}, kTrainingButtonPriority, 2);
    screenkit::sprite(this, "com_line_short.png", {240.f, 204.f});

    screenkit::sprite(this, "pet_horse_background.png", {-240.f, 10.f});
    // A first figure under kFigureTag, the tag updateData passes to replaceFigure when it puts the
    // mount's own figure there.
    mount::figure(this, "pet_horse_model_24501.png", {-240.f, 55.f}, 0, kFigureTag);
    screenkit::sprite(this, "mui_zhan_bg.png", {helper->isYinni() ? -120.f : -100.f, 230.f});
    if (engine::CharMapLabel* power = engine::CharMapLabel::create("0", "fonts/zl_num_small.png", 20, 26, '0')) {
        power->setPosition(-165.f, 220.f);
        addChild(power, 1, kPowerTag);
    }
    addLabel(texts::get("PetHorseInforLayer_1"), -440.f, 215.f, kNameTag);

    helper->addTextSpriteBannerTitle(this, "当,前", {165.f, 230.f}, 1.f, -1, 1);
    helper->addTextSpriteBannerTitle(this, "下,级", {340.f, 230.f}, 1.f, -1, 1);
    // Six captions but five rows of values: the sixth lands at y -90, the height of the experience
    // bar.
    for (int i = 0; i < 6; ++i) {
        const std::string key = "PetHorseInforLayer_" + std::to_string(2 + i);
        helper->addBMLabel(this, texts::get(key.c_str()), {55.f, 160.f - 50.f * i}, 0.8f);
    }
    // Tags 0 to 4 past kValueTag are the current column from top to bottom, 5 to 9 the next
    // column. The values array in updateData relies on this order.
    for (int i = 0; i < 5; ++i) {
        addLabel("+0", 165.f, 160.f - 50.f * i, kValueTag + i);
        addLabel("+0", 340.f, 160.f - 50.f * i, kValueTag + 5 + i);
    }
    screenkit::sprite(this, "pet_horse_arrow.png", {255.f, 50.f});
    if (ProgressBar* bar = ProgressBar::create("pro_340_yel.png", 0.f, 200.f, true)) {
        bar->setPosition(280.f, -90.f);
        addChild(bar, 1, kBarTag);
    }
    screenkit::sprite(this, "com_line_short.png", {238.f, -130.f});
    screenkit::label(this, texts::get("PetHorseInforLayer_8"), {238.f, -160.f});
    for (int tag : {kTrainTag, kTrainTenTag}) {
        const char* key = tag == kTrainTag ? "PetHorseInforLayer_9" : "PetHorseInforLayer_10";
        screenkit::textButton(
            this, texts::get(key), {tag == kTrainTag ? 130.f : 390.f, -220.f}, tag,
            [this](engine::MenuItem* sender) { menuCallBack(sender ? sender->tag() : 0); }, kTrainingButtonPriority);
    }

    if (engine::Sprite* corner = screenkit::sprite(this, "pet_horse_background_LeftBottom.png", {-240.f, -195.f}))
        corner->setScale(0.7f);
    // Depth orders each slot: the selection frame is added at 1, the picture at 2, the level at 3
    // and the upgrade arrows at 4.
    for (int i = 0; i < 3; ++i) {
        const float x = slotX(i);
        mount::imageButton(this, "ui/com/box_bg.png", {x, -200.f}, kSlotTag + i, kTrainingButtonPriority,
                           [this](engine::MenuItem* sender) { menuCallBack(sender ? sender->tag() : 0); });
        const std::string picture = "pet_horse_equip_" + std::to_string(i + 1) + ".png";
        if (engine::Sprite* slot = screenkit::sprite(this, picture, {x, -200.f}, 2)) {
            slot->setTag(kSlotPictureTag + i);
            helper->setBagColor(slot, 1);
        }
        if (StrokeLabel* level = StrokeLabel::create("Lv0", screenkit::kDefaultFont, 30.f, 1.8f, {0, 0, 0})) {
            level->setPosition(x, -230.f);
            addChild(level, 3, kSlotLevelTag + i);
        }
    }
    // The before hook lowers the flag raised by sendTraining, which lets the next training be
    // sent.
    replies_.on(150, 1, this, &PetHorseInforLayer::onTrained)
        .before([this] { pending_ = false; })
        .whenRefused("PetHorseInforLayer: the training was refused");
    updateData();
    return true;
}

void PetHorseInforLayer::addLabel(const std::string& text, float x, float y, int tag) {
    if (engine::SystemFontLabel* label = screenkit::label(this, text, {x, y}, {}, 1))
        label->setTag(tag);
}

// Two classes are tried because the slot levels are StrokeLabels while the name and bonus values
// are SystemFontLabels. A tag with no child, or with another class, changes nothing.
void PetHorseInforLayer::setLabel(int tag, const std::string& text) {
    engine::Node* node = childByTag(tag);
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(node))
        label->setString(text);
    else if (auto* outlined = dynamic_cast<StrokeLabel*>(node))
        outlined->setString(text);
}

void PetHorseInforLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
    // The handler captures this, so the observer must be removed in onExit before the page can go
    // away.
    engine::NotificationCenter::shared().addObserver(this, BaseTipLayer::kCloseNotification,
                                                     [this](engine::RefCounted* tip) { closeTipLayer(tip); });
}

void PetHorseInforLayer::onExit() {
    replies_.exit();
    engine::NotificationCenter::shared().removeObserver(this, BaseTipLayer::kCloseNotification);
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

void PetHorseInforLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // The callback gets the page as a plain node and casts it back, so nothing happens if it is
    // handed a node of another class.
    pack::finishGuideStep(this, kGuideStep, [](engine::Node* page) {
        if (auto* self = dynamic_cast<PetHorseInforLayer*>(page))
            self->TutorialFinish();
    });
}

// Hides the function bar's own guide node and puts a hand at (390, -220), the position of the
// kTrainTenTag button. Step 1 lasts until a training button is pressed.
void PetHorseInforLayer::TutorialFinish() {
    if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
        bar->hideTutorialNode();
    guideStep_ = 1;
    if (engine::Node* hand = SceneManager::sharedSceneManager()->createHandPointNode(0)) {
        hand->setPosition(390.f, -220.f);
        addChild(hand, 1000);
        hand_ = hand;
    }
}

// Can be called repeatedly: it rewrites existing children, and without a mount record it leaves
// the page as it is.
void PetHorseInforLayer::updateData() {
    const HorseObject* horse = mount::horse();
    if (!horse) {
        engine::log("PetHorseInforLayer: no mount record to show");
        return;
    }
    if (auto* power = dynamic_cast<engine::CharMapLabel*>(childByTag(kPowerTag)))
        power->setString(std::to_string(horse->strength));

    XDataDictionary* look = design::findRow(design::config()->horseXingXiangArray, "a", horse->model);
    // Without a row the default figure is used and the name label keeps its previous text.
    const int picture = look ? design::cellInt(look, "i") : kDefaultFigure;
    mount::replaceFigure(this, kFigureTag, "pet_horse_model_" + std::to_string(picture) + ".png");
    if (look)
        setLabel(kNameTag, design::cellText(look, "k"));

    const int star = horse->star;
    const XDataArray* growth = design::config()->horseGrowthArray;
    // The table is read by position, with star 1 at index 0. Star 3 takes index 2 as current and
    // index 3 as next; star 0 has no current row and takes index 0 as next. The tests keep a
    // negative index from reaching rowAt.
    XDataDictionary* currentRow = star >= 1 ? design::rowAt(growth, star - 1) : nullptr;
    XDataDictionary* nextRow = star >= 0 ? design::rowAt(growth, star) : nullptr;
    const Bonus current = bonusOf(currentRow);
    const Bonus next = bonusOf(nextRow);
    const int need = currentRow ? design::cellInt(currentRow, "b") : kFirstNeed;
    // The order must match the label tags set in init: star and four bonuses for the current
    // column, then the same for the next.
    const std::string values[10] = {printed("%d", star),
                                    printed("+%d", current.j),
                                    printed("+%d", current.l),
                                    printed("+%d", current.n),
                                    printed("+%.1f", double(current.p)),
                                    printed("%d", star + 1),
                                    printed("+%d", next.j),
                                    printed("+%d", next.l),
                                    printed("+%d", next.n),
                                    printed("+%.1f", double(next.p))};
    for (int i = 0; i < 10; ++i)
        setLabel(kValueTag + i, values[i]);
    if (auto* bar = dynamic_cast<ProgressBar*>(childByTag(kBarTag)))
        bar->setPercentage(float(horse->exp), float(need));

    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int i = 0; i < 3; ++i) {
        const auto* slot = recordlists::at<HorseForgeObject>(horse->horseForgeArray, i);
        if (!slot)
            continue;
        setLabel(kSlotLevelTag + i, printed("Lv%d", slot->level));
        if (engine::Node* picture = childByTag(kSlotPictureTag + i)) {
            // The picture's children are cleared before it is coloured again, so anything attached
            // to a slot picture is lost at the next refresh.
            picture->removeAllChildren(true);
            helper->setBagColor(picture, slotQuality(slot->level));
        }
    }
    // Stored after drawing as the reference onTrained uses to recognise a gained star.
    shownStar_ = star;
    updateIsAbleToUpgrade();
}

// The arrows are rebuilt under one parent node, so a single removal clears all three. They appear
// together or not at all, since one item count decides for every slot.
void PetHorseInforLayer::updateIsAbleToUpgrade() {
    if (engine::Node* old = childByTag(kArrowsTag))
        old->removeFromParent(true);
    if (mount::bagCount(kUpgradeItem) <= 0)
        return;
    engine::Node* arrows = engine::Node::create();
    for (float x : {-360.f, -210.f, -60.f})
        screenkit::sprite(arrows, "ico_zhan_up.png", {x, -150.f});
    addChild(arrows, 4, kArrowsTag);
}

void PetHorseInforLayer::sendTraining(int type) {
    // One training at a time: a second press, or a dialog confirmed while a request is out, is
    // logged and dropped.
    if (pending_) {
        engine::log("PetHorseInforLayer: a training is outstanding, not sent again");
        return;
    }
    pending_ = true;
    game::GHorse::Msg_150_1 request;
    request.set_type(type);
    SocketHelper::sharedSocketHelper()->sendMessage(150, 1, request, Loading::Quick);
}

void PetHorseInforLayer::menuCallBack(int tag) {
    switch (tag) {
    case kTrainTag:
    case kTrainTenTag: {
        const int cost = tag == kTrainTag ? 2000 : 20;
        const int lijuan = screenkit::role()->lijuan;
        // The dialog names the missing amount: with 15 lijuan and a cost of 20 it asks about 5.
        // Its callback captures the tag by value and returns through the confirm cases below.
        if (lijuan < cost) {
            if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                    texts::format("PetHorseInforLayer_12", {cost - lijuan}), this,
                    [tag](engine::Node* target, engine::Node*) {
                        if (auto* page = dynamic_cast<PetHorseInforLayer*>(target))
                            page->menuCallBack(tag + kConfirmOffset);
                    },
                    kTrainingTipKind)) {
                dialog->setTag(tag + kConfirmOffset);
                dialog->show();
            }
        } else {
            sendTraining(tag == kTrainTag ? 5 : 4);
        }
        // Either button ends the guide step, whether the press sent a request or opened the
        // dialog. Step 2 keeps this from running again on later presses.
        if (guideStep_ == 1) {
            guideStep_ = 2;
            if (hand_)
                hand_->setVisible(false);
            if (auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()))
                bar->TutorialNodeToClosdMenu();
        }
        return;
    }
    // The types must match those sent directly above. The balance is not tested again, as the
    // player has accepted the shortage. The offset tags have to differ from the other case labels
    // or the switch will not compile.
    case kTrainTag + kConfirmOffset:
    case kTrainTenTag + kConfirmOffset:
        sendTraining(tag == kTrainTag + kConfirmOffset ? 5 : 4);
        return;
    case kSlotTag:
    case kSlotTag + 1:
    case kSlotTag + 2: {
        // The slot decides just where the frame goes: tag kSlotTag + 2 gives x -90. The panel
        // opened below is the same for each slot and shows all three.
        const engine::Point at(slotX(tag - kSlotTag), -200.f);
        engine::Node* selection = childByTag(kSelectionTag);
        // One frame is created on the first press and moved on later ones, until closeTipLayer
        // removes it.
        if (!selection) {
            selection = screenkit::sprite(this, "item_selected.png", at, 1);
            if (selection)
                selection->setTag(kSelectionTag);
        }
        if (selection)
            selection->setPosition(at);
        BaseTipLayer* tip = BaseTipLayer::create(16, kBaseTipRight, true);
        if (!tip)
            return;
        if (PetHorseEquipNewLayer* panel = PetHorseEquipNewLayer::create())
            tip->addSubLayer(panel);
        addChild(tip, 30);
        // Remembered so that closeTipLayer can tell this popup from others that post the same
        // notification.
        openPopup_ = tip;
        return;
    }
    // This popup is not stored in openPopup_, so closing it leaves a slot selection alone.
    case kChangeTag: {
        BaseTipLayer* tip = BaseTipLayer::create(16, kBaseTipRight, true);
        if (!tip)
            return;
        if (PetHorseChangeLayer* panel = PetHorseChangeLayer::create())
            tip->addSubLayer(panel);
        addChild(tip, 20);
        return;
    }
    default:
        return;
    }
}

void PetHorseInforLayer::onTrained(const ResponseData&) {
    const HorseObject* horse = mount::horse();
    // Has to be read before updateData, which sets shownStar_ to the new star. Going from 3 to 4
    // plays the effect with its text; gained experience alone plays it with an empty one.
    if (horse && horse->star > shownStar_)
        mount::forgingEffect(this, {80.f, -190.f}, texts::get("PetHorseInforLayer_11"), {240.f, 0.f});
    else
        mount::forgingEffect(this, {80.f, -190.f}, "", {0.f, 0.f});
    updateData();
}

void PetHorseInforLayer::closeTipLayer(engine::RefCounted* tip) {
    // The notification may come from any tip, so the pointer is compared with the stored popup,
    // and null is turned away even when no popup is open.
    if (!tip || tip != openPopup_)
        return;
    // Cleared so that the page does not keep the address of a popup that is closing.
    openPopup_ = nullptr;
    if (engine::Node* selection = childByTag(kSelectionTag))
        selection->removeFromParent(true);
}
