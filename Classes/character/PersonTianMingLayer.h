#pragma once

#include "character/LoadedSheets.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/DragViewLayer.h"
#include "ui/ScreenKit.h"

class PersonRightPackLayer;
class TianMingObject;
class XDataArray;
namespace engine {
class MenuItem;
class Touch;
} // namespace engine
namespace game::GTianMing {
class Msg_200_0_;
class Msg_200_1_;
class Msg_200_2_;
class Msg_200_3_;
class Msg_200_4_;
class Msg_200_5_;
class Msg_200_7_;
class Msg_200_14_;
class Msg_200_15_;
} // namespace game::GTianMing

// The destiny-stars page: the role's and the pet's ring of eight slots on the left (a swipe
// switches ring), the 48-cell star bag on the right, five draw icons with their prices and the
// buttons to sell (200/2), gather (200/7) and buy the fourth icon (200/8). A tap on a star opens its
// popup. Everything shown is read from the game state, which the global handler of 200/0 keeps.
class PersonTianMingLayer : public engine::Layer, public DragViewLayerDelegate {
public:
    static constexpr int kTabId = 53;
    static constexpr int kGuideStep = 1150;
    static constexpr int kTouchPriority = 21;
    static constexpr int kButtonPriority = 28;
    static constexpr int kRingSlots = 8;
    static constexpr int kIcons = 5;
    static constexpr int kRingSlotTag = 3450;   // + slot: lock or box
    static constexpr int kRingStarTag = 3460;   // + slot
    static constexpr int kSealLabelTag = 3470;  // on each ring
    static constexpr int kPointsLabelTag = 3471; // on each ring
    static constexpr int kRingIndexBase = 1000; // box index value of ring slot i
    static constexpr int kLeftArrowTag = 1500;
    static constexpr int kRightArrowTag = 1501;
    static constexpr int kBagLeftArrowTag = 500;
    static constexpr int kBagRightArrowTag = 501;
    static constexpr int kIconButtonTag = 150; // + icon
    static constexpr int kIconMenuTag = 1150;  // + icon
    static constexpr int kIconTag = 400;       // + icon
    static constexpr int kIconBoxTag = 430;    // + icon
    static constexpr int kBuyTag = 700;
    static constexpr int kSellTag = 105;
    static constexpr int kGatherTag = 106;
    static constexpr int kSellMenuTag = 1105;
    static constexpr int kGatherMenuTag = 1106;
    static constexpr int kBagPopupTag = 701;
    static constexpr int kRingPopupTag = 702;
    static constexpr int kPopupZ = 20;
    static constexpr float kSwipeDistance = 60.f;
    static constexpr float kRingWidth = 470.f;

    static PersonTianMingLayer* create() { return screenkit::create<PersonTianMingLayer>(); }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void ViewMoveEvent(const engine::Point& point, int kind) override;
    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite*, DragDropSprite*) override {}
    void DragReleaseEvent(DragDropSprite* fromSlot, DragDropSprite* item, DragDropSprite* toSlot,
                          DragDropSprite* occupant) override;

    void menuCallBack(engine::MenuItem* sender);
    void updateIcon();
    void OpenCircle();
    void updateButtonStatue();
    void TutorialFinish();

    // 1 the role's ring, 2 the pet's ring.
    int shownRing() const { return shownRing_; }
    void showRing(int ring);
    bool buttonsEnabled() const { return buttonsEnabled_; }
    engine::Node* ringNode(int ring) const { return ring == 2 ? petRing_ : roleRing_; }
    engine::Node* swipeContainer() const { return swipe_; }
    PersonRightPackLayer* bag() const { return bag_; }
    DragViewLayer* dragLayer() const { return drag_.get(); }

    // The list of a ring: 1 the role's, 2 the pet's.
    static XDataArray* ringList(int ring);
    static engine::Point slotCentre(int slot);

private:
    void setButtonsEnabled(bool enabled);
    void buildRing(engine::Node* ring, bool pet);
    void drawRing(engine::Node* ring, XDataArray* list);
    void updatePoints();
    void updateSeal();
    void removePopup(int tag);
    void settleDrop(int decision);
    void sendPaidIcon();

    void onState(const game::GTianMing::Msg_200_0_& reply);
    void onDraw(const game::GTianMing::Msg_200_1_& reply);
    void onSell(const game::GTianMing::Msg_200_2_& reply);
    void onMove(const game::GTianMing::Msg_200_3_& reply);
    void onSetIn(const game::GTianMing::Msg_200_4_& reply);
    void onSetInPet(const game::GTianMing::Msg_200_14_& reply);
    void onTakeOff(const game::GTianMing::Msg_200_5_& reply);
    void onTakeOffPet(const game::GTianMing::Msg_200_15_& reply);
    void onGather(const ResponseData& response);
    void onSeal(const ResponseData& response);
    void onDevoured(const ResponseData& response);
    void onRefusedDraw(const ResponseData& response);

    Replies replies_;
    LoadedSheets sheets_;
    int shownRing_ = 1;
    bool buttonsEnabled_ = true;
    int guideStep_ = 0;
    bool paidIconPending_ = false;
    engine::Retained<engine::ObjectArray> ringSprites_;
    engine::Retained<DragViewLayer> drag_;
    engine::Node* swipe_ = nullptr;
    engine::Node* roleRing_ = nullptr;
    engine::Node* petRing_ = nullptr;
    PersonRightPackLayer* bag_ = nullptr;
    engine::WeakNodeRef hand_;
    engine::Point touchStart_;
};
