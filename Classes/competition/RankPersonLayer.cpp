/*
 * Supplies the player lists to RankPageBase and draws the panel for the selected player. lookUp
 * stores askedRoleId_ and sends 20/6; onLookUp takes the matching reply and replaces lookedUp_,
 * ringId_ and equipment_, from which rightItem draws together with the cached row. The panel's
 * buttons come back through menuCallBack to panelButton, which opens a tip and, for the attribute
 * button, goes on to lookEquipClick.
 */
#include "competition/RankPersonLayer.h"

#include "ui/GameHelper.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "data/XDataArray.h"
#include "competition/RankPersonTipLayer.h"
#include "competition/RoleCard.h"
#include "competition/RoleFigure.h"
#include "engine/base/Log.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "ui/ScreenKit.h"
#include "ui/BaseTipLayer.h"
#include "data/WindowRegistry.h"
#include "ui/XNameLabel.h"

#include "equip.pb.h"
#include "rank.pb.h"
#include "role.pb.h"

using namespace rankpages;

namespace {

GlobalDataHelper* store() {
    return GlobalDataHelper::sharedGlobalDataHelper();
}

void addBottomLeft(engine::Node* parent, engine::Node* node, float x, float y) {
    // Null nodes are skipped. The anchor is the bottom left corner, so x stays the left edge
    // however long the text gets.
    if (!node)
        return;
    node->setAnchorPoint({0.f, 0.f});
    node->setPosition(x, y);
    parent->addChild(node);
}

} // namespace

RankPersonLayer* RankPersonLayer::create(int kind) {
    return screenkit::create<RankPersonLayer>(kind);
}

RankPersonLayer::~RankPersonLayer() {
    delete lookedUp_;
    // init creates this list after initPage has succeeded, so it is null when initPage failed.
    if (equipment_) {
        recordlists::clear(equipment_);
        delete equipment_;
    }
}

bool RankPersonLayer::init(int kind) {
    const bool yinni = GameHelper::sharedGameHelper()->isYinni();
    Style style;
    style.sheets = {"big_role", "rank", "fashion_role", "chibangxingxiang"};
    style.valueHeaders[0] = "等,级";
    style.valueHeaders[1] = "战,力";
    style.valueHeaders[2] = "财,富";
    style.caption = "RankPersonLayer_1";
    style.rankAt = yinni ? engine::Point(-200.f, -160.f) : engine::Point(-180.f, -160.f);
    style.rankScale = yinni ? 0.8f : 1.f;
    style.notRanked = "RankPersonLayer_4";
    style.paging = {"RankPetLayer_4", "RankPetLayer_5", {-380.f, -220.f}, {-100.f, -220.f}, {-240.f, -220.f}, kCounterBackScale};
    style.valueX = yinni ? 400.f : 430.f;
    // initPage sets kind_ and copies the style, so the style must be complete before this call.
    if (!initPage(kind, style))
        return false;
    replies_.on(180, 1, this, &RankPersonLayer::onList);
    replies_.on(20, 6, this, &RankPersonLayer::onLookUp);
    equipment_ = new XDataArray();
    addFrame(this, "mui_zhan_bg.png", {yinni ? 120.f : 130.f, 180.f});
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(this, text("RankPersonLayer_2"), {290.f, 230.f}, 0.8f);
    helper->addBMLabel(this, text("RankPersonLayer_3"), {290.f, 180.f}, 0.8f);
    return true;
}

XDataArray* RankPersonLayer::cachedList() const {
    return store()->operateRankPer(kind_);
}

std::int64_t RankPersonLayer::nextUpdateTime() const {
    GlobalDataHelper* s = store();
    // Any other kind gives 0, which isStale treats as never fetched.
    return kind_ == 1 ? s->updatePerLTime : kind_ == 2 ? s->updatePerATime : kind_ == 3 ? s->updatePerMTime : 0;
}

void RankPersonLayer::sendListRequest() {
    game::GRank::Msg_180_1 request;
    request.set_type(kind_);
    SocketHelper::sharedSocketHelper()->sendMessage(180, 1, request, Loading::Long);
}

void RankPersonLayer::onList(const game::GRank::Msg_180_1_& message) {
    GlobalDataHelper* s = store();
    XDataArray* list = cachedList();
    // A kind without a list stops here, before a next-update time is stored.
    if (!list)
        return;
    (kind_ == 1 ? s->updatePerLTime : kind_ == 2 ? s->updatePerATime : s->updatePerMTime) = message.nextupdatetime();
    recordlists::refill<RoleObject>(list, message.ranklist());
    listArrived();
}

void RankPersonLayer::lookUp(int row) {
    auto* role = dynamic_cast<RoleObject*>(pageRow(row));
    if (!role)
        return;
    // The id is noted before sending so that the reply can be matched: after quick touches on two
    // different rows, the reply for the first is dropped.
    askedRoleId_ = role->rid;
    game::GRole::Msg_20_6 request;
    request.set_rid(role->rid);
    SocketHelper::sharedSocketHelper()->sendMessage(20, 6, request, Loading::Quick);
}

