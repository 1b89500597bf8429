// A purge of the game state (a new connection, the way back to login) with a page of the shops
// open: every page that shows records of the store closes with it.

#include "app/GameWindows.h"
#include "shop/ShopWindows.h"
#include "tests/support/PurgeWithPagesOpen.h"
#include "tests/support/ScreenFixture.h"

#include <gtest/gtest.h>

namespace {

class PurgeClosesPagesTest : public testsupport::ScreenTest {};

TEST_F(PurgeClosesPagesTest, EveryPageThatShowsRecordsCloses) {
    connect();
    const testsupport::PurgeResult result = testsupport::purgeWithEachPageOpen(
        driver, [this](int id) { openWindow(id); }, [] { ShopWindows::registerAll(); },
        [] { GameWindows::registerAll(); });
    // The pages that show records of the store: each was on the stage, and each closed.
    EXPECT_EQ((std::vector<std::string>{"window 1720", "window 1730", "window 3110", "window 3400", "window 3410",
                                        "window 3500", "window 3800", "tab 34", "tab 35", "tab 36", "tab 37", "tab 38",
                                        "part VipMainLayer"}),
              result.watched);
    // The others hold nothing of the store: the shop pages (their own goods list), the diamond opening page and the
    // recharge packs.
    EXPECT_EQ((std::vector<std::string>{"window 3120", "window 3130", "window 3140", "window 3150", "window 3160",
                                        "window 3401", "tab 3170"}),
              result.unwatched);
    EXPECT_EQ(std::vector<std::string>{}, result.stayed);
}

} // namespace
