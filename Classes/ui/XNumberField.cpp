/*
 * A label that acts as a number input. text_ holds what was entered, and show puts either it or
 * the placeholder on the label. Edits from insertText, and deletions that leave some text, go
 * through setString, which applies the limits and recounts the characters. A touch on the field
 * opens a keypad that is given this field.
 */
#include "ui/XNumberField.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XNumberInputLayer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so "é9" is three bytes but
// two characters.
int utf8Characters(const std::string& text) {
    int count = 0;
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

// The leading integer of the text (as atoi reads it), saturated to the range of an int.
long long leadingInteger(const char* text) {
    // strtoll sets errno on overflow but doesn't clear it on success, so an old ERANGE would
    // otherwise be taken for a new one.
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE)
        return value < 0 ? LLONG_MIN : LLONG_MAX;
    return value;
}

} // namespace

XNumberField* XNumberField::create(int priority, const char* placeholder, const engine::Size& dimensions,
                                   engine::TextAlignment alignment, const char* font, float fontSize, int touchWidth) {
    return engine::createAutoreleased<XNumberField>(priority, placeholder, dimensions, alignment, font, fontSize,
                                                    touchWidth);
}

XNumberField* XNumberField::create(int priority, const char* placeholder, const char* font, float fontSize,
                                   int touchWidth) {
    return create(priority, placeholder, engine::Size(), engine::TextAlignment::Left, font, fontSize, touchWidth);
}

XNumberField* XNumberField::create(int priority, float fontSize, int touchWidth) {
    return create(priority, texts::get("XNumberField_1"), screenkit::kDefaultFont, fontSize, touchWidth);
}

XNumberField::~XNumberField() {
    // Covers a field destroyed while still registered; onExit clears the flag, so the handler is
    // not removed a second time.
    if (registered_)
        engine::Director::shared().touchDispatcher().removeHandler(static_cast<engine::ClaimingTouchHandler*>(this));
}

bool XNumberField::init(int priority, const char* placeholder, const engine::Size& dimensions,
                        engine::TextAlignment alignment, const char* font, float fontSize, int touchWidth) {
    if (!engine::SystemFontLabel::init("", font ? font : screenkit::kDefaultFont, fontSize, dimensions, alignment,
                                       engine::VerticalTextAlignment::Top))
        return false;
    // Must come before show(), which paints the empty field in the placeholder colour and would
    // hide the label's original colour.
    textColour_ = color();
    priority_ = priority;
    touchWidth_ = touchWidth;
    canTouch_ = true;
    delegate = nullptr;
    placeholder_.clear();
    text_.clear();
    show();
    if (placeholder)
        setPlaceHolder(placeholder);
    return true;
}

// Calls the base class versions by name: the field's own setString calls show again, and its
// setColor would overwrite textColour_.
void XNumberField::show() {
    engine::SystemFontLabel::setString(text_.empty() ? placeholder_ : text_);
    engine::SystemFontLabel::setColor(text_.empty() ? placeholderColour_ : textColour_);
}

void XNumberField::setColor(const engine::Color3& colour) {
    // The colour is stored even while the placeholder is showing, and appears once there is text.
    textColour_ = colour;
    if (!text_.empty())
        engine::SystemFontLabel::setColor(colour);
}

void XNumberField::setColorSpaceHolder(const engine::Color3& colour) {
    placeholderColour_ = colour;
    if (text_.empty())
        engine::SystemFontLabel::setColor(colour);
}

void XNumberField::setString(const char* text) {
    if (!text) {
        text_.clear();
    } else {
        // Clamps by the leading integer: with a maximum of 99, "995" becomes "99" and "-5" becomes
        // "0". Text within the limits is stored as given, so "007" stays as it is while getNumber
        // returns 7. Null or empty text brings the placeholder back.
        const long long value = leadingInteger(text);
        if (value < 0)
            text_ = "0";
        else if (value > maximum_)
            text_ = std::to_string(maximum_);
        else
            text_ = text;
    }
    charCount_ = utf8Characters(text_);
    show();
}

