#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"
#include "ui/StorePurgeWatch.h"

#include <string>

namespace engine {
class MenuItem;
}
namespace game::GAward {
class Msg_250_3_;
class Msg_250_5_;
class Msg_250_6_;
} // namespace game::GAward
class SignInCalendar;

// The daily sign-in (function 3610): the month with the signed days circled, today's sign-in
// (250, 4), a paid make-up sign-in (250, 5) and five stage rewards by signed days (250, 6). The
// signed days and stages live in the game state; the screen changes them on its own replies.
class SignInMainLayer : public engine::Layer, public NetObserver {
public:
    static constexpr int kFunctionId = 3610;
    static constexpr int kSignTag = 101;
    static constexpr int kMakeUpTag = 102;
    static constexpr int kStageTagBase = 103;
    static constexpr int kStageBlinkTagBase = 200;
    static constexpr int kSignedCountTag = 300;
    static constexpr int kRemainTag = 301;
    static constexpr int kSignBlinkTag = 500;
    static constexpr int kDialogTag = 800;
    static constexpr int kMakeUpTipKind = 23;
    static constexpr int kStages = 5;

    static SignInMainLayer* create() { return screenkit::create<SignInMainLayer>(); }
    ~SignInMainLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateViewForMessage(ResponseData* response) override { replies_.updateViewForMessage(response); }

    void onLoadResourse();
    void addRightItemResourse(int stage);
    void initData();
    void update();
    void updateRightButtonStatus(int stage);
    bool isSignInButtonNeedToBlink() const;
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);

    // The price of the next make-up sign-in after `done` of them: 10 + 5 per one done, 50 from
    // the ninth on.
    static int makeUpPrice(int done);

    int stageState(int stage) const { return stageStates_[stage]; }
    int stageThreshold(int stage) const { return stageThresholds_[stage]; }
    SignInCalendar* calendar() const { return calendar_; }
    int today() const { return today_; }
    bool makeUpPending() const { return makeUpPending_; }

private:
    void onSigned(const ResponseData& reply);
    void onMadeUp(const game::GAward::Msg_250_5_& reply);
    void onStageClaimed(const game::GAward::Msg_250_6_& reply);
    void onDaysPushed(const game::GAward::Msg_250_3_& push);
    void dayAdded();
    float stageY(int stage) const { return 210.f - 105.f * float(stage); }

    SignInCalendar* calendar_ = nullptr;
    int stageStates_[kStages] = {};
    int stageThresholds_[kStages] = {};
    int today_ = 0;
    std::string monthNames_[12];
    bool makeUpPending_ = false;
    Replies replies_;
    // A purge of the game state closes the screen: what it shows is gone.
    StorePurgeWatch purgeWatch_{this};
};
