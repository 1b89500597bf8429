#pragma once

#include "activities/HangDanLayer.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

// The experience-pill dialog of the tower fight screen: the pills 43064 to 43061 with their counts
// and multipliers; uses one or all of the selected pill (80/9) and closes on the reply.
class ActiveHangLayer : public engine::Layer {
public:
    static constexpr const char* kPartName = "ActiveHangLayer";
    static constexpr int kBackgroundTag = 1234;
    static constexpr int kFirstBoxTag = 120;
    static constexpr int kUseOneTag = 111;
    static constexpr int kUseAllTag = 112;
    static constexpr int kCloseTag = 999;
    static constexpr int kTouchPriority = 29;
    static constexpr int kButtonPriority = 28;
    static constexpr int kFirstPill = 43064;

    static ActiveHangLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    static int getHangDanNum(int itemId) { return HangDanLayer::getHangDanNum(itemId); }
    void menuClicked(engine::MenuItem* sender);
    void closeClicked(engine::MenuItem* sender);

    int selectedIndex() const { return selectedIndex_; }
    engine::Sprite* selectionFrame() const { return selectionFrame_; }

private:
    void onUsed(const ResponseData& response);

    int selectedIndex_ = 0;
    engine::Sprite* selectionFrame_ = nullptr;
    Replies replies_;
    bool pending_ = false;
};
