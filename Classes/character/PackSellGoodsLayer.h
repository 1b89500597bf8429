#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/DragViewLayer.h"

#include <memory>
#include <vector>

namespace engine {
class MenuItem;
}
class BagObject;
class PackSellRightLayer;
class XDataArray;
namespace game::GBag {
class Msg_80_10_;
}

// The bulk-sell screen: the sellable bag items on the right, up to 16 chosen ones on the left, and
// one request 80/10 for all of them. It keeps copies of the records it shows and chose; before
// selling it checks that every chosen cell still holds its piece.
class PackSellGoodsLayer : public engine::Layer, public DragViewLayerDelegate {
public:
    enum OperateType { kAdd = 1, kRemove = 2 };

    static constexpr int kMaxChosen = 16;
    static constexpr int kSlotBase = 1000;
    static constexpr int kChosenIconTagBase = 2000;
    static constexpr int kSellTag = 100;
    static constexpr int kConfirmTag = 105;
    static constexpr int kDragPriority = 17;
    static constexpr int kButtonPriority = 16;

    static PackSellGoodsLayer* create();
    ~PackSellGoodsLayer() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    void ViewMoveEvent(const engine::Point& point, int kind) override;
    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DragReleaseEvent(DragDropSprite* fromSlot, DragDropSprite* item, DragDropSprite* toSlot,
                          DragDropSprite* occupant) override;
    void onSold(const game::GBag::Msg_80_10_& reply);

    // Fills the sellable list from the bag.
    void loadItemData();
    void updateLeftView();
    void updateLeftItemArray(BagObject* record, OperateType operation, int cell);
    void resetDataAndView();
    bool hasValuableGoods() const;
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(engine::Node* dialog);

    // Whether a record may be sold at all.
    static bool isSellable(const BagObject& record);

    XDataArray* sellable() const { return sellable_.get(); }
    XDataArray* chosen() const { return chosen_.get(); }
    PackSellRightLayer* rightGrid() const { return right_; }
    DragViewLayer* dragLayer() const { return drag_.get(); }

private:
    std::unique_ptr<XDataArray> sellable_;
    std::unique_ptr<XDataArray> chosen_;
    std::vector<int> chosenCells_;
    engine::Retained<engine::ObjectArray> left_;
    engine::Retained<DragViewLayer> drag_;
    PackSellRightLayer* right_ = nullptr;
    Replies replies_;
};
