#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class MenuItem;
class ToggleMenuItem;
} // namespace engine

// A ranking family (1 players, 2 pets, 3 mounts) behind a column of tabs on the right edge, one
// tab per ranking kind; choosing a tab swaps the ranking page (tag 9999). Owns no data.
class NewRankPersonLayer : public engine::Layer {
public:
    static constexpr int kPageTag = 9999;
    static constexpr int kTabPriority = 24;

    static NewRankPersonLayer* create(int kind);
    using engine::Layer::init;
    virtual bool init(int kind);

    void function_RightTag(engine::MenuItem* sender);

    int kind() const { return kind_; }
    int chosenTab() const { return chosen_; }
    int tabCount() const { return static_cast<int>(tabs_.size()); }
    engine::ToggleMenuItem* tab(int index) const;
    engine::Node* page() const { return childByTag(kPageTag); }

    // The ranking page of a family's tab; null for a family or tab without one.
    static engine::Node* createPage(int kind, int tab);

private:
    int kind_ = 0;
    std::vector<engine::Retained<engine::ToggleMenuItem>> tabs_;
    int chosen_ = 0;
};
