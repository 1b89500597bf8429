// The client started as the game starts it: the start-up registration of every subsystem, the first scene push of
// the server through the real queue and dispatch making the game scene with its live main interface and city map.
// What the pushes and screens reach through the named hooks is read from the real owners on screen.
#include "app/GameScene.h"
#include "competition/TowerSelectLayer.h"
#include "data/Hook.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Menu.h"
#include "familytask.pb.h"
#include "main/MainUIChatNode.h"
#include "main/MainUILayer.h"
#include "main/MainUITipsNode.h"
#include "main/MainUIZoomButton.h"
#include "records/FamilyTaskEveryObj.h"
#include "records/FriendsBlessObject.h"
#include "records/RoleBattleObject.h"
#include "records/ZhongJiObject.h"
#include "social/BangTaskLayer.h"
#include "social/ChatLoudSpeakerNode.h"
#include "social/ChatMainLayer.h"
#include "social/FriendApplyLayer.h"
#include "social/FriendsBlessingLayer.h"
#include "social/FriendsOnekeyAdd.h"
#include "social/GangActiveArchitectureLayer.h"
#include "social/GangActiveManyHeroLayer.h"
#include "social/GangActivieDonateLayer.h"
#include "social/GangChange.h"
#include "social/JHLixianLayer.h"
#include "social/MailLayer.h"
#include "social/NearPersonLayer.h"
#include "social/NearSystemLayer.h"
#include "tests/app/StartedClientFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "ui/FuncFullScreenLayer.h"
#include "ui/FunctionLayer.h"
#include "ui/SceneManager.h"
#include "ui/TabLayer.h"
#include "ui/UILinkHelper.h"
#include "ui/XItemView.h"
#include "ui/YesNoDialog.h"
#include "world/BangTaskData.h"
#include "world/MainRole.h"
#include "world/NpcPlacements.h"
#include "world/WorldMapLayer.h"
#include "tests/support/ScreenFixture.h"
#include "world/Pet.h"
#include "world/TaskManager.h"
#include "world/TutorialLayer.h"
#include "world/TutorialNode.h"
#include "world/ZhongJiLayer.h"

#include "chat.pb.h"
#include "horse.pb.h"
#include "object.pb.h"
#include "pet.pb.h"
#include "role.pb.h"
#include "scene.pb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::designRow;

using startedclient::kCity;
constexpr int kOtherCity = 13301;
constexpr int kDungeon = 20102;

class StartedClientTest : public startedclient::StartedClientFixture {
protected:
    StartedClientTest() {
        writeMap(kOtherCity, 2000, 2000);
        writeMap(kDungeon, 2000, 2000);
        designRow("CopyMap", {{"a", std::to_string(kDungeon)}, {"t", "1"}});
    }
};

