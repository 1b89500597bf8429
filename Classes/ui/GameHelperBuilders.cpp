// The interface builders of GameHelper: standard buttons, labels, quality frames, badges, blinking highlights, looping
// animations and window titles.
#include "ui/GameHelper.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/image/Texture.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/AnimationHelper.h"
#include "ui/HelpButton.h"
#include "ui/ScreenKit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The source rectangle and the stretching centre of the standard button pictures.
const engine::Rect kButtonSource(0, 0, 110, 60);
// Counted inside the 110 by 60 source: columns 50 to 70 and rows 5 to 55 stretch, so 50 units at
// the left, 40 at the right and 5 at the top and bottom keep their shape when a button is widened.
const engine::Rect kButtonCaps(50, 5, 20, 50);
constexpr const char* kButtonDisabled = "ui/com/btn_gray_n.png";
// The labels on the selected and disabled images sit this far right of and below the centre.
constexpr float kPressedOffset = 2.f;
constexpr double kPi = 3.14159265358979323846;

// Null becomes an empty string. Building a std::string from a null pointer is undefined, so the
// builders pass their caption and frame name arguments through here first.
std::string textOf(const char* text) {
    return text ? text : "";
}

// The menu item's callback: the handler on the target, while the target exists.
engine::MenuItem::Callback bindHandler(engine::Node* target, GameHelper::MenuHandler handler) {
    // An empty handler has to give an empty callback; wrapped in the lambda below it would look
    // callable and fail on the press.
    if (!handler)
        return engine::MenuItem::Callback();
    // A null from the weak reference can mean two things, so the difference is recorded now. A
    // button made without a target still runs its handler, with a null object; a button whose
    // target has since gone ignores the press.
    const bool hasTarget = target != nullptr;
    engine::WeakNodeRef weak(target);
    return [hasTarget, weak, handler](engine::MenuItem* sender) {
        engine::Node* object = weak.get();
        if (hasTarget && !object)
            return;
        handler(object, sender);
    };
}

// A nine-slice image of the standard button source rectangle of the picture file.
engine::NineSliceSprite* buttonImage(const char* file) {
    // A picture that fails to load gives null here, which buttonItem checks for all three images
    // together.
    engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(file);
    if (!texture)
        return nullptr;
    return engine::NineSliceSprite::createFromFrame(engine::SpriteFrame::create(texture, kButtonSource), kButtonCaps);
}

// Puts the item in a new menu at (0, 0) with the touch priority and the tag, added to the parent at z (or at the
// menu's own z order for kOwnZOrder).
engine::MenuItem* addInMenu(engine::MenuItem* item, int touchPriority, engine::Node* parent, int menuTag, int z) {
    // Each item gets a menu of its own, so a button is found again in two steps: the menu by its
    // tag in the parent, then the item by its tag in the menu. updateTextMenu relies on this
    // nesting. The parent is used unchecked, so callers must rule out null first.
    engine::Menu* menu = engine::Menu::create({item});
    // With the menu at the origin, the item's position reads as a position in the parent's own
    // space.
    menu->setPosition(engine::Point(0, 0));
    menu->setTouchPriority(touchPriority);
    menu->setTag(menuTag);
    // kOwnZOrder is a marker and not a depth, so it must not reach addChild as a z value.
    if (z == GameHelper::kOwnZOrder)
        parent->addChild(menu);
    else
        parent->addChild(menu, z);
    return item;
}

// The item at the position with the tag, in its own menu as addInMenu puts it; null for no item.
engine::MenuItem* placeInMenu(engine::MenuItem* item, const engine::Point& position, int itemTag, int touchPriority,
                              engine::Node* parent, int menuTag, int z) {
    // Lets the builders hand over the result of a failed create without checking it themselves;
    // nothing is added to the parent then.
    if (!item)
        return nullptr;
    item->setPosition(position);
    item->setTag(itemTag);
    return addInMenu(item, touchPriority, parent, menuTag, z);
}

