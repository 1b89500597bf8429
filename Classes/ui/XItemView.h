#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "ui/BaseTipLayer.h"

class BagObject;

namespace engine {
class Sprite;
}

// Told when the player opens the tip of a piece of equipment from an item cell (screens that show
// another player's equipment).
class XItemViewToLookEquipDelegate {
public:
    virtual ~XItemViewToLookEquipDelegate() = default;
    virtual void lookEquipClick() {}
};

// The small square cell of one item or piece of equipment: a box, the icon, the quality frame, an
// optional count and a lock mark. It tells single taps from double taps for its script handler
// ("singleTouch" 0.4 s after a lone tap, "doubleTouch" for a second tap within that time) and can
// open the item tip when it is tapped.
//
// Touches: a claiming handler at priority -1 that never swallows, while it runs.
class XItemView : public engine::Layer {
public:
    static constexpr int kContainerZ = 10;
    static constexpr int kIconTag = 101;
    static constexpr int kTipMenuTag = 99;
    static constexpr int kTipButtonTag = 100;
    static constexpr int kTipTag = 2001;
    static constexpr int kIdTipZ = 2000;
    static constexpr int kTipTouchPriority = 16;
    static constexpr int kFallbackIcon = 41001;
    static constexpr float kDoubleTapSeconds = 0.4f;
    static constexpr float kMoveInches = 0.05f;

    // Tap states.
    static constexpr int kIdle = 1;
    static constexpr int kPressed = 2;
    static constexpr int kWaitingForSecondTap = 3;

    static XItemView* create(int itemId, int count);
    // The count comes from the argument, not from the record (which is not owned).
    static XItemView* create(BagObject* record, int count);
    ~XItemView() override;
    using engine::Layer::init;
    bool init(int itemId, int count);
    bool init(BagObject* record, int count);

    // Draws another item; a negative count shows no count label.
    void updateView(int itemId, int count);
    void setBindSpVisible(bool visible);
    void setItemSpriteColor(const engine::Color3& colour);
    // Only the first of these two calls adds the tip button.
    void TouchToShowInfo(engine::Node* parent, int touchPriority, tBaseTipPosition side);
    void ChildrenTouchToShowInfo(engine::Node* parent, int touchPriority, tBaseTipPosition side);
    void clickedToShowInfo();
    void ChildrenClickedToShowInfo();
    void setPriority(int priority);

    void registerScriptHandler(int handler) override;
    void unregisterScriptHandler() override;
    // 1 single tap, 2 double tap: calls the script handler with "singleTouch" or "doubleTouch".
    virtual int executeNodeEvent(int kind);
    void updateScheduleDoubleTime(float dt);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    int itemId() const { return itemId_; }
    int count() const { return count_; }
    int tapState() const { return tapState_; }
    engine::Node* container() const { return container_; }
    engine::Sprite* icon() const;
    engine::Sprite* lockMark() const { return lockMark_; }

    XItemViewToLookEquipDelegate* lookEquipDelegate = nullptr;

private:
    void addTipButton(engine::Node* parent, int touchPriority, tBaseTipPosition side, bool children);
    void showTip(bool children);
    void resetTap();

    bool touchInside_ = false;
    engine::Point beginPoint_;
    engine::Point currentPoint_;
    bool moved_ = false;
    int tapState_ = kIdle;
    engine::Node* container_ = nullptr;
    int itemId_ = 0;
    int count_ = -1;
    bool tipButtonAdded_ = false;
    bool holdsRecord_ = false;
    BagObject* record_ = nullptr;
    engine::WeakNodeRef tipParent_;
    tBaseTipPosition tipSide_ = kBaseTipLeft;
    engine::Sprite* lockMark_ = nullptr;
};
