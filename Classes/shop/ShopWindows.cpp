#include "shop/ShopWindows.h"

#include "shop/DiamondLayer.h"
#include "shop/ShouChongLayer.h"
#include "shop/VipChargeLayer.h"
#include "shop/VipMainLayer.h"
#include "ui/ScreenKit.h"
#include "ui/WindowRegistry.h"

void ShopWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();

    // Recharge, the first-recharge bonus, the diamond privileges and VIP.
    screenkit::registerTab<VipChargeLayer>();
    screenkit::registerScreen<ShouChongLayer>();
    screenkit::registerScreen<DiamondLayer>();
    registry.registerWindow(DiamondLayer::kOtherFunctionId, [] { return DiamondLayer::create(); });
    screenkit::registerScreen<OpenDiamondLayer>();
    screenkit::registerScreen<VipMainLayer>();
    registry.registerPart(VipMainLayer::kPartName, [](engine::Node*, int) { return VipMainLayer::create(); });
}
