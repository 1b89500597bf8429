// The city map with the server behind it: scene pushes of module 70 through the real queue and dispatch, the position
// reports and scene changes the test game server receives, portals, NPCs and gathering.
#include "tests/world/MapLayerFixture.h"
#include "ui/SceneManager.h"

#include "engine/base/ObjectArray.h"
#include "records/PetObject.h"
#include "records/SceneRoleObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "ui/YesNoDialog.h"
#include "world/MapData.h"

#include "scene.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using maplayers::MapLayerTest;
using maplayers::Placed;

game::MSceneRole player(std::int64_t id, int x, int y, int petModel = 0) {
    game::MSceneRole role;
    role.set_id(id);
    role.set_name("P" + std::to_string(id));
    role.set_job(1);
    role.set_sex(1);
    role.set_posx(x);
    role.set_posy(y);
    if (petModel) {
        role.set_petmodel(petModel);
        role.set_petname("Pet" + std::to_string(id));
    }
    return role;
}

class CityMapTest : public MapLayerTest {
protected:
    BigMapLayer* enterCity(int x = 500, int y = 1500, const std::vector<Placed>& portals = {},
                           const std::vector<Placed>& npcs = {}) {
        writeMap(13201, 2000, 2000, portals, npcs);
        return showCity(13201, x, y);
    }
    void listPlayers(const std::vector<game::MSceneRole>& roles) {
        game::GScene::Msg_70_0_ list;
        for (const game::MSceneRole& role : roles)
            *list.add_scenerolelist() = role;
        deliver(70, 0, list);
    }
    void push(int command, const game::MSceneRole& role) {
        game::GScene::Msg_70_4_ message; // 70/2 and 70/4 have the same body
        *message.mutable_scenerole() = role;
        deliver(70, command, message);
    }
    void leave(std::int64_t id) {
        game::GScene::Msg_70_6_ message;
        message.set_rid(id);
        deliver(70, 6, message);
    }
    static int listed() { return store()->sceneRoleArray->count(); }
    void npcRow(int id, int kind) {
        testsupport::designRow("NPC",
                               {{"a", std::to_string(id)}, {"b", "Elder"}, {"c", std::to_string(kind)}, {"f", "3001"}});
    }
    void walkToEnd(MainRole* figure) {
        for (int i = 0; i < 600 && figure->walking; ++i)
            driver.step();
    }
};

