#pragma once

#include "engine/base/Color.h"
#include "engine/input/InputMethod.h"
#include "engine/ui/SystemFontLabel.h"

#include <string>

namespace engine {

class TextField;

// Hears of a text field's input and may refuse it: each hook returns true to refuse (the field
// then does not attach, detach, insert or delete by itself).
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return false; }
    // The text about to be inserted and its length in bytes; the return key arrives as "\n".
    virtual bool onTextFieldInsertText(TextField*, const char*, int) { return false; }
    // The character about to be deleted and its length in bytes.
    virtual bool onTextFieldDeleteBackward(TextField*, const char*, int) { return false; }
};

// A system-font label that takes typed text from the input method. It shows its text, or its
// placeholder while the text is empty (the draw pass uses the placeholder colour then).
//
// Typing: text from the input method goes to the delegate's insert hook first; unless it
// refuses, the text is appended. The return key ("\n") also goes to the insert hook; unless it
// refuses, the field detaches from the input method (the keyboard closes); it never becomes part
// of the text. Text typed together with a return key is handled piece by piece. Backspace
// removes the last character (or the whole characters that hold the bytes the input method
// names, never a part of one), after the delete hook, unless it refuses. Text that is not valid
// UTF-8 is stored with replacement characters in place of the ill-formed parts.
class TextField : public SystemFontLabel, public InputMethodDelegate {
public:
    static TextField* create(const std::string& placeHolder, const std::string& fontName, float fontSize);
    static TextField* create(const std::string& placeHolder, const Size& dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize);
    bool init(const std::string& placeHolder, const Size& dimensions, TextAlignment alignment,
              const std::string& fontName, float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* delegate() const { return delegate_; }

    // The text (not the placeholder).
    void setString(const std::string& text) override;
    const std::string& string() const override { return text_; }
    void setPlaceHolder(const std::string& placeHolder);
    const std::string& placeHolder() const { return placeHolder_; }
    void setPlaceHolderColor(const Color3& color) { placeHolderColor_ = color; }
    const Color3& placeHolderColor() const { return placeHolderColor_; }
    bool isShowingPlaceHolder() const { return text_.empty(); }
    // The colour the text is drawn in now.
    Color3 drawColor() const { return isShowingPlaceHolder() ? placeHolderColor_ : displayedColor(); }
    std::size_t characterCount() const;
    // Shows a dot for every character instead of the text.
    void setSecureTextEntry(bool secure);
    bool isSecureTextEntry() const { return secure_; }

    // Asks the input method for the keyboard; false when refused.
    bool attachToInputMethod();
    bool detachFromInputMethod();

    // Input method side.
    bool canAttachWithInputMethod() override;
    bool canDetachWithInputMethod() override;
    void insertText(const std::string& text) override;
    void deleteBackward(std::size_t bytes) override;
    std::string contentText() const override { return text_; }

    void onExit() override;

private:
    void show();
    void insertPiece(const std::string& piece);

    TextFieldDelegate* delegate_ = nullptr;
    std::string text_;
    std::string placeHolder_;
    Color3 placeHolderColor_{127, 127, 127};
    bool secure_ = false;
};

} // namespace engine
