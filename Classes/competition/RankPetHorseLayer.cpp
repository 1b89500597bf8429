/*
 * Supplies the page base with the mount list, its request and its row texts, and draws the detail
 * panel. A 180/3 reply goes through onList into the list kept by GlobalDataHelper, and listArrived
 * then tells the base. Choosing a row leads to lookUp, which sends 150/5; the answer passes
 * through onLookUp to rightItem. The list and its next update time live in the global store and
 * not in the page, while kind_ selects which pair is used.
 */
#include "competition/RankPetHorseLayer.h"

#include "data/ConfigDataHelper.h"
#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "ui/TextureHelper.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "records/HorseForgeObject.h"
#include "records/HorseObject.h"
#include "competition/RankRowObjects.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XNameLabel.h"

#include "horse.pb.h"
#include "rank.pb.h"
#include "data/DesignRows.h"

using namespace rankpages;

namespace {

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

// Gives null both when the config table is absent and when it has no row whose column "a" equals
// the model.
XDataDictionary* modelRow(int model) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    return config->horseXingXiangArray ? config->findDictWithInt(config->horseXingXiangArray, "a", model) : nullptr;
}

// Accepts a null node, so the result of a create call can be passed straight in. The point is the
// node's lower left corner.
void addBottomLeft(engine::Node* parent, engine::Node* node, const engine::Point& at) {
    if (!node)
        return;
    node->setAnchorPoint({0.f, 0.f});
    node->setPosition(at);
    parent->addChild(node);
}

} // namespace

RankPetHorseLayer* RankPetHorseLayer::create(int kind) {
    return screenkit::create<RankPetHorseLayer>(kind);
}

bool RankPetHorseLayer::init(int kind) {
    Style style;
    style.sheets = {"rank", "pet_horse"};
    style.valueHeaders[0] = "等,级";
    style.valueHeaders[1] = "战,力";
    style.caption = "RankPetHorseLayer_1";
    style.notRanked = "RankPetHorseLayer_7";
    style.paging = {"RankPetHorseLayer_5", "RankPetHorseLayer_6", {-380.f, -220.f}, {-100.f, -220.f},
                    {-240.f, -220.f}, kCounterBackScale};
    // The style has to be complete before it is handed over. Reply handlers and fixed captions are
    // added only once the base page has been set up.
    if (!initPage(kind, style))
        return false;
    replies_.on(180, 3, this, &RankPetHorseLayer::onList);
    replies_.on(150, 5, this, &RankPetHorseLayer::onLookUp);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(this, text("RankPetHorseLayer_2"), {290.f, 235.f}, 1.f);
    addFrame(this, "mui_zhan_bg.png", {helper->isYinni() ? 120.f : 130.f, 190.f});
    helper->addBMLabel(this, text("RankPetHorseLayer_3"), {290.f, 190.f}, 1.f);
    addFrame(this, "rank_info_bg.png", {240.f, 20.f});
    return true;
}

std::string RankPetHorseLayer::mountName(int model) {
    return design::cellText(modelRow(model), "k");
}

XDataArray* RankPetHorseLayer::cachedList() const {
    return store()->operateRankPetHorse(kind_);
}

// Level and power lists keep separate times; a kind other than 1 or 2 gives 0.
std::int64_t RankPetHorseLayer::nextUpdateTime() const {
    return kind_ == 1 ? store()->updatePethorseLTime : kind_ == 2 ? store()->updatePethorseATime : 0;
}

void RankPetHorseLayer::sendListRequest() {
    game::GRank::Msg_180_3 request;
    request.set_type(kind_);
    SocketHelper::sharedSocketHelper()->sendMessage(180, 3, request, Loading::Long);
}

void RankPetHorseLayer::onList(const game::GRank::Msg_180_3_& message) {
    // The list is checked before the update time is stored, so without a list the time stays as it
    // was.
    XDataArray* list = cachedList();
    if (!list)
        return;
    (kind_ == 1 ? store()->updatePethorseLTime : store()->updatePethorseATime) = message.nextupdatetime();
    // The old rows go first, so a repeated reply replaces the ranking and does not append to it.
    recordlists::clear(list);
    for (int i = 0; i < message.rolenamelist_size(); ++i)
        list->addObject(new RankPetHorseObject(message, i));
    // Called last, when the list already holds the complete reply.
    listArrived();
}