TEST_F(CityMapTest, ScenePlayersAppearOnePerTickUpToTheMaximum) {
    store()->currSceneShowRoleMaxNum = 3;
    BigMapLayer* city = enterCity();
    ASSERT_NE(nullptr, city);
    EXPECT_EQ(1u, sent(70, 0).size());

    listPlayers(
        {player(1, 100, 100), player(2, 200, 100), player(3, 300, 100), player(4, 400, 100), player(5, 500, 100)});
    EXPECT_TRUE(log.contains("msg.scenerolelist_size() = 5"));
    EXPECT_EQ(3, listed());
    std::vector<std::size_t> counts;
    for (int i = 0; i < 5; ++i) {
        counts.push_back(city->otherFigureCount());
        driver.advance(0.1f);
    }
    EXPECT_EQ((std::vector<std::size_t>{1, 2, 3, 3, 3}), counts); // the first in the frame that delivered the list
    EXPECT_EQ(1u, log.count("其他玩家加载完了---good"));
    EXPECT_EQ(engine::Point(200, 1900), city->otherFigure(2)->position());

    push(2, player(6, 10, 10)); // the list is full
    EXPECT_EQ(3, listed());
    EXPECT_EQ(nullptr, city->otherFigure(6));

    leave(2);
    EXPECT_EQ(2, listed());
    EXPECT_EQ(nullptr, city->otherFigure(2));
    push(2, player(3, 10, 10)); // a figure exists
    EXPECT_TRUE(log.contains("该玩家已经存在!"));
    EXPECT_EQ(2, listed());
    push(2, player(6, 10, 10)); // a player who arrives is shown at once
    EXPECT_EQ(3, listed());
    ASSERT_NE(nullptr, city->otherFigure(6));
    EXPECT_EQ(engine::Point(10, 1990), city->otherFigure(6)->position());

    // Hidden by a full-screen activity, shown again one per tick.
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
    EXPECT_EQ(0u, city->otherFigureCount());
    driver.advance(0.5f);
    EXPECT_EQ(0u, city->otherFigureCount());
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    driver.advance(0.5f);
    EXPECT_EQ(3u, city->otherFigureCount());

    // A player listed but not yet shown is not listed twice (the second record would outlive the leaving push).
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
    leave(1);
    EXPECT_EQ(2, listed());
    push(2, player(6, 10, 10));
    EXPECT_EQ(2, listed());
    leave(6);
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    driver.advance(0.5f);
    EXPECT_EQ(nullptr, city->otherFigure(6));
    EXPECT_EQ(1u, city->otherFigureCount());
    push(2, player(6, 10, 10));
    EXPECT_EQ(2u, city->otherFigureCount());

    // A lower maximum (the settings page goes through the scene manager) drops the first players of the list.
    store()->currSceneShowRoleMaxNum = 1;
    SceneManager::sharedSceneManager()->deleteMoreRoleWhenSetting();
    EXPECT_EQ(1, listed());
    EXPECT_EQ(1u, city->otherFigureCount());
    EXPECT_NE(nullptr, city->otherFigure(6));
}

TEST_F(CityMapTest, ChangePushesActOnTheirPlayerOnly) {
    BigMapLayer* city = enterCity();
    ASSERT_NE(nullptr, city);
    // Ids 7 and 10007: the pet tag of one is the figure tag of the other.
    listPlayers({player(7, 300, 300, 20101), player(10007, 600, 300, 20102)});
    driver.advance(0.3f);
    MainRole* seven = city->otherFigure(7);
    MainRole* other = city->otherFigure(10007);
    ASSERT_NE(nullptr, seven);
    ASSERT_NE(nullptr, other);
    ASSERT_NE(nullptr, city->otherPet(7));
    EXPECT_EQ(BigMapLayer::petTag(7), BigMapLayer::figureTag(10007));
    EXPECT_EQ(engine::Point(380, 1700), city->otherPet(7)->position());

    game::MSceneRole change;
    change.set_id(7);
    change.set_posx(900);
    push(4, change); // posX alone
    EXPECT_FALSE(seven->walking);
    change.set_posy(300);
    push(4, change);
    EXPECT_TRUE(log.contains("BigMapLayer-移动[900,300]"));
    EXPECT_TRUE(seven->walking);
    EXPECT_FALSE(other->walking);
    walkToEnd(seven);
    driver.advance(1.f);

    game::MSceneRole looks;
    looks.set_id(7);
    looks.set_light(3);
    looks.set_magicstatus(2);
    looks.set_hangtype(1);
    push(4, looks);
    EXPECT_EQ(3, seven->suitLevel());
    EXPECT_TRUE(seven->isSitDown);

    const engine::Point at = seven->position();
    const engine::Point petAt = city->otherPet(7)->position();
    game::MSceneRole fashion;
    fashion.set_id(7);
    fashion.set_fashionid(5);
    push(4, fashion);
    EXPECT_TRUE(log.contains("BigMapLayer-换装-5"));
    MainRole* rebuilt = city->otherFigure(7);
    ASSERT_NE(nullptr, rebuilt);
    EXPECT_EQ(at, rebuilt->position());
    ASSERT_NE(nullptr, city->otherPet(7));
    EXPECT_EQ(petAt, city->otherPet(7)->position());
    EXPECT_EQ(rebuilt->getMainPet(), city->otherPet(7));
    EXPECT_EQ(3, rebuilt->suitLevel()); // the glow is kept
    EXPECT_TRUE(rebuilt->isSitDown);
    EXPECT_EQ(other, city->otherFigure(10007));
    EXPECT_EQ(2u, city->otherFigureCount());

    leave(7);
    EXPECT_EQ(nullptr, city->otherFigure(7));
    EXPECT_EQ(nullptr, city->otherPet(7));
    ASSERT_EQ(other, city->otherFigure(10007));
    EXPECT_NE(nullptr, other->parent());
    EXPECT_NE(nullptr, city->otherPet(10007)->parent());
    EXPECT_EQ(1, listed());

    deliver(70, 2, game::GScene::Msg_70_6_()); // a body of the wrong kind still parses: nobody is added
    MessageCenter::shared()->addMessage(new ResponseData(70, 4, 0, std::string("\xff\xff\xff", 3)));
    driver.step();
    EXPECT_TRUE(log.contains("parse game::GScene::Msg_70_4_ error"));
}

