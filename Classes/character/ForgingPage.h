#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/DragViewLayer.h"
#include "ui/ScreenKit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class MenuItem;
}
class BagObject;
class FunctionLayer;
class ForgingRightEquipLayer;
class XDataArray;

// What the forging pages share: the left background and furnace, the right-hand panel over the
// page's candidate list, the touch list of the page's own slots and the drag layer over both, the
// item tips of a tap, the icons put on a slot, the have/need sprite of a material, the offer to buy
// a missing material with gold, the result effects and the page's sprite atlas.
//
// The candidate list holds copies of the records; a selection is kept as the unit id and resolved
// against the game state when it is drawn or sent, so a bag tidy or a purge never leaves a page
// reading a freed record.
class ForgingPage : public engine::Layer, public DragViewLayerDelegate {
public:
    static constexpr int kMainSlot = 1000;
    static constexpr int kSlotIconTag = 2000;
    static constexpr int kFlashTag = 222225;
    static constexpr int kModeButtonPriority = 24;
    static constexpr int kTipPriority = 16;
    static constexpr int kRechargeButton = 3100;
    static constexpr int kRechargeFunction = 3170;

    ~ForgingPage() override;
    void onEnter() override;
    void onExit() override;

    void ViewMoveEvent(const engine::Point& point, int kind) override;
    void DragReleaseEvent(DragDropSprite* fromSlot, DragDropSprite* item, DragDropSprite* toSlot,
                          DragDropSprite* occupant) override;

    ForgingRightEquipLayer* panel() const { return panel_; }
    XDataArray* candidates() const { return candidates_.get(); }
    DragViewLayer* dragLayer() const { return drag_.get(); }
    engine::ObjectArray* touchList() const { return touch_.get(); }
    // The candidate copy of a panel cell, or null.
    BagObject* candidate(int cell) const;

protected:
    // Builds the shared parts: loads the atlas (empty: none), the backgrounds, the panel over the
    // candidate list (filled first by `loadItemData` of the page) and the drag layer.
    bool initPage(const char* atlas, int dragZ = 5);
    virtual void loadItemData() = 0;

    // A box of the page at a place: a drag sprite of "ui/com/box_bg.png" with the cell index,
    // appended to the touch list.
    DragDropSprite* addSlot(int index, const engine::Point& at, tXDragDropState role, int tag = -1);
    // The icon of a piece on a slot: the slot's background hidden, an item sprite with the tag added
    // and appended to the touch list. Null without a design row.
    DragDropSprite* showOnSlot(int sysId, const engine::Point& at, int tag, engine::Node* background);
    // Removes the icon of the tag from the page and the touch list and shows the background again.
    void clearSlot(int tag, engine::Node* background);

    // An image button (a frame, or a picture file without one) in a menu of its own at the priority.
    engine::MenuItem* imageButton(const char* picture, const engine::Point& at, int tag, int priority,
                                  std::function<void(engine::MenuItem*)> onTap);

    // The tip of a panel cell on the left with the marker on the cell.
    void tipOfCell(int cell);
    // The tip of a live record (found by unit id) or, without one, of an item id, on the right.
    void tipOfRecord(std::int64_t unitId, int orFallbackId);

    // The have/need material sprite at a place: replaces the child of the tag.
    DragDropSprite* materialSprite(int icon, int have, int need, int quality, const engine::Point& at, int tag);

    // The offer to buy the missing materials: p x m gold for m of the item, in a dialog tagged with
    // the total. Its yes opens the recharge for tag 0, asks again when the total is more than the
    // player's gold, and otherwise runs `buy`. False (nothing shown) without a price.
    bool offerGoldPurchase(int itemId, int missing, std::function<void()> buy);
    void answerGoldOffer(int total, const std::function<void()>& buy);

    // `ShowAnimate(kind, prefix, first, last)` at the point with its rising text.
    void playEffect(int kind, const char* prefix, int first, int last, const engine::Point& at, const std::string& text,
                    const engine::Point& textAt);
    // The forging flash over the furnace.
    void playForgingFlash();

    static FunctionLayer* functionBar();

    std::unique_ptr<XDataArray> candidates_;
    ForgingRightEquipLayer* panel_ = nullptr;
    engine::Retained<DragViewLayer> drag_;
    engine::Retained<engine::ObjectArray> touch_;
    Replies replies_;
    std::string atlas_;
};
