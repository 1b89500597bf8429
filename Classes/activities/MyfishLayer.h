#pragma once

#include "data/XDataArray.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"

#include <memory>

class BagObject;
class FishLayer;
namespace engine {
class MenuItem;
class Sprite;
} // namespace engine
namespace game::GFishing {
class Msg_330_2_;
class Msg_330_3_;
class Msg_330_6_;
} // namespace game::GFishing

// The catch popup of the fishing screen: the texts of the fishing rules for the player's level and
// the player's basket in a 4 x 4 grid; a fish can be used (330/3) from its item tip and the whole
// basket exchanged for money (330/6). It stands on the running scene and goes with the fishing
// screen that opened it.
class MyfishLayer : public engine::Layer {
public:
    static constexpr int kCells = 16;
    static constexpr int kExchangeTag = 100;
    static constexpr int kUseTag = 200;
    static constexpr int kTipTag = 300;
    static constexpr int kTouchPriority = 30;

    static MyfishLayer* createWithFather(FishLayer* father);
    ~MyfishLayer() override;
    bool initWithFather(FishLayer* father);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void menuCallback(engine::MenuItem* sender);
    void closeLayer();
    void tipLayerCloseCallback();

    engine::Node* basketPanel() const { return basketPanel_; }
    engine::Sprite* cellIcon(int cell) const { return cell >= 0 && cell < kCells ? cellIcons_[cell] : nullptr; }
    const XDataArray& basketList() const { return basketList_; }
    int selectedCell() const { return selectedCell_; }
    // Selects a cell as a touch on its picture does, without the tip (cells outside the basket too).
    void selectCell(int cell) { selectedCell_ = cell; }

private:
    void onBasket(const game::GFishing::Msg_330_2_& reply);
    void onUsed(const game::GFishing::Msg_330_3_& reply);
    void onExchanged(const game::GFishing::Msg_330_6_& reply);
    void openTip(int cell);
    SpendGuard exchangeGuard_{330, 6, "MyfishLayer"};
    SpendGuard useGuard_{330, 3, "MyfishLayer"};

    Replies replies_;
    engine::Node* basketPanel_ = nullptr;
    engine::Sprite* cellIcons_[kCells] = {};
    XDataArray basketList_;
    int selectedCell_ = -1;
    engine::Node* selectionHighlight_ = nullptr;
    engine::WeakNodeRef father_;
    // The item shown by the open tip.
    std::unique_ptr<BagObject> tipItem_;
};
