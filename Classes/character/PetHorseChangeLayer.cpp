/*
 * Shows a horse's appearances as a strip of cards, together with the figure, name and button of
 * the selected one. init joins the horse's model records to their design rows in looks_, and a
 * place in looks_ serves both as strip index and as selection. A tap leads to select, which
 * redraws the figure, name, button and strip. The button only sends a request: an activation reply
 * then updates the look in place, while a reply to wearing refreshes the page behind and closes
 * the popup around this layer.
 */
#include "character/PetHorseChangeLayer.h"

#include "character/MountSupport.h"
#include "character/PetHorseInforLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "horse.pb.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/HorseModelObject.h"
#include "records/HorseObject.h"
#include "records/RecordLists.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"

namespace {

constexpr int kPanelPriority = 15;
constexpr const char* kSheets[] = {"pet_change", "horse_change"};

std::string figureFrame(int pictureId) {
    return "pet_horse_model_" + std::to_string(pictureId) + ".png";
}

} // namespace

PetHorseChangeLayer::~PetHorseChangeLayer() {
    // Gives back the references init took. Each pointer may be null, if init stopped early or an
    // arrow could not be made.
    for (engine::Node* held : {static_cast<engine::Node*>(table_), left_, right_})
        if (held)
            held->release();
}

// A null bag counts as not having the card. An id of 0 or below never matches, because cells
// without a positive sysId are passed over.
bool PetHorseChangeLayer::hasTheCard(int itemId) {
    const XDataArray* bag = screenkit::store()->bagDataArray;
    for (int i = 0; bag && i < bag->count(); ++i)
        if (const BagObject* cell = recordlists::at<BagObject>(bag, i);
            cell && cell->sysId > 0 && cell->sysId == itemId)
            return true;
    return false;
}

bool PetHorseChangeLayer::init() {
    if (!engine::Layer::init())
        return false;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    left_ = mount::figure(this, "pet_bianshen_arrow_left.png", {-200.f, -100.f}, 3, -1);
    right_ = mount::figure(this, "pet_bianshen_arrow_right.png", {200.f, -100.f}, 3, -1);
    if (left_) {
        left_->retain();
        left_->setVisible(false);
    }
    if (right_)
        right_->retain();
    if (const HorseObject* horse = mount::horse()) {
        // Card models go in before upgrade models, and that order is the order of the strip.
        initArrayData(horse->cardModelArray);
        initArrayData(horse->upgradeModelArray);
    }
    screenkit::sprite(this, "horse_bianshen_bg.png", {0.f, 50.f});
    screenkit::sprite(this, "com_line_short.png", {0.f, -180.f});
    // Made before the first call of updateButtonAndAttrStatue, which finds it by tag and shows it
    // for looks of type 2.
    engine::Node* bonus = engine::Node::create();
    bonus->setVisible(false);
    addChild(bonus, 1, kCardBonusTag);
    screenkit::sprite(bonus, "horse_bianshen_attr_bg.png", {120.f, 10.f});
    const int values[3] = {20, 6, 1200};
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (int i = 0; i < 3; ++i) {
        // The rows stand at y = 40, 10 and -20, with each value 17 below its caption.
        const float y = 40.f - 30.f * i;
        const std::string key = "PetHorseChangeLayer_" + std::to_string(1 + i);
        helper->addBMLabel(bonus, texts::get(key.c_str()), {80.f, y}, 0.8f);
        screenkit::label(bonus, "+" + std::to_string(values[i]), {120.f, y - 17.f});
    }
    if (!looks_.empty()) {
        mount::figure(this, figureFrame(looks_[0].pictureId), {0.f, 130.f}, 1, kFigureTag);
        helper->addBMLabel(this, looks_[0].name.c_str(), {-90.f, 220.f}, 0.8f, kNameTag);
        updateButtonAndAttrStatue(looks_[0]);
    }
    table_ = engine::TableView::create(this, engine::Size(kStripWidth, 100.f));
    table_->retain();
    table_->setDirection(engine::ScrollDirection::Horizontal);
    table_->setTouchPriority(kPanelPriority);
    table_->setDelegate(this);
    table_->setPosition(-205.f, -140.f);
    addChild(table_, 2);
    // looks_ must be complete by now, as the table asks for its size; updatePos then sets the
    // arrows from the table's offset.
    table_->reloadData();
    updatePos();
    replies_.on(150, 7, this, &PetHorseChangeLayer::onActivated)
        .whenRefused("PetHorseChangeLayer: the activation was refused");
    replies_.on(150, 8, this, &PetHorseChangeLayer::onWorn)
        .whenRefused("PetHorseChangeLayer: putting on the appearance was refused");
    return true;
}

void PetHorseChangeLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PetHorseChangeLayer::onExit() {
    replies_.exit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("horse_change");
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("pet_change");
    engine::Layer::onExit();
}

// Appends, so it can run once per list. A model without a design row is dropped, so places in
// looks_ can differ from those in models: if the second of three has no row, the third lands at 1.
void PetHorseChangeLayer::initArrayData(const XDataArray* models) {
    for (int i = 0; models && i < models->count(); ++i) {
        const auto* model = recordlists::at<HorseModelObject>(models, i);
        XDataDictionary* row =
            model ? design::findRow(design::config()->horseXingXiangArray, "a", model->modelId) : nullptr;
        if (!row)
            continue;
        Look look;
        look.modelId = model->modelId;
        look.activateState = model->activateState;
        look.type = model->type;
        look.cardId = design::cellInt(row, "j");
        look.pictureId = design::cellInt(row, "i");
        look.name = design::cellText(row, "k");
        looks_.push_back(std::move(look));
    }
}

void PetHorseChangeLayer::updatePos() {
    if (!table_ || !left_ || !right_)
        return;
    // The offset is 0 at the left end and negative once the strip has scrolled. The cut to int
    // makes -0.5 still count as the left end.
    const int x = static_cast<int>(table_->contentOffset().x);
    if (x >= 0) {
        left_->setVisible(false);
        right_->setVisible(true);
    } else {
        left_->setVisible(true);
        // The limit is the offset at the right end. If the strip were 400 wide with cells of 100
        // and six looks, it would be -200: at -150 the right arrow shows, at -200 it is hidden.
        right_->setVisible(float(x) > kStripWidth - kCellWidth * float(looks_.size()));
    }
}

// Adds a button without taking the old one away, so select and onActivated run removeButtons
// first.
void PetHorseChangeLayer::updateButtonAndAttrStatue(const Look& look) {
    engine::Node* bonus = childByTag(kCardBonusTag);
    // Type 1 needs no activation. A look of type 2 gets the activate button in state 0 and the
    // wear button in state 1, with the bonus panel in both.
    const bool wearable = look.type == 1 || look.activateState != 0;
    const int tag = wearable ? kWearTag : kActivateTag;
    engine::MenuItem* button = screenkit::textButton(
        this, texts::get(wearable ? "PetHorseChangeLayer_5" : "PetHorseChangeLayer_6"), {0.f, -220.f}, tag,
        [this, tag](engine::MenuItem*) { menuCallBack(tag); }, kPanelPriority);
    // The button's own menu carries the tag too, so that it is found and removed again.
    if (button && button->parent())
        button->parent()->setTag(tag);
    if (bonus)
        bonus->setVisible(look.type == 2);
}

void PetHorseChangeLayer::removeButtons() {
    // childByTag gives one node at a time, so the inner loop goes on until no child carries the
    // tag.
    for (int tag : {kActivateTag, kWearTag, 102})
        while (engine::Node* button = childByTag(tag))
            button->removeFromParent(true);
}

engine::Size PetHorseChangeLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, 100.f);
}

unsigned PetHorseChangeLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(looks_.size());
}

