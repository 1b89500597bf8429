#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
}
class FightAttObject;
class RoleObject;

// Another player's nine fight attributes and fighting power beside the player's own, the content
// of a side popup frame. The player's column carries an arrow on each attribute where the two
// differ; while the player holds no team a button leads to the assistant's guide page. Keeps no
// data once built and talks to no server.
class RankPersonTipLayer : public engine::Layer {
public:
    static constexpr int kGuideTag = 100;
    static constexpr int kGuidePriority = 14;
    static constexpr int kAttributeCount = 9;
    // The arrows of the player's column: the other is ahead ("down") or behind ("up").
    static constexpr const char* kBehindArrow = "ico_zhan_down.png";
    static constexpr const char* kAheadArrow = "ico_zhan_up.png";

    // The role is only read.
    static RankPersonTipLayer* create(RoleObject* role);
    using engine::Layer::init;
    bool init(RoleObject* role);

    void menuCallBack(engine::MenuItem* sender);

    // The compared values in row order: hp, attack, defence, hit, dodge, critical, critical
    // damage, block, attack speed.
    static int attributeAt(const FightAttObject& attributes, int row);
    // The arrow of the player's column for the other's value o and the player's m; null when equal.
    static const char* arrowFor(int other, int mine);
};