// The server walks a player who has just come in: the list and his move arrive in one receive, before his
// figure is built; the move waits for the figure (the latest one wins), a move for someone not listed is
// logged once.
TEST_F(CityMapTest, AMoveThatComesWithTheListIsWalkedOnceTheFigureIsBuilt) {
    BigMapLayer* city = enterCity();
    ASSERT_NE(nullptr, city);
    game::GScene::Msg_70_0_ list;
    *list.add_scenerolelist() = player(8, 300, 300);
    *list.add_scenerolelist() = player(9, 400, 300);
    auto move = [](std::int64_t id, int x, int y) {
        game::GScene::Msg_70_4_ message;
        message.mutable_scenerole()->set_id(id);
        message.mutable_scenerole()->set_posx(x);
        message.mutable_scenerole()->set_posy(y);
        return new ResponseData(70, 4, 0, message.SerializeAsString());
    };
    MessageCenter::shared()->addMessage(new ResponseData(70, 0, 0, list.SerializeAsString()));
    for (ResponseData* push : {move(9, 700, 300), move(9, 900, 300), move(77, 50, 50), move(77, 60, 60)})
        MessageCenter::shared()->addMessage(push);
    testsupport::drainReplies(driver);
    for (int i = 0; i < 20 && !city->otherFigure(9); ++i)
        driver.advance(0.1f);
    MainRole* nine = city->otherFigure(9);
    ASSERT_NE(nullptr, nine);
    EXPECT_TRUE(nine->walking) << "the move that came with the list is walked";
    EXPECT_TRUE(log.contains("BigMapLayer-移动[900,300]"));
    EXPECT_FALSE(log.contains("BigMapLayer-移动[700,300]")) << "only the latest move is walked";
    ASSERT_NE(nullptr, city->otherFigure(8));
    EXPECT_FALSE(city->otherFigure(8)->walking);
    EXPECT_EQ(1u, log.count("a move for player 77, who is not in the scene list, is ignored"));
    EXPECT_EQ(nullptr, city->otherFigure(77));

    // The same walk as a move for a figure already built.
    const engine::Point start = nine->position();
    walkToEnd(nine);
    const engine::Point end = nine->position();
    EXPECT_NE(start, end);
    push(4, [] {
        game::MSceneRole role;
        role.set_id(8);
        role.set_posx(900);
        role.set_posy(300);
        return role;
    }());
    MainRole* eight = city->otherFigure(8);
    walkToEnd(eight);
    EXPECT_EQ(end, eight->position());

    // A player who leaves before his figure is built takes his move with him.
    MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
    MessageCenter::shared()->addMessage(move(8, 100, 100));
    testsupport::drainReplies(driver);
    leave(8);
    push(2, player(8, 10, 10)); // back again, while the others are hidden
    MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
    driver.advance(0.5f);
    ASSERT_NE(nullptr, city->otherFigure(8));
    EXPECT_FALSE(city->otherFigure(8)->walking);
    EXPECT_FALSE(log.contains("BigMapLayer-移动[100,100]"));
}