TEST_F(StartedClientTest, PetMountAndSexChangesRebuildTheFiguresOnTheCityMap) {
    ASSERT_NE(nullptr, enterGame());
    store()->isHasPet = true;
    struct Case {
        const char* name;
        int module;
        int command;
        std::function<std::string()> body;
        bool newPlayer;
        bool newPet;
    };
    const Case cases[] = {
        {"mount", 150, 6,
         [] {
             game::GHorse::Msg_150_6_ push;
             push.mutable_horse()->set_model(30002);
             push.set_rolestrength(100);
             return push.SerializeAsString();
         },
         true, false},
        {"sex", 20, 15,
         [] {
             game::GRole::Msg_20_15_ push;
             push.mutable_role()->set_sex(2);
             return push.SerializeAsString();
         },
         true, false},
        {"pet look", 110, 9,
         [] {
             game::GPet::Msg_110_9_ push;
             push.mutable_pet()->set_model(20902);
             return push.SerializeAsString();
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Retained<MainRole> player(city()->playerFigure());
        engine::Retained<Pet> pet(city()->playerPet());
        MessageCenter::shared()->addMessage(new ResponseData(c.module, c.command, 0, c.body()));
        driver.step();
        ASSERT_NE(nullptr, city()->playerFigure());
        EXPECT_EQ(c.newPlayer, city()->playerFigure() != player.get());
        if (c.newPlayer) {
            EXPECT_EQ(150, city()->playerFigure()->opacity());
            EXPECT_EQ(nullptr, player->parent());
        }
        if (c.newPet) {
            ASSERT_NE(nullptr, city()->playerPet());
            EXPECT_NE(pet.get(), city()->playerPet());
            EXPECT_EQ(static_cast<MoveNode*>(city()->playerPet()), city()->playerFigure()->getMainPet());
        }
    }
}

TEST_F(StartedClientTest, TheTipIconsShowInTheCityAndHideElsewhere) {
    ASSERT_NE(nullptr, enterGame());
    MainUITipsNode* tips = hud()->tipsNode();
    ASSERT_NE(nullptr, tips);
    tips->hideTipsUI();
    sceneChange(kOtherCity);
    ASSERT_NE(nullptr, city());
    EXPECT_EQ(kOtherCity, city()->sceneId());
    EXPECT_TRUE(tips->isVisible());
    // In a dungeon the tip icons go.
    sceneChange(kDungeon);
    EXPECT_FALSE(tips->isVisible());
}

TEST_F(StartedClientTest, TakingAQuestClosesTheFunctionMenuAndTheFlightBringsTheButtonsBack) {
    ASSERT_NE(nullptr, enterGame());
    MainUILayer* main = hud();
    MainTaskData* quest = TaskManager::sharedTask()->nowMainTask;
    quest->currentMainTaskId = 10001;
    quest->isReachLevel = true;
    quest->x = 600;
    quest->y = 1400;

    // A quest in this city: the menu closes and the player walks.
    main->openGongNengMenu(true, true);
    ASSERT_TRUE(main->zoomButton()->isOpen());
    quest->sceneId = kCity;
    TaskManager::sharedTask()->startAutoTask();
    EXPECT_FALSE(main->zoomButton()->isOpen());

    // A quest in another city: the flight ends the wait for the buttons at once.
    main->hideAllButton();
    driver.step();
    ASSERT_NE(engine::Point(0.f, 0.f), main->leftContainer()->position());
    quest->sceneId = kOtherCity;
    TaskManager::sharedTask()->startAutoTask();
    EXPECT_EQ(engine::Point(0.f, 0.f), main->leftContainer()->position());
}

TEST_F(StartedClientTest, TheGuidePointsAtTheLiveInterfacesButtons) {
    store()->isTutorial = true;
    ASSERT_NE(nullptr, enterGame());
    TutorialLayer* guide = TutorialLayer::current();
    ASSERT_NE(nullptr, guide);
    struct Case {
        int step;
        int function;
    };
    for (const Case& c : {Case{4110, 3600}, Case{7500, 4200}}) {
        SCOPED_TRACE(c.step);
        ASSERT_NE(nullptr, hud()->button(c.function));
        store()->TutorialButtonId = c.step;
        SceneManager::sharedSceneManager()->BackToMainUI();
        EXPECT_EQ(hud()->menuDictionaryPos(c.function), guide->pointer()->position());
    }
    // The hand pointer comes from the overlay.
    engine::Retained<engine::Node> hand(SceneManager::sharedSceneManager()->createHandPointNode(1));
    EXPECT_NE(nullptr, hand.get());
}

// The login's role data comes before the first scene push makes the main interface: the welfare
// light and the activity badge it makes due show on the interface made afterwards, and the calls
// that found no interface say that it reads them when it is made.
TEST_F(StartedClientTest, TheLoginsLightAndBadgeShowOnTheMainInterfaceMadeAfterIt) {
    designRow(MainUILayer::kWelfareTable, {{"a", "3660"}, {"b", "10"}});
    designRow("as_activeTask", {{"a", "1"}, {"b", "0"}, {"c", "7100"}, {"e", "1"}});
    GCResponseHelper::installPreDispatch();
    GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
    game::GRole::Msg_20_15_ login;
    login.mutable_role()->set_point(5);
    login.mutable_role()->mutable_roleoneday()->set_luckygiftcount(1);
    login.mutable_role()->mutable_roleoneday()->set_deliverycount(3);
    deliver(20, 15, login);
    driver.step();
    ASSERT_EQ(nullptr, hud());
    EXPECT_TRUE(
        log.contains("updateFuliButtonBlink: no main interface yet, it reads the welfare light when it is made"));
    EXPECT_TRUE(
        log.contains("updateFunctionIconNum: no main interface yet, it reads the number of 4200 when it is made"));
    EXPECT_TRUE(log.contains("setBlinkState: no main interface yet, it reads the light of 3100 when it is made"));

    ASSERT_NE(nullptr, enterGame());
    ASSERT_NE(nullptr, hud()->button(3600));
    EXPECT_NE(nullptr, hud()->button(3600)->lightNode());
    ASSERT_NE(nullptr, hud()->button(4200));
    ASSERT_NE(nullptr, hud()->button(4200)->badge());
    EXPECT_TRUE(hud()->button(4200)->badge()->isVisible());
    EXPECT_EQ("3", hud()->button(4200)->badgeLabel()->string());
    EXPECT_FALSE(log.contains("not available (filled by MainUILayer)"));
}

// The assistant's daily tasks and the function menu open the towers by their function ids.
TEST_F(StartedClientTest, TheTowerScreensOpenByTheirFunctionIds) {
    ASSERT_NE(nullptr, enterGame());
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->gotoFullScreenLayer(TTFLayer::kFunctionId);
    driver.step();
    EXPECT_NE(nullptr, shown<TTFLayer>());
    scenes->closeFullScreenLayer();
    store()->roleBattleObject->tongTianLayer = 60;
    scenes->gotoFullScreenLayer(WASLayer::kFunctionId);
    driver.step();
    EXPECT_NE(nullptr, shown<WASLayer>());
    scenes->closeFullScreenLayer();
    driver.step();
}

// The guild's donation and many-heroes rooms open by their function ids, and the buildings page is
// a page of the guild window.
TEST_F(StartedClientTest, TheGuildActivityScreensOpenWhereTheGameOpensThem) {
    ASSERT_NE(nullptr, enterGame());
    SceneManager* scenes = SceneManager::sharedSceneManager();
    engine::Scene* running = engine::Director::shared().runningScene();
    scenes->gotoFullScreenLayer(GangActivieDonateLayer::kFunctionId);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangActivieDonateLayer>(running));
    scenes->closeFullScreenLayer();
    scenes->gotoFullScreenLayer(GangActiveManyHeroLayer::kFunctionId);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangActiveManyHeroLayer>(running));
    scenes->closeFullScreenLayer();
    driver.step();

    const std::vector<int> guildWindow(std::begin(gangchange::kGuildWindowFunctions),
                                       std::end(gangchange::kGuildWindowFunctions));
    FunctionLayer* window = FunctionLayer::createWithArray(guildWindow, GangActiveArchitectureLayer::kFunctionId, 0,
                                                           FunctionLayer::tFunctionLayerType_MainUI);
    ASSERT_NE(nullptr, window);
    scenes->addGameSceneLayer(window, SceneManager::kFuncLayerTag);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangActiveArchitectureLayer>(running));
}

