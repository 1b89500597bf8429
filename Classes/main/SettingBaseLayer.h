#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class Control;
class MenuItem;
class SliderControl;
class ToggleMenuItem;
} // namespace engine

// The first page of the settings window: the music and sound-effect volumes (10 to 20) and how
// many other players the map shows (0, 5, 10 or 20). A volume takes effect at once and is saved
// as soon as it changes (a killed game keeps it); the player count is applied and saved at once.
class SettingBaseLayer : public engine::Layer {
public:
    static constexpr int kMusicSliderTag = 1;
    static constexpr int kEffectsSliderTag = 2;
    // The player counts of the four toggles, by toggle tag.
    static constexpr int kPlayerCounts[4] = {0, 5, 10, 20};

    static SettingBaseLayer* create();
    bool init() override;
    void onExit() override;

    void musicValueChanged(engine::Control* slider);
    void effectsValueChanged(engine::Control* slider);
    void selectButtonChanged(engine::MenuItem* toggle);

    // The toggle that stands for a stored player count: 0, 5, 10, 20 give 0 to 3, anything else 0.
    static int toggleOfPlayerCount(int count);
    engine::ToggleMenuItem* playerCountToggle(int index) const;

private:
    engine::SliderControl* addSlider(float y, int tag, int level);

    std::vector<engine::ToggleMenuItem*> toggles_;
};
