#pragma once

#include "data/TextInfo.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

// The one-line rich-text renderer: the merged runs of the mark-up side by side as child nodes,
// vertically centred on y = 0 and starting at x = 0. Clickable runs become menu items that call
// the click handler with the item as the sender (the item's user data holds the user object);
// emoticon pictures (91 to 106) and animations are drawn inline; line breaks draw nothing.
// After rendering, `getWidth()` is the width of the whole line.
class RichTextOneLine : public engine::Node {
public:
    using ClickHandler = std::function<void(engine::Node* sender)>;

    // Font size 28.
    static RichTextOneLine* create(const std::string& text, ClickHandler onClick, void* userObject, int touchPriority);
    static RichTextOneLine* create(const std::string& text, ClickHandler onClick, int touchPriority);
    // No click handler: clickable runs are drawn as plain text.
    static RichTextOneLine* create(const std::string& text, float fontSize);
    using engine::Node::init;
    bool init(const std::string& text, ClickHandler onClick, void* userObject, float fontSize, int touchPriority);

    void setTextString(const std::string& text);
    // Replaces the user object when the given one is not null.
    void setTextStringWithObject(const std::string& text, void* userObject);
    void setDefaultColor(const engine::Color3& color) { defaultColor_ = color; }

    void renderText();
    int getWidth() const { return width_; }
    float getFontSize() const { return fontSize_; }
    const std::vector<TextInfo>& units() const { return units_; }

    // The frame name of an emoticon picture of the id.
    static std::string emoticonFrameName(const std::string& id);

private:
    void drawTextLable(const TextInfo& unit);
    void drawTextLableMenu(const TextInfo& unit);
    void drawSprite(const TextInfo& unit);
    void drawAnimate(const TextInfo& unit);

    int width_ = 0;
    ClickHandler onClick_;
    void* userObject_ = nullptr;
    float fontSize_ = 28.f;
    engine::Color3 defaultColor_{255, 255, 255};
    std::vector<TextInfo> units_;
    int touchPriority_ = 0;
};
