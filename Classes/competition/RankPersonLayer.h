#pragma once

#include "competition/RankPageBase.h"
#include "ui/XItemView.h"

#include "rank.pb.h"
#include "role.pb.h"

#include <cstdint>

class RoleObject;
class XDataArray;

// The player ranking page of a kind (1 level, 2 fighting power, 3 wealth, from 180/1). Its panel
// shows the looked-up player (20/6) with figure and worn equipment, and from there the attribute
// tip and the couple tip.
class RankPersonLayer : public RankPageBase, public XItemViewToLookEquipDelegate {
public:
    static constexpr int kPanelTag = 800;
    static constexpr int kAttributeButtonTag = 122;
    static constexpr int kCoupleButtonTag = 123;
    static constexpr int kPanelButtonPriority = 28;
    static constexpr int kBadgePriority = 24;
    static constexpr int kTipPriority = 16;

    static RankPersonLayer* create(int kind);
    ~RankPersonLayer() override;
    using engine::Layer::init;
    bool init(int kind);

    // Builds the panel of a row of the page from the looked-up role and equipment.
    void rightItem(int row);
    void lookEquipClick() override;

    RoleObject* lookedUpRole() const { return lookedUp_; }
    XDataArray* lookedUpEquipment() const { return equipment_; }
    bool equipmentLookedUp() const { return equipmentLookedUp_; }

private:
    void onList(const game::GRank::Msg_180_1_& reply);
    void onLookUp(const game::GRole::Msg_20_6_& reply);

protected:
    XDataArray* cachedList() const override;
    std::int64_t nextUpdateTime() const override;
    void sendListRequest() override;
    void lookUp(int row) override;
    std::int64_t roleIdOf(XDataObject* row) const override;
    std::string nameOf(XDataObject* row) const override;
    int valueOf(XDataObject* row) const override;
    void panelButton(engine::MenuItem* sender) override;

private:
    RoleObject* lookedUp_ = nullptr;
    XDataArray* equipment_ = nullptr;
    int ringId_ = 0;
    bool equipmentLookedUp_ = false;
    // The role of the last look-up sent; replies for any other role are not drawn.
    std::int64_t askedRoleId_ = 0;
};
