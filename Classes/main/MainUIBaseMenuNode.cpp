/*
 * Builds a function button as a one-item menu whose background depends on a style, with an icon
 * and, for style 1, a radial progress ring inside the item. Light and badge come from the shared
 * mainuibutton helpers, which work on this node's own pointers. Those pointers refer to children
 * without owning them, so whatever clears the children must also reset them. Once the content is
 * removed, menu_ is null and most operations do nothing until init builds it again.
 */
#include "main/MainUIBaseMenuNode.h"

#include "data/LocalizeUtil.h"
#include "data/Texts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUIBaseMenuNodeNew.h"
#include "ui/ScreenKit.h"

MainUIBaseMenuNode* MainUIBaseMenuNode::create(int priority, int functionId, int icon,
                                               engine::MenuItem::Callback handler, int style) {
    return screenkit::create<MainUIBaseMenuNode>(priority, functionId, icon, std::move(handler), style);
}

MainUIBaseMenuNode* MainUIBaseMenuNode::create(int priority, int functionId, int icon, int style) {
    return create(priority, functionId, icon, engine::MenuItem::Callback(), style);
}

bool MainUIBaseMenuNode::init(int priority, int functionId, int icon, engine::MenuItem::Callback handler, int style) {
    if (!engine::Node::init())
        return false;
    functionId_ = functionId;
    // Must be set before addIcon, which reads style_ to place and scale the icon.
    style_ = style;
    engine::MenuItem* item = nullptr;
    if (style == 0)
        item = engine::SpriteMenuItem::create(screenkit::frameOrBlank("funcbtn_btn_bg.png"),
                                              screenkit::frameOrBlank("funcbtn_btn_bg_s.png"), nullptr,
                                              std::move(handler));
    else if (style == 1)
        item = engine::SpriteMenuItem::create(screenkit::frameOrBlank("funcbtn_openFnuc_bg.png"),
                                              screenkit::frameOrBlank("funcbtn_openFnuc_bg.png"), nullptr,
                                              std::move(handler));
    else
        item = engine::MenuItem::create(std::move(handler));
    // getMenuItem finds the item again by this tag, so it must stay equal to functionId_.
    item->setTag(functionId);
    addIcon(item, icon);
    if (style == 1) {
        engine::Sprite* ring = screenkit::frameSprite("funcbtn_openFnuc_slider.png");
        // A missing ring picture is replaced by a blank sprite, so progress_ exists for style 1
        // and setProgress still works, only without anything to see.
        progress_ = engine::ProgressView::create(ring ? ring : engine::Sprite::create());
        progress_->setType(engine::ProgressViewType::Radial);
        progress_->setPercentage(0.f);
        progress_->setPosition(50.f, 50.f);
        item->addChild(progress_, 1, kProgressTag);
    }
    menu_ = engine::Menu::create({item});
    menu_->setTouchPriority(priority);
    menu_->setPosition(0.f, 0.f);
    addChild(menu_, MainUIBaseMenuNodeNew::kMenuZ);
    return true;
}

// An icon of 0 or less, or one with no loaded frame, adds nothing and leaves the button usable
// without a picture.
void MainUIBaseMenuNode::addIcon(engine::MenuItem* item, int icon) {
    if (icon <= 0)
        return;
    engine::Sprite* sprite = mainuibutton::iconSprite(icon);
    if (!sprite)
        return;
    // Styles 0 and 1 have a background picture, and the icon goes to (50, 50) on it, the same
    // point as the ring; other styles keep the sprite's default position.
    if (style_ == 0 || style_ == 1)
        sprite->setPosition(50.f, 50.f);
    if (style_ == 1)
        sprite->setScale(0.6f);
    // Order 2 draws the icon above the ring, which has order 1. The tag lets changeSpriteWithId
    // remove just the icon.
    item->addChild(sprite, 2, kIconTag);
}

engine::MenuItem* MainUIBaseMenuNode::getMenuItem() const {
    return menu_ ? dynamic_cast<engine::MenuItem*>(menu_->childByTag(functionId_)) : nullptr;
}

void MainUIBaseMenuNode::setProgress(float percent) {
    if (style_ != 1 || !progress_)
        return;
    // A full ring is shown as an empty one: 99 draws 99 percent, 100 draws 0.
    progress_->setPercentage(percent == 100.f ? 0.f : percent);
}

void MainUIBaseMenuNode::changeSpriteWithId(int icon) {
    // Zero empties the whole node, menu included. A negative icon takes another path: the old icon
    // is removed below and addIcon puts none in its place.
    if (icon == 0) {
        removeAllChildren(true);
        return;
    }
    engine::MenuItem* item = getMenuItem();
    if (!item)
        return;
    item->removeChildByTag(kIconTag, true);
    addIcon(item, icon);
}

// The override exists to null the pointers together with the children; otherwise the light, badge
// and progress calls would touch removed nodes.
void MainUIBaseMenuNode::removeAllChildren(bool cleanup) {
    engine::Node::removeAllChildren(cleanup);
    menu_ = nullptr;
    light_ = nullptr;
    badge_ = nullptr;
    badgeLabel_ = nullptr;
    progress_ = nullptr;
}

void MainUIBaseMenuNode::openLightAnimation() {
    // After the content was removed no new light is attached; closing needs no such test, as the
    // helper accepts a null light.
    if (menu_)
        mainuibutton::openLight(this, light_);
}

void MainUIBaseMenuNode::closeLightAnimation() {
    mainuibutton::closeLight(light_);
}

void MainUIBaseMenuNode::showTagNumber(int number) {
    if (menu_)
        mainuibutton::showBadge(this, badge_, badgeLabel_, number);
}

void MainUIBaseMenuNode::hideTagNumber() {
    mainuibutton::hideBadge(badge_, badgeLabel_);
}

// The label is not tracked in a member, so a second call lays another one over the first; it goes
// with removeAllChildren.
void MainUIBaseMenuNode::addNextOpenLable() {
    if (!menu_)
        return;
    const char* text = texts::get("MainUIBaseMenuNode_1");
    // A missing text becomes an empty label instead of passing null on.
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(text ? text : "", screenkit::kDefaultFont, 24.f);
    label->setColor(engine::Color3(255, 127, 0));
    label->setPosition(0.f, -50.f);
    // Order 6 puts it above the badge's number, which has order 5.
    addChild(label, 6);
}

void MainUIBaseMenuNode::setEnabled(bool enabled) {
    setVisible(enabled);
    if (menu_) {
        menu_->setVisible(enabled);
        menu_->setEnabled(enabled);
    }
}
