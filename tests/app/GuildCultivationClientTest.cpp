// The guild cultivation and spirit contribution screens as the started client reaches them: the
// start-up registration, the game scene made by the server's first scene push, the spirit window
// from the assistant's daily tasks and the cultivation screen through the guild info page's part.
#include "engine/ui/MenuItem.h"
#include "main/AssistantTaskLayer.h"
#include "main/MainUILayer.h"
#include "social/GangActiveXiulianLayer.h"
#include "social/GangChange.h"
#include "social/LingqiContributeLayer.h"
#include "tests/app/StartedClientFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"

#include "family.pb.h"
#include "scene.pb.h"

#include <gtest/gtest.h>

namespace {

using startedclient::kCity;

class GuildCultivationClientTest : public startedclient::StartedClientFixture {
protected:
    GuildCultivationClientTest() { role()->gangId = 42; }
    // The cultivation circle of the guild info page: the screen's part in the function frame.
    GangActiveXiulianLayer* openCultivation() {
        engine::Node* window = WindowRegistry::shared().createPart(GangActiveXiulianLayer::kPartName, nullptr, 0);
        EXPECT_NE(nullptr, window);
        if (!window)
            return nullptr;
        SceneManager::sharedSceneManager()->openFuncFullScreenLayer(window);
        driver.step();
        return shown<GangActiveXiulianLayer>();
    }
    void closeCultivation() {
        SceneManager::sharedSceneManager()->closeFuncFullScreenLayer();
        driver.step();
        EXPECT_EQ(nullptr, shown<GangActiveXiulianLayer>());
    }
};

TEST_F(GuildCultivationClientTest, TheAssistantsDailyTaskOpensTheSpiritWindow) {
    ASSERT_NE(nullptr, enterGame());
    engine::Retained<AssistantTaskLayer> page(AssistantTaskLayer::create());
    ASSERT_NE(nullptr, page.get());
    // The go button of the third daily task.
    engine::Retained<engine::MenuItem> go(engine::MenuItem::create());
    go->setTag(AssistantTaskLayer::kGoTag + 2);
    page->menuCallBack(go.get());
    driver.step();
    EXPECT_NE(nullptr, shown<LingqiContributeLayer>());
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    EXPECT_EQ(nullptr, shown<LingqiContributeLayer>());
}

TEST_F(GuildCultivationClientTest, TheCultivationLevelsAreAskedOnceAndAgainAfterAGuildChange) {
    // Connected before the game scene, which sends the gateway header only on a connection it sees made.
    testsupport::ServerConnection server;
    ASSERT_TRUE(server.open(driver));
    ASSERT_NE(nullptr, enterGame());

    ASSERT_NE(nullptr, openCultivation());
    EXPECT_EQ(1u, server.sent(120, 38).size());
    game::GFamily::Msg_120_38_ levels;
    game::GFamily::MXiuLianData* skill = levels.add_xiulianlist();
    skill->set_id(200);
    skill->set_level(7);
    testsupport::deliverReply(driver, 120, 38, levels);
    EXPECT_TRUE(store()->isGetGangXiulianData);
    closeCultivation();

    GangActiveXiulianLayer* screen = openCultivation();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(7, screen->shownLevel());
    EXPECT_EQ(1u, server.sent(120, 38).size());
    closeCultivation();

    // Another guild: its levels, not the old guild's.
    gangchange::joined(77);
    screen = openCultivation();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(2u, server.sent(120, 38).size());
    skill->set_level(2);
    testsupport::deliverReply(driver, 120, 38, levels);
    EXPECT_EQ(2, screen->shownLevel());
    closeCultivation();
}

} // namespace
