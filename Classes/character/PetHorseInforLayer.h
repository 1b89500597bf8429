#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

#include <string>

class ResponseData;
namespace engine {
class MenuItem;
class RefCounted;
} // namespace engine

// The mount page of the mount window (tab 28): the mount's figure and battle power, the current and
// next training stage with their bonuses, the training experience bar, the three equipment slots
// and two training buttons paid in lijuan (150/1). A slot opens the equipment panel in a side popup.
class PetHorseInforLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 28;
    static constexpr int kGuideStep = 1220;
    static constexpr const char* kSheet = "pet_horse";
    static constexpr int kUpgradeItem = 44529;
    static constexpr int kTrainTag = 101;      // costs 2000, request type 5
    static constexpr int kTrainTenTag = 102;   // costs 20, request type 4
    static constexpr int kConfirmOffset = 700; // the yes of a shortage dialog: button tag + 700
    static constexpr int kSlotTag = 151;       // 151..153
    static constexpr int kSelectionTag = 154;
    static constexpr int kChangeTag = 500;
    static constexpr int kBarTag = 200;
    static constexpr int kFigureTag = 278;
    static constexpr int kPowerTag = 301;
    static constexpr int kValueTag = 303;       // 303..312
    static constexpr int kSlotPictureTag = 600; // 600..602
    static constexpr int kSlotLevelTag = 161;   // 161..163
    static constexpr int kArrowsTag = 700;
    static constexpr int kNameTag = 780;
    static constexpr int kSlotFrameBy = 20; // levels per quality frame of a slot

    static PetHorseInforLayer* create() { return screenkit::create<PetHorseInforLayer>(); }
    ~PetHorseInforLayer() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void updateData();
    void updateIsAbleToUpgrade();
    void menuCallBack(int tag);
    void closeTipLayer(engine::RefCounted* tip);
    void TutorialFinish();

    // The training bonus row read at the last redraw: j, l, n and p of a stage, 0 without a row.
    struct Bonus {
        int j = 0, l = 0, n = 0;
        float p = 0.f;
    };
    int shownStar() const { return shownStar_; }
    int guideStep() const { return guideStep_; }
    bool trainingPending() const { return pending_; }
    // The quality frame of an equipment slot of a level: one per 20 levels, at most 5.
    static int slotQuality(int level);

private:
    void addLabel(const std::string& text, float x, float y, int tag);
    void setLabel(int tag, const std::string& text);
    void sendTraining(int type);
    void onTrained(const ResponseData& reply);

    Replies replies_;
    int shownStar_ = 0;
    int guideStep_ = 0;
    bool pending_ = false;
    engine::Node* hand_ = nullptr;
    engine::Node* openPopup_ = nullptr; // identity only, never dereferenced
};
