#pragma once

#include "engine/base/Color.h"
#include "engine/ui/MenuItem.h"

#include <string>

namespace engine {

// A menu item shown by a label (any node; text items make a system-font label). The item's
// size is the label's; a disabled item shows the label in its disabled colour.
class LabelMenuItem : public MenuItem {
public:
    static LabelMenuItem* create(Node* label, Callback callback = Callback());
    // A system-font label of the text in the default font name and size for text items.
    static LabelMenuItem* createWithText(const std::string& text, Callback callback = Callback());
    bool init(Node* label, Callback callback);

    // The font of the text items made from now on ("Arial" and 32 at start).
    static void setDefaultFontName(const std::string& name);
    static const std::string& defaultFontName();
    static void setDefaultFontSize(float size);
    static float defaultFontSize();

    Node* label() const { return label_; }
    void setLabel(Node* label);
    // Sets the text of a system-font label (other labels are left alone, with a log line).
    void setString(const std::string& text);
    // The colour of an enabled item's label; setColor sets the same.
    void setLabelColor(const Color3& color);
    const Color3& labelColor() const { return labelColor_; }
    void setColor(const Color3& color) override;
    void setDisabledColor(const Color3& color);
    const Color3& disabledColor() const { return disabledColor_; }

    void setEnabled(bool enabled) override;

private:
    void fitLabel();
    void applyColor();

    Node* label_ = nullptr;
    Color3 labelColor_;
    Color3 disabledColor_{126, 126, 126};
};

} // namespace engine
