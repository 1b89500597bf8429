#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "world/BaseRole.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
}

// The layered figure of one fighter: body, weapon, wings and soul for a role, one figure for a
// pet or a monster. The layers are BaseRole figures in drawing order (first drawn behind); the
// unit adds them to itself. Side 1 plays the direction-0 frames mirrored, side 2 the direction-1
// frames as they are.
class BattleUnitParts : public engine::Node {
public:
    enum Part { kBody = 0, kWeapon = 1, kWings = 2, kSoul = 3, kPartCount = 4 };

    static BattleUnitParts* create(int type, int side, int sex, int job, int fashionId, int body2, int weapon,
                                   int sysId, int wingLevel, int soulLevel);
    ~BattleUnitParts() override;
    virtual bool MyInit(int type, int side, int sex, int job, int fashionId, int body2, int weapon, int sysId,
                        int wingLevel, int soulLevel);

    // Whether the weapon is drawn in front of the body.
    static bool isWeaponUp(int sex, int job, int side);

    void attackAnimatiom(int n);
    // The length of the body's attack animation n (n above 3 counts as 3; attack 0 when the body
    // lacks it; 0 without a body).
    float getTime(int n) const;
    void beAttackAnimatiom();
    void deathAnimatiom();
    void jianyimianmian();
    void runAnimatiom();
    void setDirection(Direction direction);

    void hideWeapen() { showPart(kWeapon, false); }
    void showaWeapen() { showPart(kWeapon, true); }
    void hideWings();
    void showWings();
    void hideSoul() { showPart(kSoul, false); }
    void showSoul() { showPart(kSoul, true); }
    void showPart(int index, bool visible);
    void hideAll();
    bool isPartVisible(int index) const;
    void fadeOutAction();

    // The layers in drawing order.
    const std::vector<BaseRole*>& layerList() const { return order_; }
    BaseRole* part(int index) const;
    int side() const { return side_; }

private:
    // Plays the animation once on the layer, then its idle loop.
    void playThenIdle(BaseRole* layer, engine::Animation* animation, bool mirrored);
    // The attack animation n of a layer for this side (null when it has none).
    engine::Animation* attackOf(const BaseRole* layer, int n) const;

    int type_ = 0;
    int side_ = 1;
    int sex_ = 0;
    int job_ = 0;
    std::vector<BaseRole*> order_;
    engine::Retained<BaseRole> parts_[kPartCount];
    std::string weaponTexture_;
};