TEST_F(CityMapTest, RebuiltPlayerAndPetStayAttached) {
    store()->isHasPet = true;
    store()->mainPetObject->name = "Puff";
    store()->mainPetObject->model = 20101;
    // The scene manager answers the global handlers' model refreshes with the city map on screen.
    MapManager::installViews();
    SceneManager::installGlobalHandlerViews();
    BigMapLayer* city = enterCity();
    ASSERT_NE(nullptr, city);
    MainRole* player = city->playerFigure();
    ASSERT_NE(nullptr, city->playerPet());
    EXPECT_EQ(player->getMainPet(), city->playerPet());
    EXPECT_EQ(engine::Point(580, 500), city->playerPet()->position());

    store()->mainPetObject->model = 20102;
    engine::WeakNodeRef oldPet(city->playerPet());
    GlobalHandlerViews::shared().changePetModel();
    Pet* pet = city->playerPet();
    ASSERT_NE(nullptr, pet);
    EXPECT_FALSE(oldPet); // the old pet figure is gone
    EXPECT_EQ(BaseMapLayer::kPlayerPetTag, pet->tag());
    EXPECT_EQ(pet, player->getMainPet());
    EXPECT_EQ(pet, city->tileContainer()->childByTag(BaseMapLayer::kPlayerPetTag));
    EXPECT_EQ(1u, testsupport::childrenWithTag(city->tileContainer(), BaseMapLayer::kPlayerPetTag).size());

    role()->light = 2;
    engine::WeakNodeRef oldPlayer(player);
    GlobalHandlerViews::shared().changeHorseModel();
    MainRole* rebuilt = city->playerFigure();
    ASSERT_NE(nullptr, rebuilt);
    EXPECT_FALSE(oldPlayer); // the old figure is gone
    EXPECT_EQ(BaseMapLayer::kPlayerTag, rebuilt->tag());
    EXPECT_EQ(engine::Point(500, 500), rebuilt->position());
    EXPECT_EQ(150, rebuilt->opacity());
    EXPECT_EQ(2, rebuilt->suitLevel());
    EXPECT_EQ(rebuilt, pet->owner());
    city->mainRoleMoveActionWithTarget(engine::Point(900, 1500));
    EXPECT_NE(nullptr, pet->actionByTag(pet->walkTag)); // the pet follows the new figure's walk
}

TEST_F(CityMapTest, PositionIsReportedOnlyAfterAMoveAndWithinTheMap) {
    BigMapLayer* city = enterCity();
    ASSERT_NE(nullptr, city);
    driver.advance(2.5f);
    EXPECT_TRUE(sent(70, 3).empty());

    city->mainRoleMoveActionWithTarget(engine::Point(700, 1500));
    walkToEnd(city->playerFigure());
    driver.advance(1.1f);
    std::vector<testserver::Request> reports = sent(70, 3);
    driver.advance(2.f);
    reports = sent(70, 3);
    ASSERT_FALSE(reports.empty());
    game::GScene::Msg_70_3 last;
    ASSERT_TRUE(last.ParseFromString(reports.back().body));
    EXPECT_EQ(700, last.pos().posx());
    EXPECT_EQ(1500, last.pos().posy());
    const std::size_t afterWalk = reports.size();
    driver.advance(2.f);
    EXPECT_EQ(afterWalk, sent(70, 3).size()); // standing again: nothing new

    struct Edge {
        engine::Point at;
        int posX;
        int posY;
    };
    const Edge edges[] = {{{2000, 500}, 1999, 1500}, {{300, 2010}, 300, 0}, {{-5, -20}, 0, 1999}};
    for (const Edge& e : edges) {
        city->playerFigure()->setPosition(e.at);
        driver.advance(1.05f);
        reports = sent(70, 3);
        ASSERT_TRUE(last.ParseFromString(reports.back().body));
        EXPECT_EQ(e.posX, last.pos().posx()) << e.at.x;
        EXPECT_EQ(e.posY, last.pos().posy()) << e.at.y;
    }
}

