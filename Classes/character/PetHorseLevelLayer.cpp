/*
 * Builds two side-by-side panels once from the first design rows, then refills them from the
 * player's mount record on each redraw. Nodes are found again by tag, so the tag arithmetic in
 * init, updateData and setRightInvisible has to agree. A redraw also works out the material's id,
 * need and stock, which decides whether a tap on the advance button is sent or answered with a
 * tip. The reply to 150/3 runs the same redraw again, and at stage 8 the redraw ends by hiding the
 * right side.
 */
#include "character/PetHorseLevelLayer.h"

#include "character/MountSupport.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "horse.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/HorseObject.h"
#include "ui/DragDropSprite.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"

#include <algorithm>

namespace {

constexpr const char* kSheet = "pet_horse";
constexpr int kButtonPriority = 28;

// The attribute records of a "horseModel" row: pairs of attribute id and value.
std::vector<std::pair<int, int>> attributesOf(XDataDictionary* row) {
    const std::vector<int> numbers = mount::numbersOf(design::cellText(row, "c"));
    std::vector<std::pair<int, int>> records;
    // Checking i + 1 drops an unpaired last number: 1, 50, 2, 30, 9 gives (1, 50) and (2, 30).
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        records.emplace_back(numbers[i], numbers[i + 1]);
    return records;
}

// Every record but the last is shown.
int shownRecords(const std::vector<std::pair<int, int>>& records) {
    // The size becomes an int before the subtraction, because an unsigned 0 - 1 would wrap to a
    // huge count. No records give 0, three records give 2.
    return std::max(0, int(records.size()) - 1);
}

// Panel 1 lies 515 to the right of panel 0, so a title at x0 - 260 lands at -260 and at 255.
float panelX(int idx) {
    return 515.f * idx;
}

} // namespace

bool PetHorseLevelLayer::init() {
    if (!engine::Layer::init())
        return false;
    // The sheet is loaded before the sprites that are made from frame names, and onExit takes it
    // out again.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSheet);
    GameHelper* helper = GameHelper::sharedGameHelper();
    if (engine::Sprite* bottom = screenkit::sprite(this, "com_bottom_bg.png", {0.f, 0.f}, -1)) {
        const engine::Size size = bottom->contentSize();
        helper->addHelpButton(this, 25, {size.width / 2.f - 20.f, size.height / 2.f - 20.f}, kButtonPriority, 2);
    }
    const XDataArray* models = design::config()->horseModelArray;
    for (int idx = 0; idx < 2; ++idx) {
        const float x0 = panelX(idx);
        if (engine::Sprite* back = screenkit::sprite(this, "pet_horse_background2.png", {x0 - 260.f, 58.f}))
            back->setTag(500 + idx);
        const std::string figure = "pet_horse_model_2450" + std::to_string(idx + 1) + ".png";
        mount::figure(this, figure, {x0 - 290.f, 50.f}, 1, kFigureTag + idx);
        const auto records = attributesOf(design::rowAt(models, idx));
        // Records fill two columns of two: record 3 goes to x0 - 225, y 200. The cap of four also
        // keeps the tags of the panels apart, as each panel has four numbers: record 2 of panel 1
        // has name tag 586 and value tag 556.
        for (int r = 0; r < shownRecords(records) && r < 4; ++r) {
            const float x = x0 + 180.f * float(r / 2) - 405.f;
            const float y = r % 2 == 0 ? 230.f : 200.f;
            XDataDictionary* attribute = design::findRow(design::config()->attributeArray, "a", records[r].first);
            const std::string name = design::cellText(attribute, "b") + ":";
            helper->addBMLabel(this, name.c_str(), {x, y}, 0.8f, kNameTag + 4 * idx + r);
            if (engine::SystemFontLabel* value = screenkit::label(
                    this, "+0", {x + 55.f, y}, {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft}))
                value->setTag(kValueTag + 4 * idx + r);
        }
        const char* title = idx == 0 ? "PetHorseLevelLayer_1" : "PetHorseLevelLayer_2";
        helper->addColorLabelTTF(this, texts::get(title), {x0 - 260.f, -100.f}, 32.f, {255, 255, 255}, kTitleTag + idx,
                                 1);
    }
    screenkit::sprite(this, "com_arrow_levelUp.png", {-5.f, 50.f});
    screenkit::sprite(this, "com_line_long.png", {0.f, -148.f});
    mount::imageButton(this, "ui/com/box_bg.png", {-140.f, -205.f}, kMaterialButtonTag, kButtonPriority,
                       [this](engine::MenuItem*) { menuCallBack(kMaterialButtonTag); });
    // Reads 0 of 10 until updateData replaces it with an icon carrying the real counts.
    if (DragDropSprite* material = DragDropSprite::create("ui/item/49001.png", tXDragDropState(2), 0, 10)) {
        material->setPosition(-140.f, -205.f);
        addChild(material, 2, kMaterialTag);
    }
    if (engine::Sprite* silver = screenkit::sprite(this, "icon_yinliang.png", {0.f, -240.f}))
        silver->setTag(kSilverIconTag);
    helper->addBMLabel(this, texts::get("PetHorseLevelLayer_6"), {-20.f, -180.f}, 0.9f);
    helper->addBMLabel(this, texts::get("PetHorseLevelLayer_7"), {-50.f, -238.f}, 0.9f, kCostTitleTag);
    if (engine::SystemFontLabel* cost = screenkit::label(
            this, "50000", {20.f, -240.f}, {screenkit::kDefaultFontSize, {255, 255, 255}, screenkit::kLeft}))
        cost->setTag(kCostTag);
    advance_ = screenkit::textButton(
        this, texts::get("PetHorseLevelLayer_8"), {200.f, -210.f}, kAdvanceTag,
        [this](engine::MenuItem*) { menuCallBack(kAdvanceTag); }, kButtonPriority);
    replies_.on(150, 3, this, &PetHorseLevelLayer::onAdvanced).whenRefused("PetHorseLevelLayer: the advance was refused");
    // Has to follow the building above, since updateData looks its labels up by tag and, at the
    // last stage, hides advance_.
    updateData();
    return true;
}

void PetHorseLevelLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PetHorseLevelLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSheet);
    engine::Layer::onExit();
}

void PetHorseLevelLayer::updateData() {
    const HorseObject* horse = mount::horse();
    // Without a record the page keeps what it last drew. On a new page enough_ is then still
    // false, so the advance button brings up the tip and sends nothing.
    if (!horse) {
        engine::log("PetHorseLevelLayer: no mount record to show");
        return;
    }
    const int stage = horse->level;
    ConfigDataHelper* config = design::config();
    for (int i = 0; i < 2; ++i) {
        // Stages count from 1 and rows from 0: at stage 3 the left panel reads row 2 and the right
        // one row 3.
        XDataDictionary* look = design::rowAt(config->horseXingXiangArray, stage - 1 + i);
        if (auto* title = dynamic_cast<engine::SystemFontLabel*>(childByTag(kTitleTag + i)); title && look)
            title->setString(design::cellText(look, "k"));
        if (look)
            mount::replaceFigure(this, kFigureTag + i, "pet_horse_model_" + design::cellText(look, "i") + ".png");
        // Row 7 is the highest asked for. At stage 7 the panels read rows 6 and 7; at stage 8 both
        // read row 7, because 8 + 1 reaches 9 and would otherwise lead to row 8.
        const int position = stage + i >= 9 ? 7 : stage - 1 + i;
        const auto records = attributesOf(design::rowAt(config->horseModelArray, position));
        for (int r = 0; r < shownRecords(records) && r < 4; ++r)
            if (auto* value = dynamic_cast<engine::SystemFontLabel*>(childByTag(kValueTag + 4 * i + r)))
                value->setString("+" + std::to_string(records[r].second));
    }

    XDataDictionary* current = design::rowAt(config->horseXingXiangArray, stage - 1);
    // The current stage's "a" is the key of the makeItemArray row that holds both the silver cost
    // and the material.
    XDataDictionary* make = design::findRow(config->makeItemArray, "a", design::cellText(current, "a"));
    if (auto* cost = dynamic_cast<engine::SystemFontLabel*>(childByTag(kCostTag)))
        cost->setString(std::to_string(design::cellInt(make, "e")));
    const std::vector<int> material = mount::numbersOf(design::cellText(make, "f"));
    // The list starts with the item id, then the amount; later numbers are ignored. A missing
    // number becomes 0, and an id of 0 makes the material button do nothing.
    materialId_ = material.size() > 0 ? material[0] : 0;
    need_ = material.size() > 1 ? material[1] : 0;
    have_ = mount::bagCount(materialId_);
    // Some stock is required even when the need is 0, so 0 of 0 is not enough; 3 of 5 fails and 5
    // of 5 passes. Silver is not part of this flag.
    enough_ = have_ > 0 && have_ >= need_;
    // The material icon is made again with the item's picture and the have/need label.
    XDataDictionary* item = design::findRow(config->itemArray, "a", materialId_);
    const std::string picture = item ? "ui/item/" + design::cellText(item, "b") + ".png" : "ui/item/49001.png";
    engine::Node* old = childByTag(kMaterialTag);
    if (DragDropSprite* icon = DragDropSprite::create(picture.c_str(), tXDragDropState(2), have_, need_)) {
        if (old) {
            // The old icon's visibility is copied before the icon is removed, so one hidden at the
            // last stage stays hidden after a redraw. If no new icon can be made, the old one is
            // left in place.
            icon->setVisible(old->isVisible());
            old->removeFromParent(true);
        }
        icon->setPosition(-140.f, -205.f);
        if (item)
            icon->setBagColor(design::cellInt(item, "n"));
        addChild(icon, 2, kMaterialTag);
    }
    // Hiding comes last because, on first reaching stage 8, the icon made above has copied a
    // visible state.
    if (stage == kLastStage)
        setRightInvisible();
}