TEST_F(StartedClientTest, TheUltimateGoalScreenShowsItsRewardCells) {
    ASSERT_NE(nullptr, enterGame());
    for (int i = 0; i < ZhongJiLayer::kGoals; ++i)
        designRow("终极目标数据表", {{"a", std::to_string(i + 1)},
                                     {"c", "301_1"},
                                     {"d", "1_0_0,2_0_0,3_0_0_2,4_40002_5,5_50001_3"},
                                     {"e", "0"}});
    // Goods of neither kind (50001) have their row in the item table, as items do.
    folder.write("package/ui/item/123.png", picturefiles::png(64, 64));
    folder.write("package/ui/com/box_bg.png", picturefiles::png(80, 80));
    designRow("401Item", {{"a", "50001"}, {"b", "123"}, {"n", "2"}});
    designRow("终极目标任务表", {{"a", "301"}, {"d", "goal"}, {"e", "77"}});
    for (int i = 0; i < ZhongJiLayer::kGoals; ++i) {
        game::MTargetData data;
        data.set_id(i + 1);
        data.set_status(1);
        store()->ZhongJiAwardArray->addObject(new ZhongJiObject(data));
    }
    engine::Retained<engine::Node> screen(WindowRegistry::shared().createWindow(ZhongJiLayer::kFunctionId));
    auto* goals = dynamic_cast<ZhongJiLayer*>(screen.get());
    ASSERT_NE(nullptr, goals);
    engine::Director::shared().runningScene()->addChild(goals);
    driver.step();
    engine::MenuItem chip;
    chip.setTag(ZhongJiLayer::kChipTagBase + 1);
    goals->menuCallBack(&chip);
    std::vector<std::string> cells;
    for (XItemView* cell : testsupport::nodesOfType<XItemView>(goals)) {
        cells.push_back(std::to_string(cell->itemId()) + "x" + std::to_string(cell->count()));
        EXPECT_NE(nullptr, cell->childByTag(XItemView::kTipMenuTag)) << "shows the goods' information on touch";
        if (cell->itemId() == 50001) {
            ASSERT_NE(nullptr, cell->icon());
            EXPECT_EQ(64.f, cell->icon()->contentSize().width) << "the icon of the item table's row";
        }
    }
    EXPECT_EQ(3, goals->rewardCellCount());
    EXPECT_EQ((std::vector<std::string>{"44001x2", "40002x5", "50001x3"}), cells);
    goals->removeFromParent();
}