TEST_F(CityMapTest, PortalsChangeSceneOnlyOnEnteringThem) {
    writeMap(13301, 1000, 1000); // the linked city has its map
    // A scene portal at file (500, 500), the player standing in it; a portal to a city without map files.
    BigMapLayer* city = enterCity(500, 500, {{1, 5, 500, 500, 13301}, {2, 5, 1500, 500, 13401}});
    ASSERT_NE(nullptr, city);
    EXPECT_EQ(0, city->currentPortal());
    EXPECT_TRUE(log.contains("刚好主角在跳转点却不能动"));

    city->mainRoleMoveActionWithTarget(engine::Point(520, 510)); // walking inside the portal
    walkToEnd(city->playerFigure());
    EXPECT_TRUE(sent(70, 5).empty());

    auto outAndIn = [&] {
        city->mainRoleMoveActionWithTarget(engine::Point(600, 500)); // out
        walkToEnd(city->playerFigure());
        EXPECT_EQ(-1, city->currentPortal());
        city->mainRoleMoveActionWithTarget(engine::Point(540, 500)); // and in again
        walkToEnd(city->playerFigure());
    };
    outAndIn();
    std::vector<testserver::Request> changes = sent(70, 5);
    ASSERT_EQ(1u, changes.size());
    game::GScene::Msg_70_5 change;
    ASSERT_TRUE(change.ParseFromString(changes[0].body));
    EXPECT_EQ(0, change.state());
    EXPECT_EQ(13301, change.sceneid());
    EXPECT_TRUE(log.contains("linkSceneID = 13301"));

    // Out and in again within 3 s: the scene manager refuses the second change; after 3 s it goes.
    outAndIn();
    EXPECT_EQ(1u, sent(70, 5).size());
    EXPECT_TRUE(SceneManager::sharedSceneManager()->isCanSwitchScenes);
    driver.advance(3.f);
    outAndIn();
    EXPECT_EQ(2u, sent(70, 5).size());

    // A city without map files offers the download instead.
    std::vector<std::string> calls;
    services().openMapModelDownload = [&] { calls.push_back("download"); };
    city->mainRoleMoveActionWithTarget(engine::Point(1500, 500));
    walkToEnd(city->playerFigure());
    EXPECT_EQ(2u, sent(70, 5).size());
    auto* dialog = dynamic_cast<YesNoDialog*>(
        testsupport::childByTagPath(scene(), {SceneManager::kYesNoDialogTag, BigMapLayer::kDownloadDialogTag}));
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("BigMap_1", dialog->message());
    dialog->yesClicked(nullptr);
    EXPECT_EQ(std::vector<std::string>{"download"}, calls);
}

TEST_F(CityMapTest, DungeonPortalFollowsTheMainQuestWhileQuestingRuns) {
    writeMap(13301, 1000, 1000);
    std::vector<int> selections;
    services().openDungeonSelect = [&](int id) { selections.push_back(id); };
    TaskManager* tasks = TaskManager::sharedTask();
    tasks->nowMainTask->sceneId = 13301;
    struct Case {
        int dungeon;
        bool questing;
        int select;
        bool changesScene;
    };
    const Case cases[] = {{13205, false, 13205, false}, {13205, true, 0, true}, {13401, true, 13401, false}};
    int changes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dungeon);
        BigMapLayer* city = enterCity(500, 500, {{c.dungeon, 8, 500, 500}});
        ASSERT_NE(nullptr, city);
        EXPECT_EQ(engine::Point(500, 1500), city->dungeonPortalPoint());
        tasks = TaskManager::sharedTask();
        tasks->isAutoTask = c.questing;
        tasks->autoTaskSelect = TaskManager::kAutoTaskSelect_Main;
        selections.clear();
        city->comeToCopeMapPoint(); // the player stands in the portal
        EXPECT_EQ(c.select ? std::vector<int>{c.select} : std::vector<int>{}, selections);
        changes += c.changesScene;
        const std::vector<testserver::Request> sentChanges = sent(70, 5);
        ASSERT_EQ(static_cast<std::size_t>(changes), sentChanges.size());
        if (c.changesScene) {
            game::GScene::Msg_70_5 change;
            ASSERT_TRUE(change.ParseFromString(sentChanges.back().body));
            EXPECT_EQ(0, change.state());
            EXPECT_EQ(13301, change.sceneid());
        }
        scene()->removeChild(city);
    }
    // Away from the portal the player walks to it.
    BigMapLayer* city = enterCity(200, 200, {{13205, 8, 500, 500}});
    city->comeToCopeMapPoint();
    EXPECT_TRUE(city->playerFigure()->walking);
}

