/*
 * Wraps a label node in a menu item and keeps the item's size and the label's colour in step with
 * it. Changes of label or text go through fitLabel, and changes of label, colour or enabled state
 * through applyColor. The default font settings are shared by all items and read when a text item
 * is made, so later changes leave existing items alone.
 */
#include "engine/ui/LabelMenuItem.h"

#include "engine/base/Log.h"
#include "engine/ui/SystemFontLabel.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so the setting is ready even for code that
// runs during static initialization.
std::string& fontNameSetting() {
    static std::string name = "Arial";
    return name;
}

float& fontSizeSetting() {
    static float size = 32.f;
    return size;
}

} // namespace

LabelMenuItem* LabelMenuItem::create(Node* label, Callback callback) {
    return createAutoreleased<LabelMenuItem>(label, std::move(callback));
}

LabelMenuItem* LabelMenuItem::createWithText(const std::string& text, Callback callback) {
    return create(SystemFontLabel::create(text, defaultFontName(), defaultFontSize()), std::move(callback));
}

void LabelMenuItem::setDefaultFontName(const std::string& name) {
    fontNameSetting() = name;
}

const std::string& LabelMenuItem::defaultFontName() {
    return fontNameSetting();
}

void LabelMenuItem::setDefaultFontSize(float size) {
    if (size > 0.f)
        fontSizeSetting() = size;
    else
        logAt(LogLevel::Error, "label menu item: ignored the default font size %g", double(size));
}

float LabelMenuItem::defaultFontSize() {
    return fontSizeSetting();
}

bool LabelMenuItem::init(Node* label, Callback callback) {
    if (!label) {
        logAt(LogLevel::Error, "label menu item: no label");
        return false;
    }
    if (!MenuItem::init(std::move(callback)))
        return false;
    // The colour is read before setLabel, which paints the label with labelColor_ and would
    // otherwise overwrite the label's own colour.
    labelColor_ = label->color();
    setLabel(label);
    return true;
}

void LabelMenuItem::setLabel(Node* label) {
    // Null is turned away, so once there is a label, label_ stays set and fitLabel can dereference
    // it.
    if (!label || label == label_)
        return;
    // With anchor and position at zero the label fills the item's content rectangle exactly.
    label->setAnchorPoint(Point());
    label->setPosition(Point());
    addChild(label);
    if (label_)
        removeChild(label_, true);
    label_ = label;
    fitLabel();
    applyColor();
}

void LabelMenuItem::setString(const std::string& text) {
    // The cast also gives null when there is no label yet, which ends in the same log line.
    auto* label = dynamic_cast<SystemFontLabel*>(label_);
    if (!label) {
        logAt(LogLevel::Error, "label menu item: the label takes no text");
        return;
    }
    label->setString(text);
    fitLabel();
}

void LabelMenuItem::fitLabel() {
    setContentSize(label_->contentSize());
}

void LabelMenuItem::setLabelColor(const Color3& color) {
    labelColor_ = color;
    applyColor();
}

void LabelMenuItem::setColor(const Color3& color) {
    MenuItem::setColor(color);
    setLabelColor(color);
}

void LabelMenuItem::setDisabledColor(const Color3& color) {
    disabledColor_ = color;
    applyColor();
}

void LabelMenuItem::setEnabled(bool enabled) {
    // The base class goes first because applyColor asks isEnabled() for the new state.
    MenuItem::setEnabled(enabled);
    applyColor();
}

void LabelMenuItem::applyColor() {
    if (label_)
        label_->setColor(isEnabled() ? labelColor_ : disabledColor_);
}

} // namespace engine
