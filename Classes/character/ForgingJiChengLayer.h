#pragma once

#include "character/ForgingPage.h"

#include "character/ForgingRules.h"

#include <cstdint>

class BagObject;
class ResponseData;
namespace game::GForge {
class Msg_90_2_;
}
namespace engine {
class MenuItem;
class Sprite;
class SystemFontLabel;
} // namespace engine

// The strengthening transfer page (tab 19, link window 13103): a source piece and a lower target
// from the panel, both star rows, the terms of "强化转移费用表", the price in silver or gold, and
// the request 90/2. Gold mode asks first (tip kind 14) and lasts for the life of the page.
class ForgingJiChengLayer : public ForgingPage {
public:
    static constexpr int kFunctionId = 19;
    static constexpr int kLinkWindow = 13103;
    static constexpr int kGoldTipKind = 14;
    static constexpr int kSourceSlot = 1000;
    static constexpr int kTargetSlot = 1001;
    static constexpr int kSourceIconTag = 2000;
    static constexpr int kTargetIconTag = 2001;
    static constexpr int kTermsTag = 200;
    static constexpr int kSilverTag = 1;
    static constexpr int kGoldTag = 2;
    static constexpr int kTransferTag = 100;
    static constexpr int kConfirmTag = 800;

    static ForgingJiChengLayer* create() { return screenkit::create<ForgingJiChengLayer>(); }
    bool init() override;

    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override;
    void loadItemData() override;
    void function_menuitem(int tag);
    void updateLeftView();
    void resetView();

    bool goldMode() const { return gold_; }
    int silverPrice() const { return silver_; }
    int goldPrice() const { return terms_.gold; }
    std::int64_t sourceUnit() const { return sourceUnit_; }
    std::int64_t targetUnit() const { return targetUnit_; }
    engine::SystemFontLabel* termsLabel() const { return termsLabel_; }
    engine::SystemFontLabel* priceLabel() const { return priceLabel_; }

private:
    void findStrengShiftCost();
    void pick(int cell);
    void send();
    void onTransfer(const game::GForge::Msg_90_2_& reply, const ResponseData& response);
    void showTerms();

    std::int64_t sourceUnit_ = 0;
    std::int64_t targetUnit_ = 0;
    int sourceLevel_ = 0;
    int sourceBreakthrough_ = 0;
    int sourceQuality_ = 0;
    int targetLevel_ = 0;
    int targetQuality_ = 0;
    forge::TransferTerms terms_;
    int silver_ = 0;
    bool gold_ = false;
    bool goldPending_ = false;
    engine::SystemFontLabel* termsLabel_ = nullptr;
    engine::SystemFontLabel* priceLabel_ = nullptr;
    engine::Sprite* sourceBackground_ = nullptr;
    engine::Sprite* targetBackground_ = nullptr;
    engine::Sprite* currency_ = nullptr;
    engine::Sprite* marker_ = nullptr;
};
