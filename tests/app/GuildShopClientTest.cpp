// The guild shop and the weekly awards as the started client reaches them: the guild window of the
// main interface's guild function opens on the shop's left tab, and the tab frame builds the shop
// and award pages by their function ids.
#include "app/GameScene.h"
#include "app/GameWindows.h"
#include "app/ScriptStartup.h"
#include "data/GlobalDataObject.h"
#include "engine/script/ScriptEngine.h"
#include "main/MainUILayer.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "social/GangAwardLayer.h"
#include "social/GangShopLayer.h"
#include "tests/data/DesignRows.h"
#include "tests/support/NodeQueries.h"
#include "tests/world/MapLayerFixture.h"
#include "ui/SceneManager.h"
#include "ui/TabLayer.h"

#include "scene.pb.h"

#include <gtest/gtest.h>

namespace {

using designrows::addRow;

constexpr int kCity = 13201;

class GuildShopClientTest : public maplayers::MapLayerTest {
protected:
    GuildShopClientTest() {
        GameWindows::registerAll();
        ScriptStartup::startScriptEngine();
        designrows::namedTable("GameSceneRes");
        writeMap(kCity, 2000, 2000);
        // The guild window: the info tab and the shop tab.
        addRow(designrows::namedTable("leftTabLayerData"), {{"a", "1500"}, {"c", "2_71_73"}, {"d", "0"}});
        role()->level = 40;
        role()->gangId = 42;
        store()->guideId = 60;
        store()->finishGuideId = 60;
        store()->globalDataObject->isOpenTaskPanel = 0;
    }
    ~GuildShopClientTest() override { engine::ScriptEngine::purgeSharedEngine(); }

    void enterGame() {
        GCResponseHelper::installPreDispatch();
        GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
        SceneManager::sharedSceneManager()->setGameScene(nullptr);
        game::GScene::Msg_70_1_ push;
        push.set_sceneid(kCity);
        push.mutable_pos()->set_posx(500);
        push.mutable_pos()->set_posy(1500);
        deliver(70, 1, push);
        driver.step();
        for (int i = 0; i < 200 && !hud(); ++i)
            driver.step();
        ASSERT_NE(nullptr, dynamic_cast<GameScene*>(engine::Director::shared().runningScene()));
        ASSERT_NE(nullptr, hud());
    }
    static MainUILayer* hud() {
        return dynamic_cast<MainUILayer*>(SceneManager::sharedSceneManager()->getMainUILayer());
    }
};

TEST_F(GuildShopClientTest, TheGuildWindowOpensOnTheShopTabAndTheFrameBuildsBothPages) {
    enterGame();
    hud()->deelWithAllFunction(1500, GangShopLayer::kTabId);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangShopLayer>(engine::Director::shared().runningScene()));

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
