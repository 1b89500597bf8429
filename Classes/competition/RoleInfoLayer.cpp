/*
 * Asks the server for a role on entering the scene and draws its card when the answer comes. The
 * reply fills role_ and equipment_, and updateRoleView then builds everything that depends on the
 * role inside one content layer, which is replaced as a whole on the next reply. The fixed
 * captions and the attribute button are made in init and stay. Button presses arrive in
 * menuCallBack, are told apart by tag and open tips through addTip, whose host depends on whether
 * the card is embedded.
 */
#include "competition/RoleInfoLayer.h"

#include "ui/GameHelper.h"
#include "data/Texts.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "ui/TextureHelper.h"
#include "data/XDataArray.h"
#include "competition/RankPersonTipLayer.h"
#include "competition/RoleCard.h"
#include "competition/RoleFigure.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "ui/BaseTipLayer.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "ui/XNameLabel.h"

#include "equip.pb.h"
#include "role.pb.h"

#include <string>

namespace {

// RoleFigure finds its pictures in the frame cache, so these sheets are loaded in init, before a
// reply can be drawn, and released in onExit.
constexpr const char* kSheets[] = {"big_role", "fashion_role", "chibangxingxiang"};

const char* text(const char* key) {
    return texts::get(key);
}

void addBottomLeft(engine::Node* parent, engine::Node* node, float x, float y) {
    node->setAnchorPoint(engine::Point(0.f, 0.f));
    node->setPosition(x, y);
    parent->addChild(node);
}

void addFrame(engine::Node* parent, const std::string& frame, float x, float y) {
    if (engine::Sprite* sprite = engine::Sprite::createFromFrameName(frame.c_str())) {
        sprite->setPosition(x, y);
        parent->addChild(sprite);
    }
}

// The handler receives its target as a plain node; if the cast to this layer fails, the press does
// nothing.
GameHelper::MenuHandler buttonHandler() {
    return [](engine::Node* target, engine::MenuItem* sender) {
        if (auto* popup = dynamic_cast<RoleInfoLayer*>(target))
            popup->menuCallBack(sender);
    };
}

} // namespace

RoleInfoLayer* RoleInfoLayer::create(long long roleId, int tipSide, int itemTipMode, bool embedded) {
    return screenkit::create<RoleInfoLayer>(roleId, tipSide, itemTipMode, embedded);
}

// The list is still null when init did not get as far as creating it. Its records are cleared
// before the list itself is deleted.
RoleInfoLayer::~RoleInfoLayer() {
    if (equipment_) {
        recordlists::clear(equipment_);
        delete equipment_;
    }
}

bool RoleInfoLayer::init(long long roleId, int tipSide, int itemTipMode, bool embedded) {
    if (!engine::Layer::init())
        return false;
    roleId_ = roleId;
    tipSide_ = tipSide;
    itemTipMode_ = itemTipMode;
    embedded_ = embedded;
    equipmentLookedUp_ = false;
    for (const char* sheet : kSheets)
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile(sheet);
    equipment_ = new XDataArray();
    replies_.on(20, 6, this, &RoleInfoLayer::onLookUp);

    addFrame(this, "mui_zhan_bg.png", -108.f, 180.f);
    GameHelper* helper = GameHelper::sharedGameHelper();
    helper->addBMLabel(this, text("RoleInfoLayer_1"), engine::Point(57.f, 230.f), 0.8f);
    helper->addBMLabel(this, text("RoleInfoLayer_2"), engine::Point(57.f, 180.f), 0.8f);
    helper->AddTextMenu(text("RoleInfoLayer_3"), kButtonPriority, this, this,
                        buttonHandler(), -3, -115, kAttributeButtonTag, 0, 2);
    return true;
}

void RoleInfoLayer::onEnter() {
    engine::Layer::onEnter();
    // The handler registered in init is entered before the request goes out, so it is listening
    // when the answer arrives. Entering the scene again sends the request again.
    replies_.enter();
    game::GRole::Msg_20_6 request;
    request.set_rid(roleId_);
    SocketHelper::sharedSocketHelper()->sendMessage(20, 6, request, Loading::Quick);
}

void RoleInfoLayer::onExit() {
    replies_.exit();
    for (const char* sheet : kSheets)
        TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(sheet);
    engine::Layer::onExit();
}

void RoleInfoLayer::updateViewForMessage(ResponseData* response) {
    replies_.updateViewForMessage(response);
}

void RoleInfoLayer::onLookUp(const game::GRole::Msg_20_6_& message) {
    // Every screen that looks a role up hears every reply: only the role asked for is drawn here.
    if (message.target().id() != roleId_)
        return;
    // The old content goes first, so its item cells are removed before the list of records they
    // were made from is emptied.
    removeChildByTag(kContentTag, true);
    role_.CopyFrom(message.target());
    // The list must be refilled before updateRoleView, which takes the worn pieces from equipment_
    // and not from the role passed to it.
    rolecard::fillEquipment(equipment_, role_);
    RoleObject role(role_);
    updateRoleView(&role);
}

