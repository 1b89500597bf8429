#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

// The pill dialog of the idle panel: the idle pills 46615 to 46618 (kind 1) or the second pill
// 46300 (kind 2) with their counts in the bag; uses one or all of the selected pill (80/9). Its
// reply makes the idle panel redraw and closes the dialog.
class HangDanLayer : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 1234;
    static constexpr int kFirstBoxTag = 120;
    static constexpr int kUseOneTag = 111;
    static constexpr int kUseAllTag = 112;
    static constexpr int kCloseTag = 110;
    static constexpr int kTouchPriority = 58;
    static constexpr int kButtonPriority = 57;
    static constexpr int kFirstIdlePill = 46615;
    static constexpr int kSecondPill = 46300;

    static HangDanLayer* create(int kind);
    using engine::Layer::init;
    bool init(int kind);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // The sum of the counts of every bag entry of the item.
    static int getHangDanNum(int itemId);
    void menuClicked(engine::MenuItem* sender);
    void closeClicked(engine::MenuItem* sender);

    int selectedIndex() const { return selectedIndex_; }
    int danKind() const { return danKind_; }
    engine::Sprite* selectionFrame() const { return selectionFrame_; }
    bool pending() const { return pending_; }

private:
    void onUsed(const ResponseData& response);

    int selectedIndex_ = 0;
    int danKind_ = 1;
    engine::Sprite* selectionFrame_ = nullptr;
    Replies replies_;
    // This dialog sent an 80/9 and waits for its reply.
    bool pending_ = false;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