// Three button images widened to the content plus 20 (at least `minimumWidth`), each with a copy of the content made by
// `makeContent`, centred on the normal image and pressed-offset on the others.
template <class MakeContent>
engine::SpriteMenuItem* buttonItem(const char* normalFile, const char* selectedFile, float contentWidth,
                                   float minimumWidth, MakeContent makeContent, engine::MenuItem::Callback callback) {
    engine::NineSliceSprite* images[3] = {buttonImage(normalFile), buttonImage(selectedFile),
                                          buttonImage(kButtonDisabled)};
    // All three pictures are needed, the grey one included, even for a button that is never
    // disabled. The test comes before any content is made or attached, so a failure leaves no
    // half-built button.
    if (!images[0] || !images[1] || !images[2]) {
        engine::log("GameHelper: button pictures missing (%s, %s, %s)", normalFile, selectedFile, kButtonDisabled);
        return nullptr;
    }
    // Content 150 wide gives a button of 170. Content 80 wide with a minimum of 120 stays at 120,
    // since 80 + 20 is only 100.
    const float width = std::max(contentWidth + 20.f, minimumWidth);
    // The index runs over normal, selected and disabled, in the order of the array, and
    // makeContent gets the same index to pick its copy.
    for (int i = 0; i < 3; ++i) {
        engine::NineSliceSprite* image = images[i];
        // Only the width stretches; the height stays that of the picture. This must come before
        // contentSize is read below, or the content would be centred on the old width.
        image->setPreferredSize(engine::Size(width, image->originalSize().height));
        engine::Node* content = makeContent(i);
        if (!content)
            continue;
        const engine::Size& size = image->contentSize();
        // The offset is added to x and subtracted from y because y grows upwards. On an image of
        // 120 by 60 the normal content sits at (60, 30) and the other two at (62, 28), so the
        // content seems to sink when pressed.
        const float offset = i == 0 ? 0.f : kPressedOffset;
        content->setPosition(size.width / 2 + offset, size.height / 2 - offset);
        image->addChild(content);
    }
    return engine::SpriteMenuItem::create(images[0], images[1], images[2], std::move(callback));
}

engine::SystemFontLabel* textLabel(const std::string& text, const char* font, float size) {
    return engine::SystemFontLabel::create(text, font, size);
}

// A sprite showing the first frame of the animation (an empty sprite without frames).
engine::Sprite* spriteForAnimation(engine::Animation* animation) {
    // The count is tested first because front() on an empty frame list is undefined.
    if (animation && animation->frameCount() > 0)
        return engine::Sprite::createFromFrame(animation->frames().front().frame.get());
    return engine::Sprite::create();
}

// The common last step of the blinking and playing functions: it places the sprite, tags it and
// starts the animation, either endlessly or once. Position and z are counted in the parent.
engine::Sprite* addAnimatedSprite(engine::Node* parent, engine::Animation* animation, const engine::Point& position,
                                  int tag, float scale, int z, bool once) {
    if (!parent)
        return nullptr;
    engine::Sprite* sprite = spriteForAnimation(animation);
    sprite->setPosition(position);
    sprite->setTag(tag);
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    engine::AnimateAction* animate = engine::AnimateAction::create(animation);
    // The sequence plays the frames and then takes the sprite out of its parent. A caller that
    // played it once must therefore not count on the returned pointer after the animation has
    // ended.
    if (once)
        sprite->runAction(engine::SequenceAction::create({animate, engine::RemoveSelfAction::create(true)}));
    else
        sprite->runAction(engine::LoopAction::create(animate));
    return sprite;
}

// Looks the name up before making the sprite, so an unknown frame ends in a log line and null.
// Callers test the result before they use it.
engine::Sprite* frameSprite(const std::string& frameName) {
    if (!engine::FrameAtlas::shared().frameNamed(frameName)) {
        engine::log("GameHelper: no sprite frame %s", frameName.c_str());
        return nullptr;
    }
    return engine::Sprite::createFromFrameName(frameName);
}

} // namespace

// --- Buttons ---

