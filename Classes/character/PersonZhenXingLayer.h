#pragma once

#include "character/FormationRules.h"
#include "engine/base/ObjectArray.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/DragViewLayer.h"
#include "ui/ScreenKit.h"

namespace game::GTeam {
class Msg_100_14_;
}

// The formation page in its drag-layer form: the nine cells are drop slots of a drag layer and each
// figure stands in a movable box. The drops send what the formation page sends (20/20 alone, the
// leader's team string as 100/9); it has no member list and no apply button. Nothing opens it.
class PersonZhenXingLayer : public engine::Layer, public DragViewLayerDelegate {
public:
    static constexpr int kFunctionId = 1190;
    static constexpr int kRoleBoxTag = 3000; // + member index in a team
    static constexpr int kPetBoxTag = 3100;  // + member index in a team (3001 alone)
    static constexpr int kSoloRole = 100;    // the cell number of the role's box alone
    static constexpr int kSoloPet = 101;     // and of the pet's
    static constexpr const char* kAtlas = "zhenxing";
    static constexpr const char* kGuideAtlas = "ui/task/HoldAndDragRight.plist";
    static constexpr const char* kGuideTexture = "ui/task/HoldAndDragRight.pvr.gz";

    static PersonZhenXingLayer* create() { return screenkit::create<PersonZhenXingLayer>(); }
    ~PersonZhenXingLayer() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void updateZhenXing();
    void updateZhenXingSelf();
    void updateZhenXingTeam();
    void TutorialFinish();

    void ViewMoveEvent(const engine::Point&, int) override {}
    void SimpleTouchEvent(DragDropSprite*, DragDropSprite*) override {}
    void DoubleTouchEvent(DragDropSprite*, DragDropSprite*) override {}
    void DragReleaseEvent(DragDropSprite* fromSlot, DragDropSprite* item, DragDropSprite* toSlot,
                          DragDropSprite* occupant) override;

    DragViewLayer* dragLayer() const { return drag_.get(); }
    DragDropSprite* cell(int index) const;
    const formation::SoloCodes& workingCodes() const { return solo_; }

private:
    void onSoloFormation(const ResponseData& reply);
    void onTeam(const game::GTeam::Msg_100_14_& reply, const ResponseData& response);
    void clearBoxes();
    void addBox(engine::Node* figure, int code, int cellNumber, int tag);
    void afterSend();

    Replies replies_;
    engine::Retained<engine::ObjectArray> cells_;
    engine::Retained<DragViewLayer> drag_;
    formation::SoloCodes solo_;
    bool guiding_ = false;
    bool guideLoaded_ = false;
    engine::WeakNodeRef guideNode_;
};
