// The dungeon map: built by the map manager's hook, monsters from the stage's row, the fight asked
// once per approach, victories and losses, the exits and the way out, the stories after a fight.

#include "activities/FuBenMapLayer.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "scene.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/world/MapLayerFixture.h"
#include "world/JumpPoint.h"
#include "world/MainRole.h"
#include "world/NPCRole.h"
#include "world/Pet.h"

#include <gtest/gtest.h>

namespace {

using testsupport::designTable;
constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;
constexpr int kStage = 20101;
constexpr int kMap = 13000;

class DungeonMapTest : public maplayers::MapLayerTest {
protected:
    DungeonMapTest() {
        engine::FileUtils::shared().addSearchPath(design.path());
        // Three monsters east of the start, two exits; monster 2 overlaps monster 1's rectangle.
        testsupport::loadDesignTables(
            design, {designTable("CopyMap", {{'a', I}, {'c', T}, {'n', T}, {'q', T}, {'r', I}},
                                 {{kStage, "山道", "0_0_1400_500,0_0_300_500", "1_50002_700_500,1_50003_740_500,1_50004_1000_500",
                                   201}}),
                     designTable("NPC", {{'a', I}, {'b', T}, {'c', I}, {'f', I}},
                                 {{50002, "山贼", 5, 53001}, {50003, "山贼头目", 5, 53001}, {50004, "寨主", 5, 53001}})});
        writeMap(kMap, 1600, 1000);
        writeTiles(kMap, 2, 2);
        // The hooks as start-up fills them.
        ActivitiesWindowsRegistration();
    }
    static void ActivitiesWindowsRegistration();

    FuBenMapLayer* enter(int level) {
        role()->level = level;
        auto* layer = dynamic_cast<FuBenMapLayer*>(services().createDungeonMapLayer(kStage, kMap, 400, 500));
        return show(layer, kMapLayerDungeon);
    }
    static void fightEnds(int battleType) {
        engine::NotificationCenter::shared().post("FightEndNotification", engine::IntegerValue::create(battleType));
    }
    static game::GScene::Msg_70_8_ report(int result) {
        game::GScene::Msg_70_8_ message;
        message.mutable_result()->set_result(result);
        return message;
    }
    // Runs frames until the player's figure stops walking (at most 20 s).
    void walk() {
        for (int i = 0; i < 600; ++i) {
            driver.step();
            if (auto* layer = dynamic_cast<FuBenMapLayer*>(MapManager::sharedMapManager()->mapLayer()))
                if (layer->playerFigure() && !layer->playerFigure()->walking)
                    return;
        }
    }
    testsupport::TempFolder design;
};

} // namespace

#include "activities/ActivitiesWindows.h"