engine::MenuItem* GameHelper::AddTextMenu(int style, const char* text, int touchPriority, engine::Node* parent,
                                          engine::Node* target, MenuHandler handler, int x, int y, int itemTag,
                                          int menuTag, int z) {
    if (!parent)
        return nullptr;
    // Style 1 takes the red pictures; every other value falls back to the plain ones.
    const char* normalFile = style == 1 ? "ui/com/btn_red_n.png" : "ui/com/btn_n.png";
    const char* selectedFile = style == 1 ? "ui/com/btn_red_s.png" : "ui/com/btn_s.png";
    const std::string caption = textOf(text);
    // A node can hang under one parent only, so each of the three images needs its own label with
    // the same caption.
    engine::SystemFontLabel* labels[3] = {textLabel(caption, "Helvetica-Bold", 32),
                                          textLabel(caption, "Helvetica-Bold", 32),
                                          textLabel(caption, "Helvetica-Bold", 32)};
    // The three tags let updateTextMenu find the label on each image later. They must stay paired
    // with the same images there.
    labels[0]->setTag(kTextMenuNormalLabelTag);
    labels[1]->setTag(kTextMenuSelectedLabelTag);
    labels[2]->setTag(kTextMenuDisabledLabelTag);
    labels[2]->setColor(engine::Color3(150, 150, 150));
    // The lambda holds the local label array by reference. That works because buttonItem calls it
    // before returning and does not keep it. The first label's width stands for all three, as they
    // share text, font and size.
    engine::SpriteMenuItem* item = buttonItem(
        normalFile, selectedFile, labels[0]->contentSize().width, 120.f, [&labels](int image) { return labels[image]; },
        bindHandler(target, std::move(handler)));
    return placeInMenu(item, engine::Point(float(x), float(y)), itemTag, touchPriority, parent, menuTag, z);
}

// The plain style with a separate target: the handler gets the target, while the button hangs
// under the parent.
engine::MenuItem* GameHelper::AddTextMenu(const char* text, int touchPriority, engine::Node* parent,
                                          engine::Node* target, MenuHandler handler, int x, int y, int itemTag,
                                          int menuTag, int z) {
    return AddTextMenu(0, text, touchPriority, parent, target, std::move(handler), x, y, itemTag, menuTag, z);
}

// The parent doubles as the target here, so the handler receives the parent and falls silent once
// the parent is gone. The menu keeps its own z order.
engine::MenuItem* GameHelper::AddTextMenu(const char* text, int touchPriority, engine::Node* parent,
                                          MenuHandler handler, int x, int y, int itemTag, int menuTag) {
    return AddTextMenu(0, text, touchPriority, parent, parent, std::move(handler), x, y, itemTag, menuTag, kOwnZOrder);
}

// Passes style 1, which the full AddTextMenu draws with the btn_red pictures.
engine::MenuItem* GameHelper::AddGreenTextMenu(const char* text, int touchPriority, engine::Node* parent,
                                               engine::Node* target, MenuHandler handler, int x, int y, int itemTag,
                                               int menuTag, int z) {
    return AddTextMenu(1, text, touchPriority, parent, target, std::move(handler), x, y, itemTag, menuTag, z);
}

// Style 1 again, with the parent as the handler's target and the menu left at its own z order.
engine::MenuItem* GameHelper::AddGreenTextMenu(const char* text, int touchPriority, engine::Node* parent,
                                               MenuHandler handler, int x, int y, int itemTag, int menuTag) {
    return AddTextMenu(1, text, touchPriority, parent, parent, std::move(handler), x, y, itemTag, menuTag, kOwnZOrder);
}

// Changes the caption of a button made by AddTextMenu, found by the same two tags. The images keep
// the width they were built with, so a much longer text can run past the edges.
void GameHelper::updateTextMenu(engine::Node* parent, int itemTag, int menuTag, const char* text) {
    engine::Node* menu = parent ? parent->childByTag(menuTag) : nullptr;
    // A null parent, an unknown menu or item tag and an item of another type all end up as null
    // here, since a dynamic_cast of null gives null. One log line covers them all.
    auto* item = dynamic_cast<engine::SpriteMenuItem*>(menu ? menu->childByTag(itemTag) : nullptr);
    if (!item) {
        engine::log("GameHelper::updateTextMenu: no button %d in menu %d", itemTag, menuTag);
        return;
    }
    const struct {
        engine::Node* image;
        int tag;
    } labels[] = {{item->normalImage(), kTextMenuNormalLabelTag},
                  {item->selectedImage(), kTextMenuSelectedLabelTag},
                  {item->disabledImage(), kTextMenuDisabledLabelTag}};
    for (const auto& entry : labels) {
        // Each image is handled by itself, and one without a matching label is passed over. A
        // picture button from AddPicBtnMenu carries sprites in place of labels, so it goes through
        // unchanged.
        auto* label =
            dynamic_cast<engine::SystemFontLabel*>(entry.image ? entry.image->childByTag(entry.tag) : nullptr);
        if (label)
            label->setString(textOf(text));
    }
}