// The main interface's chat button opens the chat window on the last tab; lines and loudspeaker pushes
// reach the window, the preview and the banner through the global handlers.
TEST_F(StartedClientTest, TheChatButtonOpensTheChatWindowOnTheLastTab) {
    ASSERT_NE(nullptr, enterGame());
    MainUIChatNode* preview = hud()->getMainUIChatNode();
    ASSERT_NE(nullptr, preview);
    store()->chatTabIndex = 4;
    preview->chatMenuCallback();
    driver.step();
    auto* chat = shown<ChatMainLayer>();
    ASSERT_NE(nullptr, chat);
    EXPECT_EQ(4, chat->tab());
    game::GChat::Msg_60_1_ line;
    line.set_rid(777);
    line.set_type(4);
    line.set_name("阿牛");
    line.set_chatdata("hello</e005>");
    deliver(60, 1, line);
    driver.step();
    EXPECT_EQ(1, chat->linesAdded());
    EXPECT_NE(nullptr, shown<ChatLoudSpeakerNode>());
    chat->setSelectTab(0);
    EXPECT_EQ(0, store()->chatTabIndex);
    EXPECT_NE(std::string::npos, preview->shownText(0).find("hello</e005>")) << preview->shownText(0);
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
}

// The world map button of the city's button row opens the map of cities over the city map, on the
// game scene; in a dungeon the same function opens nothing.
TEST_F(StartedClientTest, TheWorldMapButtonOpensTheMapOfCitiesOverTheCity) {
    ASSERT_NE(nullptr, enterGame());
    engine::Node* button = hud()->button(WorldMapLayer::kFunctionId);
    ASSERT_NE(nullptr, button);
    testsupport::tapNode(touches, driver, button);
    driver.step();
    auto* map = dynamic_cast<WorldMapLayer*>(
        SceneManager::sharedSceneManager()->getGameScene()->childByTag(WorldMapLayer::kGameSceneTag));
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(map, shown<WorldMapLayer>());
    map->removeFromParent(true);
    driver.step();
    MapManager::sharedMapManager()->kind = kMapLayerDungeon;
    hud()->fastOpenBtnWithID(WorldMapLayer::kFunctionId, 0);
    driver.step();
    EXPECT_EQ(nullptr, shown<WorldMapLayer>());
    MapManager::sharedMapManager()->kind = kMapLayerCity;
}