void RoleInfoLayer::updateRoleView(RoleObject* role) {
    if (!role)
        return;
    // onLookUp has already done this, but a direct call must also replace the old content and not
    // stack a second layer on it.
    removeChildByTag(kContentTag, true);
    engine::Layer* content = engine::Layer::create();
    // Everything in the content layer is shifted left by 238: the equipment columns at x 70 and
    // 400 appear at -168 and 162 of the card.
    content->setPosition(-238.f, 0.f);
    addChild(content, 0, kContentTag);

    addFrame(content, "mui_job_" + std::to_string(role->job) + ".png", 50.f, 230.f);
    RoleFigure::addFigure(content, role->fashionId, role->job, role->sex, role->wingModel, engine::Point(260.f, -70.f),
                          engine::Point(235.f, 0.f));
    XNameLabel* name = XNameLabel::create(role->name, 0, 0, 24);
    name->setAnchor(engine::Point(0.f, 0.f));
    name->setPosition(80.f, 215.f);
    content->addChild(name);
    if (engine::CharMapLabel* power =
            engine::CharMapLabel::create(std::to_string(role->strength), "fonts/zl_num_small.png", 20, 26, '0'))
        addBottomLeft(content, power, 70.f, 170.f);
    addBottomLeft(content, engine::SystemFontLabel::create(std::to_string(role->level), screenkit::kDefaultFont, 24.f), 345.f, 215.f);
    // A role without a guild shows a fixed text in place of the name.
    const std::string guild = role->gangName.empty() ? text("RoleInfoLayer_5") : role->gangName;
    addBottomLeft(content, engine::SystemFontLabel::create(guild, screenkit::kDefaultFont, 24.f), 345.f, 165.f);

    rolecard::addCellBackgrounds(content);
    rolecard::addWornPieces(content, equipment_, [this](XItemView* item) {
        item->setBindSpVisible(false);
        // The two branches use opposite side constants: with tipSide_ 2 an embedded card passes
        // kBaseTipLeft and a standalone one kBaseTipRight. The node given for the tip differs too,
        // the parent in the first case and this layer in the second.
        const bool right = tipSide_ == 2;
        if (embedded_)
            item->TouchToShowInfo(tipHost(), kButtonPriority, right ? kBaseTipLeft : kBaseTipRight);
        else
            item->ChildrenTouchToShowInfo(this, kButtonPriority, right ? kBaseTipRight : kBaseTipLeft);
        item->lookEquipDelegate = this;
    });
    // Ring id 0 means no badge. The badge belongs to the content layer, so it disappears with it,
    // but its presses still go to this layer.
    if (role->ringId != 0)
        GameHelper::sharedGameHelper()->AddSpriteFrameMenu(
            "com_married.png", "com_married.png", kButtonPriority, content, this,
            buttonHandler(), engine::Point(415.f, 230.f), kMarriageBadgeTag, 0);
}

// An embedded card that has no parent yet falls back to itself, so the result is never null.
engine::Node* RoleInfoLayer::tipHost() {
    engine::Node* host = embedded_ ? parent() : nullptr;
    return host ? host : this;
}

// Wraps the content in a tip frame and hangs it on the host, replacing an open tip of the same
// kind. Null content is ignored, so callers may pass the result of a create call unchecked.
void RoleInfoLayer::addTip(engine::Node* content, int side, int tag) {
    if (!content)
        return;
    BaseTipLayer* frame = BaseTipLayer::create(kTipFramePriority, side == 2 ? kBaseTipRight : kBaseTipLeft, true);
    if (!frame)
        return;
    content->setTag(tag);
    frame->addSubLayer(content);
    if (!embedded_)
        frame->alignZeroPoint();
    engine::Node* host = tipHost();
    // Frame and content share the tag, and removing it from the host first means a second press
    // replaces the tip. The tag is also the z-order, so the attribute tip (5688) lies above the
    // couple tip (5656).
    host->removeChildByTag(tag, true);
    host->addChild(frame, tag, tag);
}

void RoleInfoLayer::menuCallBack(engine::Node* sender) {
    if (!sender)
        return;
    if (sender->tag() == kMarriageBadgeTag) {
        // A tip side other than 1 or 2 is treated as 1.
        const int side = tipSide_ == 1 || tipSide_ == 2 ? tipSide_ : 1;
        addTip(WindowRegistry::shared().createRolePart(WindowRegistry::kMarriedRankTip, role_.id()), side,
               kCoupleTipTag);
    } else if (sender->tag() == kAttributeButtonTag) {
        // The id is still 0 until a look-up reply has filled role_, and then there are no
        // attributes to show.
        if (role_.id() == 0)
            return;
        RoleObject role(role_);
        addTip(RankPersonTipLayer::create(&role), tipSide_ == 2 ? 2 : 1, kAttributeTipTag);
        lookEquipClick();
    }
}

// Sends the 40/14 request at most once after init, however often a piece or the attribute button
// triggers it. Leaving and entering the scene does not reset the flag.
void RoleInfoLayer::lookEquipClick() {
    if (equipmentLookedUp_)
        return;
    game::GEquip::Msg_40_14 request;
    request.set_rid(roleId_);
    SocketHelper::sharedSocketHelper()->sendMessage(40, 14, request, Loading::Quick);
    equipmentLookedUp_ = true;
}
