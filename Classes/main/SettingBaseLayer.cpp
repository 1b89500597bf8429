/*
 * Builds four player-count toggles and two volume sliders and passes a change on as soon as it is
 * made. init loads two frame sheets, then sets the controls from the stored count and the audio
 * manager's levels before it attaches the slider handlers. After that a slider handler forwards a
 * changed whole level and saves it, while a toggle tap stores a count and lets the scene manager
 * act on it. Toggles and counts are tied by tag, which is also the index into toggles_ and
 * kPlayerCounts. onExit saves the audio settings again and gives back the sheets that init loaded.
 */
#include "main/SettingBaseLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SliderControl.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "main/SettingPageHelper.h"
#include "records/GlobalDataHelper.h"
#include "ui/GameAudioManager.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"

#include <string>

SettingBaseLayer* SettingBaseLayer::create() {
    return engine::createAutoreleased<SettingBaseLayer>();
}

// Looks for an exact match: a stored 10 gives 2, while a stored 7 matches nothing and gives 0.
// init uses the result only to light a toggle, so an unlisted count stays stored until the player
// taps one.
int SettingBaseLayer::toggleOfPlayerCount(int count) {
    for (int i = 0; i < 4; ++i)
        if (kPlayerCounts[i] == count)
            return i;
    return 0;
}

bool SettingBaseLayer::init() {
    if (!engine::Layer::init())
        return false;
    // The sheets come first because the sprites below are looked up by frame name.
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("com_btn");
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("settingBase");
    // With the layer at the visible centre, the child positions below are offsets from the centre.
    setPosition(screenkit::visibleCentre());

    SettingPageHelper::addFrameSprite(this, "com_bottom_bg.png", engine::Point(0, 0), 0);
    SettingPageHelper::addLabel(this, SettingPageHelper::text("SettingBaseLayer_1"), 32, engine::Point(-205, 0));

    engine::Menu* menu = engine::Menu::create();
    menu->setTouchPriority(28);
    menu->setPosition(-60, 0);
    addChild(menu, 1);
    const int current = toggleOfPlayerCount(screenkit::store()->currSceneShowRoleMaxNum);
    for (int i = 0; i < 4; ++i) {
        engine::ToggleMenuItem* toggle = SettingPageHelper::createToggle(
            "btn_circle_n.png", "btn_circle_s.png", [this](engine::MenuItem* sender) { selectButtonChanged(sender); });
        // A missing toggle picture makes the whole page fail, whereas a missing line or slider is
        // just left out.
        if (!toggle) {
            engine::log("SettingBaseLayer: no toggle pictures");
            return false;
        }
        toggle->setTag(i);
        // Toggle x counts from the menu at -60, label x from the layer. For i = 0 the toggle
        // stands at -360 and its left-anchored label starts at -320, 40 to the right.
        toggle->setPosition(float(-300 + 200 * i), -70.f);
        toggle->setSelectedIndex(i == current ? 1 : 0);
        menu->addChild(toggle);
        toggles_.push_back(toggle);
        // The count captions are texts 2 to 5, because text 1 is the heading and 6 and 7 name the
        // sliders.
        const std::string key = "SettingBaseLayer_" + std::to_string(i + 2);
        if (engine::SystemFontLabel* label = SettingPageHelper::addLabel(
                this, SettingPageHelper::text(key.c_str()), 24, engine::Point(float(-320 + 200 * i), -70.f), 2))
            label->setAnchorPoint(engine::Point(0.f, 0.5f));
    }

    if (engine::Sprite* line = SettingPageHelper::addFrameSprite(this, "com_line_short.png", engine::Point(0, 100), 0))
        line->setScaleX(1.5f);

    GameAudioManager* audio = GameAudioManager::sharedManager();
    if (engine::SliderControl* music = addSlider(140.f, kMusicSliderTag, audio->getBackgroundMusicLevel()))
        music->addHandler(engine::kControlValueChanged,
                          [this](engine::Control* sender, engine::ControlEvent) { musicValueChanged(sender); });
    SettingPageHelper::addLabel(this, SettingPageHelper::text("SettingBaseLayer_6"), 32, engine::Point(-380, 140));
    if (engine::SliderControl* effects = addSlider(220.f, kEffectsSliderTag, audio->getEffectsLevel()))
        effects->addHandler(engine::kControlValueChanged,
                            [this](engine::Control* sender, engine::ControlEvent) { effectsValueChanged(sender); });
    SettingPageHelper::addLabel(this, SettingPageHelper::text("SettingBaseLayer_7"), 32, engine::Point(-380, 220));
    return true;
}

