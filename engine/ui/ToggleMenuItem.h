#pragma once

#include "engine/base/RefCounted.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace engine {

// A menu item of several states, each shown by a sub-item; one is selected at a time (index 0
// at start). Activating it moves the selection to the next state (after the last comes the
// first) and then runs its callback, so the callback reads the new index. Only the selected
// sub-item is a child; the toggle's size is its size.
class ToggleMenuItem : public MenuItem {
public:
    static ToggleMenuItem* create(const std::vector<MenuItem*>& items, Callback callback = Callback());
    bool init(const std::vector<MenuItem*>& items, Callback callback);

    void addSubItem(MenuItem* item);
    std::size_t subItemCount() const { return items_.size(); }
    MenuItem* subItem(std::size_t index) const;
    // An index outside the sub-items is ignored (with a log line).
    void setSelectedIndex(std::size_t index);
    std::size_t selectedIndex() const { return index_; }
    MenuItem* selectedItem() const { return subItem(index_); }

    void activate() override;
    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

private:
    void showSelected();

    std::vector<Retained<MenuItem>> items_;
    std::size_t index_ = 0;
    MenuItem* shown_ = nullptr;
};

} // namespace engine