engine::MenuItem* GameHelper::AddPicBtnMenu(const char* frameName, int touchPriority, engine::Node* parent,
                                            engine::Node* target, MenuHandler handler, int x, int y, int itemTag,
                                            int menuTag) {
    if (!parent)
        return nullptr;
    // The frame is needed before the button, because its width decides how wide the button
    // becomes.
    engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(textOf(frameName));
    if (!frame) {
        engine::log("GameHelper::AddPicBtnMenu: no sprite frame %s", textOf(frameName).c_str());
        return nullptr;
    }
    // A frame 90 wide gives a button of 110, and one 30 wide gets the minimum of 60. The lambda
    // makes a new sprite at each call, as the three images cannot share one.
    engine::SpriteMenuItem* item = buttonItem(
        "ui/com/btn_n.png", "ui/com/btn_s.png", frame->originalSize().width, 60.f,
        [frame](int) { return engine::Sprite::createFromFrame(frame); }, bindHandler(target, std::move(handler)));
    return placeInMenu(item, engine::Point(float(x), float(y)), itemTag, touchPriority, parent, menuTag, kOwnZOrder);
}

// Differs from AddTextMenu in that the pictures are not stretched to the text and a single label
// hangs on the item itself. updateTextMenu searches the images, so it does not reach this label.
engine::MenuItem* GameHelper::AddTTFMenu(const char* text, int touchPriority, engine::Node* parent,
                                         engine::Node* target, MenuHandler handler, int x, int y, int itemTag,
                                         int menuTag) {
    if (!parent)
        return nullptr;
    engine::ImageMenuItem* item = engine::ImageMenuItem::create("ui/com/btn_n.png", "ui/com/btn_s.png", std::string(),
                                                                bindHandler(target, std::move(handler)));
    // Tested here because the label needs the item and addInMenu, unlike placeInMenu, does not
    // accept null.
    if (!item)
        return nullptr;
    item->setPosition(float(x), float(y));
    item->setTag(itemTag);
    engine::SystemFontLabel* label = textLabel(textOf(text), screenkit::kDefaultFont, 25);
    label->setScale(0.9f);
    // At (x, y) in the button's own space, as the screens expect.
    label->setPosition(float(x), float(y));
    item->addChild(label);
    return addInMenu(item, touchPriority, parent, menuTag, kOwnZOrder);
}

engine::MenuItem* GameHelper::AddImageMenu(const char* normalFile, const char* selectedFile, int touchPriority,
                                           engine::Node* parent, engine::Node* target, MenuHandler handler,
                                           const engine::Point& position, int itemTag, int menuTag, int z) {
    if (!parent)
        return nullptr;
    engine::ImageMenuItem* item = engine::ImageMenuItem::create(textOf(normalFile), textOf(selectedFile), std::string(),
                                                                bindHandler(target, std::move(handler)));
    // A null item from create is dealt with in placeInMenu, so the caller gets null and the parent
    // stays as it was.
    return placeInMenu(item, position, itemTag, touchPriority, parent, menuTag, z);
}

// The form without a disabled picture; the null passed on means that none is looked up or logged.
engine::MenuItem* GameHelper::AddSpriteFrameMenu(const char* normalFrame, const char* selectedFrame, int touchPriority,
                                                 engine::Node* parent, engine::Node* target, MenuHandler handler,
                                                 const engine::Point& position, int itemTag, int menuTag, int z) {
    return AddSpriteFrameMenu(normalFrame, selectedFrame, nullptr, touchPriority, parent, target, std::move(handler),
                              position, itemTag, menuTag, z);
}

