#pragma once

#include "engine/scene/Layer.h"
#include "ui/ScreenKit.h"

#include <cstdint>

namespace engine {
class MenuItem;
}

// The character sheet (function window 1110, left tab 1): identity, combat strength, the life,
// stamina and experience bars, the eight combat attributes, the title with the achievement
// progress toward the next one, guild, spouse, prestige, contribution and intimacy, and the icons
// of the title, suit, status and marriage popups. It reads the store once when built; the title
// popup asks for `updateChengHao` after the server confirmed a new title.
class PersonLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 1110;
    static constexpr int kTabId = 1;
    static constexpr int kTitleTag = 2340;
    static constexpr int kAchievementBarTag = 2341;
    static constexpr int kLeftValueTag = 3400;
    static constexpr int kRightValueTag = 3500;
    static constexpr int kTitleButtonTag = 100;
    static constexpr int kSuitButtonTag = 101;
    static constexpr int kStatusButtonTag = 102;
    static constexpr int kMarriageButtonTag = 105;
    static constexpr int kTitlePopupZ = 15;
    static constexpr int kSidePopupZ = 20;
    static constexpr int kStaminaMaximum = 300;
    static constexpr int kTopTitleAchievement = 1000;
    static constexpr std::int64_t kMissingLevelExperience = 2000;
    static constexpr const char* kMarriageTipPart = "MarriedTipLayer";

    static PersonLayer* create() { return screenkit::create<PersonLayer>(); }
    bool init() override;
    void layerinit_Person();
    void updateChengHao();
    void functionmenu_callback(engine::MenuItem* sender);

    // The sources of the sheet's values, by the fallbacks of the sheet.
    static std::int64_t experienceForLevel(int level);
    static int achievementForNextTitle(int title);
    static std::string jobName(int job);

private:
    void drawLeftPanel();
    void drawRightPanel();
    void drawFunctionIcons();
    void openSidePopup(engine::Node* content, int side, int z);
};
