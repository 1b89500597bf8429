#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/HangInfoView.h"
#include "ui/StorePurgeWatch.h"

namespace engine {
class MenuItem;
}
namespace game::GHang {
class Msg_220_12_;
}

// The idle panel on the main interface: the idle time left, the experience gathered, the three
// bonus boxes (idle pill, spirit seat, second pill) with their percentages, the collect button and
// the doors to the pill dialog and the spirit-seat window. All it shows comes from the game state.
class HangInfoLayer : public engine::Layer, public HangInfoView {
public:
    static constexpr int kBackgroundTag = 1234;
    static constexpr int kIdleCountdownTag = 300;
    static constexpr int kExpLabelTag = 301;
    static constexpr int kPillCountdownTag = 410;
    static constexpr int kBabyCountdownTag = 412;
    static constexpr int kPillBoxTag = 120;
    static constexpr int kSeatBoxTag = 121;
    static constexpr int kBabyBoxTag = 122;
    static constexpr int kCollectTag = 111;
    static constexpr int kCloseTag = 110;
    static constexpr int kTouchPriority = 60;
    static constexpr int kButtonPriority = 59;
    static constexpr int kIdlePill = 46615;
    static constexpr int kSecondPill = 46300;
    // The spirit-seat window and its tab pages by seat kind.
    static constexpr int kSeatWindowTag = 10;
    static constexpr int kSeatTabs[3] = {2140, 2150, 2160};

    static HangInfoLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void updateAllView();
    void updateHangView();
    void exitHangByClient() override;
    void menuClicked(engine::MenuItem* sender);

    // The percentage a seat kind adds (kind 1: 30, 2: 20, 3: 10; 0 without a seat).
    // The seat kinds of the server's `lqType` (1 to 3); any other value is 0 (no seat), logged.
    static constexpr int kSeatKinds = 3;
    static int seatKind(int lqType);
    static int seatPercent(int lqType);

private:
    void onHangStarted(const ResponseData& response);
    void onHangChanged(const ResponseData& response);
    void onCollected(const game::GHang::Msg_220_12_& reply);
    void addEffectBox(engine::Node* background, int tag, float x, int key, int seconds, int emptyPicture,
                      int countdownTag);
    void addPercent(engine::Node* background, float x, int percent);
    void holdClocksWhenOver();

    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
