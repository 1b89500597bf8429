/*
 * Keeps the typed text in text_ and uses the text field as its display and keyboard target. The
 * insert and delete hooks change text_ and then call scroll(), which hands the text or its tail to
 * the field and fits it to the box. Touches open and close the keyboard, and keyboardOpen_ records
 * whether a touch outside the box still has something to close. Keyboard notices show and hide the
 * scene manager's input bar. init has to succeed first, since the editing and keyboard methods
 * rely on field_.
 */
#include "ui/InputEditText.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <cstring>

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character, so counting
// those counts characters.
bool isLeadByte(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

// The first `limit` characters of the text.
std::string firstCharacters(const std::string& text, int limit) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLeadByte(static_cast<unsigned char>(text[i]))) {
            // Stops where the first character beyond the limit begins, so none is split: limit 2
            // on "aéb" (4 bytes) cuts at byte 3.
            if (count == limit)
                return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

int characters(const std::string& text) {
    int count = 0;
    for (unsigned char byte : text)
        if (isLeadByte(byte))
            ++count;
    return count;
}

} // namespace

InputEditText* InputEditText::create(int priority, const char* placeholder, const char* font, float fontSize,
                                     engine::TextAlignment alignment, int boxWidth, int limit) {
    return engine::createAutoreleased<InputEditText>(priority, placeholder, font, fontSize, alignment, boxWidth, limit);
}

InputEditText* InputEditText::createWithLeft(int priority, float fontSize, int boxWidth, int limit) {
    return create(priority, texts::get("InputEditText_1"), screenkit::kDefaultFont, fontSize,
                  engine::TextAlignment::Left, boxWidth, limit);
}

InputEditText* InputEditText::createWithCenter(int priority, float fontSize, int boxWidth, int limit) {
    return create(priority, texts::get("InputEditText_1"), screenkit::kDefaultFont, fontSize,
                  engine::TextAlignment::Center, boxWidth, limit);
}

InputEditText::~InputEditText() {
    // The field is reference counted and may outlive this object, so it must not keep a pointer to
    // it.
    if (field_)
        field_->setDelegate(nullptr);
}

