#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/ScreenKit.h"

class ResponseData;
namespace engine {
class MenuItem;
}

// The advancing page of the mount window (tab 29): the current and next appearance stage side by
// side with their attribute bonuses, the material and silver that advancing costs, and the advance
// button (150/3). At the last stage the next panel gives way to a picture.
class PetHorseLevelLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 29;
    static constexpr int kLastStage = 8;
    static constexpr int kAdvanceTag = 101;
    static constexpr int kMaterialButtonTag = 102;
    static constexpr int kTitleTag = 300; // 300, 301
    static constexpr int kCostTag = 306;
    static constexpr int kFigureTag = 400; // 400, 401
    static constexpr int kMaterialTag = 402;
    static constexpr int kSilverIconTag = 403;
    static constexpr int kCostTitleTag = 404;
    static constexpr int kValueTag = 550; // 550 + 4 panel + record
    static constexpr int kNameTag = 580;  // 580 + 4 panel + record
    static constexpr int kEndPictureTag = 405;
    static constexpr int kEndLabelTag = 406;

    static PetHorseLevelLayer* create() { return screenkit::create<PetHorseLevelLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void updateData();
    void setRightInvisible();
    void menuCallBack(int tag);

    int materialId() const { return materialId_; }
    int materialHave() const { return have_; }
    int materialNeed() const { return need_; }
    bool enoughMaterial() const { return enough_; }

private:
    void onAdvanced(const ResponseData& reply);
    SpendGuard advanceGuard_{150, 3, "PetHorseLevelLayer"};

    Replies replies_;
    engine::MenuItem* advance_ = nullptr; // a child of this page
    int materialId_ = 0;
    int have_ = 0;
    int need_ = 0;
    bool enough_ = false;
};
