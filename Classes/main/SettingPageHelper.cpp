/*
 * Creates the small interface pieces that the settings pages are assembled from and attaches most
 * of them to a parent node. Nothing is stored here: the results belong to the node tree, and a
 * null result tells the caller that a picture or label could not be made. addSwitch builds on
 * addLabel and createToggle, so a switch inherits their null handling.
 */
#include "main/SettingPageHelper.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "ui/ScreenKit.h"

std::string SettingPageHelper::text(const char* key) {
    const char* found = texts::get(key);
    // Falling back to the key avoids building a std::string from null and keeps the missing text
    // recognisable on screen; the key itself must not be null.
    return found ? found : key;
}

std::string SettingPageHelper::text(const char* key, const char* fallback) {
    const char* found = texts::get(key);
    // A result equal to the key also counts as missing. Wrapping it in std::string compares the
    // characters; two plain char pointers would compare addresses.
    return found && std::string(found) != key ? found : fallback;
}

engine::SystemFontLabel* SettingPageHelper::addLabel(engine::Node* parent, const std::string& text, float fontSize,
                                                     const engine::Point& point, int z) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(text, screenkit::kDefaultFont, fontSize);
    if (!label)
        return nullptr;
    label->setPosition(point);
    // The parent is used unchecked here and in the other adding methods, so it must not be null.
    parent->addChild(label, z);
    return label;
}

engine::Sprite* SettingPageHelper::addFrameSprite(engine::Node* parent, const char* frameName,
                                                  const engine::Point& point, int z) {
    engine::Sprite* sprite = screenkit::frameSprite(frameName);
    if (!sprite) {
        engine::log("SettingPageHelper: no frame %s", frameName);
        return nullptr;
    }
    sprite->setPosition(point);
    parent->addChild(sprite, z);
    return sprite;
}

engine::ToggleMenuItem* SettingPageHelper::createToggle(const char* firstFrame, const char* secondFrame,
                                                        engine::MenuItem::Callback callback) {
    engine::Sprite* first = screenkit::frameSprite(firstFrame);
    engine::Sprite* second = screenkit::frameSprite(secondFrame);
    // Both frames are required, because a toggle with one picture missing could not show both
    // states.
    if (!first || !second) {
        engine::log("SettingPageHelper: no frames %s / %s", firstFrame, secondFrame);
        return nullptr;
    }
    return engine::ToggleMenuItem::create(
        {engine::SpriteMenuItem::create(first), engine::SpriteMenuItem::create(second)}, std::move(callback));
}

engine::ToggleMenuItem* SettingPageHelper::addSwitch(engine::Node* parent, const std::string& caption,
                                                     const engine::Point& point, int tag, const char* firstFrame,
                                                     const char* secondFrame, engine::MenuItem::Callback callback,
                                                     float captionSize, float captionOffset) {
    // The caption is added before the toggle is tried, so it stays on the parent even when this
    // method returns null. Its left edge lies captionOffset left of the point: x 420 with an
    // offset of 350 starts it at 70.
    if (engine::SystemFontLabel* label =
            addLabel(parent, caption, captionSize, engine::Point(point.x - captionOffset, point.y)))
        label->setAnchorPoint(engine::Point(0.f, 0.5f));
    engine::ToggleMenuItem* toggle = createToggle(firstFrame, secondFrame, std::move(callback));
    if (!toggle)
        return nullptr;
    toggle->setTag(tag);
    engine::Menu* menu = engine::Menu::create({toggle});
    menu->setTouchPriority(28);
    // The menu takes the position and the toggle stays at the menu's origin, so the switch ends up
    // at the point.
    menu->setPosition(point);
    // Menu and toggle carry the same tag, so a lookup goes through two levels, as
    // SettingPushLayer::switchWithTag does. Changing either tag breaks that lookup.
    parent->addChild(menu, 1, tag);
    return toggle;
}

engine::NineSliceButton* SettingPageHelper::createBarButton(const std::string& title, float fontSize,
                                                            const engine::Size& size, int touchPriority,
                                                            std::function<void(engine::Node*)> onClick) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(title, screenkit::kDefaultFont, fontSize);
    engine::NineSliceSprite* normal = engine::NineSliceSprite::create("ui/bar_btn.png");
    if (!label || !normal) {
        engine::log("SettingPageHelper: no button picture ui/bar_btn.png");
        return nullptr;
    }
    label->setColor(engine::Color3(255, 255, 255));
    engine::NineSliceButton* button = engine::NineSliceButton::create(label, normal);
    if (!button)
        return nullptr;
    // The highlighted picture is optional; without it the button is still returned, only lacking
    // that background.
    if (engine::NineSliceSprite* highlighted = engine::NineSliceSprite::create("ui/bar_btn_sel.png")) {
        highlighted->setPreferredSize(size);
        button->setBackgroundForState(highlighted, engine::ControlState::Highlighted);
    }
    // The background must not follow the title's size, so that the size set next holds for short
    // and long titles alike.
    button->setAdjustsBackgroundToTitle(false);
    button->setPreferredSize(size);
    button->setTouchPriority(touchPriority);
    button->addHandler(engine::kControlTouchUpInside,
                       [onClick](engine::Control* sender, engine::ControlEvent) { onClick(sender); });
    return button;
}
