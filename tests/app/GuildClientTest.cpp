// The guild as the started client reaches it: the start-up registration, the game scene with its live main
// interface made by the server's first scene push, the guild changes and the openers of the guild screens.
#include "app/GameScene.h"
#include "app/GameWindows.h"
#include "app/ScriptStartup.h"
#include "data/GlobalDataObject.h"
#include "engine/script/ScriptEngine.h"
#include "main/MainUIBtnData.h"
#include "main/MainUILayer.h"
#include "main/MainUIZoomButton.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "records/GangArchitectureObject.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/RecordLists.h"
#include "social/GangChange.h"
#include "tests/data/DesignRows.h"
#include "tests/support/NodeQueries.h"
#include "tests/world/MapLayerFixture.h"
#include "ui/SceneManager.h"

#include "scene.pb.h"

#include <gtest/gtest.h>

namespace {

using designrows::addRow;

constexpr int kCity = 13201;

class GuildClientTest : public maplayers::MapLayerTest {
protected:
    GuildClientTest() {
        GameWindows::registerAll();
        ScriptStartup::startScriptEngine();
        designrows::namedTable("GameSceneRes");
        writeMap(kCity, 2000, 2000);
        // The function menu's first row holds the guild.
        addRow(designrows::namedTable(MainUIBtnData::kZoomMenuTable), {{"a", "1"}, {"c", "2"}, {"d", "1500"}, {"e", "1100"}});
        role()->level = 40;
        store()->guideId = 60;
        store()->finishGuideId = 60;
        store()->globalDataObject->isOpenTaskPanel = 0;
    }
    ~GuildClientTest() override { engine::ScriptEngine::purgeSharedEngine(); }

    GameScene* enterGame() {
        GCResponseHelper::installPreDispatch();
        GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
        SceneManager::sharedSceneManager()->setGameScene(nullptr);
        game::GScene::Msg_70_1_ push;
        push.set_sceneid(kCity);
        push.mutable_pos()->set_posx(500);
        push.mutable_pos()->set_posy(1500);
        deliver(70, 1, push);
        driver.step();
        for (int i = 0; i < 200 && !(city() && city()->tilesBuilt()); ++i)
            driver.step();
        auto* game = dynamic_cast<GameScene*>(engine::Director::shared().runningScene());
        EXPECT_NE(nullptr, game);
        EXPECT_NE(nullptr, hud());
        return game;
    }
    static MainUILayer* hud() {
        return dynamic_cast<MainUILayer*>(SceneManager::sharedSceneManager()->getMainUILayer());
    }
    static BigMapLayer* city() { return dynamic_cast<BigMapLayer*>(MapManager::sharedMapManager()->mapLayer()); }

    // The guild's button of the function menu, moved off its row: a rebuild of the rows puts it back.
    engine::Node* displacedGuildButton(engine::Point& rowPlace) {
        engine::Node* button = hud() && hud()->zoomButton() ? hud()->zoomButton()->childByTag(1500) : nullptr;
        if (!button)
            return nullptr;
        rowPlace = button->position();
        button->setPosition(rowPlace.x + 333.f, rowPlace.y + 333.f);
        return button;
    }
};

TEST_F(GuildClientTest, EveryGuildChangeRebuildsTheFunctionRowsAndLeavingForgetsTheGuild) {
    ASSERT_NE(nullptr, enterGame());
    engine::Point rowPlace;
    engine::Node* button = displacedGuildButton(rowPlace);
    ASSERT_NE(nullptr, button);

    gangchange::joined(42);
    EXPECT_EQ(42, role()->gangId);
    EXPECT_EQ(rowPlace.x, button->position().x);
    EXPECT_EQ(rowPlace.y, button->position().y);

    store()->gangObject->name = "天下会";
    store()->gangObject->gangId = 42;
    store()->mainGangObject->duty = 1;
    store()->gangDuty = 1;
    store()->isGetGangBuildData = true;
    recordlists::at<GangArchitectureObject>(store()->gangBuildLevelArray, 0)->level = 5;
    store()->isGetGangXiulianData = true;
    button = displacedGuildButton(rowPlace);
    gangchange::left();
    EXPECT_EQ(0, role()->gangId);
    EXPECT_EQ("", store()->gangObject->name);
    EXPECT_EQ(0, store()->gangObject->gangId);
    EXPECT_EQ(0, store()->mainGangObject->duty);
    EXPECT_EQ(0, store()->gangDuty);
    EXPECT_FALSE(store()->isGetGangBuildData);
    EXPECT_FALSE(store()->isGetGangXiulianData);
    EXPECT_EQ(1, recordlists::at<GangArchitectureObject>(store()->gangBuildLevelArray, 0)->level);
    EXPECT_EQ(rowPlace.x, button->position().x);
    EXPECT_EQ(rowPlace.y, button->position().y);
}

} // namespace
