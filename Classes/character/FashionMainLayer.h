#pragma once

#include "character/LoadedSheets.h"
#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"
#include "ui/AutoAdjustScrollView.h"
#include "ui/ScreenKit.h"

#include <vector>

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine
namespace game::GEquip {
class Msg_40_8_;
}
namespace game::GRole {
class Msg_20_15_;
}
class LittlePointNode;

// The fashion page (left tab 56): the player's figure in the fashion worn or previewed and the
// bonuses of the lit fashions on the left, a paged strip of the fashions on the right, four to a
// page, each with its picture, name, bonuses and one action: wear a lit fashion (40, 7), light one
// held as an item (40, 6), or buy one in the shop window. It redraws from the pushes 40/8 and 20/15.
class FashionMainLayer : public engine::Layer, public AutoAdjustScrollViewDelegate {
public:
    static constexpr int kTabId = 56;
    static constexpr int kFigureTag = 150;
    static constexpr int kBonusValueTagBase = 200;
    static constexpr int kCardTagBase = 300;
    static constexpr int kBuyTagBase = 400;
    static constexpr int kWearTagBase = 500;
    static constexpr int kLightTagBase = 600;
    static constexpr int kPictureTagBase = 1000;
    static constexpr int kPerPage = 4;
    static constexpr float kPageWidth = 600.f;
    static constexpr float kSwipe = 50.f;

    // What a card's action button does.
    enum class Action { Buy, Wear, LightUp };

    static FashionMainLayer* create() { return screenkit::create<FashionMainLayer>(); }
    ~FashionMainLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onLoadResource();
    void addItemsTopLayer();
    void updateSingleItemFromPLayer(int j);
    void updateAttrData();
    void updateLeftModel();
    static bool hasFashion(int fashionId);
    void adjustScrollView(float dx);

    void touchBegin(engine::Touch* touch) override;
    void touchEnd(engine::Touch* touch) override;

    // The x of card j in the strip.
    static float cardX(int j) { return 74.f + 150.f * float(j); }

    int pages() const { return pages_; }
    int currentPage() const { return page_; }
    const std::vector<int>& shownFashions() const { return shown_; }
    engine::Sprite* selectionFrame() const { return selection_; }
    engine::Node* container() const { return container_; }
    AutoAdjustScrollView* strip() const { return scroll_; }
    const LoadedSheets& sheets() const { return sheets_; }

private:
    void cardTapped(int j);
    void actionTapped(Action action, int j);
    void placeButton(int j, Action action, bool enabled);
    void showFigure(const std::string& frame);
    void onFashions(const game::GEquip::Msg_40_8_& push);
    void onRole(const game::GRole::Msg_20_15_& push);
    void onAnswer(const ResponseData&) {}
    SpendGuard lightUpGuard_{40, 6, "FashionMainLayer"};

    Replies replies_;
    LoadedSheets sheets_;
    int pages_ = 0;
    int page_ = 1;
    // The fashion ids that got a card, in card order.
    std::vector<int> shown_;
    engine::Sprite* selection_ = nullptr;
    engine::Node* container_ = nullptr;
    AutoAdjustScrollView* scroll_ = nullptr;
    LittlePointNode* dots_ = nullptr;
    engine::Point touchStart_;
    bool touching_ = false;
};