TEST_F(StartedClientTest, ReachingLevelTenEnablesTheTipRow) {
    role()->level = 9;
    ASSERT_NE(nullptr, enterGame());
    MainUITipsNode* tips = hud()->tipsNode();
    tips->setNodeEnable(false);
    game::GRole::Msg_20_15_ push;
    push.mutable_role()->set_level(10);
    deliver(20, 15, push);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_TRUE(tips->menu()->isEnabled());
}

TEST_F(StartedClientTest, TheBackKeyAsksAgainAfterItsDialogWasRemoved) {
    GameScene* game = enterGame();
    ASSERT_NE(nullptr, game);
    engine::DeviceKeyDispatcher& keys = engine::Director::shared().deviceKeyDispatcher();
    // The exit dialogs on the scene (a renewed connection may bring its own dialogs).
    auto exitDialogs = [game] {
        std::size_t count = 0;
        for (YesNoDialog* dialog : testsupport::nodesOfType<YesNoDialog>(game))
            count += dialog->message() == "CreateRole_3";
        return count;
    };
    struct Case {
        const char* name;
        std::function<void()> remove;
    };
    const Case cases[] = {
        {"a renewed connection",
         [] {
             engine::NotificationCenter::shared().post(
                 SocketHelper::kEventNotification,
                 engine::StringValue::createWithFormat("%d", SocketHelper::kEventConnected));
         }},
        {"going to the background", [] { SceneManager::sharedSceneManager()->closeLayerWhenReconnect(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.dispatch(engine::DeviceKey::Back);
        ASSERT_EQ(1u, exitDialogs());
        c.remove();
        driver.step();
        EXPECT_EQ(0u, exitDialogs());
        EXPECT_FALSE(game->isExitDialogShown());
        keys.dispatch(engine::DeviceKey::Back);
        EXPECT_EQ(1u, exitDialogs());
        SceneManager::sharedSceneManager()->closeLayerWhenReconnect();
        driver.step();
    }
}

template <class Screen> bool onScreen() {
    return testsupport::firstNodeOfType<Screen>(engine::Director::shared().runningScene()) != nullptr;
}

// The friend, mail and nearby windows open from where the game opens them: the main interface's function
// 1400 during guide 1400, the link 14008, the function id 3650, the tip row's notice (103) and blessing (105)
// buttons, and the function windows of the mail strip (1420) and the nearby pages (1810, 1820).
TEST_F(StartedClientTest, TheFriendMailAndNearbyWindowsOpenWhereTheGameOpensThem) {
    ASSERT_NE(nullptr, enterGame());
    SceneManager* scenes = SceneManager::sharedSceneManager();
    designRow("界面ID大全", {{"a", "4"}, {"c", "3"}, {"d", "14008"}});
    // The tip row's button picture, so that its buttons take taps.
    folder.write("package/tipbtn_bg.png", picturefiles::png(80, 80));
    engine::Texture* texture = engine::TextureLibrary::shared().loadTexture("tipbtn_bg.png");
    ASSERT_NE(nullptr, texture);
    engine::FrameAtlas::shared().addFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 80, 80)),
                                          "tipbtn_bg.png");
    // Taps a button of the tip row: the row rebuilt (as each new tip rebuilds it), the loading box of
    // the previous window's unanswered request gone and the main interface back in place.
    auto tapTip = [this, scenes](int tag) {
        MainUITipsNode* tips = hud()->tipsNode();
        tips->updateTipsUI();
        scenes->hideQuickLoading();
        driver.advance(2.f);
        engine::Node* button = testsupport::nodeWithTag(tips->menu(), tag);
        ASSERT_NE(nullptr, button) << tag;
        touches.tap(testsupport::TouchInjector::screenPointFor(button->localToWorld({40.f, 40.f})));
        driver.step();
    };
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<bool()> reached;
    };
    const Case cases[] = {
        {"function 1400 in guide 1400",
         [this] {
             store()->isTutorial = true;
             store()->TutorialButtonId = 1400;
             hud()->deelWithAllFunction(1400, 0);
             driver.step();
             store()->isTutorial = false;
         },
         onScreen<FriendsOnekeyAdd>},
        {"link 14008", [] { UILinkHelper::shared()->gotoTheLayer(4); }, onScreen<FriendsOnekeyAdd>},
        {"function 3650", [scenes] { scenes->gotoFullScreenLayer(FriendsBlessingLayer::kFunctionId); },
         onScreen<FriendsBlessingLayer>},
        {"the notice tip",
         [&] {
             hud()->tipsNode()->addTipToTipsNode("Ana wants to be your friend");
             tapTip(103);
         },
         onScreen<FriendApplyLayer>},
        {"the blessing tip",
         [&] {
             game::MBlessData blessing;
             blessing.set_rid(5);
             blessing.set_name("Bo");
             store()->friendsBlessArray->addObject(new FriendsBlessObject(blessing));
             tapTip(105);
         },
         onScreen<FriendsBlessingLayer>},
        {"the mail strip 1420", [scenes] { scenes->openFullScreenLayer(TabLayer::create(1420, -1), 0); },
         onScreen<MailLayer>},
        {"the nearby NPCs 1810", [scenes] { scenes->openFullScreenLayer(TabLayer::create(1810, -1), 0); },
         onScreen<NearSystemLayer>},
        {"the nearby players 1820", [scenes] { scenes->openFullScreenLayer(TabLayer::create(1820, -1), 0); },
         onScreen<NearPersonLayer>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        driver.step();
        EXPECT_TRUE(c.reached());
        EXPECT_FALSE(log.contains("no window for id"));
        scenes->closeFullScreenLayer();
        driver.step();
    }
}