namespace {

void DungeonMapTest::ActivitiesWindowsRegistration() {
    ActivitiesWindows::registerAll();
}

// The map of the stage: figures and monsters where the table puts them, each with its own fight button.
TEST_F(DungeonMapTest, BuildsTheStageFromItsRow) {
    FuBenMapLayer* map = enter(31);
    ASSERT_NE(nullptr, map);
    const float height = map->mapSize().height;
    ASSERT_EQ(3u, map->monsters().size());
    EXPECT_EQ(engine::Point(700.f, height - 500.f), map->monsters()[0]->position());
    EXPECT_EQ(50002 + FuBenMapLayer::kMonsterTagBase, map->monsters()[0]->tag());
    EXPECT_EQ(engine::Point(400.f, height - 500.f), map->playerFigure()->position());
    EXPECT_EQ(BaseMapLayer::kPlayerTag, map->playerFigure()->tag());
    EXPECT_NE(map->fightButtonOf(map->monsters()[0].get()), map->fightButtonOf(map->monsters()[1].get()));
    EXPECT_EQ(1u, sent(70, 0).size());
    EXPECT_FALSE(map->autoWalking) << "level 31 is not walked";
    EXPECT_EQ(nullptr, map->targetMonster);

    // The fight button of the second monster targets it, though the two stand close.
    engine::Node* menu = map->fightButtonOf(map->monsters()[1].get());
    ASSERT_NE(nullptr, menu);
    auto* button = dynamic_cast<engine::MenuItem*>(menu->children().front());
    ASSERT_NE(nullptr, button);
    button->activate();
    EXPECT_EQ(map->monsters()[1].get(), map->targetMonster);
    EXPECT_EQ(50003, map->targetId);
}

// Level 30: walked to the first monster, one fight request per approach; a loss keeps the monster,
// a victory removes it with its button; after the last, the exits and the walk out through the first.
TEST_F(DungeonMapTest, FightsEachMonsterOnceAndLeavesByTheFirstExit) {
    FuBenMapLayer* map = enter(30);
    ASSERT_NE(nullptr, map);
    EXPECT_TRUE(map->autoWalking);
    walk();
    driver.advance(1.f);
    ASSERT_TRUE(connection.barrier());
    auto fights = sent(70, 8);
    ASSERT_EQ(1u, fights.size()) << "once within reach, however long the figure stays";
    game::GScene::Msg_70_8 body;
    ASSERT_TRUE(body.ParseFromString(fights[0].body));
    EXPECT_EQ(50002, body.id());
    const engine::Point monster = map->monsters()[0]->position();
    const engine::Point player = map->playerFigure()->position();
    EXPECT_LE((monster.x - player.x) * (monster.x - player.x) + (monster.y - player.y) * (monster.y - player.y),
              float(FuBenMapLayer::kMonsterReach));

    // A lost fight: the monster and its button stay.
    deliver(70, 8, report(0));
    fightEnds(FuBenMapLayer::kDungeonBattle);
    ASSERT_EQ(3u, map->monsters().size());
    EXPECT_NE(nullptr, map->fightButtonOf(map->monsters()[0].get())->parent());

    // Another battle type's end changes nothing; a won dungeon fight removes the monster.
    map->targetMonster = map->monsters()[0].get();
    map->npcResponse();
    deliver(70, 8, report(1));
    fightEnds(12);
    EXPECT_EQ(3u, map->monsters().size());
    fightEnds(FuBenMapLayer::kDungeonBattle);
    ASSERT_EQ(2u, map->monsters().size());
    EXPECT_EQ(nullptr, map->tileContainer()->childByTag(50002 + FuBenMapLayer::kMonsterTagBase));
    EXPECT_EQ(nullptr, map->tileContainer()->childByTag(FuBenMapLayer::kExitTag));

    for (int left = 2; left > 0; --left) {
        map->targetMonster = map->monsters()[0].get();
        map->targetId = map->monsters()[0]->getID();
        map->npcResponse();
        deliver(70, 8, report(1));
        fightEnds(FuBenMapLayer::kDungeonBattle);
    }
    EXPECT_TRUE(map->monsters().empty());
    auto* exit = dynamic_cast<JumpPoint*>(map->tileContainer()->childByTag(FuBenMapLayer::kExitTag));
    ASSERT_NE(nullptr, exit);
    EXPECT_EQ(engine::Point(1400.f, map->mapSize().height - 500.f), exit->position());
    EXPECT_TRUE(map->walkingToExit);
    walk();
    driver.advance(0.5f);
    ASSERT_TRUE(connection.barrier());
    EXPECT_EQ(1u, sent(70, 1).size());
    EXPECT_TRUE(map->leaving);
    EXPECT_TRUE(MapManager::sharedMapManager()->resumeAutoTask);
    driver.advance(1.f);
    ASSERT_TRUE(connection.barrier());
    EXPECT_EQ(1u, sent(70, 1).size()) << "the leave request goes once";
}

// A story pending at the end of a dungeon fight: its dialogue, the first pet beside the role, the id cleared.
TEST_F(DungeonMapTest, StoriesAfterAFight) {
    FuBenMapLayer* map = enter(31);
    ASSERT_NE(nullptr, map);
    store()->isHasPet = true;
    store()->storyId = FuBenMapLayer::kFirstPetStory;
    fightEnds(FuBenMapLayer::kDungeonBattle);
    EXPECT_EQ(0, store()->storyId);
    ASSERT_NE(nullptr, map->playerPet());
    EXPECT_FLOAT_EQ(map->playerFigure()->positionX() - 100.f, map->playerPet()->positionX());

    store()->storyId = 10000;
    fightEnds(FuBenMapLayer::kDungeonBattle);
    EXPECT_EQ(10000, store()->storyId) << "below 10001 stays pending";
}

} // namespace
