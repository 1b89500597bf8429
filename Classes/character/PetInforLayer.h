#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

class ResponseData;
namespace engine {
class MenuItem;
}

// The pet page of the pet window (tab 25): the pet's picture, name, level, combat power, hit
// points, experience, aptitude and six combat attributes, and the three aptitude pills it can be
// fed (110/2). It reads the pet and the bag as the global state holds them and never changes them.
class PetInforLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 25;
    static constexpr int kGuideStep = 1210;
    static constexpr int kPills[3] = {46312, 46313, 46314};
    static constexpr int kChangeTag = 100;
    static constexpr int kSlotTag = 102; // 102..104
    static constexpr int kFeedTag = 105;
    static constexpr int kHpBarTag = 200;
    static constexpr int kExpBarTag = 201;
    static constexpr int kAptitudeBarTag = 202;
    static constexpr int kPictureTag = 280;
    static constexpr int kNameTag = 300;
    static constexpr int kPowerTag = 301;
    static constexpr int kValueTag = 305; // 305..310
    static constexpr int kCellTag = 400;  // 400..402
    static constexpr int kConfirmTag = 500;
    static constexpr int kLevelTag = 560;
    static constexpr int kFullAptitude = 100;
    static constexpr int kAskFrom = 90;
    static constexpr int kDefaultNeed = 40;

    static PetInforLayer* create() { return screenkit::create<PetInforLayer>(); }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void updateValues();
    void menuCallBack(int tag);
    void yesNoDialogClicked();
    void TutorialFinish();

    int selectedSlot() const { return selected_; }
    // The bag cell of the first stack of each pill found by the last redraw, -1 without one.
    int pillCell(int slot) const { return slot >= 1 && slot <= 3 ? cells_[slot - 1] : -1; }
    int guideStep() const { return guideStep_; }

private:
    engine::Node* value(int tag) const;
    void setText(int tag, const std::string& text);
    void select(int slot);
    void feed(int gridIndex, int sysId);
    void onFed(const ResponseData& reply);
    void onPetChanged(const ResponseData& reply);

    Replies replies_;
    engine::Node* values_ = nullptr;    // a child of this page holding every value widget
    engine::Node* selection_ = nullptr; // a child of this page
    engine::Node* hand_ = nullptr;      // a child of this page
    int selected_ = 1;
    int cells_[3] = {-1, -1, -1};
    int pendingCell_ = -1;
    int pendingItem_ = 0;
    int guideStep_ = 0;
};
