#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefCounted.h"
#include "engine/ui/Control.h"
#include "engine/ui/SystemFontLabel.h"

#include <map>
#include <string>

namespace engine {

// A button: a title label over a background, both chosen per state (a state without its own
// falls back to the normal one). Its size is, while it adjusts its background to the title (the
// default), the title's size plus the margins, but at least the preferred size; otherwise the
// preferred size, or the normal background's size when none is set. Nine-slice backgrounds are
// stretched to that size; title and backgrounds sit at its centre. It fires
// kControlTouchUpInside on a release over it.
class NineSliceButton : public Control {
public:
    // A title label (usually a system-font label) over a background (usually a nine-slice
    // sprite; null for none). Null, with a log line, without a title.
    static NineSliceButton* create(Node* title, Node* background);
    // A title in a system-font label, no background.
    static NineSliceButton* create(const std::string& title, const std::string& fontName, float fontSize);
    bool init(Node* title, Node* background);

    // Title text and colour per state (texts need a system-font title).
    void setTitleForState(const std::string& title, ControlState state);
    std::string titleForState(ControlState state) const;
    void setTitleColorForState(const Color3& color, ControlState state);
    Color3 titleColorForState(ControlState state) const;
    void setBackgroundForState(Node* background, ControlState state);
    Node* backgroundForState(ControlState state) const;
    Node* titleLabel() const { return title_; }
    // The background shown now.
    Node* currentBackground() const;

    void setPreferredSize(const Size& size);
    const Size& preferredSize() const { return preferredSize_; }
    void setAdjustsBackgroundToTitle(bool adjusts);
    bool adjustsBackgroundToTitle() const { return adjusts_; }
    // The room around the title while the background follows it (12 by 2 at start).
    void setMargins(float horizontal, float vertical);

    // Lays the title and the backgrounds out again for the current state.
    void layout();

protected:
    void stateChanged() override { layout(); }

private:
    Node* title_ = nullptr;
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color3> titleColors_;
    std::map<ControlState, Retained<Node>> backgrounds_;
    Size preferredSize_;
    bool adjusts_ = true;
    float marginX_ = 12.f;
    float marginY_ = 2.f;
};

} // namespace engine