engine::MenuItem* GameHelper::AddSpriteFrameMenu(const char* normalFrame, const char* selectedFrame,
                                                 const char* disabledFrame, int touchPriority, engine::Node* parent,
                                                 engine::Node* target, MenuHandler handler,
                                                 const engine::Point& position, int itemTag, int menuTag, int z) {
    if (!parent)
        return nullptr;
    // The normal frame is the one that must exist. The other two are optional: a null name skips
    // the lookup, while a name that is not in the atlas is logged, and in both cases the item is
    // made with null for that state.
    engine::Sprite* normal = frameSprite(textOf(normalFrame));
    if (!normal)
        return nullptr;
    engine::Sprite* selected = selectedFrame ? frameSprite(selectedFrame) : nullptr;
    engine::Sprite* disabled = disabledFrame ? frameSprite(disabledFrame) : nullptr;
    engine::SpriteMenuItem* item =
        engine::SpriteMenuItem::create(normal, selected, disabled, bindHandler(target, std::move(handler)));
    return placeInMenu(item, position, itemTag, touchPriority, parent, menuTag, z);
}

// --- Labels and marks ---

engine::SystemFontLabel* GameHelper::addBMLabel(engine::Node* parent, const char* text, const engine::Point& position,
                                                float scale) {
    // Falls back to tag 0 and the menu-style marker that leaves the label at its own z order.
    return addBMLabel(parent, text, position, scale, 0, kOwnZOrder);
}

engine::SystemFontLabel* GameHelper::addBMLabel(engine::Node* parent, const char* text, const engine::Point& position,
                                                float scale, int tag) {
    return addBMLabel(parent, text, position, scale, tag, kOwnZOrder);
}

// The font size is fixed at 32 and other sizes come from the scale, so a scale of 0.5 shows the
// text at about 16. The colour is fixed too; addColorLabelTTF lets the caller choose both size and
// colour.
engine::SystemFontLabel* GameHelper::addBMLabel(engine::Node* parent, const char* text, const engine::Point& position,
                                                float scale, int tag, int z) {
    if (!parent)
        return nullptr;
    engine::SystemFontLabel* label = textLabel(textOf(text), screenkit::kDefaultFont, 32);
    label->setColor(engine::Color3(250, 200, 60));
    label->setPosition(position);
    label->setScale(scale);
    label->setTag(tag);
    if (z == kOwnZOrder)
        parent->addChild(label);
    else
        parent->addChild(label, z);
    return label;
}

// Here z goes straight to addChild, so kOwnZOrder has no special meaning as it does in addBMLabel.
engine::SystemFontLabel* GameHelper::addColorLabelTTF(engine::Node* parent, const char* text,
                                                      const engine::Point& position, float fontSize,
                                                      const engine::Color3& colour, int tag, int z) {
    if (!parent)
        return nullptr;
    engine::SystemFontLabel* label = textLabel(textOf(text), screenkit::kDefaultFont, fontSize);
    label->setColor(colour);
    label->setPosition(position);
    label->setTag(tag);
    parent->addChild(label, z);
    return label;
}

// Qualities above 12 share the colour of 12, so 15 is coloured like 12. Low values go to
// getItemColor unchanged, whereas setBagColor also lifts them to 1.
void GameHelper::setTextColor(engine::Node* label, int quality) {
    if (label)
        label->setColor(getItemColor(quality > 12 ? 12 : quality));
}

engine::Sprite* GameHelper::setBagColor(engine::Node* node, int quality) {
    if (!node)
        return nullptr;
    // Keeps the value within 1 to 12: 0 becomes 1 and 20 becomes 12.
    const int limited = std::min(std::max(quality, 1), 12);
    // The file number is the finish colour and not the quality itself: a finish colour of 3 picks
    // bag_border3.png.
    engine::Sprite* frame = frameSprite("bag_border" + std::to_string(getFinishColorByColorId(limited)) + ".png");
    if (!frame)
        return nullptr;
    // The frame is a child of the node, so half the node's size is its middle wherever the node
    // stands. Each call adds another frame, and the returned sprite is the handle for removing it.
    const engine::Size& size = node->contentSize();
    frame->setPosition(size.width / 2, size.height / 2);
    node->addChild(frame, 10);
    return frame;
}

