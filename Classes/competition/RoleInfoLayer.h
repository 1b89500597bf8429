#pragma once

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"
#include "net/Replies.h"
#include "ui/XItemView.h"

#include "object.pb.h"
#include "role.pb.h"

#include <cstdint>

class RoleObject;
class XDataArray;

// Another player's card: class icon, full-body figure with fashion and wings, name, fighting
// power, level, guild, the ten worn-equipment cells (each piece opens its tip), a marriage badge
// that opens the couple tip and a button that opens the attribute tip. Created with the role id
// only; the rest comes from the role look-up (20/6) it sends on entering the scene. Standing alone
// it is the content of a side popup frame; embedded in a bigger screen its tips go to its parent.
class RoleInfoLayer : public engine::Layer, public NetObserver, public XItemViewToLookEquipDelegate {
public:
    static constexpr int kContentTag = 800;
    static constexpr int kMarriageBadgeTag = 123;
    static constexpr int kAttributeButtonTag = 124;
    static constexpr int kCoupleTipTag = 5656;
    static constexpr int kAttributeTipTag = 5688;
    static constexpr int kButtonPriority = 15;
    static constexpr int kTipFramePriority = 15;

    // tipSide: the side of the tips it opens (1 left, 2 right); itemTipMode is kept, not read.
    static RoleInfoLayer* create(long long roleId, int tipSide, int itemTipMode, bool embedded);
    RoleInfoLayer() = default;
    ~RoleInfoLayer() override;
    using engine::Layer::init;
    bool init(long long roleId, int tipSide, int itemTipMode, bool embedded);

    // Builds the content layer from a role record and the current equipment list.
    void updateRoleView(RoleObject* role);
    // The sender is the pressed menu item (scripts may pass any node with its tag).
    void menuCallBack(engine::Node* sender);

    void lookEquipClick() override;
    void updateViewForMessage(ResponseData* response) override;
    void onEnter() override;
    void onExit() override;

    std::int64_t roleId() const { return roleId_; }
    int tipSide() const { return tipSide_; }
    int itemTipMode() const { return itemTipMode_; }
    bool embedded() const { return embedded_; }
    bool equipmentLookedUp() const { return equipmentLookedUp_; }
    XDataArray* equipment() const { return equipment_; }
    const game::MRoleObj& roleRecord() const { return role_; }

private:
    void onLookUp(const game::GRole::Msg_20_6_& reply);
    // The node that takes the couple and attribute tips: the parent when embedded.
    engine::Node* tipHost();
    void addTip(engine::Node* content, int side, int tag);

    bool embedded_ = false;
    int tipSide_ = 1;
    int itemTipMode_ = 0;
    std::int64_t roleId_ = 0;
    XDataArray* equipment_ = nullptr;
    game::MRoleObj role_;
    bool equipmentLookedUp_ = false;
    Replies replies_;
};