// A guild task pushed after start-up finds its NPC on the map file of the NPC's scene, and the tracker's guild walk
// leads there.
TEST_F(StartedClientTest, AGuildTaskTargetStandsWhereItsNpcIsPlacedAndTheGuildWalkGoesThere) {
    writeMap(kCity, 2000, 2000, {}, {{50001, 2, 900, 1300}});
    designRow("帮派任务目标表", {{"a", "9001"}, {"b", "82_50001"}});
    designRow("NPC", {{"a", "50001"}, {"b", "村长"}, {"x", std::to_string(kCity)}});
    ASSERT_NE(nullptr, enterGame());
    game::GFamilyTask::Msg_460_7_ push;
    game::MFamilyTaskData* task = push.add_familytaskdata();
    task->set_id(77);
    task->set_status(2);
    // Three targets of two tasks stand on the one map, which is read once.
    for (int i = 0; i < 3; ++i) {
        game::MFamilyTaskData* holder = i < 2 ? task : push.add_familytaskdata();
        game::MFamilyTaskObj* target = holder->add_taskdatalist();
        target->set_id(9001);
        target->set_finishcount(0);
    }
    deliver(460, 7, push);
    EXPECT_EQ(1, NpcPlacements::shared().mapReads());
    BangTaskData* guild = TaskManager::sharedTask()->nowBangTask;
    auto* step = static_cast<FamilyTaskEveryObj*>(guild->stepAt(engine::Point(0.f, 0.f)));
    ASSERT_NE(nullptr, step);
    EXPECT_EQ(kCity, step->sceneId);
    EXPECT_EQ(900, step->posx);
    EXPECT_EQ(1300, step->posy);

    guild->bangTaskId = 77;
    TaskManager::sharedTask()->startBangTask();
    MainRole* player = city()->playerFigure();
    ASSERT_NE(nullptr, player);
    driver.advance(20.f);
    // The player stands at the NPC (node coordinates count up from the map's bottom edge).
    EXPECT_EQ(900.f, player->position().x);
    EXPECT_NEAR(2000.f - 1300.f, player->position().y, 50.f);
}

