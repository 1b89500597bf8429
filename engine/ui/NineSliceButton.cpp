/*
 * Keeps titles, colours and backgrounds in maps keyed by state and turns them into what is shown
 * in one place, layout. The setters store their value and then call layout, and a state change
 * calls it too, so the label, the button's size and the backgrounds are worked out together.
 * Backgrounds of the different states are children at the same time; switching state only changes
 * which one is visible.
 */
#include "engine/ui/NineSliceButton.h"

#include "engine/base/Log.h"
#include "engine/ui/NineSliceSprite.h"

#include <algorithm>

namespace engine {

NineSliceButton* NineSliceButton::create(Node* title, Node* background) {
    return createAutoreleased<NineSliceButton>(title, background);
}

NineSliceButton* NineSliceButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return create(SystemFontLabel::create(title, fontName, fontSize), nullptr);
}

bool NineSliceButton::init(Node* title, Node* background) {
    if (!title) {
        logAt(LogLevel::Error, "control button: no title label");
        return false;
    }
    if (!Control::init())
        return false;
    title_ = title;
    title_->setAnchorPoint(Point(0.5f, 0.5f));
    // Order 1 keeps the title in front of the backgrounds, which join at order 0, even those set
    // later.
    addChild(title_, 1);
    // The label's own text and colour become the normal state's. Without these entries layout
    // would overwrite them with an empty string and white.
    if (auto* label = dynamic_cast<SystemFontLabel*>(title_))
        titles_[ControlState::Normal] = label->string();
    titleColors_[ControlState::Normal] = title_->color();
    if (background)
        setBackgroundForState(background, ControlState::Normal);
    // Needed for a button without a background; with one, setBackgroundForState has already laid
    // it out.
    layout();
    return true;
}

void NineSliceButton::setTitleForState(const std::string& title, ControlState state) {
    if (!dynamic_cast<SystemFontLabel*>(title_)) {
        logAt(LogLevel::Error, "control button: the title label takes no text");
        return;
    }
    titles_[state] = title;
    layout();
}

std::string NineSliceButton::titleForState(ControlState state) const {
    auto found = titles_.find(state);
    if (found == titles_.end())
        found = titles_.find(ControlState::Normal);
    return found == titles_.end() ? std::string() : found->second;
}

void NineSliceButton::setTitleColorForState(const Color3& color, ControlState state) {
    titleColors_[state] = color;
    layout();
}

Color3 NineSliceButton::titleColorForState(ControlState state) const {
    auto found = titleColors_.find(state);
    if (found == titleColors_.end())
        found = titleColors_.find(ControlState::Normal);
    return found == titleColors_.end() ? Color3::white() : found->second;
}

void NineSliceButton::setBackgroundForState(Node* background, ControlState state) {
    auto old = backgrounds_.find(state);
    if (old != backgrounds_.end()) {
        // Setting the same node again must not take it out of the tree and clean it up.
        if (old->second.get() == background)
            return;
        // The map entry still holds a reference here, so the node outlives its removal from the
        // parent; erasing the entry first would leave nothing to rely on.
        old->second->removeFromParent(true);
        backgrounds_.erase(old);
    }
    // Null leaves the state without an entry, and currentBackground then falls back to the normal
    // one.
    if (background) {
        background->setAnchorPoint(Point(0.5f, 0.5f));
        addChild(background, 0);
        backgrounds_[state] = Retained<Node>(background);
    }
    layout();
}

Node* NineSliceButton::backgroundForState(ControlState state) const {
    auto found = backgrounds_.find(state);
    return found == backgrounds_.end() ? nullptr : found->second.get();
}

Node* NineSliceButton::currentBackground() const {
    Node* background = backgroundForState(state());
    return background ? background : backgroundForState(ControlState::Normal);
}

void NineSliceButton::setPreferredSize(const Size& size) {
    preferredSize_ = Size(std::max(0.f, size.width), std::max(0.f, size.height));
    layout();
}

void NineSliceButton::setAdjustsBackgroundToTitle(bool adjusts) {
    adjusts_ = adjusts;
    layout();
}

void NineSliceButton::setMargins(float horizontal, float vertical) {
    marginX_ = std::max(0.f, horizontal);
    marginY_ = std::max(0.f, vertical);
    layout();
}

void NineSliceButton::layout() {
    if (!title_)
        return;
    const ControlState now = state();
    // Text goes in before the title's size is read below, so the button is measured with the
    // current state's title.
    if (auto* label = dynamic_cast<SystemFontLabel*>(title_))
        label->setString(titleForState(now));
    title_->setColor(titleColorForState(now));

    Node* shown = currentBackground();
    Size size;
    const Size titleSize = title_->contentSize();
    if (adjusts_) {
        // A title of 80 by 20 with margins 12 and 2 needs 104 by 24; a preferred size of 120 by 10
        // makes that 120 by 24, as each side takes the larger value.
        size = Size(std::max(titleSize.width + 2.f * marginX_, preferredSize_.width),
                    std::max(titleSize.height + 2.f * marginY_, preferredSize_.height));
    } else if (preferredSize_.width > 0.f || preferredSize_.height > 0.f) {
        size = preferredSize_;
    } else if (Node* normal = backgroundForState(ControlState::Normal)) {
        auto* slices = dynamic_cast<NineSliceSprite*>(normal);
        // A nine-slice background has been stretched by earlier layouts, so its content size would
        // only return the last result; the original size does not change with them.
        size = slices ? slices->originalSize() : normal->contentSize();
    } else {
        size = titleSize;
    }
    setContentSize(size);
    const Point centre(size.width * 0.5f, size.height * 0.5f);
    // Hidden backgrounds are sized and centred as well. Those that are not nine-slice sprites keep
    // their own size and are only centred.
    for (auto& entry : backgrounds_) {
        Node* background = entry.second.get();
        if (auto* slices = dynamic_cast<NineSliceSprite*>(background))
            slices->setPreferredSize(size);
        background->setPosition(centre);
        background->setVisible(background == shown);
    }
    title_->setPosition(centre);
}

} // namespace engine
