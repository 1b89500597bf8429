#pragma once

#include "engine/scene/Node.h"
#include "net/NetObserver.h"

#include <cstdint>
#include <string>

namespace engine {
class CharMapLabel;
class Menu;
class MenuItem;
class ProgressView;
class Sprite;
class SystemFontLabel;
} // namespace engine

// The head panel in the top-left corner of the main interface (and of the full-screen frame): the
// avatar, the total fight power, hit points and stamina as bars with numbers, the VIP and recharge
// buttons, the stamina button, and the head of the current pet with its level and experience ring.
// The role and pet values are drawn by updateMainRoleInfo and updateMainPetInfo (the scene manager
// calls them when the global handlers change the role or the pet); the VIP button follows the role
// push while the panel is on screen.
class MainUITLHeadNode : public engine::Node, public NetObserver {
public:
    static constexpr int kBackgroundTag = 6561;
    static constexpr int kHeadTag = 1100;
    static constexpr int kPetHeadTag = 1200;
    static constexpr int kVipMenuTag = 20788;
    static constexpr int kRechargeMenuTag = 20789;
    static constexpr int kButtonItemTag = 10;
    static constexpr int kVipBadgeTag = 8;
    static constexpr int kPriority = 59;
    // The stamina the bar shows full.
    static constexpr int kStaminaFull = 300;
    // What the pet ring shows until the pet head is first drawn.
    static constexpr float kPetRingDefault = 33.933334f;
    static constexpr const char* kVipAtlas = "mainui_vip_res";
    // The VIP screen of the shop subsystem, opened in a full-screen frame of kind 0.
    static constexpr const char* kVipWindowPart = "VipMainLayer";
    // The script that sells stamina.
    static constexpr const char* kStaminaScript = "openYiZhanLayer";

    static MainUITLHeadNode* create();
    ~MainUITLHeadNode() override;
    bool init() override;

    // Fight power, experience ring, hit points, stamina, level and avatar, then the pet head.
    void updateMainRoleInfo();
    // Shows the pet head (avatar, ring, level) when the role has a pet and the pet menu has
    // something to offer, and hides it otherwise.
    void updateMainPetInfo();
    void AddTiliClicked();
    void czClicked();
    void vipClicked();

    void updateViewForMessage(ResponseData* response) override;
    void onEnter() override;
    void onExit() override;

    // 1 while the VIP time lies ahead of the server clock, else 0.
    static int vipActive(std::int64_t vipEndMilliseconds, std::int64_t serverMilliseconds);
    // The VIP level a badge exists for (0 to 10).
    static int badgeLevel(int vipLevel);

    // --- Parts of the panel (the main interface sets the head handlers; tests read the rest) ---
    engine::Sprite* background() const { return background_; }
    engine::MenuItem* headItem() const { return headItem_; }
    engine::MenuItem* petHeadItem() const { return petHeadItem_; }
    engine::MenuItem* staminaItem() const { return staminaItem_; }
    engine::MenuItem* vipItem() const { return vipItem_; }
    engine::MenuItem* rechargeItem() const { return rechargeItem_; }
    engine::Node* petNode() const { return petNode_; }
    engine::Menu* petMenu() const { return petMenu_; }
    engine::Sprite* petAvatar() const { return petAvatar_; }
    engine::ProgressView* experienceRing() const { return expRing_; }
    engine::ProgressView* hitPointBar() const { return hpBar_; }
    engine::ProgressView* staminaBar() const { return staminaBar_; }
    engine::ProgressView* petRing() const { return petRing_; }
    engine::SystemFontLabel* hitPointLabel() const { return hpLabel_; }
    engine::SystemFontLabel* staminaLabel() const { return staminaLabel_; }
    engine::SystemFontLabel* levelLabel() const { return levelLabel_; }
    engine::SystemFontLabel* petLevelLabel() const { return petLevelLabel_; }
    const std::string& fightPowerText() const { return fightPowerText_; }
    // The frame names the VIP button and its badge show now, and the avatar's.
    const std::string& vipButtonFrame() const { return vipButtonFrame_; }
    const std::string& vipBadgeFrame() const { return vipBadgeFrame_; }
    const std::string& avatarFrame() const { return avatarFrame_; }
    const std::string& petAvatarFrame() const { return petAvatarFrame_; }

private:
    void buildRolePart();
    void buildButtons();
    void buildPetPart();
    // The VIP button's pictures and badge from the role's VIP level and end time.
    void updateVipButton();

    engine::MenuItem* headItem_ = nullptr;
    engine::MenuItem* petHeadItem_ = nullptr;
    engine::Node* fightPower_ = nullptr;
    engine::ProgressView* expRing_ = nullptr;
    engine::ProgressView* hpBar_ = nullptr;
    engine::SystemFontLabel* hpLabel_ = nullptr;
    engine::ProgressView* staminaBar_ = nullptr;
    engine::SystemFontLabel* staminaLabel_ = nullptr;
    engine::SystemFontLabel* levelLabel_ = nullptr;
    engine::ProgressView* petRing_ = nullptr;
    engine::Node* petNode_ = nullptr;
    engine::Sprite* petAvatar_ = nullptr;
    engine::SystemFontLabel* petLevelLabel_ = nullptr;
    engine::Menu* petMenu_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::MenuItem* staminaItem_ = nullptr;
    engine::MenuItem* vipItem_ = nullptr;
    engine::MenuItem* rechargeItem_ = nullptr;
    std::string fightPowerText_;
    std::string vipButtonFrame_;
    std::string vipBadgeFrame_;
    std::string avatarFrame_;
    std::string petAvatarFrame_;
};