// The main interface opens the guild tasks only for a member of a guild; the link window and the function id of the
// card-flip adventure open theirs.
TEST_F(StartedClientTest, TheGuildTaskAndCardScreensOpenFromWhereTheGameOpensThem) {
    ASSERT_NE(nullptr, enterGame());
    engine::Scene* running = engine::Director::shared().runningScene();
    SceneManager* scenes = SceneManager::sharedSceneManager();
    role()->gangId = 0;
    hud()->deelWithAllFunction(BangTaskLayer::kFunctionId, 0);
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<BangTaskLayer>(running));
    role()->gangId = 3001;
    hud()->deelWithAllFunction(BangTaskLayer::kFunctionId, 0);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<BangTaskLayer>(running));
    scenes->closeFullScreenLayer();
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<BangTaskLayer>(running));

    UILinkHelper::shared()->openOneWindows(BangTaskLayer::kLinkId);
    driver.step();
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<BangTaskLayer>(running));
    scenes->closeFullScreenLayer();
    driver.step();

    scenes->gotoFullScreenLayer(JHLixianLayer::kFunctionId);
    driver.step();
    auto* cards = testsupport::firstNodeOfType<JHLixianLayer>(running);
    ASSERT_NE(nullptr, cards);
    EXPECT_NE(nullptr, dynamic_cast<FuncFullScreenLayer*>(cards->parent()));
    scenes->closeFuncFullScreenLayer();
    driver.step();
}

// The hooks whose owner is not part of this client yet, with the class that will fill each.
const std::map<std::string, std::string>& notBuiltYet() {
    static const std::map<std::string, std::string> hooks = {};
    return hooks;
}

bool classExists(const std::filesystem::path& classes, const std::string& name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(classes))
        if (entry.path().filename() == name + ".h")
            return true;
    return false;
}

// After start-up every hook is filled, unless its owner is not built yet (and then it is listed above).
TEST_F(StartedClientTest, EveryHookWhoseOwnerExistsIsFilledAfterStartUp) {
    ASSERT_NE(nullptr, enterGame());
    const char* fixtures = std::getenv("GAME_FIXTURES");
    ASSERT_NE(nullptr, fixtures);
    const std::filesystem::path classes = std::filesystem::path(fixtures) / ".." / ".." / "Classes";
    ASSERT_TRUE(std::filesystem::is_directory(classes));
    // The fixture's copy of the services from before the start-up is not part of the client.
    const auto* copyBegin = reinterpret_cast<const char*>(&savedServices);
    const auto* copyEnd = copyBegin + sizeof savedServices;
    std::set<std::string> seen;
    for (const HookBase* hook : HookBase::all()) {
        const auto* at = reinterpret_cast<const char*>(hook);
        if (at >= copyBegin && at < copyEnd)
            continue;
        const std::string name = hook->name();
        seen.insert(name);
        const auto later = notBuiltYet().find(name);
        if (later != notBuiltYet().end()) {
            EXPECT_EQ(later->second, hook->owner()) << name;
            EXPECT_FALSE(classExists(classes, later->second)) << name << ": " << later->second << " exists now";
            continue;
        }
        // A hook its owner leaves empty on purpose says why; its owner exists.
        if (hook->leftEmptyBecause()) {
            EXPECT_FALSE(hook->filled()) << name << " is said to be left empty but is filled";
            EXPECT_TRUE(classExists(classes, hook->owner())) << name << ": no class " << hook->owner();
            continue;
        }
        EXPECT_TRUE(hook->filled()) << name << " (filled by " << hook->owner() << ") is empty after start-up";
        EXPECT_TRUE(classExists(classes, hook->owner())) << name << ": no class " << hook->owner();
    }
    for (const auto& [name, owner] : notBuiltYet())
        EXPECT_EQ(1u, seen.count(name)) << name << " is no hook any more";
}

} // namespace
