#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/ScreenKit.h"

#include <string>

class XNumberField;

// Told when the keypad of a number field closes.
class XNumberFieldDelegate {
public:
    virtual ~XNumberFieldDelegate() = default;
    virtual void numberfieldCloseLayerEvnet(XNumberField* field) = 0;
};

// A label that holds a non-negative integer no greater than its maximum (99 unless set), showing a
// grey placeholder while empty. A touch on it opens the on-screen keypad (XNumberInputLayer) on the
// other half of the screen.
//
// Touches: a swallowing claiming handler at its priority while it runs.
class XNumberField : public engine::SystemFontLabel, public engine::ClaimingTouchHandler {
public:
    static constexpr int kDefaultMaximum = 99;

    static XNumberField* create(int priority, const char* placeholder, const engine::Size& dimensions,
                                engine::TextAlignment alignment, const char* font, float fontSize, int touchWidth);
    static XNumberField* create(int priority, const char* placeholder, const char* font, float fontSize,
                                int touchWidth);
    // screenkit::kDefaultFont, the placeholder of the text "XNumberField_1".
    static XNumberField* create(int priority, float fontSize, int touchWidth);
    ~XNumberField() override;
    using engine::SystemFontLabel::init;
    bool init(int priority, const char* placeholder, const engine::Size& dimensions, engine::TextAlignment alignment,
              const char* font, float fontSize, int touchWidth);

    // Negative numbers become "0", numbers above the maximum (also those too large for an int) the
    // maximum; other texts are kept as they are.
    void setString(const char* text);
    void setString(const std::string& text) override { setString(text.c_str()); }
    const std::string& getString() const { return text_; }
    std::string getContentText() const { return text_; }
    // 0 for an empty text.
    int getNumber() const;
    virtual void setPlaceHolder(const char* placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // The first `length` bytes, up to a line feed, are appended.
    virtual void insertText(const char* text, int length);
    // Removes the last character.
    virtual void deleteBackward();
    int getCharCount() const { return charCount_; }
    const engine::Color3& getColorSpaceHolder() const { return placeholderColour_; }
    void setColorSpaceHolder(const engine::Color3& colour);
    void setMaxNum(int maximum);
    int maxNum() const { return maximum_; }
    void setCanTouch(bool canTouch) { canTouch_ = canTouch; }
    bool canTouch() const { return canTouch_; }
    // The colour of the number (the label shows the placeholder colour while empty).
    void setColor(const engine::Color3& colour) override;
    const engine::Color3& textColour() const { return textColour_; }
    int touchPriority() const { return priority_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    XNumberFieldDelegate* delegate = nullptr;

private:
    void show();

    engine::Color3 placeholderColour_{127, 127, 127};
    engine::Color3 textColour_{255, 255, 255};
    int priority_ = 0;
    std::string text_;
    std::string placeholder_;
    int maximum_ = kDefaultMaximum;
    int touchWidth_ = 0;
    bool canTouch_ = true;
    int charCount_ = 0;
    bool registered_ = false;
};
