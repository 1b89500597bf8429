/*
 * Supplies the page base with the pet list of a kind and draws the looked-up pet beside it. A
 * 180/2 reply is turned into rows by onList and stored in GlobalDataHelper before listArrived is
 * called. lookUp asks for the pet of a row's owner with 110/10, and onLookUp passes the decoded
 * pet to rightItem, which rebuilds the panel from scratch. The panel combines that pet with the
 * ranking row selected at that moment.
 */
#include "competition/RankPetLayer.h"

#include "data/ConfigDataHelper.h"
#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "ui/TextureHelper.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "records/PetObject.h"
#include "records/PetSkillObject.h"
#include "competition/RankRowObjects.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XNameLabel.h"

#include "pet.pb.h"
#include "rank.pb.h"

using namespace rankpages;

namespace {

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

// A null node is skipped, so create calls can be nested in the argument list. The anchor decides
// which part of the node lies on the point.
void addAt(engine::Node* parent, engine::Node* node, const engine::Point& at, const engine::Point& anchor, int z = 0) {
    if (!node)
        return;
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    parent->addChild(node, z);
}

// Loads by file path, unlike addFrame, which takes a frame name. Null is returned when there is no
// sprite, and nothing is added then.
engine::Sprite* addPicture(engine::Node* parent, const char* file, const engine::Point& at, int z = 0) {
    engine::Sprite* sprite = TextureHelper::shared()->getSpriteFromFile(file);
    if (sprite) {
        sprite->setPosition(at);
        parent->addChild(sprite, z);
    }
    return sprite;
}

} // namespace

RankPetLayer* RankPetLayer::create(int kind) {
    return screenkit::create<RankPetLayer>(kind);
}

bool RankPetLayer::init(int kind) {
    Style style;
    style.sheets = {"rank", "pet_info"};
    style.valueHeaders[0] = "等,级";
    style.valueHeaders[1] = "战,力";
    style.caption = "RankPetLayer_1";
    style.rankFont = 25.f;
    style.notRanked = "RankPetLayer_6";
    style.paging = {"RankPetLayer_4", "RankPetLayer_5", {-380.f, -220.f}, {-100.f, -220.f}, {-240.f, -220.f}, kCounterBackScale};
    // Handlers are registered only after the base page accepts the style, so a failed init leaves
    // none from here.
    if (!initPage(kind, style))
        return false;
    replies_.on(180, 2, this, &RankPetLayer::onList);
    replies_.on(110, 10, this, &RankPetLayer::onLookUp);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(this, text("RankPetLayer_2"), {290.f, 235.f}, 1.f);
    addFrame(this, "mui_zhan_bg.png", {helper->isYinni() ? 110.f : 130.f, 190.f});
    helper->addBMLabel(this, text("RankPetLayer_3"), {290.f, 190.f}, 1.f);
    return true;
}

XDataArray* RankPetLayer::cachedList() const {
    return store()->operateRankPet(kind_);
}

// The kind picks the matching stored time, and an unknown kind gives 0.
std::int64_t RankPetLayer::nextUpdateTime() const {
    return kind_ == 1 ? store()->updatePetLTime : kind_ == 2 ? store()->updatePetATime : 0;
}

void RankPetLayer::sendListRequest() {
    game::GRank::Msg_180_2 request;
    request.set_type(kind_);
    SocketHelper::sharedSocketHelper()->sendMessage(180, 2, request, Loading::Long);
}

void RankPetLayer::onList(const game::GRank::Msg_180_2_& message) {
    // A missing list ends the call before the update time or any row is touched.
    XDataArray* list = cachedList();
    if (!list)
        return;
    (kind_ == 1 ? store()->updatePetLTime : store()->updatePetATime) = message.nextupdatetime();
    // Clearing first keeps rows of the previous reply from staying ahead of the new ones.
    recordlists::clear(list);
    // The number of role names sets the number of rows. If another list of the reply is shorter,
    // its value falls back to 0 or empty text: with 10 names and 9 levels the last row has level
    // 0.
    for (int i = 0; i < message.rolenamelist_size(); ++i)
        list->addObject(new RankPetObject(message, i));
    listArrived();
}

// The pet is requested by its owner's role id; a row that holds no pet record sends no request.
void RankPetLayer::lookUp(int row) {
    auto* pet = dynamic_cast<RankPetObject*>(pageRow(row));
    if (!pet)
        return;
    game::GPet::Msg_110_10 request;
    request.set_rid(pet->roleId);
    SocketHelper::sharedSocketHelper()->sendMessage(110, 10, request, Loading::Quick);
}

void RankPetLayer::onLookUp(const game::GPet::Msg_110_10_& message) {
    // A local record that ends with this call; rightItem turns its values into labels and pictures
    // and keeps no reference to it.
    PetObject pet(message.pet());
    removeChildByTag(kPanelTag, true);
    rightItem(pet);
}

std::int64_t RankPetLayer::roleIdOf(XDataObject* row) const {
    auto* pet = dynamic_cast<RankPetObject*>(row);
    return pet ? pet->roleId : 0;
}