int XNumberField::getNumber() const {
    if (text_.empty())
        return 0;
    const long long value = leadingInteger(text_.c_str());
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
}

void XNumberField::setPlaceHolder(const char* placeholder) {
    placeholder_ = placeholder ? placeholder : "";
    if (text_.empty())
        show();
}

void XNumberField::insertText(const char* text, int length) {
    if (!text || length <= 0)
        return;
    // Reads at most length bytes and stops earlier at a terminating zero. Anything from the first
    // line feed on is dropped, so "12\n3" adds only "12".
    std::string piece(text, strnlen(text, std::size_t(length)));
    const std::size_t lineFeed = piece.find('\n');
    if (lineFeed != std::string::npos)
        piece.resize(lineFeed);
    if (piece.empty())
        return;
    charCount_ += utf8Characters(piece);
    setString((text_ + piece).c_str());
}

void XNumberField::deleteBackward() {
    if (text_.empty())
        return;
    // Steps back over continuation bytes and then over the lead byte, so a whole character goes at
    // once. For "é" (two bytes) end moves from 2 to 1 and then to 0.
    std::size_t end = text_.size();
    while (end > 0 && (static_cast<unsigned char>(text_[end - 1]) & 0xC0) == 0x80)
        --end;
    if (end > 0)
        --end;
    const std::string rest = text_.substr(0, end);
    if (rest.empty()) {
        text_.clear();
        charCount_ = 0;
        show();
        return;
    }
    setString(rest.c_str());
}

void XNumberField::setMaxNum(int maximum) {
    maximum_ = maximum;
    // Applies the new limit to the text already entered. The copy keeps the argument from pointing
    // into text_, which setString rewrites.
    if (!text_.empty())
        setString(std::string(text_).c_str());
}

void XNumberField::onEnter() {
    engine::SystemFontLabel::onEnter();
    engine::TouchDispatcher& dispatcher = engine::Director::shared().touchDispatcher();
    // The priority is read here, so it takes effect when the field enters the scene. Touches that
    // the field claims are swallowed.
    dispatcher.addClaimingHandler(this, priority_, true);
    registered_ = true;
}

void XNumberField::onExit() {
    engine::Director::shared().touchDispatcher().removeHandler(static_cast<engine::ClaimingTouchHandler*>(this));
    registered_ = false;
    engine::SystemFontLabel::onExit();
}

bool XNumberField::onTouchBegan(engine::Touch* touch) {
    // The hit area is worked out in the parent's coordinates, because the field's position is
    // given in them.
    engine::Node* holder = parent();
    if (!canTouch_ || !holder)
        return false;
    const engine::Point local = holder->touchToLocal(touch);
    const engine::Point anchor = anchorPoint();
    const float height = contentSize().height;
    // The area uses touchWidth_ instead of the label's width, so a short or empty text can still
    // be hit. At x = 200 with anchor 0.5 and a touch width of 100 it runs from 150 to 250.
    const engine::Rect area(positionX() - float(touchWidth_) * anchor.x, positionY() - height * anchor.y,
                            float(touchWidth_), height);
    if (!area.containsPoint(local))
        return false;
    XNumberInputLayer* keypad = XNumberInputLayer::create(this);
    // The touch is still claimed when no keypad could be made.
    if (!keypad)
        return true;
    const engine::Point world = holder->localToWorld(position());
    engine::log("wp.x = %f, wp.y = %f", world.x, world.y);
    const float half = engine::Director::shared().visibleSize().width / 2.f;
    // The side depends on the field's place on the screen: with a visible width of 1280, a field
    // at x = 900 gives the negative offset and one at 640 or less the positive.
    keypad->setPosition(world.x > half ? -XNumberInputLayer::kSideOffset : XNumberInputLayer::kSideOffset, 0.f);
    SceneManager::sharedSceneManager()->addXNumberInputLayer(keypad);
    return true;
}
