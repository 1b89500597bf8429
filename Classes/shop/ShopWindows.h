#pragma once

// Registers the windows, tabs and parts of Classes/shop (the shops, the points shop, the mystery shop,
// the player market, recharge, the first-recharge bonus, the diamond privileges and VIP) in the
// window registry.
class ShopWindows {
public:
    static void registerAll();
};
