/*
 * Builds the icon buttons of the main interface and holds the light and badge helpers that the
 * older button kind uses too. init wraps an icon item in a one-item menu, and later calls find
 * that item again through its function id tag. The helpers take the caller's pointers by
 * reference: null means "not created yet", and they fill or clear them. These are plain pointers
 * to children, so removeAllChildren has to reset them all.
 */
#include "main/MainUIBaseMenuNodeNew.h"

#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/AnimationHelper.h"
#include "ui/ScreenKit.h"

#include <string>

namespace mainuibutton {

engine::Sprite* iconSprite(int icon) {
    // The name may already be the placeholder's, and that frame can be missing as well, hence the
    // second lookup. Callers must handle null.
    const std::string name = MainUIBaseMenuNodeNew::iconFrameName(icon);
    if (!engine::FrameAtlas::shared().frameNamed(name)) {
        engine::log("MainUIBaseMenuNode: no frame %s", name.c_str());
        return nullptr;
    }
    return screenkit::frameSprite(name);
}

void openLight(engine::Node* node, engine::Node*& light) {
    // A set pointer means the light is already running, so repeated calls do not stack sprites.
    if (light || !node)
        return;
    engine::Animation* frames =
        AnimationHelper::sharedAnimationHelper()->getAnimationForPlist("ui/icon_light", 0.1f, "iconlight_");
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setScale(MainUIBaseMenuNodeNew::kLightScale);
    // Without frames a blank sprite is still added and recorded, so later calls do not load the
    // animation again until closeLight clears the pointer.
    if (frames)
        sprite->runAction(engine::LoopAction::create(engine::AnimateAction::create(frames)));
    node->addChild(sprite, MainUIBaseMenuNodeNew::kLightZ);
    light = sprite;
}

void closeLight(engine::Node*& light) {
    if (!light)
        return;
    light->removeFromParent(true);
    // Clearing the caller's pointer is what allows openLight to start a new light later.
    light = nullptr;
}

// Creates badge and label on the first call and reuses them afterwards, updating just the text.
// The node must not be null, and any number is shown as given, including 0 and negatives.
void showBadge(engine::Node* node, engine::Sprite*& badge, engine::SystemFontLabel*& label, int number) {
    const std::string text = std::to_string(number);
    if (!badge) {
        badge = engine::Sprite::createFromFile(MainUIBaseMenuNodeNew::kBadgePicture);
        // When the picture cannot be loaded, a blank sprite stands in, so the number still appears
        // and the non-null badge marks the pair as created.
        if (!badge)
            badge = engine::Sprite::create();
        badge->setPosition(40.f, 30.f);
        node->addChild(badge, MainUIBaseMenuNodeNew::kBadgeZ);
        label = engine::SystemFontLabel::create(text, screenkit::kDefaultFont, 25.f);
        label->setPosition(40.f, 30.f);
        node->addChild(label, MainUIBaseMenuNodeNew::kBadgeLabelZ);
    } else if (label) {
        label->setString(text);
    }
    // Needed when the pair is reused, since hideBadge may have made it invisible.
    badge->setVisible(true);
    if (label)
        label->setVisible(true);
}

// Hides without removing, so the pointers stay valid for the next showBadge.
void hideBadge(engine::Sprite* badge, engine::SystemFontLabel* label) {
    if (badge)
        badge->setVisible(false);
    if (label)
        label->setVisible(false);
}

} // namespace mainuibutton

MainUIBaseMenuNodeNew* MainUIBaseMenuNodeNew::create(int priority, int functionId, int icon, Handler handler) {
    return screenkit::create<MainUIBaseMenuNodeNew>(priority, functionId, icon, std::move(handler));
}

std::string MainUIBaseMenuNodeNew::iconFrameName(int icon) {
    std::string name = "funcbtn_" + std::to_string(icon) + ".png";
    // Only positive icons fall back: an unloaded 1210 gives "funcbtn_0.png", 0 already has that
    // name, and -1 keeps "funcbtn_-1.png".
    if (icon > 0 && !engine::FrameAtlas::shared().frameNamed(name))
        name = "funcbtn_0.png";
    return name;
}

// Makes two sprites of the same frame, one per state, because a node can have only one parent. The
// pressed one is shifted by (2, -3), so the icon moves slightly under the finger.
static engine::SpriteMenuItem* iconItem(int icon, engine::MenuItem::Callback handler) {
    engine::Sprite* normal = mainuibutton::iconSprite(icon);
    engine::Sprite* selected = mainuibutton::iconSprite(icon);
    // A blank normal image keeps the item constructible when not even the placeholder is loaded.
    if (!normal)
        normal = engine::Sprite::create();
    if (selected)
        selected->setPosition(2.f, -3.f);
    return engine::SpriteMenuItem::create(normal, selected, nullptr, std::move(handler));
}

bool MainUIBaseMenuNodeNew::init(int priority, int functionId, int icon, Handler handler) {
    if (!engine::Node::init())
        return false;
    functionId_ = functionId;
    engine::SpriteMenuItem* item = iconItem(icon, std::move(handler));
    // The tag must equal functionId_, or getMenuItem would return null.
    item->setTag(functionId);
    menu_ = engine::Menu::create({item});
    menu_->setTouchPriority(priority);
    menu_->setPosition(0.f, 0.f);
    addChild(menu_, kMenuZ);
    return true;
}

engine::MenuItem* MainUIBaseMenuNodeNew::getMenuItem() const {
    return menu_ ? dynamic_cast<engine::MenuItem*>(menu_->childByTag(functionId_)) : nullptr;
}

void MainUIBaseMenuNodeNew::changeSpriteWithId(int icon) {
    if (icon == 0) {
        removeAllChildren(true);
        return;
    }
    auto* item = dynamic_cast<engine::SpriteMenuItem*>(getMenuItem());
    if (icon < 0 || !item)
        return;
    engine::Sprite* normal = mainuibutton::iconSprite(icon);
    // Tested before anything is replaced, so a missing frame leaves the old images in place.
    if (!normal)
        return;
    item->setNormalImage(normal);
    if (engine::Sprite* selected = mainuibutton::iconSprite(icon)) {
        // Repeats the offset from iconItem; change both together, or the pressed shift will differ
        // after an icon change.
        selected->setPosition(2.f, -3.f);
        item->setSelectedImage(selected);
    }
}

// Resets the child pointers with the children; the null menu_ then makes the light and badge calls
// do nothing.
void MainUIBaseMenuNodeNew::removeAllChildren(bool cleanup) {
    engine::Node::removeAllChildren(cleanup);
    menu_ = nullptr;
    light_ = nullptr;
    badge_ = nullptr;
    badgeLabel_ = nullptr;
}

void MainUIBaseMenuNodeNew::openLightAnimation() {
    if (menu_)
        mainuibutton::openLight(this, light_);
}

void MainUIBaseMenuNodeNew::closeLightAnimation() {
    mainuibutton::closeLight(light_);
}

void MainUIBaseMenuNodeNew::showTagNumber(int number) {
    if (menu_)
        mainuibutton::showBadge(this, badge_, badgeLabel_, number);
}

void MainUIBaseMenuNodeNew::hideTagNumber() {
    mainuibutton::hideBadge(badge_, badgeLabel_);
}

void MainUIBaseMenuNodeNew::setEnabled(bool enabled) {
    setVisible(enabled);
    if (menu_) {
        menu_->setVisible(enabled);
        menu_->setEnabled(enabled);
    }
}
