#pragma once

#include "data/TextInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/input/InputMethod.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextField.h"
#include "ui/ScreenKit.h"

#include <string>
#include <vector>

class RichTextOneLine;

// The one-line input of the chat window. The player types through the input method and the window
// adds emotes as mark-up; the field keeps the authoritative text, draws it as rich text and limits
// it: fewer units than its maximum, fewer than 50 bytes and at most five emotes. The invisible
// engine field only talks to the input method and mirrors the tail of the text.
class ChatInputEditText : public engine::Layer, public engine::TextFieldDelegate, public engine::InputMethodDelegate {
public:
    static constexpr std::size_t kMaxBytes = 50;
    static constexpr int kMaxEmotes = 5;
    static constexpr std::size_t kWholeTextBytes = 100;
    static constexpr std::size_t kTailBytes = 90;

    static ChatInputEditText* create(int touchPriority, const char* placeholder, const char* fontName, float fontSize,
                                     engine::TextAlignment alignment, int width, int maxUnits);
    // Placeholder "ChatInputEditText_1", font screenkit::kDefaultFont.
    static ChatInputEditText* createWithLeft(int touchPriority, float fontSize, int width, int maxUnits);
    static ChatInputEditText* createWithCenter(int touchPriority, float fontSize, int width, int maxUnits);
    ~ChatInputEditText() override;
    using engine::Layer::init;
    bool init(int touchPriority, const char* placeholder, const char* fontName, float fontSize,
              engine::TextAlignment alignment, int width, int maxUnits);

    // Replaces the text unless it holds more than five emotes (the typing limits do not apply).
    void setText(const char* text);
    const std::string& text() const { return text_; }
    // The text rebuilt from its units in white.
    std::string getTextInfoString() const;
    void OpenIME();
    void CloseIME();
    // Mirrors the text, or its tail from a character's start, into the engine field.
    void scroll();

    bool isInputOpen() const { return inputOpen_; }
    engine::TextField* textField() const { return field_.get(); }
    RichTextOneLine* display() const { return display_; }
    const engine::Rect& touchRect() const { return touchRect_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    bool onTextFieldAttachWithIME(engine::TextField* field) override;
    bool onTextFieldDetachWithIME(engine::TextField* field) override;
    bool onTextFieldDeleteBackward(engine::TextField* field, const char* deleted, int length) override;
    bool onTextFieldInsertText(engine::TextField* field, const char* text, int length) override;

    void keyboardWillShow(engine::KeyboardInfo& info) override;
    void keyboardDidShow(engine::KeyboardInfo& info) override;
    void keyboardWillHide(engine::KeyboardInfo& info) override;
    void keyboardDidHide(engine::KeyboardInfo& info) override;

private:
    void redraw();

    std::string text_;
    std::vector<TextInfo> units_;
    engine::Retained<engine::TextField> field_;
    RichTextOneLine* display_ = nullptr;
    engine::Rect touchRect_;
    int maxUnits_ = 0;
    int width_ = 0;
    int fontSize_ = 0;
    bool leftAligned_ = true;
    bool inputOpen_ = false;
};