// Pet name followed by the owner in brackets, or empty text for a row of another type.
std::string RankPetLayer::nameOf(XDataObject* row) const {
    auto* pet = dynamic_cast<RankPetObject*>(row);
    return pet ? pet->petName + "(" + pet->roleName + ")" : std::string();
}

// Kind 1 ranks by level, and any other kind shows the fighting power.
int RankPetLayer::valueOf(XDataObject* row) const {
    auto* pet = dynamic_cast<RankPetObject*>(row);
    return pet ? (kind_ == 1 ? pet->level : pet->petStrength) : 0;
}

// Only the owner's name is taken from the ranking row, so it is left out when no pet row is
// selected. Everything else comes from the looked-up pet.
void RankPetLayer::rightItem(const PetObject& pet) {
    auto* ranked = dynamic_cast<RankPetObject*>(pageRow(selectedRow()));
    removeChildByTag(kPanelTag, true);
    engine::Layer* panel = engine::Layer::create();
    addChild(panel, 0, kPanelTag);
    const engine::Point bottomLeft(0.f, 0.f);
    const engine::Point centre(0.5f, 0.5f);
    addAt(panel, engine::CharMapLabel::create(std::to_string(pet.strength), "fonts/zl_num_small.png", 20, 26, '0'),
          {65.f, 180.f}, bottomLeft);
    if (ranked) {
        XNameLabel* owner = XNameLabel::create(ranked->roleName, 0, 0, 24);
        owner->setAnchor(bottomLeft);
        owner->setPosition(330.f, 175.f);
        panel->addChild(owner);
    }
    addFrame(panel, "rank_info_bg.png", {160.f, 60.f});
    const std::string model = "pet_info_model_" + std::to_string(pet.model) + ".png";
    // The frame is tested first because the model number comes from the server and may have no
    // picture in the loaded sheets; a fixed model is shown then.
    addFrame(panel, TextureHelper::shared()->getSpriteFrameByName(model.c_str()) ? model : "pet_info_model_20901.png",
             {160.f, 80.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    addFrame(panel, "rank_pet_zizhi.png", {400.f, 100.f});
    helper->addBMLabel(panel, text("RankPetLayer_7"), {400.f, 112.f}, 0.8f);
    addAt(panel, engine::SystemFontLabel::create(std::to_string(pet.quality), screenkit::kDefaultFont, 24.f), {400.f, 82.f}, centre);
    addFrame(panel, "rank_pet_chengzhang.png", {400.f, 0.f});
    helper->addBMLabel(panel, text("RankPetLayer_8"), {400.f, 12.f}, 0.8f);
    addAt(panel, engine::SystemFontLabel::create(std::to_string(pet.growthLevel), screenkit::kDefaultFont, 24.f), {400.f, -18.f},
          centre);
    addAt(panel, engine::SystemFontLabel::create(pet.name, screenkit::kDefaultFont, 28.f), {40.f, 220.f}, bottomLeft);
    addAt(panel, engine::SystemFontLabel::create(std::to_string(pet.level), screenkit::kDefaultFont, 28.f), {330.f, 220.f},
          bottomLeft);

    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    // A pet without a skill array counts as having no skills, so all eight slots are drawn locked.
    const int skills = pet.skillArray ? pet.skillArray->count() : 0;
    for (int i = 0; i < kSkillSlots; ++i) {
        // Two lines of four: slot 3 lies at (410, -100) and slot 5 at (190, -210).
        const engine::Point at(80.f + 110.f * static_cast<float>(i % 4), i < 4 ? -100.f : -210.f);
        // Slots past the last skill get the locked box and nothing more. Skills beyond the eighth
        // are not drawn.
        if (i >= skills) {
            addPicture(panel, "ui/pack/box_bg_lock.png", at);
            continue;
        }
        addPicture(panel, "ui/pack/box_bg.png", at);
        auto* skill = dynamic_cast<PetSkillObject*>(pet.skillArray->objectAtIndex(i));
        XDataDictionary* row = skill && config->skillInfoArray
                                   ? config->findDictWithInt(config->skillInfoArray, "a", skill->skillId)
                                   : nullptr;
        // An entry that is no skill record, or has no config row, keeps its open box but gets no
        // icon or name.
        if (!row)
            continue;
        // Icon, dark strip and name use z 3 to stay above the box at z 0. The strip and the name
        // sit 32 and 35 below the slot's centre.
        if (engine::Sprite* icon = TextureHelper::shared()->getSkillSpriteFromSkillId(skill->skillId)) {
            icon->setPosition(at);
            panel->addChild(icon, 3);
        }
        addFrame(panel, "icon_black.png", {at.x, at.y - 32.f}, 3);
        // A row without a name column still gets its label, with empty text.
        XDataDictElement* name = row->valueForKey("c");
        addAt(panel, engine::SystemFontLabel::create(name ? name->getString() : std::string(), screenkit::kDefaultFont, 24.f),
              {at.x, at.y - 35.f}, centre, 3);
    }
}
