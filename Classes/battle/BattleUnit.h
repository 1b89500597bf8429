#pragma once

#include "battle/BattleBuff.h"
#include "battle/BattleUnitParts.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

namespace engine {
class Animation;
class ProgressView;
class Sprite;
class SystemFontLabel;
class TimedAction;
} // namespace engine

struct BattleCounterData;
struct BattleTargetData;
struct BattleUnitData;

// One fighter on the battlefield: a node at its formation slot holding a shadow, the layered
// figure, its name, an hp bar, the anger aura of a role and its buff sprites. It shows what the
// fight report says; it decides nothing.
class BattleUnit : public engine::Node {
public:
    static constexpr int kTypeMonster = 0;
    static constexpr int kTypeRole = 1;
    static constexpr int kTypePet = 3;
    static constexpr int kMaxFigureJob = 3;

    static BattleUnit* create();
    ~BattleUnit() override;
    virtual bool battleUnitInit();

    // Home and z-order of a slot on a side ("rc": row r, column c); an unknown slot stands as 22.
    static engine::Point slotPosition(int slot, int side);
    static int slotZOrder(int slot, int side);

    // Takes the unit's values and builds its figure, name, bar and aura.
    void initData(const BattleUnitData& record);

    void attack(int n);
    void attackAction(engine::Node*, int n) { attack(n); }
    // Attack n, then a wait of its length. Autoreleased.
    engine::TimedAction* attackTimeAction(int n);
    float getTime(int n) const;
    void beAttackAnimatiom();
    void deathAnimatiom();
    void jianyimianmian();

    // Face away from the enemy / face it again.
    void setFlixTrue();
    void setFlixFalse();
    void HideWings();
    void ShowWings();
    void HideWeapen();
    void ShowWeapen();

    void showAngryEffect(int anger);
    void attacker_Callback(engine::Node*, int anger);

    // Moves the bar to the hp; at 0 or less the unit falls, above 0 a fallen unit stands again.
    void HpBarcallback(int hp, int status = 0);
    void BattleUnitAttacker_callback(engine::Node*, int hp) { HpBarcallback(hp); }
    // Takes the hp without moving the bar.
    void setHp(int hp) { hp_ = hp; }
    void BattleUnitBeAttack_callback(engine::Node*, const BattleTargetData& record);
    void BattleUnitBeAttack_callback(engine::Node*, const BattleCounterData& record);
    void BattleUnitCounterattack_callback(engine::Node*, const BattleCounterData& counter);
    void stopParsAnimation();

    int bid() const { return bid_; }
    int type() const { return type_; }
    int sysId() const { return sysId_; }
    int side() const { return side_; }
    int slot() const { return slot_; }
    int job() const { return job_; }
    int sex() const { return sex_; }
    int hp() const { return hp_; }
    int hpMax() const { return hpMax_; }
    int anger() const { return anger_; }
    bool isAlive() const { return alive_ != 0; }
    const std::string& name() const { return name_; }
    const engine::Point& home() const { return home_; }
    int slotZ() const { return z_; }
    bool isAuraRunning() const;
    // The facing toward the enemy.
    Direction facing() const { return side_ == 1 ? Up_Left : Down_Right; }

    BattleUnitParts* parts() const { return parts_.get(); }
    BattleBuff* buffs() const { return buffs_.get(); }
    engine::ProgressView* hpBar() const { return hpBar_; }
    engine::Sprite* angerAura() const { return aura_.get(); }
    engine::SystemFontLabel* nameLabel() const { return nameLabel_; }

private:
    void applyRecord(int hp, int angry, const std::vector<int>& buffs);

    int bid_ = 0;
    int type_ = 0;
    int sysId_ = 0;
    int sex_ = 0;
    int job_ = 0;
    int level_ = 0;
    int wingLevel_ = 0;
    int soulLevel_ = 0;
    int hp_ = 0;
    int hpMax_ = 0;
    int anger_ = 0;
    int side_ = 1;
    int slot_ = 0;
    engine::Point home_;
    int z_ = 0;
    int alive_ = 1;
    std::string name_;
    engine::Retained<BattleUnitParts> parts_;
    engine::ProgressView* hpBar_ = nullptr; // a child
    engine::SystemFontLabel* nameLabel_ = nullptr;
    std::unique_ptr<BattleBuff> buffs_;
    engine::Retained<engine::Sprite> aura_;
    engine::Retained<engine::Animation> auraAnimation_;
};