bool InputEditText::init(int priority, const char* placeholder, const char* font, float fontSize,
                         engine::TextAlignment alignment, int boxWidth, int limit) {
    if (!engine::Layer::init())
        return false;
    limit_ = limit;
    boxWidth_ = boxWidth;
    leftAligned_ = alignment != engine::TextAlignment::Center;
    fontSize_ = int(fontSize);
    text_.clear();
    keyboardOpen_ = false;
    setTouchPriority(priority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    field_.reset(engine::TextField::create(placeholder ? placeholder : "", engine::Size(), alignment,
                                           font ? font : screenkit::kDefaultFont, fontSize));
    if (!field_)
        return false;
    field_->setDelegate(this);
    field_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    field_->setPosition(0.f, 0.f);
    addChild(field_.get());
    const engine::Point anchor = field_->anchorPoint();
    const float height = field_->contentSize().height;
    // The box width, not the width of the text, sets the touch area, so that a short entry can be
    // hit across the whole box. A box of 300 and a height of 40 give -150 to 150 by -20 to 20.
    touchRect_ = engine::Rect(field_->positionX() - float(boxWidth) * anchor.x, field_->positionY() - height * anchor.y,
                              float(boxWidth), height);
    return true;
}

void InputEditText::setText(const char* text) {
    text_ = text ? text : "";
    scroll();
}

void InputEditText::setSecureText(bool secure) {
    field_->setSecureTextEntry(secure);
}

void InputEditText::OpenIME() {
    field_->attachToInputMethod();
}

void InputEditText::CloseIME() {
    field_->detachFromInputMethod();
}

void InputEditText::scroll() {
    std::string shown = text_;
    if (text_.size() > kWholeTextBytes) {
        // The tail starts on a character, never inside one.
        std::size_t start = text_.size() - kTailBytes;
        // Example: 34 three-byte characters and one letter make 103 bytes, so start is 13, inside
        // a character, and moves on to 15, which leaves 88 bytes.
        while (start < text_.size() && !isLeadByte(static_cast<unsigned char>(text_[start])))
            ++start;
        shown = text_.substr(start);
    }
    field_->setString(shown);
    const float width = field_->contentSize().width;
    if (width > float(boxWidth_)) {
        field_->setPosition(0.f, 0.f);
        const float scale = field_->layoutScale();
        const float pixels = field_->texturePixelSize().width;
        // Shows the right end of the texture, where the newest characters are. The rect is in
        // pixels: with a scale of 2, a texture 800 wide and a box of 300, it starts at 200 and is
        // 600 wide.
        field_->setTextureRect(engine::Rect(pixels - float(boxWidth_) * scale, 1.f, float(boxWidth_) * scale,
                                            float(fontSize_ + 4) * scale));
    } else if (leftAligned_) {
        // The field is centred on its position, so it is shifted until its left edge meets that of
        // the box: a width of 100 in a box of 300 gives -100, with the edge at -150.
        field_->setPosition((width - float(boxWidth_)) / 2.f, 0.f);
    }
}

bool InputEditText::onTouchBegan(engine::Touch* touch) {
    const engine::Point local = touchToLocal(touch);
    if (touchRect_.containsPoint(local)) {
        OpenIME();
        // Set after OpenIME(), so that a detach reported during the call cannot leave it false.
        keyboardOpen_ = true;
        return true;
    }
    if (keyboardOpen_) {
        CloseIME();
        keyboardOpen_ = false;
        return true;
    }
    return false;
}

bool InputEditText::onTextFieldAttachWithIME(engine::TextField*) {
    engine::log("AttachWithIME");
    return false;
}

bool InputEditText::onTextFieldDetachWithIME(engine::TextField*) {
    engine::log("DetachWithIME");
    // Every way the field lets the keyboard go passes here (Return, CloseIME, another field taking
    // the keyboard), so that the next touch outside is not taken to close a keyboard already gone.
    keyboardOpen_ = false;
    return false;
}

bool InputEditText::onTextFieldDeleteBackward(engine::TextField*, const char*, int length) {
    if (length > 0 && !text_.empty()) {
        // Whole characters only, counted on the stored text (the field may show only its tail).
        const std::size_t bytes = engine::Utf8::wholeCharacterTail(text_, std::size_t(length));
        // Taking the smaller value keeps the unsigned subtraction from wrapping.
        text_.erase(text_.size() - std::min(bytes, text_.size()));
        scroll();
    }
    return true;
}

bool InputEditText::onTextFieldInsertText(engine::TextField*, const char* text, int length) {
    if (!text || length <= 0)
        return true;
    const std::string piece(text, std::size_t(length));
    // Tested before the limit, so that Return also closes the keyboard when the text is full.
    if (piece == "\n") {
        CloseIME();
        return true;
    }
    if (characters(text_) >= limit_)
        return true;
    text_ += piece;
    // A piece may hold several characters: with 5 of 6 taken, a piece of 3 adds one.
    if (characters(text_) >= limit_)
        text_ = firstCharacters(text_, limit_);
    scroll();
    return true;
}

void InputEditText::keyboardWillShow(engine::KeyboardInfo&) {}

void InputEditText::keyboardDidShow(engine::KeyboardInfo& info) {
    // Hands over the stored text in full, not the tail shown in the field.
    SceneManager::sharedSceneManager()->showInputBarAboveKeyboard(info.end.size.height, text_);
}

void InputEditText::keyboardWillHide(engine::KeyboardInfo&) {
    SceneManager::sharedSceneManager()->hideInputBar();
}

void InputEditText::keyboardDidHide(engine::KeyboardInfo&) {}
