#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class NineSliceButton;
} // namespace engine

// A host of the four friend pages with its own page buttons down the left side: friend list,
// requests, blacklist and search (buttons 101 to 104). Opens on the friend list.
class FriendsLayer : public engine::Layer {
public:
    static constexpr int kFirstButtonTag = 101;
    static constexpr int kPages = 4;
    static constexpr int kButtonPriority = 28;

    static FriendsLayer* create();
    bool init() override;

    // Shows the page (1 list, 2 requests, 3 blacklist, 4 search) with the four buttons over it.
    void selectFriendsTab(int page);
    void friendsCallback(engine::Node* sender);
    engine::NineSliceButton* nineSliceButton(const char* text, float x, float y, int tag);

    int page() const { return page_; }
    engine::Node* pageLayer() const { return pageLayer_; }

private:
    int page_ = 0;
    engine::Node* pageLayer_ = nullptr;
};