void RankPersonLayer::onLookUp(const game::GRole::Msg_20_6_& message) {
    // Another screen's look-up, or one for a row chosen before the last, is not this panel's.
    if (message.target().id() != askedRoleId_)
        return;
    // The old panel is taken down before the record it was drawn from is deleted.
    removeChildByTag(kPanelTag, true);
    delete lookedUp_;
    lookedUp_ = new RoleObject(message.target());
    ringId_ = message.target().ringid();
    rolecard::fillEquipment(equipment_, message.target());
    // rightItem reads lookedUp_, ringId_ and equipment_, so all three are renewed before it is
    // called.
    rightItem(selectedRow());
    // No 40/14 request has gone out for the new record yet, so lookEquipClick may send one again.
    equipmentLookedUp_ = false;
}

std::int64_t RankPersonLayer::roleIdOf(XDataObject* row) const {
    // A dynamic_cast of null gives null, so a missing row and a row of another type both count as
    // id 0.
    auto* role = dynamic_cast<RoleObject*>(row);
    return role ? role->rid : 0;
}

std::string RankPersonLayer::nameOf(XDataObject* row) const {
    auto* role = dynamic_cast<RoleObject*>(row);
    return role ? role->name : std::string();
}

int RankPersonLayer::valueOf(XDataObject* row) const {
    auto* role = dynamic_cast<RoleObject*>(row);
    if (!role)
        return 0;
    // The value has to match the header that init sets for the kind: level for 1, strength for 2,
    // silver for 3.
    return kind_ == 1 ? role->level : kind_ == 2 ? role->strength : role->silver;
}

void RankPersonLayer::rightItem(int row) {
    auto* ranked = dynamic_cast<RoleObject*>(pageRow(row));
    // The removal precedes the check, so a row without data does not keep the panel of an earlier
    // player.
    removeChildByTag(kPanelTag, true);
    if (!ranked || !lookedUp_)
        return;
    engine::Layer* panel = engine::Layer::create();
    // The whole panel hangs on this one tagged layer, so a single removeChildByTag clears it.
    addChild(panel, 0, kPanelTag);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The buttons share the base handler; tags other than the two paging ones reach panelButton
    // from there.
    const auto handler = GameHelper::menuHandler(&RankPageBase::menuCallBack);
    helper->AddTextMenu(text("RankPersonLayer_5"), kPanelButtonPriority, panel, this, handler, 235, -115,
                        kAttributeButtonTag, 0, 2);
    addFrame(panel, "mui_job_" + std::to_string(ranked->job) + ".png", {50.f, 230.f});
    // The figure mixes two sources: fashionId comes from the look-up, while job, sex and wing
    // model come from the cached row.
    RoleFigure::addFigure(panel, lookedUp_->fashionId, ranked->job, ranked->sex, ranked->wingModel, {260.f, -70.f},
                          {235.f, 0.f});
    XNameLabel* name = XNameLabel::create(ranked->name, 0, 0, 24);
    name->setAnchor({0.f, 0.f});
    name->setPosition(80.f, 215.f);
    panel->addChild(name);
    addBottomLeft(panel,
                  engine::CharMapLabel::create(std::to_string(ranked->strength), "fonts/zl_num_small.png", 20, 26, '0'),
                  65.f, 170.f);
    addBottomLeft(panel, engine::SystemFontLabel::create(std::to_string(ranked->level), screenkit::kDefaultFont, 24.f), 330.f, 215.f);
    const std::string guild = ranked->gangName.empty() ? text("RankPersonLayer_6") : ranked->gangName;
    addBottomLeft(panel, engine::SystemFontLabel::create(guild, screenkit::kDefaultFont, 24.f), 330.f, 165.f);
    rolecard::addCellBackgrounds(panel);
    rolecard::addWornPieces(panel, equipment_, [this](XItemView* item) {
        item->TouchToShowInfo(this, kTablePriority, kBaseTipLeft);
        item->lookEquipDelegate = this;
    });
    // The badge depends on the ring id from the look-up; 0 leaves it out.
    if (ringId_ != 0)
        helper->AddSpriteFrameMenu("com_married.png", "com_married.png", kBadgePriority, panel, this, handler,
                                   {415.f, 230.f}, kCoupleButtonTag, 0);
}

void RankPersonLayer::panelButton(engine::MenuItem* sender) {
    engine::Node* content = nullptr;
    if (sender->tag() == kAttributeButtonTag) {
        if (!lookedUp_)
            return;
        content = RankPersonTipLayer::create(lookedUp_);
    } else if (sender->tag() == kCoupleButtonTag) {
        auto* ranked = dynamic_cast<RoleObject*>(pageRow(selectedRow()));
        if (!ranked)
            return;
        content = WindowRegistry::shared().createRolePart(WindowRegistry::kMarriedRankTip, ranked->rid);
    } else {
        return;
    }
    // Without content no tip frame is opened, and lookEquipClick is not reached either.
    if (!content)
        return;
    BaseTipLayer* frame = BaseTipLayer::create(kTipPriority, kBaseTipLeft, true);
    frame->addSubLayer(content);
    addChild(frame, 20);
    if (sender->tag() == kAttributeButtonTag)
        lookEquipClick();
}

void RankPersonLayer::lookEquipClick() {
    // The player's own role is never asked for. The flag is set on sending and cleared by the next
    // accepted look-up, so opening the attribute tip twice for one player sends 40/14 once.
    if (equipmentLookedUp_ || !lookedUp_ || lookedUp_->rid == store()->mainRoleObject->rid)
        return;
    game::GEquip::Msg_40_14 request;
    request.set_rid(lookedUp_->rid);
    SocketHelper::sharedSocketHelper()->sendMessage(40, 14, request, Loading::Quick);
    equipmentLookedUp_ = true;
}
