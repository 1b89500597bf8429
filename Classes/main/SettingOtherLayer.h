#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
}

// The settings page of outside links: the customer-service page, the official web site, the
// forum, the in-game help and the user agreement. Web pages open in the device's browser; their
// addresses are the settings "officialWebSite", "officialBBS" and "userAgreementAddress".
class SettingOtherLayer : public engine::Layer {
public:
    static constexpr const char* kOfficialWebSiteKey = "officialWebSite";
    static constexpr const char* kOfficialBBSKey = "officialBBS";
    static constexpr const char* kUserAgreementKey = "userAgreementAddress";
    static constexpr int kHelpId = 68;

    static SettingOtherLayer* create();
    bool init() override;

    void AddIcon(int icon, const engine::Point& point);
    void functionMenu(engine::MenuItem* sender);

private:
    static void openSetting(const char* key);
};
