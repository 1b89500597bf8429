// The golden pictures of the boss event and the dungeons: the boss map with its bar at 70 %, the
// ranking of three and three other players standing by; a page of the stage select.

#include "activities/FuBenSelectLayer.h"
#include "records/CopyStatusObj.h"
#include "records/RoleBattleObject.h"
#include "tests/activities/WorldBossFixture.h"
#include "ui/GameHelper.h"
#include "world/TaskManager.h"

namespace {

using namespace bosstest;
using engine::Color4;
using testsupport::discPicture;
using testsupport::panelPicture;

// Renders two finished screens and compares each with a stored reference picture. The constructor
// draws every boss-map picture it registers from plain coloured panels and discs, so the
// references depend on layout and not on game art. Each test then fills the shared game state,
// opens its screen the way the game does, feeds in replies where needed, runs the clock for a
// fixed time and hides the loading display before the frame is taken. State has to be in place
// before the screen opens.
class DungeonGoldenTest : public WorldBossTest {
protected:
    DungeonGoldenTest() {
        const Color4 gold(200, 170, 100, 255), dark(40, 32, 28, 255);
        pictures.frame("boss_head.png", panelPicture(400, 140, 4, Color4(90, 30, 24, 255), gold));
        const Color4 bars[] = {Color4(220, 50, 40, 255), Color4(230, 140, 40, 255), Color4(230, 210, 60, 255),
                               Color4(90, 190, 80, 255)};
        // File names count from 1 and the colours from 0: boss_hp_01.png takes bars[0], red, and
        // boss_hp_04.png takes bars[3], green.
        for (int n = 1; n <= 4; ++n)
            pictures.frame("boss_hp_0" + std::to_string(n) + ".png", panelPicture(200, 24, 2, bars[n - 1], dark));
        pictures.frame("boss_leader_bg.png", panelPicture(440, 300, 3, Color4(30, 20, 40, 220), gold));
        pictures.frame("boss_info_bg.png", panelPicture(420, 140, 3, Color4(40, 26, 18, 220), gold));
        pictures.frame("funcbtn_btn_sm_n.png", discPicture(70, Color4(120, 40, 30, 255), 0, 0));
        pictures.frame("com_btn_tuoguan.png", discPicture(80, Color4(60, 120, 190, 255), 10));
        pictures.frame("com_btn_hide.png", discPicture(50, Color4(160, 140, 60, 255), 4));
        pictures.frame("funcbtn_btn_bg.png", discPicture(100, Color4(120, 40, 30, 255), 0, 0));
        // Six columns by four rows of 256 px tiles cover 1536 x 1024. The fill shifts with row and
        // column, up to (100, 130, 70) at row 3, column 5, so a misplaced tile changes the
        // picture.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 6; ++column)
                pictures.file("map/" + std::to_string(kMap) + "/" + std::to_string(row) + "_" + std::to_string(column) +
                                  ".jpg",
                              panelPicture(256, 256, 0, Color4(70 + 10 * row, 90 + 8 * column, 70, 255),
                                           Color4(70, 90, 70, 255)));
    }
};

TEST_F(DungeonGoldenTest, BossMapWithBarRankingAndThreePlayers) {
    eventState(700, 1000, 20, 0, 1800500, 2);
    // Agrees with the ranking sent below, where 52 is the second entry and the order is 2.
    boss()->roleRecord->damage = 52;
    WorldBossMapLayer* map = enter(600, 800);
    ASSERT_NE(nullptr, map);
    game::MBoss::Msg_290_5_ hit;
    hit.set_hp(700);
    hit.set_order(2);
    // Only the first element names std::pair; the list's type is deduced from it and the other two
    // convert to it.
    for (const auto& [name, damage] : {std::pair{"铁掌帮", 96}, {"演示侠客", 52}, {"白云生", 31}}) {
        auto* entry = hit.add_damageorder();
        entry->set_name(name);
        entry->set_damage(damage);
    }
    reply(290, 5, hit);
    game::GScene::Msg_70_0_ list;
    *list.add_scenerolelist() = player(20003, 760, 900);
    *list.add_scenerolelist() = player(20002, 900, 760);
    *list.add_scenerolelist() = player(20005, 450, 700);
    reply(70, 0, list);
    // Checked by number first, so a missing player is reported as such and not just as a picture
    // mismatch.
    EXPECT_EQ(3u, map->otherCount());
    SceneManager::sharedSceneManager()->hideQuickLoading();
    driver.advance(0.5f);
    testsupport::expectMatchesReference(testsupport::renderFrame(), "boss_map.png");
}

TEST_F(DungeonGoldenTest, StagePage) {
    const Color4 gold(200, 170, 100, 255);
    constexpr int kChapter = 201;
    std::vector<std::vector<configwriter::Cell>> stages;
    // Eight stages fill a page, so the ninth makes a second page and the first one shows a right
    // arrow.
    for (int i = 1; i <= 9; ++i) {
        stages.push_back({kChapter * 100 + i, "第" + std::to_string(i) + "关", "1_50001", kChapter});
        pictures.frame(std::to_string(kChapter * 100 + i) + ".png",
                       panelPicture(180, 200, 5, Color4(60 + 15 * i, 110, 150, 255), gold));
    }
    pictures.frame("icon_arrowleft.png", discPicture(60, Color4(200, 160, 60, 255), 10));
    pictures.frame("icon_arrowright.png", discPicture(60, Color4(200, 160, 60, 255), 10));
    pictures.frame("btn_circle_n.png", discPicture(30, Color4(90, 90, 90, 255), 0, 0));
    pictures.frame("btn_circle_s.png", discPicture(30, Color4(240, 200, 80, 255), 0, 0));
    pictures.frame("com_layer_bg.png", panelPicture(900, 600, 4, Color4(60, 40, 28, 240), gold));
    testsupport::loadDesignTables(
        assets, {testsupport::designTable("CopyMap", {{'a', I}, {'c', T}, {'q', T}, {'r', I}}, stages),
                 testsupport::designTable("NPC", {{'a', I}, {'b', T}}, {{50001, "山贼"}})});
    pictures.frame("fuben_qipao2.png", discPicture(120, Color4(250, 245, 225, 255), 0, 0));
    pictures.frame("fuben_qipao3.png", discPicture(36, Color4(220, 60, 40, 255), 8));
    // The quest's stage (3) brings its page, the first, with the bubble; sweeps from level 30.
    TaskManager::sharedTask()->autoTaskSelect = TaskManager::kAutoTaskSelect_Main;
    // Stage 20103. Without a quest stage, nine stages would open on the last page, showing stage 9
    // alone.
    TaskManager::sharedTask()->nowMainTask->sceneId = kChapter * 100 + 3;
    screenkit::role()->level = 35;
    XDataArray* list = screenkit::store()->roleBattleObject->copyList;
    list->removeAllObjects(true);
    // Stages 1 to 5 get status 2 and therefore sweep buttons; 6 to 8 on the same page stay
    // without, so the picture holds both kinds.
    for (int i = 1; i <= 9; ++i)
        list->addObject(new CopyStatusObj(kChapter, kChapter * 100 + i, i <= 5 ? 2 : 1));
    GameHelper::sharedGameHelper()->services().openDungeonSelect(kChapter);
    driver.advance(1.f);
    ASSERT_NE(nullptr, testsupport::firstNodeOfType<FuBenSelectLayer>(scene()));
    SceneManager::sharedSceneManager()->hideQuickLoading();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "dungeon_stage_page.png");
}

} // namespace
