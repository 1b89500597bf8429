/*
 * Parses marked-up text into units and lays them out from left to right as child nodes. The
 * running width serves as the pen: each drawing method places its node there and then moves it on,
 * so units must be drawn in order and the final value is the line's width. A node that cannot be
 * made returns before the pen moves and leaves no gap. Every new text rebuilds all children.
 */
#include "ui/RichTextOneLine.h"

#include "data/RichTextHelper.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/AnimationHelper.h"
#include "ui/ScreenKit.h"

#include <cstdlib>

RichTextOneLine* RichTextOneLine::create(const std::string& text, ClickHandler onClick, void* userObject,
                                         int touchPriority) {
    return engine::createAutoreleased<RichTextOneLine>(text, std::move(onClick), userObject, 28.f, touchPriority);
}

RichTextOneLine* RichTextOneLine::create(const std::string& text, ClickHandler onClick, int touchPriority) {
    return create(text, std::move(onClick), nullptr, touchPriority);
}

// The empty handler makes clickable units fall back to plain labels, so the priority of 0 is not
// used.
RichTextOneLine* RichTextOneLine::create(const std::string& text, float fontSize) {
    return engine::createAutoreleased<RichTextOneLine>(text, ClickHandler(), nullptr, fontSize, 0);
}

bool RichTextOneLine::init(const std::string& text, ClickHandler onClick, void* userObject, float fontSize,
                           int touchPriority) {
    if (!engine::Node::init())
        return false;
    // These members must be set before setTextString, which parses and draws at once and reads
    // them while doing so.
    onClick_ = std::move(onClick);
    userObject_ = userObject;
    fontSize_ = fontSize;
    touchPriority_ = touchPriority;
    defaultColor_ = engine::Color3(255, 255, 255);
    setTextString(text);
    return true;
}

void RichTextOneLine::setTextString(const std::string& text) {
    // The default colour goes in during parsing. A colour set later therefore shows after the next
    // setTextString, not after renderText alone.
    units_ = RichTextHelper::shared()->TextAnalysisToBlack(text, defaultColor_);
    renderText();
}

void RichTextOneLine::setTextStringWithObject(const std::string& text, void* userObject) {
    // The object has to be replaced before the text is drawn, because menu items receive it as
    // they are created.
    if (userObject)
        userObject_ = userObject;
    setTextString(text);
}

std::string RichTextOneLine::emoticonFrameName(const std::string& id) {
    return "em_" + id + ".png";
}

void RichTextOneLine::renderText() {
    // Pen and children are reset together, so repeated calls redraw the same units instead of
    // appending to the line.
    width_ = 0;
    removeAllChildren(true);
    for (const TextInfo& unit : units_) {
        switch (unit.kind) {
        case TextInfo::kText:
            drawTextLable(unit);
            break;
        case TextInfo::kClickable:
            drawTextLableMenu(unit);
            break;
        case TextInfo::kPicture:
            drawSprite(unit);
            break;
        case TextInfo::kAnimation:
            drawAnimate(unit);
            break;
        default:
            break;
        }
    }
}

void RichTextOneLine::drawTextLable(const TextInfo& unit) {
    engine::SystemFontLabel* label =
        engine::SystemFontLabel::create(unit.text, screenkit::kDefaultFont, fontSize_, engine::Size(),
                                        engine::TextAlignment::Left, engine::VerticalTextAlignment::Center);
    if (!label)
        return;
    label->setAnchorPoint(engine::Point(0.f, 0.5f));
    label->setPosition(float(width_), 0.f);
    label->setColor(unit.color);
    addChild(label);
    // The pen is a whole number, so fractions are dropped at each step: 10 plus a label 33.7 wide
    // gives 43.
    width_ = int(float(width_) + label->contentSize().width);
}

void RichTextOneLine::drawTextLableMenu(const TextInfo& unit) {
    if (!onClick_) {
        drawTextLable(unit);
        return;
    }
    engine::LabelMenuItem::setDefaultFontName(screenkit::kDefaultFont);
    // These defaults are shared by the whole class, so they are set again before each item is
    // made. The size loses its fraction here, unlike that of plain labels.
    engine::LabelMenuItem::setDefaultFontSize(float(int(fontSize_)));
    // The item keeps its own copy of the handler and does not reach back into this node when
    // tapped.
    ClickHandler handler = onClick_;
    engine::LabelMenuItem* item =
        engine::LabelMenuItem::createWithText(unit.text, [handler](engine::MenuItem* sender) { handler(sender); });
    if (!item)
        return;
    item->setColor(unit.color);
    const int w = int(item->contentSize().width);
    if (userObject_)
        item->setUserData(userObject_);
    engine::Menu* menu = engine::Menu::create({item});
    if (!menu)
        return;
    // The menu is placed by the middle of its item, while the other nodes are placed by their left
    // edge. With the pen at 40 and a width of 60 it stands at 70, covers 40 to 100, and the pen
    // moves to 100.
    menu->setPosition(float(width_) + float(w) / 2.f, 0.f);
    // A priority of 0 means that the menu keeps its own default.
    if (touchPriority_ != 0)
        menu->setTouchPriority(touchPriority_);
    addChild(menu);
    width_ += w;
}

void RichTextOneLine::drawSprite(const TextInfo& unit) {
    // Text that is not a number becomes 0 and is rejected by the range. The frame name is built
    // from the original text, so "95" asks for "em_95.png".
    const int id = std::atoi(unit.name.c_str());
    if (id < 91 || id > 106)
        return;
    engine::Sprite* picture = screenkit::frameSprite(emoticonFrameName(unit.name));
    if (!picture)
        return;
    picture->setScale(0.9f);
    picture->setAnchorPoint(engine::Point(0.f, 0.5f));
    picture->setPosition(float(width_), 0.5f);
    addChild(picture);
    // The content size does not include the scale: a picture 50 wide is drawn 45 wide but moves
    // the pen by 50, which leaves a small space after it.
    width_ = int(float(width_) + picture->contentSize().width);
}

void RichTextOneLine::drawAnimate(const TextInfo& unit) {
    engine::Sprite* animated = AnimationHelper::sharedAnimationHelper()->getAnimateSpriteWithEmId(unit.name.c_str());
    if (!animated)
        return;
    animated->setAnchorPoint(engine::Point(0.f, 0.5f));
    animated->setPosition(float(width_), 0.5f);
    addChild(animated);
    width_ = int(float(width_) + animated->contentSize().width);
}
