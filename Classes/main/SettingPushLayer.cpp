/*
 * Creates one switch for each entry of a fixed table and keeps its state in the user defaults. An
 * entry's tag links everything: it names the stored key, marks the menu and toggle, and tells
 * boolValueChanged which value to write. init and isSwitchOn read through the same key, so code
 * that asks for a switch's state gets what the page shows.
 */
#include "main/SettingPushLayer.h"

#include "engine/base/UserDefaults.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ToggleMenuItem.h"
#include "main/SettingPageHelper.h"
#include "ui/ScreenKit.h"

namespace {

struct PushSwitch {
    int tag;
    float x;
    float y;
    const char* captionKey;
};

// The tag is part of the stored key, so renumbering an entry separates it from the player's saved
// choice. kSwitchCount must match the number of entries: a larger value would add zeroed ones with
// a null captionKey.
const PushSwitch kSwitches[SettingPushLayer::kSwitchCount] = {
    {1, -120, 220, "SettingPushLayer_1"},  {2, -120, 120, "SettingPushLayer_2"},  {3, -120, 20, "SettingPushLayer_3"},
    {4, -120, -80, "SettingPushLayer_3"},  {5, -120, -180, "SettingPushLayer_3"}, {6, 270, 220, "SettingPushLayer_3"},
    {7, 270, 120, "SettingPushLayer_3"},   {8, 270, 20, "SettingPushLayer_3"},    {9, 270, -80, "SettingPushLayer_3"},
    {10, 270, -180, "SettingPushLayer_3"},
};

// The first state of a switch shows "on".
constexpr std::size_t kOnState = 0;
// The states run opposite to SettingMessageLayer, where index 1 is the stored "true".
constexpr std::size_t kOffState = 1;

} // namespace

SettingPushLayer* SettingPushLayer::create() {
    return engine::createAutoreleased<SettingPushLayer>();
}

std::string SettingPushLayer::switchKey(int tag) {
    return "SettingPushLayer_Switch_" + std::to_string(tag);
}

bool SettingPushLayer::isSwitchOn(int tag) {
    // A switch that was never touched has no stored value and counts as on.
    return engine::UserDefaults::shared().getBool(switchKey(tag), true);
}

bool SettingPushLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    if (engine::Sprite* background = engine::Sprite::createFromFile("ui/com/com_layer_bg.png")) {
        background->setPosition(0, 6);
        addChild(background, -2);
    }
    // With the default caption offset of 250, the column at -120 has its captions start at -370
    // and the one at 270 at 20.
    for (const PushSwitch& each : kSwitches) {
        engine::ToggleMenuItem* toggle = SettingPageHelper::addSwitch(
            this, SettingPageHelper::text(each.captionKey), engine::Point(each.x, each.y), each.tag, "toggle_open.png",
            "toggle_close.png", [this](engine::MenuItem* sender) { boolValueChanged(sender); });
        if (toggle)
            toggle->setSelectedIndex(isSwitchOn(each.tag) ? kOnState : kOffState);
    }
    return true;
}

void SettingPushLayer::boolValueChanged(engine::MenuItem* sender) {
    auto* toggle = dynamic_cast<engine::ToggleMenuItem*>(sender);
    if (!toggle)
        return;
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    // Stores the state the toggle has now, under the key of its tag; the flush then writes it out
    // without waiting for the page to close.
    defaults.setBool(switchKey(toggle->tag()), toggle->selectedIndex() == kOnState);
    defaults.flush();
}

engine::ToggleMenuItem* SettingPushLayer::switchWithTag(int tag) const {
    // The first lookup finds the menu that addSwitch put on the layer, the second the toggle
    // inside it. An unknown tag gives null.
    engine::Node* menu = childByTag(tag);
    return menu ? dynamic_cast<engine::ToggleMenuItem*>(menu->childByTag(tag)) : nullptr;
}
