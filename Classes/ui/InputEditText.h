#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/input/InputMethod.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextField.h"
#include "ui/ScreenKit.h"

#include <string>

// The one-line text entry of names, searches and codes. It keeps the entered text itself, limited
// to a number of UTF-8 characters, shows the end of a text wider than its box, opens the keyboard
// when the box is touched and closes it on a touch outside or on Return ("\n" is never stored).
//
// Touches: a swallowing claiming handler at its priority while it runs; a touch outside the box
// while the keyboard is closed is not claimed.
class InputEditText : public engine::Layer, public engine::TextFieldDelegate, public engine::InputMethodDelegate {
public:
    // Longer texts show only their tail of about 90 bytes (from a character's start).
    static constexpr std::size_t kWholeTextBytes = 100;
    static constexpr std::size_t kTailBytes = 90;

    static InputEditText* create(int priority, const char* placeholder, const char* font, float fontSize,
                                 engine::TextAlignment alignment, int boxWidth, int limit);
    // screenkit::kDefaultFont, the placeholder of the text "InputEditText_1".
    static InputEditText* createWithLeft(int priority, float fontSize, int boxWidth, int limit);
    static InputEditText* createWithCenter(int priority, float fontSize, int boxWidth, int limit);
    ~InputEditText() override;
    using engine::Layer::init;
    bool init(int priority, const char* placeholder, const char* font, float fontSize, engine::TextAlignment alignment,
              int boxWidth, int limit);

    void setText(const char* text);
    const std::string& text() const { return text_; }
    void setSecureText(bool secure);
    void OpenIME();
    void CloseIME();
    // Shows the text (or its tail) in the field.
    void scroll();

    bool isKeyboardOpen() const { return keyboardOpen_; }
    engine::TextField* textField() const { return field_.get(); }
    const engine::Rect& touchRect() const { return touchRect_; }
    int limit() const { return limit_; }

    bool onTouchBegan(engine::Touch* touch) override;

    // The text field's hooks: the field never edits by itself.
    bool onTextFieldAttachWithIME(engine::TextField* field) override;
    bool onTextFieldDetachWithIME(engine::TextField* field) override;
    bool onTextFieldDeleteBackward(engine::TextField* field, const char* deleted, int length) override;
    bool onTextFieldInsertText(engine::TextField* field, const char* text, int length) override;

    void keyboardWillShow(engine::KeyboardInfo& info) override;
    void keyboardDidShow(engine::KeyboardInfo& info) override;
    void keyboardWillHide(engine::KeyboardInfo& info) override;
    void keyboardDidHide(engine::KeyboardInfo& info) override;

private:
    std::string text_;
    engine::Retained<engine::TextField> field_;
    int limit_ = 0;
    int boxWidth_ = 0;
    bool leftAligned_ = true;
    int fontSize_ = 0;
    bool keyboardOpen_ = false;
    engine::Rect touchRect_;
};
