#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/MenuItem.h"
#include "ui/ScreenKit.h"

#include <functional>
#include <string>

namespace engine {
class NineSliceButton;
class Node;
class Sprite;
class SystemFontLabel;
class ToggleMenuItem;
} // namespace engine

// The pieces the settings pages, the feedback screen and the console share: interface texts by
// key, captions, sprites from frames and the two-state switches that stand in their own menu.
class SettingPageHelper {
public:
    // The interface text of the key (the key itself when the text table has none).
    static std::string text(const char* key);
    // The interface text of the key, or the fallback when the text table has none.
    static std::string text(const char* key, const char* fallback);
    // An screenkit::kDefaultFont label added to the parent at the point; null when the label cannot be made.
    static engine::SystemFontLabel* addLabel(engine::Node* parent, const std::string& text, float fontSize,
                                             const engine::Point& point, int z = 0);
    // A sprite of the frame added at the point; null, with a log line, without the frame.
    static engine::Sprite* addFrameSprite(engine::Node* parent, const char* frameName, const engine::Point& point,
                                          int z);
    // A toggle of two frames: state 0 shows the first, state 1 the second. Null without a frame.
    static engine::ToggleMenuItem* createToggle(const char* firstFrame, const char* secondFrame,
                                                engine::MenuItem::Callback callback);
    // A labelled switch: the caption (Arial 32, left-middle) at (x - 250, y) and the toggle, tag `tag`, in a
    // menu of its own (touch priority 28, tag `tag`) at (x, y), z 1. Returns the toggle.
    static engine::ToggleMenuItem* addSwitch(engine::Node* parent, const std::string& caption,
                                             const engine::Point& point, int tag, const char* firstFrame,
                                             const char* secondFrame, engine::MenuItem::Callback callback,
                                             float captionSize = 32.f, float captionOffset = 250.f);
    // A button of the label (Arial, white) on the nine-slice "ui/bar_btn.png" (highlighted
    // "ui/bar_btn_sel.png") of that size, firing on a touch that ends inside it.
    static engine::NineSliceButton* createBarButton(const std::string& title, float fontSize, const engine::Size& size,
                                                    int touchPriority, std::function<void(engine::Node*)> onClick);
};
