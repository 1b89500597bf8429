#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class MenuItem;
class ToggleMenuItem;
} // namespace engine

// The settings page of push notifications: ten labelled on/off switches in two columns. Each
// switch is stored in the user defaults under "SettingPushLayer_Switch_<tag>" (on when absent), so
// a page opened again shows what the player chose.
class SettingPushLayer : public engine::Layer {
public:
    static constexpr int kSwitchCount = 10;

    static SettingPushLayer* create();
    bool init() override;

    void boolValueChanged(engine::MenuItem* sender);
    // Whether the push switch of that tag (1 to 10) is on.
    static bool isSwitchOn(int tag);
    static std::string switchKey(int tag);
    engine::ToggleMenuItem* switchWithTag(int tag) const;
};
