#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "world/MoveNode.h"

#include <string>

class BaseRole;
class XNameLabel;
namespace engine {
class Sprite;
}

// A player's figure on a map (the player's own and every other player's): body, mount, weapon, wings and soul
// layers, a name label, a suit glow, an idle tip and an attached pet. It walks as a MoveNode and turns every layer at
// each leg.
class MainRole : public MoveNode {
public:
    static constexpr int kNameTag = 25;
    static constexpr int kFightTipTag = 100;
    static constexpr int kHangTipTag = 1130;
    static constexpr int kHangLabelTag = 111;
    static constexpr int kFirstMountModel = 24501;
    static constexpr float kFastWalkSpeed = 320.f;

    static MainRole* create(int job, int sex, const char* name, int mount, int fashion, int wingLevel, int soulLevel);
    using MoveNode::init;
    bool init(int job, int sex, const char* name, int mount, int fashion, int wingLevel, int soulLevel) {
        return mainRoleInit(job, sex, name, mount, fashion, wingLevel, soulLevel);
    }
    ~MainRole() override;

    virtual bool mainRoleInit(int job, int sex, const char* name, int mount, int fashion, int wingLevel, int soulLevel);

    void MoveToTarget(engine::PointArray* points) override;
    void StopAnimation_callback(engine::Node* node) override;
    void Middle_callback(engine::Node* node, void* data) override;
    void FirstAnimation(int direction) override;

    // Walking speed of a mount type: 0 → 180, 1 → 230, 2 → 260, 3 → 290, 4 → 320, others 200.
    static float speedForMount(int mountType);
    void setMoveSpeed(int mountType);
    // 320 while fast walking is switched on, else the speed of the figure's mount type.
    void resetMoveSpeed();

    void playAnimation();
    void stopMoveAndIdle();
    void setDirection(Direction direction);
    void setOpacity(uint8_t opacity) override;

    void setRider(bool riding);
    void createRider(int model);
    void addFirstRider();
    void createWings(int model);
    void createSoul(int model);

    void setMainPet(MoveNode* pet);
    MoveNode* getMainPet() const { return pet_.get(); }

    void setTaoZhuang(int level);
    void setNameLabel(const char* text);
    void setMoDiamondLevel(int iconLevel, int extra);

    void sitdown(int withTip);
    void normal();
    void updateHangInfo();

    void changeWeaponZorder(bool up);
    void changeWingsZorder(bool up);
    void changeSoulZorder(bool up);

    void showFightTip();
    void hideFightTip();
    void getState() {}

    BaseRole* body() const { return body_; }
    BaseRole* mount() const { return mount_; }
    BaseRole* weapon() const { return weapon_; }
    BaseRole* wings() const { return wings_; }
    BaseRole* soul() const { return soul_; }
    engine::Sprite* suitGlow() const { return suitGlow_; }
    int suitLevel() const { return suitLevel_; }
    int mountType() const { return mountType_; }

    bool isRider = false;
    bool hasPet = false;
    bool hasWings = false;
    bool hasSoul = false;
    XNameLabel* nameLb = nullptr;
    engine::Size mySize;
    bool isSitDown = false;

private:
    bool facingUp() const;
    // Every layer turns to the facing and runs.
    void turnLayers(int direction);
    void placeWingsAndSoul();

    BaseRole* body_ = nullptr;
    BaseRole* mount_ = nullptr;
    BaseRole* weapon_ = nullptr;
    BaseRole* wings_ = nullptr;
    BaseRole* soul_ = nullptr;
    engine::Retained<MoveNode> pet_;
    engine::Sprite* suitGlow_ = nullptr;
    int suitLevel_ = 0;
    int mountType_ = 0;
    int wingLevel_ = 0;
    int soulLevel_ = 0;
    int job_ = 0;
    int sex_ = 0;
    std::string name_;
};