// A row without a mount record sends nothing. The request carries the owner's role id, not an id
// of the mount.
void RankPetHorseLayer::lookUp(int row) {
    auto* horse = dynamic_cast<RankPetHorseObject*>(pageRow(row));
    if (!horse)
        return;
    game::GHorse::Msg_150_5 request;
    request.set_rid(horse->roleId);
    SocketHelper::sharedSocketHelper()->sendMessage(150, 5, request, Loading::Quick);
}

// The record lives on the stack for this call only, so rightItem may read it but must not keep the
// pointer.
void RankPetHorseLayer::onLookUp(const game::GHorse::Msg_150_5_& message) {
    HorseObject horse(message.horse());
    removeChildByTag(kPanelTag, true);
    rightItem(&horse);
}

std::int64_t RankPetHorseLayer::roleIdOf(XDataObject* row) const {
    auto* horse = dynamic_cast<RankPetHorseObject*>(row);
    return horse ? horse->roleId : 0;
}

// The text reads as mount name and then owner in brackets. If the model has no config row, a
// localized substitute stands in for the mount name.
std::string RankPetHorseLayer::nameOf(XDataObject* row) const {
    auto* horse = dynamic_cast<RankPetHorseObject*>(row);
    if (!horse)
        return std::string();
    XDataDictionary* model = modelRow(horse->model);
    const std::string name = model ? design::cellText(model, "k") : std::string(text("RankPetHorseLayer_4"));
    return name + "(" + horse->roleName + ")";
}

int RankPetHorseLayer::valueOf(XDataObject* row) const {
    auto* horse = dynamic_cast<RankPetHorseObject*>(row);
    return horse ? (kind_ == 1 ? horse->star : horse->horseStrength) : 0;
}

// The panel mixes two sources: power, star and forge levels come from the reply, while owner and
// model come from the selected ranking row. The old panel is removed before the null check, so a
// null mount leaves the panel area empty.
void RankPetHorseLayer::rightItem(HorseObject* horse) {
    auto* ranked = dynamic_cast<RankPetHorseObject*>(pageRow(selectedRow()));
    removeChildByTag(kPanelTag, true);
    if (!horse)
        return;
    engine::Layer* panel = engine::Layer::create();
    addChild(panel, 0, kPanelTag);
    addBottomLeft(panel,
                  engine::CharMapLabel::create(std::to_string(horse->strength), "fonts/zl_num_small.png", 20, 26, '0'),
                  {65.f, 180.f});
    if (ranked) {
        XNameLabel* owner = XNameLabel::create(ranked->roleName, 0, 0, 24);
        owner->setAnchor({0.f, 0.f});
        owner->setPosition(330.f, 175.f);
        panel->addChild(owner);
    }
    // Without a ranked row or a config row, both the picture and the name are left out and the
    // rest is still drawn.
    if (XDataDictionary* model = ranked ? modelRow(ranked->model) : nullptr) {
        addFrame(panel, "pet_horse_model_" + design::cellText(model, "i") + ".png", {230.f, 40.f});
        addBottomLeft(panel, engine::SystemFontLabel::create(design::cellText(model, "k"), screenkit::kDefaultFont, 28.f), {40.f, 220.f});
    }
    addBottomLeft(panel, engine::SystemFontLabel::create(std::to_string(horse->star), screenkit::kDefaultFont, 28.f), {330.f, 220.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    // Slots count from 1 because the picture names do, which puts them at x 120, 240 and 360.
    for (int i = 1; i <= kForgeSlots; ++i) {
        const float x = 120.f * static_cast<float>(i);
        if (engine::Sprite* box = TextureHelper::shared()->getSpriteFromFile("ui/com/box_bg.png")) {
            box->setPosition(x, -195.f);
            panel->addChild(box);
        }
        addFrame(panel, "pet_horse_equip_" + std::to_string(i) + ".png", {x, -195.f});
        // Slot i reads array entry i - 1. A missing array, a short one or an entry of another type
        // shows as "Lv0", so with two forge records the third slot reads "Lv0".
        auto* forge = horse->horseForgeArray && i - 1 < horse->horseForgeArray->count()
                          ? dynamic_cast<HorseForgeObject*>(horse->horseForgeArray->objectAtIndex(i - 1))
                          : nullptr;
        const std::string level = "Lv" + std::to_string(forge ? forge->level : 0);
        helper->addBMLabel(panel, level.c_str(), {x, -225.f}, 0.8f);
    }
}
