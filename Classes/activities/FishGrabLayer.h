#pragma once

#include "data/XDataArray.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"

#include <memory>

class BagObject;
class FishLayer;
class FisherObject;
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine
namespace game::GFishing {
class Msg_330_4_;
class Msg_330_5_;
class Msg_330_8_;
class Msg_330_13_;
} // namespace game::GFishing

// The grab screen of the fishing screen: the players who are fishing, five to a page, the basket
// of the chosen one, and the grab of one fish (330/4), which the server settles with a fight
// (battle type 15). It stands on the running scene, holds the fishing screen by a weak handle and
// closes when that screen leaves.
class FishGrabLayer : public engine::Layer {
public:
    static constexpr int kCells = 16;
    static constexpr int kPageSize = 5;
    static constexpr int kGrabTag = 100;
    static constexpr int kPreviousTag = 101;
    static constexpr int kNextTag = 102;
    static constexpr int kRowTag = 103;
    static constexpr int kTipTag = 200;
    static constexpr int kRowsTag = 300;
    static constexpr int kHighlightTag = 400;
    static constexpr int kTouchPriority = 30;
    static constexpr int kGrabBattle = 15;

    static FishGrabLayer* createWithFather(FishLayer* father);
    ~FishGrabLayer() override;
    bool initWithFather(FishLayer* father);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void menuCallback(engine::MenuItem* sender);
    void closeLayer();
    void tipLayerCloseCallback();
    void updatePlayerList();
    void updateFishBasket(int row);
    void FightCallback(int battleType);

    const XDataArray& fisherList() const { return fisherList_; }
    FisherObject* fisherAt(int row) const;
    int selectedRow() const { return selectedRow_; }
    int selectedCell() const { return selectedCell_; }
    int grabbedFish() const { return grabbedFish_; }
    int currentPage() const { return currentPage_; }
    int totalPages() const { return totalPages_; }
    engine::Sprite* cellIcon(int cell) const { return cell >= 0 && cell < kCells ? cellIcons_[cell] : nullptr; }
    engine::Node* basketPanel() const { return basketPanel_; }
    engine::Node* listPanel() const { return listPanel_; }
    engine::SystemFontLabel* pageLabel() const { return pageLabel_; }
    engine::SystemFontLabel* basketTitleLabel() const { return basketTitleLabel_; }
    // Selects a cell as a touch on its picture does, without the tip (cells outside the basket too).
    void selectCell(int cell) { selectedCell_ = cell; }

private:
    FishLayer* fishingScreen() const;
    template <class List> void takeList(const List& list);
    void requestPage(int page);
    void requestBasket(int row);
    void closeTip();
    void openTip(int cell);

    void onGrab(const game::GFishing::Msg_330_4_& reply);
    void onList(const game::GFishing::Msg_330_5_& push);
    void onBasket(const game::GFishing::Msg_330_8_& reply);
    void onPage(const game::GFishing::Msg_330_13_& reply);
    void onFightReport(const ResponseData& response);

    Replies replies_;
    XDataArray fisherList_;
    int selectedRow_ = -1;
    int selectedCell_ = -1;
    engine::SystemFontLabel* basketTitleLabel_ = nullptr;
    engine::Node* selectionHighlight_ = nullptr;
    engine::Sprite* cellIcons_[kCells] = {};
    engine::Node* basketPanel_ = nullptr;
    engine::Node* listPanel_ = nullptr;
    int grabbedFish_ = 0;
    engine::WeakNodeRef fishingScreen_;
    int currentPage_ = 1;
    int totalPages_ = 1;
    engine::SystemFontLabel* pageLabel_ = nullptr;
    engine::MenuItem* previousButton_ = nullptr;
    engine::MenuItem* nextButton_ = nullptr;
    // A grab waits for its reply: a second press sends nothing.
    bool grabPending_ = false;
    std::unique_ptr<BagObject> tipItem_;
};