// Returns null without adding anything when the slider cannot be made, so the caller must check
// before attaching a handler.
engine::SliderControl* SettingBaseLayer::addSlider(float y, int tag, int level) {
    engine::SliderControl* slider = engine::SliderControl::create(screenkit::frameSprite("settingBase_progress_bg.png"),
                                                                  screenkit::frameSprite("settingBase_progress_n.png"),
                                                                  screenkit::frameSprite("settingBase_head.png"));
    if (!slider)
        return nullptr;
    slider->setAnchorPoint(engine::Point(0.5f, 0.5f));
    slider->setMinimumValue(10.f);
    slider->setMaximumValue(20.f);
    slider->setValue(float(level));
    slider->setPosition(70.f, y);
    addChild(slider, 2, tag);
    // The end caps sit outside the bar: the left one is anchored by its right edge at 70 - half,
    // the right one by its left edge at 70 + half.
    const float half = slider->contentSize().width / 2.f;
    if (engine::Sprite* left = SettingPageHelper::addFrameSprite(this, "settingBase_progress_head_L.png",
                                                                 engine::Point(70.f - half, y), 0))
        left->setAnchorPoint(engine::Point(1.f, 0.5f));
    if (engine::Sprite* right = SettingPageHelper::addFrameSprite(this, "settingBase_progress_head_R.png",
                                                                  engine::Point(70.f + half, y), 0))
        right->setAnchorPoint(engine::Point(0.f, 0.5f));
    return slider;
}

void SettingBaseLayer::musicValueChanged(engine::Control* slider) {
    auto* control = dynamic_cast<engine::SliderControl*>(slider);
    if (!control)
        return;
    GameAudioManager* audio = GameAudioManager::sharedManager();
    // The cast drops the fraction, so 14.9 counts as 14. Movement within one whole level then
    // stops at the comparison below, which spares a save for every small step of a drag.
    const int level = int(control->value());
    if (level == audio->getBackgroundMusicLevel())
        return;
    audio->setBackgroundMusicVolume(level);
    audio->saveUserData();
}

void SettingBaseLayer::effectsValueChanged(engine::Control* slider) {
    auto* control = dynamic_cast<engine::SliderControl*>(slider);
    if (!control)
        return;
    GameAudioManager* audio = GameAudioManager::sharedManager();
    const int level = int(control->value());
    // The same whole-level check as for music, against the effects level, so the two volumes
    // change independently.
    if (level == audio->getEffectsLevel())
        return;
    audio->setEffectsVolume(level);
    audio->saveUserData();
}

void SettingBaseLayer::selectButtonChanged(engine::MenuItem* toggle) {
    if (!toggle)
        return;
    const int tag = toggle->tag();
    // Every toggle is set again, the tapped one included, so tapping the lit toggle leaves it lit
    // and the other three dark.
    for (engine::ToggleMenuItem* each : toggles_)
        each->setSelectedIndex(each->tag() == tag ? 1 : 0);
    // Keeps the tag inside the four entries of kPlayerCounts before it is used as an index.
    if (tag < 0 || tag > 3)
        return;
    // The new count is stored before the scene manager is asked to drop surplus roles, so the
    // limit is already in place when it runs.
    screenkit::store()->setSceneShowRoleMaxNum(kPlayerCounts[tag]);
    SceneManager::sharedSceneManager()->deleteMoreRoleWhenSetting();
}

// The index equals the toggle's tag because init appends them in tag order. An index outside the
// filled range gives null.
engine::ToggleMenuItem* SettingBaseLayer::playerCountToggle(int index) const {
    return index >= 0 && index < int(toggles_.size()) ? toggles_[std::size_t(index)] : nullptr;
}

void SettingBaseLayer::onExit() {
    GameAudioManager::sharedManager()->saveUserData();
    engine::Layer::onExit();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("com_btn");
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture("settingBase");
}