engine::TableCell* PetHorseChangeLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableCell::create();
    // A recycled cell still holds the pictures of the look it showed before.
    cell->removeAllChildren(true);
    if (index >= looks_.size())
        return cell;
    const Look& look = looks_[index];
    if (engine::Sprite* box = engine::Sprite::createFromFile("ui/com/box_bg.png")) {
        box->setPosition(50.f, 50.f);
        cell->addChild(box);
    }
    engine::Node* card =
        mount::figure(cell, "horse_card_" + std::to_string(look.cardId) + "_n.png", {50.f, 50.f}, 1, -1);
    if (card && int(index) == selected_)
        screenkit::sprite(card, "item_selected.png", {50.f, 50.f}, 1);
    // The grey tint goes by the state alone; the blink also needs the card to be in the bag, and
    // so marks looks that can be activated now.
    if (card && look.activateState == 0) {
        if (hasTheCard(look.cardId))
            GameHelper::sharedGameHelper()->setBlinkAction(card, {50.f, 50.f}, kLightTag + int(index), 1.f);
        if (auto* tinted = dynamic_cast<engine::Sprite*>(card))
            tinted->setColor(engine::Color3(100, 100, 100));
    }
    return cell;
}

void PetHorseChangeLayer::tableCellTouched(engine::TableView*, engine::TableCell* cell) {
    if (cell && cell->index() < looks_.size())
        select(int(cell->index()));
}

void PetHorseChangeLayer::select(int index) {
    if (index < 0 || index >= int(looks_.size()))
        return;
    // Set before the reload at the end, because tableCellAtIndex reads it to place the selection
    // mark.
    selected_ = index;
    const Look& look = looks_[index];
    if (childByTag(kFigureTag))
        mount::replaceFigure(this, kFigureTag, figureFrame(look.pictureId));
    else
        mount::figure(this, figureFrame(look.pictureId), {0.f, 130.f}, 1, kFigureTag);
    if (engine::Node* name = childByTag(kNameTag))
        name->removeFromParent(true);
    GameHelper::sharedGameHelper()->addBMLabel(this, look.name.c_str(), {-70.f, 220.f}, 0.8f, kNameTag);
    removeButtons();
    updateButtonAndAttrStatue(look);
    reloadKeepingOffset();
}

void PetHorseChangeLayer::reloadKeepingOffset() {
    if (!table_)
        return;
    // Read before the reload and put back after it, so the strip stays where the player scrolled
    // it.
    const engine::Point offset = table_->contentOffset();
    table_->reloadData();
    table_->setContentOffset(offset);
}

void PetHorseChangeLayer::menuCallBack(int tag) {
    // Keeps the lookups below inside looks_, also when the list is empty.
    if (selected_ < 0 || selected_ >= int(looks_.size()))
        return;
    if (tag == kActivateTag) {
        game::GHorse::Msg_150_7 request;
        request.set_modelid(looks_[selected_].modelId);
        activateGuard_.send(request, Loading::Quick);
    } else if (tag == kWearTag) {
        game::GHorse::Msg_150_8 request;
        request.set_modelid(looks_[selected_].modelId);
        SocketHelper::sharedSocketHelper()->sendMessage(150, 8, request, Loading::Quick);
    }
}

void PetHorseChangeLayer::onActivated(const game::GHorse::Msg_150_7_& reply, const ResponseData&) {
    const game::MHorseModelData& data = reply.modeldata();
    // The look is found by the id in the reply and not by selected_, since the player may have
    // chosen another one while the request was under way.
    for (Look& look : looks_)
        if (look.modelId == data.id()) {
            // The listed type stays; the id and the state come from the reply.
            look.activateState = data.activatestate();
            break;
        }
    // The selected look may have just become wearable, so its button is built again from the new
    // state.
    removeButtons();
    if (selected_ < int(looks_.size()))
        updateButtonAndAttrStatue(looks_[selected_]);
    reloadKeepingOffset();
}

void PetHorseChangeLayer::onWorn(const ResponseData&) {
    // The page has to be found and refreshed while this layer still hangs in its tree, which the
    // last loop ends.
    for (engine::Node* up = parent(); up; up = up->parent())
        if (auto* page = dynamic_cast<PetHorseInforLayer*>(up)) {
            page->updateData();
            break;
        }
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->changeHorseModel();
    scenes->showQuickTip(texts::get("PetHorseChangeLayer_4"));
    for (engine::Node* up = parent(); up; up = up->parent())
        if (auto* frame = dynamic_cast<BaseTipLayer*>(up)) {
            // Comes last because it takes this layer away with the frame and may destroy it. The
            // break also keeps the loop from asking a removed node for its parent.
            frame->removeFromParent(true);
            break;
        }
}
