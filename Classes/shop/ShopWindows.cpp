#include "shop/ShopWindows.h"

#include "shop/DiamondLayer.h"
#include "shop/MarketBuyLayer.h"
#include "shop/MarketMineLayer.h"
#include "shop/MarketSellLayer.h"
#include "shop/MysticLayer.h"
#include "shop/ShopLayer.h"
#include "shop/ShouChongLayer.h"
#include "shop/VipChargeLayer.h"
#include "shop/VipMainLayer.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"

void ShopWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();

    // The shops (tabs 3120 to 3160 of the shop window, kinds 1 to 5), the mystery shop (3110) and
    // the player market (left tabs 34 to 38 of page 1710, pages 1720 and 1730).
    for (int kind = 1; kind <= ShopLayer::kKinds; ++kind)
        registry.registerWindow(ShopLayer::kFirstTab + 10 * (kind - 1), [kind] { return ShopLayer::create(kind); });
    screenkit::registerScreen<MysticLayer>();
    for (int category = 1; category <= 5; ++category)
        registry.registerTab(MarketBuyLayer::kFirstTab + category - 1,
                             [category] { return MarketBuyLayer::create(category); });
    screenkit::registerScreen<MarketSellLayer>();
    registry.registerWindow(MarketMineLayer::kFunctionId, [] { return MarketMineLayer::create(0); });
    // Recharge, the first-recharge bonus, the diamond privileges and VIP.
    screenkit::registerTab<VipChargeLayer>();
    screenkit::registerScreen<ShouChongLayer>();
    screenkit::registerScreen<DiamondLayer>();
    registry.registerWindow(DiamondLayer::kOtherFunctionId, [] { return DiamondLayer::create(); });
    screenkit::registerScreen<OpenDiamondLayer>();
    screenkit::registerScreen<VipMainLayer>();
    registry.registerPart(VipMainLayer::kPartName, [](engine::Node*, int) { return VipMainLayer::create(); });
}
