/*
 * Holds the chat text as a string plus its parsed units, and keeps both in step with two views:
 * the rich text line that is drawn and the hidden engine field that talks to the input method.
 * Typed text arrives through the insert callback, is parsed and checked as a candidate, and only
 * then replaces the stored pair, after which the line is redrawn and the field mirrored. Deletion
 * edits the string first and parses it again. Touches open and close the keyboard, with inputOpen_
 * recording which of the two the next touch outside has to do.
 */
#include "social/ChatInputEditText.h"

#include "data/LocalizeUtil.h"
#include "data/RichTextHelper.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "ui/RichTextOneLine.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

namespace {

const engine::Color3 kWhite(255, 255, 255);

// Counts pictures and animations alike, since both fall under the one emote limit.
int emotes(const std::vector<TextInfo>& units) {
    int count = 0;
    for (const TextInfo& unit : units)
        if (unit.kind == TextInfo::kPicture || unit.kind == TextInfo::kAnimation)
            ++count;
    return count;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. So 0xB8 masks to 0x80 and
// is refused, while 0xE4 masks to 0xC0 and passes, as does plain ASCII.
bool isLeadByte(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

} // namespace

ChatInputEditText* ChatInputEditText::create(int touchPriority, const char* placeholder, const char* fontName,
                                             float fontSize, engine::TextAlignment alignment, int width, int maxUnits) {
    return engine::createAutoreleased<ChatInputEditText>(touchPriority, placeholder, fontName, fontSize, alignment,
                                                         width, maxUnits);
}

ChatInputEditText* ChatInputEditText::createWithLeft(int touchPriority, float fontSize, int width, int maxUnits) {
    return create(touchPriority, LocalizeUtil::sharedLocalizeUtil()->getContentForKey("ChatInputEditText_1"), screenkit::kDefaultFont,
                  fontSize, engine::TextAlignment::Left, width, maxUnits);
}

ChatInputEditText* ChatInputEditText::createWithCenter(int touchPriority, float fontSize, int width, int maxUnits) {
    return create(touchPriority, LocalizeUtil::sharedLocalizeUtil()->getContentForKey("ChatInputEditText_1"), screenkit::kDefaultFont,
                  fontSize, engine::TextAlignment::Center, width, maxUnits);
}

// The field keeps a plain pointer to this object as its delegate, so it is cleared before the
// object goes. The field is null if init stopped before creating it.
ChatInputEditText::~ChatInputEditText() {
    if (field_)
        field_->setDelegate(nullptr);
}

bool ChatInputEditText::init(int touchPriority, const char* placeholder, const char* fontName, float fontSize,
                             engine::TextAlignment alignment, int width, int maxUnits) {
    if (!engine::Layer::init())
        return false;
    maxUnits_ = maxUnits;
    width_ = width;
    fontSize_ = int(fontSize);
    leftAligned_ = alignment != engine::TextAlignment::Center;
    setTouchPriority(touchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);
    field_.reset(engine::TextField::create(placeholder ? placeholder : "", engine::Size(), alignment,
                                           fontName ? fontName : screenkit::kDefaultFont, fontSize));
    if (!field_)
        return false;
    field_->setDelegate(this);
    field_->setVisible(false);
    field_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    field_->setPosition(0.f, 0.f);
    addChild(field_.get());
    display_ = RichTextOneLine::create("", 28.f);
    if (!display_)
        return false;
    // The line starts at the left edge of the box, half the width left of the layer's origin,
    // where the field is centred.
    display_->setPosition(-float(width) / 2.f, 0.f);
    addChild(display_);
    const engine::Point anchor = field_->anchorPoint();
    const float height = std::max(field_->contentSize().height, fontSize + 4.f);
    // The rectangle is in the layer's own coordinates, which is why onTouchBegan converts the
    // touch first. A width of 200 with the 0.5 anchor at 0 spans x from -100 to 100. The height is
    // at least the font size plus 4, so an empty field can still be touched.
    touchRect_ = engine::Rect(field_->positionX() - float(width) * anchor.x, field_->positionY() - height * anchor.y,
                              float(width), height);
    return true;
}

void ChatInputEditText::onEnter() {
    engine::Layer::onEnter();
}

// The keyboard is let go before the layer leaves the scene, so it does not stay open for an input
// no longer shown.
void ChatInputEditText::onExit() {
    if (inputOpen_)
        CloseIME();
    inputOpen_ = false;
    engine::Layer::onExit();
}

void ChatInputEditText::redraw() {
    if (display_)
        display_->setTextString(text_);
}

void ChatInputEditText::setText(const char* text) {
    const std::string next = text ? text : "";
    std::vector<TextInfo> units = RichTextHelper::shared()->TextAnalysisToUnit(next, kWhite);
    // Five emotes pass and a sixth refuses the whole text; the old string and units then stay
    // together, and scroll mirrors the old text again.
    if (emotes(units) <= kMaxEmotes) {
        text_ = next;
        units_ = std::move(units);
        redraw();
    }
    scroll();
}

std::string ChatInputEditText::getTextInfoString() const {
    return RichTextHelper::shared()->vectorToString(units_, kWhite);
}

void ChatInputEditText::OpenIME() {
    field_->attachToInputMethod();
}

void ChatInputEditText::CloseIME() {
    field_->detachFromInputMethod();
}

void ChatInputEditText::scroll() {
    if (text_.size() <= kWholeTextBytes) {
        field_->setString(text_);
        return;
    }
    // The tail starts on a character, never inside one.
    std::size_t start = text_.size() - kTailBytes;
    while (start < text_.size() && !isLeadByte(static_cast<unsigned char>(text_[start])))
        ++start;
    field_->setString(text_.substr(start));
}

bool ChatInputEditText::onTouchBegan(engine::Touch* touch) {
    if (touchRect_.containsPoint(touchToLocal(touch))) {
        OpenIME();
        inputOpen_ = true;
        return true;
    }
    // The touch that closes the keyboard is consumed, so it does not also press what lies beneath.
    // With the keyboard closed, an outside touch is passed on.
    if (inputOpen_) {
        CloseIME();
        inputOpen_ = false;
        return true;
    }
    return false;
}

bool ChatInputEditText::onTextFieldAttachWithIME(engine::TextField*) {
    engine::log("AttachWithIME");
    return false;
}

bool ChatInputEditText::onTextFieldDetachWithIME(engine::TextField*) {
    engine::log("DetachWithIME");
    // Every way the field lets the keyboard go passes here (Return, CloseIME, another field taking
    // the keyboard), so that the next touch outside is not taken to close a keyboard already gone.
    inputOpen_ = false;
    return false;
}

bool ChatInputEditText::onTextFieldInsertText(engine::TextField*, const char* text, int length) {
    if (!text || length <= 0)
        return true;
    const std::string piece(text, std::size_t(length));
    // Return arrives as a piece of its own and ends the input instead of being added to the text.
    if (piece == "\n") {
        CloseIME();
        inputOpen_ = false;
        return true;
    }
    const std::string next = text_ + piece;
    std::vector<TextInfo> units = RichTextHelper::shared()->TextAnalysisToUnit(next, kWhite);
    // The piece is taken whole or not at all. With 47 bytes stored, a three-byte character would
    // make 50 and is refused, while a two-byte one makes 49 and fits.
    if (int(units.size()) < maxUnits_ && next.size() < kMaxBytes && emotes(units) <= kMaxEmotes) {
        text_ = next;
        units_ = std::move(units);
        redraw();
        scroll();
    }
    return true;
}

bool ChatInputEditText::onTextFieldDeleteBackward(engine::TextField*, const char*, int length) {
    // Parsed into runs here, because the kind of the last run decides whether an emote or a
    // character is deleted.
    std::vector<TextInfo> runs = RichTextHelper::shared()->TextAnalysisToBlack(text_, kWhite);
    if (runs.empty())
        return true;
    const int last = runs.back().kind;
    if (last == TextInfo::kPicture || last == TextInfo::kAnimation) {
        // An emote is several characters of mark-up in the string, so its run is dropped as a
        // whole; cutting bytes would leave broken mark-up behind.
        runs.pop_back();
        text_ = RichTextHelper::shared()->vectorToString(runs, kWhite);
    } else {
        std::size_t bytes = length > 0 ? std::size_t(length) : 1;
        // Whole characters only: the cut never leaves half of one behind.
        std::size_t cut = text_.size() - std::min(bytes, text_.size());
        // The cut moves back to the character's first byte. With a one-byte letter followed by a
        // three-byte character and a length of 1, it goes from 3 to 1 and only the letter remains.
        while (cut > 0 && !isLeadByte(static_cast<unsigned char>(text_[cut])))
            --cut;
        text_.erase(cut);
    }
    // Both branches changed only the string, so the units are parsed again before anything reads
    // them.
    units_ = RichTextHelper::shared()->TextAnalysisToUnit(text_, kWhite);
    redraw();
    scroll();
    return true;
}

void ChatInputEditText::keyboardWillShow(engine::KeyboardInfo&) {}

void ChatInputEditText::keyboardDidShow(engine::KeyboardInfo& info) {
    SceneManager::sharedSceneManager()->showInputBarAboveKeyboard(info.end.size.height, text_);
}

void ChatInputEditText::keyboardWillHide(engine::KeyboardInfo&) {
    SceneManager::sharedSceneManager()->hideInputBar();
}

void ChatInputEditText::keyboardDidHide(engine::KeyboardInfo&) {}
