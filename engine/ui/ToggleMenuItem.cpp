/*
 * Cycles through sub-items, with index_ naming the chosen state and shown_ the sub-item currently
 * attached as a child. Each change of index goes through showSelected(), which swaps the child and
 * carries the pressed look over. items_ retains every sub-item, so those not shown stay alive.
 */
#include "engine/ui/ToggleMenuItem.h"

#include "engine/base/Log.h"

namespace engine {

ToggleMenuItem* ToggleMenuItem::create(const std::vector<MenuItem*>& items, Callback callback) {
    return createAutoreleased<ToggleMenuItem>(items, std::move(callback));
}

bool ToggleMenuItem::init(const std::vector<MenuItem*>& items, Callback callback) {
    if (!MenuItem::init(std::move(callback)))
        return false;
    for (MenuItem* item : items)
        addSubItem(item);
    return true;
}

void ToggleMenuItem::addSubItem(MenuItem* item) {
    if (!item)
        return;
    items_.emplace_back(item);
    item->setEnabled(isEnabled());
    // The first sub-item matches the initial index 0, so it is shown at once; later ones wait for
    // selection.
    if (items_.size() == 1)
        showSelected();
}

MenuItem* ToggleMenuItem::subItem(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

void ToggleMenuItem::setSelectedIndex(std::size_t index) {
    if (index >= items_.size()) {
        logAt(LogLevel::Error, "toggle menu item: index %zu is outside its %zu states", index, items_.size());
        return;
    }
    if (index == index_ && shown_)
        return;
    index_ = index;
    showSelected();
}

void ToggleMenuItem::showSelected() {
    MenuItem* item = selectedItem();
    if (item == shown_)
        return;
    // Read before unselect() clears it, so a toggle switched while pressed still looks pressed.
    const bool pressed = shown_ && shown_->isSelected();
    if (shown_) {
        shown_->unselect();
        removeChild(shown_, false);
    }
    shown_ = item;
    if (!item)
        return;
    item->setAnchorPoint(Point());
    item->setPosition(Point());
    addChild(item);
    setContentSize(item->contentSize());
    if (pressed)
        item->select();
}

void ToggleMenuItem::activate() {
    // The empty check also guards the modulo below against division by zero.
    if (!isEnabled() || items_.empty())
        return;
    // The callback may release this item while activate() is still running.
    Retained<MenuItem> keep(this);
    // With three states, index 2 wraps to 0; with one, nothing is swapped but the callback still
    // runs.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void ToggleMenuItem::select() {
    MenuItem::select();
    if (shown_)
        shown_->select();
}

void ToggleMenuItem::unselect() {
    MenuItem::unselect();
    if (shown_)
        shown_->unselect();
}

void ToggleMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so they are right when shown later.
    for (auto& item : items_)
        item->setEnabled(enabled);
}

} // namespace engine