// Returns the label and not the badge, so a caller can change the number through it; the badge is
// the label's parent. The number is shown as given, zero and negative values included.
engine::SystemFontLabel* GameHelper::addNumTip(engine::Node* node, const engine::Point& position, int number) {
    if (!node)
        return nullptr;
    engine::Sprite* badge = frameSprite("com_num_icon.png");
    if (!badge)
        return nullptr;
    badge->setPosition(position);
    node->addChild(badge, 1);
    engine::SystemFontLabel* label = textLabel(std::to_string(number), screenkit::kDefaultFont, 28);
    label->setColor(engine::Color3(255, 255, 0));
    // The label is placed in the badge's own space, so it stays in the middle when the badge
    // moves.
    const engine::Size& size = badge->contentSize();
    label->setPosition(size.width / 2, size.height / 2);
    badge->addChild(label, 1);
    return label;
}

engine::Node* GameHelper::addHelpButton(engine::Node* node, int helpId, const engine::Point& position,
                                        int touchPriority, int z) {
    if (!node)
        return nullptr;
    engine::Node* button = HelpButton::create(helpId, position, touchPriority);
    if (button)
        node->addChild(button, z);
    return button;
}

// Makes an outline by drawing the sprite many times in one colour, shifted around a circle whose
// radius is the stroke width. The canvas is returned without a parent, so the caller has to add
// it. The opacity argument is not used.
engine::OffscreenCanvas* GameHelper::createStroke(engine::Sprite* sprite, float width, const engine::Color3& colour,
                                                  int /*opacity*/) {
    if (!sprite || !sprite->texture())
        return nullptr;
    // The canvas leaves room for the shift on every side: a texture of 100 by 40 with width 3
    // needs 106 by 46, and its centre is at (53, 23).
    const engine::Size textureSize = sprite->texture()->pixelSize();
    engine::OffscreenCanvas* stroke =
        engine::OffscreenCanvas::create(textureSize.width + width * 2, textureSize.height + width * 2);
    if (!stroke)
        return nullptr;
    // The caller's own sprite serves as the brush, so its position, colour and blending are saved
    // here and put back after the drawing. A new early return in between would leave the sprite
    // changed.
    const engine::Point position = sprite->position();
    const engine::Color3 color = sprite->color();
    const engine::BlendFunction blend = sprite->blendFunction();
    sprite->setColor(colour);
    // Additive blending: each copy adds to what is already on the canvas, so overlapping copies
    // build up instead of covering one another.
    sprite->setBlendFunction(engine::BlendFunction(engine::BlendFactor::SourceAlpha, engine::BlendFactor::One));
    const float centreX = textureSize.width / 2 + width;
    const float centreY = textureSize.height / 2 + width;
    stroke->begin();
    // Steps of 15 degrees give 24 copies. With the centre at (53, 23) and width 3, angle 0 draws
    // at (53, 26) and angle 90 at (56, 23).
    for (int angle = 0; angle < 360; angle += 15) {
        const double radians = angle * kPi / 180.0;
        sprite->setPosition(centreX + float(std::sin(radians)) * width, centreY + float(std::cos(radians)) * width);
        stroke->shapeNode(sprite);
    }
    stroke->end();
    sprite->setPosition(position);
    sprite->setColor(color);
    sprite->setBlendFunction(blend);
    stroke->setPosition(position.x - width, position.y - width);
    return stroke;
}

// --- Animations ---

engine::Sprite* GameHelper::setBlinkAction(engine::Node* parent, const engine::Point& position, int tag, float scale) {
    // The light loops until the caller removes the sprite, for which the tag or the returned
    // pointer serves. It is added at z 10.
    engine::Animation* light =
        AnimationHelper::sharedAnimationHelper()->getAnimationForPlist("ui/icon_light", 0.1f, "iconlight_");
    return addAnimatedSprite(parent, light, position, tag, scale, 10, false);
}

