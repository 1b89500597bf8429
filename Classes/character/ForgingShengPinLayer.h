/*
 * Declares the advancement page: its touch handlers, the selection they share and the reply
 * handler for 90/9. The selection is a grid cell plus a unit id, and the two are set and cleared
 * together.
 */
#pragma once

#include "net/SpendGuard.h"
#include "character/ForgingPage.h"

#include <cstdint>
#include <memory>

class BagObject;
class ResponseData;
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine
namespace game::GForge {
class Msg_90_9_;
}

// The advancement page (tab 20): a piece of level 30 or more, quality 4 or more with an advanced
// form, the advancement stones of its quality ("装备进阶") and the silver, and the request 90/9.
class ForgingShengPinLayer : public ForgingPage {
public:
    static constexpr int kFunctionId = 20;
    static constexpr int kGuideStep = 1350;
    static constexpr int kStoneButtonTag = 201;
    static constexpr int kStoneSpriteTag = 2001;
    static constexpr int kAdvanceTag = 100;

    static ForgingShengPinLayer* create() { return screenkit::create<ForgingShengPinLayer>(); }
    // Defined in the source file because BagObject is only forward-declared here, and destroying
    // stone_ needs the complete type.
    ~ForgingShengPinLayer() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void TutorialFinish();

    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void loadItemData() override;
    void updateLeftView(int cell);
    void resetLeftView();
    void function_menuitem(engine::MenuItem* sender);
    void itemClicked(engine::MenuItem* sender);

    std::int64_t selectedIndex() const { return selectedIndex_; }
    int stoneId() const { return stoneId_; }
    engine::SystemFontLabel* costLabel() const { return costLabel_; }

private:
    void onAdvance(const game::GForge::Msg_90_9_& reply, const ResponseData& response);
    void placeholderStone();

    // The chosen grid cell, or -1 for no selection; the handlers test this field before they use
    // selectedUnit_.
    std::int64_t selectedIndex_ = -1;
    std::int64_t selectedUnit_ = 0;
    // Stays -1 until a piece with an advancement row is chosen, and resetLeftView leaves it as it
    // is.
    int stoneId_ = -1;
    // An owned copy whose num is the sum over all stacks, not a live bag record; null when the
    // player has none.
    std::unique_ptr<BagObject> stone_;
    engine::Sprite* slotBackground_ = nullptr;
    engine::SystemFontLabel* costLabel_ = nullptr;
    SpendGuard advanceGuard_{90, 9, "ForgingShengPinLayer"};
};
