/*
 * Shows typed text as a label: the text itself, a dot per character, or the placeholder.
 * Insertions and deletions go through the delegate's hooks first, then change text_, and show()
 * rebuilds the label from it. Both stored strings are sanitised on the way in, so counting and
 * deleting characters work on valid UTF-8.
 */
#include "engine/ui/TextField.h"

#include "engine/text/Utf8.h"

namespace engine {
namespace {

const char* const kSecureDot = "\xE2\x80\xA2";

} // namespace

TextField* TextField::create(const std::string& placeHolder, const std::string& fontName, float fontSize) {
    return create(placeHolder, Size(), TextAlignment::Left, fontName, fontSize);
}

TextField* TextField::create(const std::string& placeHolder, const Size& dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize) {
    return createAutoreleased<TextField>(placeHolder, dimensions, alignment, fontName, fontSize);
}

bool TextField::init(const std::string& placeHolder, const Size& dimensions, TextAlignment alignment,
                     const std::string& fontName, float fontSize) {
    placeHolder_ = Utf8::sanitize(placeHolder);
    if (!SystemFontLabel::init(placeHolder_, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Top))
        return false;
    return true;
}

// The base setString is called by its qualified name: the override would store the dots or
// placeholder in text_ and call show() again without end.
void TextField::show() {
    if (text_.empty()) {
        SystemFontLabel::setString(placeHolder_);
    } else if (secure_) {
        std::string dots;
        // Counts characters, not bytes: a text of one 1-byte and one 2-byte character gives two
        // dots.
        for (std::size_t i = 0, n = characterCount(); i < n; ++i)
            dots += kSecureDot;
        SystemFontLabel::setString(dots);
    } else {
        SystemFontLabel::setString(text_);
    }
}

void TextField::setString(const std::string& text) {
    text_ = Utf8::sanitize(text);
    show();
}

void TextField::setPlaceHolder(const std::string& placeHolder) {
    placeHolder_ = Utf8::sanitize(placeHolder);
    show();
}

std::size_t TextField::characterCount() const {
    return Utf8::characterCount(text_);
}

void TextField::setSecureTextEntry(bool secure) {
    secure_ = secure;
    show();
}

bool TextField::attachToInputMethod() {
    return InputMethod::shared().attach(this);
}

bool TextField::detachFromInputMethod() {
    return InputMethod::shared().detach(this);
}

// The hook returns true to refuse, hence the negation; without a delegate attaching is allowed.
bool TextField::canAttachWithInputMethod() {
    return !(delegate_ && delegate_->onTextFieldAttachWithIME(this));
}

bool TextField::canDetachWithInputMethod() {
    return !(delegate_ && delegate_->onTextFieldDetachWithIME(this));
}

void TextField::insertText(const std::string& raw) {
    // A delegate hook may release the field, so this reference keeps it alive until the call ends.
    Retained<TextField> keep(this);
    const std::string text = Utf8::sanitize(raw);
    std::size_t start = 0;
    // With "ab\ncd", "ab" is inserted, the return key goes to the hook, and "cd" follows from
    // start 3 only if the field is still attached.
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        // A return key at start leaves no text before it, so no piece is made.
        if (feed != start)
            insertPiece(text.substr(start, feed == std::string::npos ? std::string::npos : feed - start));
        if (feed == std::string::npos)
            break;
        if (!(delegate_ && delegate_->onTextFieldInsertText(this, "\n", 1)))
            detachFromInputMethod();
        start = feed + 1;
        // What follows the return key only counts while the field still takes input.
        if (!isAttachedWithInputMethod())
            break;
    }
}

void TextField::insertPiece(const std::string& piece) {
    if (piece.empty())
        return;
    if (delegate_ && delegate_->onTextFieldInsertText(this, piece.c_str(), int(piece.size())))
        return;
    text_ += piece;
    show();
}

void TextField::deleteBackward(std::size_t bytes) {
    if (text_.empty())
        return;
    Retained<TextField> keep(this);
    // Zero bytes means one whole character; otherwise the count is widened to whole characters, so
    // one byte of a 2-byte character removes both.
    const std::size_t length = bytes == 0 ? Utf8::lastCharacterLength(text_) : Utf8::wholeCharacterTail(text_, bytes);
    if (length == 0)
        return;
    const std::string deleted = text_.substr(text_.size() - length);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), int(deleted.size())))
        return;
    text_.erase(text_.size() - length);
    show();
}

void TextField::onExit() {
    if (isAttachedWithInputMethod())
        InputMethod::shared().detach(this);
    SystemFontLabel::onExit();
}

} // namespace engine