TEST_F(CityMapTest, NpcDialogueOpensOnArrivalAndGatheringWaitsForTheBarToGo) {
    npcRow(50001, 1);
    npcRow(50002, 3);
    std::vector<int> talks;
    services().openNpcTalk = [&](engine::Node* npc) { talks.push_back(static_cast<NPCRole*>(npc)->getID()); };
    std::vector<engine::Node*> bars;
    services().createCollectingProgress = [&](int) {
        engine::Node* bar = engine::Node::create();
        bars.push_back(bar);
        return bar;
    };
    BigMapLayer* city = enterCity(300, 1500, {}, {{50001, 0, 1200, 1500}, {50002, 0, 300, 1000}});
    ASSERT_NE(nullptr, city);
    ASSERT_EQ(2u, city->getNpcRoleArray().size());
    MainRole* player = city->playerFigure();

    touches.tap(screenOf(city, {1200, 520})); // on the first NPC, far away
    EXPECT_TRUE(log.contains("点到这个npc 50001"));
    driver.advance(0.5f);
    EXPECT_TRUE(player->walking);
    EXPECT_TRUE(talks.empty());
    walkToEnd(player);
    // In front of the NPC (50 below its feet at 1200,1500 of the map file), not on the point of
    // its figure that was touched.
    EXPECT_NEAR(player->position().x, 1200.f, 1.f);
    EXPECT_NEAR(2000.f - player->position().y, 1550.f, 1.f);
    driver.advance(0.5f);
    EXPECT_EQ(std::vector<int>{50001}, talks);

    // Gathering: a bar over the player; a second one only after the first took itself off.
    city->findAndRunToNpcSchedule(50002);
    city->comeToNpc(engine::Point(300, 1000));
    walkToEnd(player);
    driver.advance(0.3f);
    ASSERT_EQ(1u, bars.size());
    EXPECT_EQ(player, bars[0]->parent());
    EXPECT_TRUE(city->isGathering());
    city->runToNpcSchedule();
    driver.advance(0.3f);
    EXPECT_EQ(1u, bars.size());
    bars[0]->removeFromParent(); // the reply came: the bar takes itself off
    driver.advance(0.2f);
    EXPECT_FALSE(city->isGathering());
    city->runToNpcSchedule();
    driver.advance(0.3f);
    EXPECT_EQ(2u, bars.size());

    // A touch takes the bar down, unless its request waits for the reply.
    services().isCollectingRequestPending = [](engine::Node*) { return true; };
    touches.tap(screenOf(city, {600, 1100}));
    EXPECT_TRUE(city->isGathering());
    driver.advance(0.9f);
    services().isCollectingRequestPending = [](engine::Node*) { return false; };
    engine::WeakNodeRef second(bars[1]);
    touches.tap(screenOf(city, {600, 1100}));
    EXPECT_FALSE(city->isGathering());
    EXPECT_FALSE(second); // off the figure and released
}

} // namespace
