#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/DragViewLayer.h"
#include "ui/ScreenKit.h"

#include <string>

namespace engine {
class Node;
class Sprite;
class SystemFontLabel;
} // namespace engine
class BagObject;
namespace game::GBag {
class Msg_80_1_;
class Msg_80_3_;
class Msg_80_5_;
} // namespace game::GBag
namespace game::GEquip {
class Msg_40_1_;
}
namespace game::GRole {
class Msg_20_15_;
}
class PackRightLayer;

// The bag screen (function window 1120, left tab 4): the role's header, figure and ten worn slots on
// the left, the bag grid on the right, one drag layer over both. Taps open the item tip, double taps
// and drops equip, unequip and move, a locked cell offers more cells. It draws the store's bag and
// worn lists, which the global handlers keep current, and redraws when the replies arrive.
class PackLayer : public engine::Layer, public DragViewLayerDelegate {
public:
    static constexpr int kFunctionId = 1120;
    static constexpr int kTabId = 4;
    static constexpr int kGuideStep = 101;
    static constexpr int kSlotTagBase = 2100;
    static constexpr int kSilhouetteTagBase = 2200;
    static constexpr int kWornIconTagBase = 2300;
    static constexpr int kEffectTagBase = 2400;
    static constexpr int kStrengthTag = 1500;
    static constexpr int kFigureTag = 89033;
    static constexpr int kTipTag = 455;
    static constexpr int kTipZ = 20;
    static constexpr int kDragZ = 25;
    static constexpr int kOpenCellsTag = 10;
    static constexpr int kOpenCellsTipKind = 19;
    // The equipment type each worn slot holds (1000 + k), also its silhouette number.
    static constexpr int kSlotTypes[10] = {5, 2, 3, 4, 7, 6, 8, 9, 1, 11};

    static PackLayer* create() { return screenkit::create<PackLayer>(); }
    ~PackLayer() override;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void ViewMoveEvent(const engine::Point& point, int kind) override;
    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DragReleaseEvent(DragDropSprite* fromSlot, DragDropSprite* item, DragDropSprite* toSlot,
                          DragDropSprite* occupant) override;

    void updateEquipView();
    void updatePackLayerStrengthValue();
    void updateName();
    void tutorialShowFinish();
    void yesNoDialogClicked(engine::Node* sender);

    // The centre of worn slot k (0 to 9).
    static engine::Point slotPlace(int k);

    PackRightLayer* rightLayer() const { return right_; }
    DragViewLayer* dragLayer() const { return drag_.get(); }
    engine::ObjectArray* leftSprites() const { return left_.get(); }
    engine::Sprite* selectionMarker() const { return marker_; }
    bool guideFlag() const { return guide_; }
    bool openCellsPending() const { return openCellsPending_; }
    int originNumber() const { return originNumber_; }
    int targetNumber() const { return targetNumber_; }

private:
    void drawHeader();
    void openTip(BagObject* record, bool onRight);
    void settleDrop(int decision);
    void loadFigureSheet(int job, int sex);
    void releaseFigureSheet();
    void onBagList(const game::GBag::Msg_80_1_& reply);
    void onWornList(const game::GEquip::Msg_40_1_& reply);
    void onMove(const ResponseData& response);
    void onWear(const ResponseData& response);
    void onSale(const game::GBag::Msg_80_3_& reply);
    void onOpenCells(const ResponseData& response);
    void onTidy(const game::GBag::Msg_80_5_& reply);
    void onUse(const ResponseData& response);
    void onRole(const game::GRole::Msg_20_15_& push);

    Replies replies_;

    PackRightLayer* right_ = nullptr;
    engine::Retained<DragViewLayer> drag_;
    engine::Retained<engine::ObjectArray> left_;
    engine::Sprite* marker_ = nullptr;
    engine::SystemFontLabel* nameLabel_ = nullptr;
    int originNumber_ = -1;
    int targetNumber_ = -1;
    bool guide_ = false;
    bool openCellsPending_ = false;
    // The figure sheet loaded ("big_role_<job>_<sex>"), released on leaving or when the sex changes.
    std::string sheet_;
};
