// The guild as the started client reaches it: the start-up registration, the game scene with its live main
// interface made by the server's first scene push, the guild changes and the openers of the guild screens.
#include "main/MainUIBtnData.h"
#include "main/MainUILayer.h"
#include "main/MainUIZoomButton.h"
#include "records/GangArchitectureObject.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/RecordLists.h"
#include "social/ChatMainLayer.h"
#include "social/GangChange.h"
#include "social/GangCreateLayer.h"
#include "social/GangInforLayer.h"
#include "social/GangListLayer.h"
#include "tests/app/StartedClientFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "ui/FunctionLayer.h"
#include "ui/InputEditText.h"
#include "ui/SceneManager.h"
#include "ui/TabLayer.h"
#include "ui/UILinkHelper.h"
#include "ui/YesNoDialog.h"

#include "family.pb.h"
#include "scene.pb.h"

#include <gtest/gtest.h>

namespace {

using testsupport::designRow;

using startedclient::kCity;

class GuildClientTest : public startedclient::StartedClientFixture {
protected:
    GuildClientTest() {
        // The function menu's first row holds the guild.
        designRow(MainUIBtnData::kZoomMenuTable, {{"a", "1"}, {"c", "2"}, {"d", "1500"}, {"e", "1100"}});
        // The guild window of the main interface shows the info page; a link opens the list.
        designRow("leftTabLayerData", {{"a", "1500"}, {"c", "1_71"}, {"d", "0"}});
        designRow("界面ID大全", {{"a", "777"}, {"c", "3"}, {"d", "15008"}});
    }

    // The guild's button of the function menu, moved off its row: a rebuild of the rows puts it back.
    engine::Node* displacedGuildButton(engine::Point& rowPlace) {
        engine::Node* button = hud() && hud()->zoomButton() ? hud()->zoomButton()->childByTag(1500) : nullptr;
        if (!button)
            return nullptr;
        rowPlace = button->position();
        button->setPosition(rowPlace.x + 333.f, rowPlace.y + 333.f);
        return button;
    }
    static engine::Node* fullScreen() { return SceneManager::sharedSceneManager()->getFullScreenLayer(); }
    void closeWindows() {
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        SceneManager::sharedSceneManager()->removeFuncLayer();
        driver.step();
    }
    // Function 1500 of the main interface.
    void openGuildFunction() {
        hud()->fastOpenBtnWithID(1500, 0);
        driver.step();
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



TEST_F(GuildClientTest, TheGuildFunctionAndTheLinkOpenTheListWithoutAGuildAndTheGuildWindowWithOne) {
    ASSERT_NE(nullptr, enterGame());
    openGuildFunction();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangListLayer>(fullScreen()));
    closeWindows();

    UILinkHelper::shared()->gotoTheLayer(777);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangListLayer>(fullScreen()));
    closeWindows();

    role()->gangId = 42;
    openGuildFunction();
    auto* window = dynamic_cast<TabLayer*>(testsupport::firstNodeOfType<TabLayer>(fullScreen()));
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(1500, window->functionId());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<GangListLayer>(fullScreen()));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangInforLayer>(window));
}

// Joining, founding and leaving through the screens and the server's answers.
TEST_F(GuildClientTest, JoiningFoundingAndLeavingRebuildTheRowsAndLeavingReturnsToTheList) {
    ASSERT_NE(nullptr, enterGame());
    engine::Point rowPlace;

    // Joining from the list.
    openGuildFunction();
    ASSERT_NE(nullptr, testsupport::firstNodeOfType<GangListLayer>(fullScreen()));
    engine::Node* button = displacedGuildButton(rowPlace);
    ASSERT_NE(nullptr, button);
    game::GFamily::Msg_120_3_ joined;
    joined.mutable_family()->set_id(42);
    deliver(120, 3, joined);
    driver.step();
    EXPECT_EQ(42, role()->gangId);
    EXPECT_EQ(rowPlace.y, button->position().y);
    EXPECT_EQ(nullptr, fullScreen());
    auto* guildWindow = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer());
    ASSERT_NE(nullptr, guildWindow);
    GangInforLayer* page = testsupport::firstNodeOfType<GangInforLayer>(guildWindow);
    ASSERT_NE(nullptr, page);

    // Leaving from the info page.
    game::GFamily::Msg_120_2_ info;
    info.mutable_family()->set_id(42);
    info.mutable_family()->set_name("天下会");
    info.mutable_rolemember()->set_duty(4);
    deliver(120, 2, info);
    store()->isGetGangBuildData = true;
    button = displacedGuildButton(rowPlace);
    deliver(120, 4, game::GFamily::Msg_120_2_());
    driver.step();
    EXPECT_EQ(0, role()->gangId);
    EXPECT_EQ("", store()->gangObject->name);
    EXPECT_FALSE(store()->isGetGangBuildData);
    EXPECT_EQ(rowPlace.y, button->position().y);
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getFuncLayer());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangListLayer>(fullScreen()));
    closeWindows();

    // After leaving: the function opens the list again and the chat refuses its guild tab.
    openGuildFunction();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangListLayer>(fullScreen()));
    ChatMainLayer* chat = ChatMainLayer::create(false, 0);
    ASSERT_NE(nullptr, chat);
    scene()->addChild(chat, 50);
    chat->setSelectTab(1);
    EXPECT_EQ(0, chat->tab());
    chat->removeFromParent();

    // Founding from the list's dialog.
    auto* list = testsupport::firstNodeOfType<GangListLayer>(fullScreen());
    ASSERT_NE(nullptr, list);
    list->addChild(GangCreateLayer::create(), 20); // what the list's create button adds
    button = displacedGuildButton(rowPlace);
    game::GFamily::Msg_120_1_ founded;
    founded.mutable_family()->set_id(43);
    deliver(120, 1, founded);
    driver.step();
    EXPECT_EQ(nullptr, shown<GangCreateLayer>());
    EXPECT_EQ(43, role()->gangId);
    EXPECT_EQ(rowPlace.y, button->position().y);
    EXPECT_NE(nullptr, dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer()));
}

} // namespace