engine::Sprite* GameHelper::setButtonBlinkAction(engine::Node* parent, const engine::Point& position, int tag,
                                                 float scale, int style) {
    // The style number is part of the frame names, so style 2 plays the frames that start with
    // button_effect_2_.
    const std::string prefix = "button_effect_" + std::to_string(style) + "_";
    engine::Animation* effect = AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.1f, prefix.c_str());
    return addAnimatedSprite(parent, effect, position, tag, scale, 10, false);
}

// Loops until the sprite is removed; playAnimationOnce takes the same arguments but cleans up
// after itself.
engine::Sprite* GameHelper::playAnimation(engine::Node* parent, const char* framePrefix, float scale,
                                          const engine::Point& position, int z, int tag) {
    engine::Animation* frames = AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.1f, framePrefix);
    return addAnimatedSprite(parent, frames, position, tag, scale, z, false);
}

// The sprite leaves the parent on its own after the last frame, so it needs no removal by the
// caller.
engine::Sprite* GameHelper::playAnimationOnce(engine::Node* parent, const char* framePrefix, float scale,
                                              const engine::Point& position, int z, int tag) {
    engine::Animation* frames = AnimationHelper::sharedAnimationHelper()->getAnimationForUIPVR(0.1f, framePrefix);
    return addAnimatedSprite(parent, frames, position, tag, scale, z, true);
}

// --- Window titles ---

engine::Node* GameHelper::addTitleLayerBgWithTitle(engine::Node* parent, const char* title,
                                                   const engine::Point& position, float /*scale*/, int tag, int z) {
    if (!parent)
        return nullptr;
    engine::Sprite* background = frameSprite("com_layer_bg.png");
    engine::Sprite* bar = frameSprite("com_layer_bg_title.png");
    // Both sprites are fetched before either is added, so one unknown frame cannot leave half a
    // window in the parent.
    if (!background || !bar)
        return nullptr;
    background->setPosition(position);
    parent->addChild(background, z);
    // The bar sits 300 above the background's position and the title 298 above it: at y 400 they
    // stand at 700 and 698.
    bar->setPosition(position.x, position.y + 300);
    parent->addChild(bar, z);
    // The tag goes to the title picture, while the returned node is the untagged background. When
    // isYinni holds there is no title, and nothing bears the tag.
    if (!isYinni())
        addTextSpriteTitle(parent, title, engine::Point(position.x, position.y + 298), 1.f, tag, z);
    return background;
}

engine::Node* GameHelper::addTextSpriteTitle(engine::Node* parent, const char* text, const engine::Point& position,
                                             float /*scale*/, int tag, int z) {
    if (!parent || isYinni())
        return nullptr;
    // The text is drawn into a picture by the services object. The temporary string from textOf
    // lives until the call has returned, so its pointer stays valid throughout.
    engine::Node* picture = services_.createTextImageSprite(1, textOf(text).c_str());
    if (!picture)
        return nullptr;
    picture->setPosition(position);
    picture->setTag(tag);
    parent->addChild(picture, z);
    return picture;
}

engine::Node* GameHelper::addTextSpriteBannerTitle(engine::Node* parent, const char* text,
                                                   const engine::Point& position, float /*scale*/, int tag, int z) {
    if (!parent)
        return nullptr;
    engine::Node* picture = nullptr;
    // One branch shows a ready picture from the atlas that is named after the text, the other has
    // the text drawn as in addTextSpriteTitle, but with 2 as the first argument.
    if (isYinni()) {
        std::string name = textOf(text);
        // Commas are dropped before the lookup, so "a,b" asks for ab.png. std::remove only moves
        // the kept characters forward; erase then cuts off the rest.
        name.erase(std::remove(name.begin(), name.end(), ','), name.end());
        // A text that is empty or only commas leaves no name to look up. An unknown frame returns
        // null without a log line here.
        if (name.empty() || !engine::FrameAtlas::shared().frameNamed(name + ".png"))
            return nullptr;
        picture = engine::Sprite::createFromFrameName(name + ".png");
    } else {
        picture = services_.createTextImageSprite(2, textOf(text).c_str());
    }
    if (!picture)
        return nullptr;
    picture->setPosition(position);
    picture->setTag(tag);
    parent->addChild(picture, z);
    return picture;
}