void PetHorseLevelLayer::setRightInvisible() {
    // Row 7 is what the right panel reads at stage 8, so its record count tells how many name and
    // value labels to hide there.
    const auto records = attributesOf(design::rowAt(design::config()->horseModelArray, 7));
    for (int r = 0; r < shownRecords(records) && r < 4; ++r)
        for (int tag : {kNameTag + 4 + r, kValueTag + 4 + r})
            if (engine::Node* node = childByTag(tag))
                node->setVisible(false);
    // Nothing in this class makes these nodes visible again, so the method suits the final stage
    // alone.
    for (int tag : {kTitleTag + 1, kMaterialButtonTag, kMaterialTag, kSilverIconTag, kCostTitleTag, kCostTag})
        if (engine::Node* node = childByTag(tag))
            node->setVisible(false);
    if (advance_)
        advance_->setVisible(false);
    if (engine::Node* next = childByTag(kFigureTag + 1))
        next->setVisible(false);
    // Each redraw at stage 8 comes through here; the tag check keeps a second end picture from
    // being stacked on the first.
    if (!childByTag(kEndPictureTag)) {
        if (engine::Sprite* end = screenkit::sprite(this, "pet_horse_jingqingqidai.png", {245.f, 50.f}, 1))
            end->setTag(kEndPictureTag);
        if (engine::SystemFontLabel* label =
                screenkit::label(this, texts::get("PetHorseLevelLayer_11"), {245.f, -110.f}))
            label->setTag(kEndLabelTag);
    }
}

void PetHorseLevelLayer::menuCallBack(int tag) {
    if (tag == kAdvanceTag) {
        // The flag dates from the last redraw; the bag is not counted again on the tap.
        if (!enough_) {
            SceneManager::sharedSceneManager()->showQuickTip(texts::get("PetHorseLevelLayer_10"));
            return;
        }
        advanceGuard_.send(Loading::Quick);
    } else if (tag == kMaterialButtonTag && materialId_ > 0) {
        SceneManager::sharedSceneManager()->showItemInfoFromId(28, 2, materialId_, this);
    }
}

// The reply's contents are not read. The new stage and the remaining stock come from the mount
// record and the bag when updateData runs again.
void PetHorseLevelLayer::onAdvanced(const ResponseData&) {
    mount::forgingEffect(this, {70.f, -215.f}, "", {0.f, 0.f});
    SceneManager::sharedSceneManager()->showQuickTip(texts::get("PetHorseLevelLayer_9"));
    updateData();
    SceneManager::sharedSceneManager()->changeHorseModel();
}
