// The guild shop and the weekly awards as the started client reaches them: the guild window of the
// main interface's guild function opens on the shop's left tab, and the tab frame builds the shop
// and award pages by their function ids.
#include "main/MainUILayer.h"
#include "social/GangAwardLayer.h"
#include "social/GangShopLayer.h"
#include "tests/app/StartedClientFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "ui/SceneManager.h"
#include "ui/TabLayer.h"

#include "scene.pb.h"

#include <gtest/gtest.h>

namespace {

using testsupport::designRow;

using startedclient::kCity;

class GuildShopClientTest : public startedclient::StartedClientFixture {
protected:
    GuildShopClientTest() {
        // The guild window: the info tab and the shop tab.
        designRow("leftTabLayerData", {{"a", "1500"}, {"c", "2_71_73"}, {"d", "0"}});
        role()->gangId = 42;
    }
};

TEST_F(GuildShopClientTest, TheGuildWindowOpensOnTheShopTabAndTheFrameBuildsBothPages) {
    ASSERT_NE(nullptr, enterGame());
    hud()->deelWithAllFunction(1500, GangShopLayer::kTabId);
    driver.step();
    EXPECT_NE(nullptr, shown<GangShopLayer>());

    for (int page : {GangShopLayer::kFunctionId, GangAwardLayer::kFunctionId}) {
        TabLayer* window = TabLayer::create(page, -1);
        ASSERT_NE(nullptr, window) << page;
        engine::Node* shown = window->currentPage();
        EXPECT_TRUE(page == GangShopLayer::kFunctionId ? dynamic_cast<GangShopLayer*>(shown) != nullptr
                                                       : dynamic_cast<GangAwardLayer*>(shown) != nullptr)
            << page;
    }
}

} // namespace
