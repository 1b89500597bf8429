#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/DragViewLayer.h"
#include "ui/ScreenKit.h"

#include <vector>

class TianMingObject;
class TianMingTunshiRightLayer;
namespace engine {
class MenuItem;
}
namespace game::GTianMing {
class Msg_200_0_;
}

// The devour screen of a ring star: up to sixteen stars picked from the bag grid on the right
// line up in the boxes on the left and are fed to the star (200/13 for the role's ring, 200/16 for
// the pet's). It keeps the ring slot of the star and the bag cells of the picks, never records; a
// new destiny state (200/0) clears the picks, since the cells may hold other stars by then.
class PersonTianMingTunshiLayer : public engine::Layer, public DragViewLayerDelegate {
public:
    static constexpr int kMaxPicks = 16;
    static constexpr int kLeftBoxTag = 1000; // + slot; also the box's index value
    static constexpr int kLeftStarTag = 2000; // + pick
    static constexpr int kDevourTag = 100;
    static constexpr int kConfirmTag = 105;
    static constexpr int kTouchPriority = 14;
    static constexpr int kAskTipKind = 44;
    static constexpr int kAskAboveQuality = 3;

    // ring 1 the role's, 2 the pet's; slot the star's place in that ring.
    static PersonTianMingTunshiLayer* create(int ring, int slot) {
        return screenkit::create<PersonTianMingTunshiLayer>(ring, slot);
    }
    using engine::Layer::init;
    bool init(int ring, int slot);
    void onEnter() override;
    void onExit() override;

    void loadItemData();
    void updateLeftView();
    // Operation 1 adds the star of bag cell `cell`, 2 removes pick `cell`.
    void updateLeftItemArray(int operation, int cell);
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* sender);

    void ViewMoveEvent(const engine::Point& point, int kind) override;
    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite*, DragDropSprite*) override {}
    void DragReleaseEvent(DragDropSprite*, DragDropSprite*, DragDropSprite*, DragDropSprite*) override;

    const std::vector<int>& picks() const { return picks_; }
    TianMingTunshiRightLayer* grid() const { return grid_; }
    DragViewLayer* dragLayer() const { return drag_.get(); }

private:
    void send();
    void onState(const game::GTianMing::Msg_200_0_& reply);

    Replies replies_;
    int ring_ = 1;
    int slot_ = 0;
    std::vector<int> picks_;
    engine::Retained<engine::ObjectArray> leftList_;
    engine::Retained<DragViewLayer> drag_;
    TianMingTunshiRightLayer* grid_ = nullptr;
};
