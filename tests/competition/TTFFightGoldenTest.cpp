// Renders the tower floor scene at 1280 x 960 with the software rasteriser (three members, the guardian with its
// fight icon, the floor plate and the overlord panel of floor 12 with two holders) and compares it with the committed
// reference tests/fixtures/render/tower_floor_scene.png, checked by eye. GAME_UPDATE_GOLDEN=1 writes it again.

#include "competition/TTFFightLayer.h"

#include "data/DesignRows.h"
#include "records/BagObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleBuffObject.h"
#include "records/TeamDataObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/RoleSheets.h"
#include "tower.pb.h"
#include "ui/ScreenKit.h"

#include <gtest/gtest.h>

namespace {

class TTFFightGoldenTest : public testsupport::ScreenTest {
protected:
    // Built from assets, a member of the base fixture, which is constructed before this one.
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(TTFFightGoldenTest, FloorScene) {
    // Each picture has a flat colour of its own, so a part that moves, vanishes or is drawn in
    // another order changes the rendered frame visibly.
    frame("ttf_bg1.jpg", 640, 480, engine::Color4(60, 80, 110, 255));
    frame("com_zhandou.png", 60, 60, engine::Color4(220, 60, 40, 255));
    frame("TTF_bazhu_bg.png", 520, 200, engine::Color4(90, 60, 40, 255));
    frame("TTF_touxiang_bg.png", 90, 90, engine::Color4(150, 120, 70, 255));
    frame("person_head_1_1.png", 80, 80, engine::Color4(230, 190, 150, 255));
    frame("person_head_2_2.png", 80, 80, engine::Color4(170, 200, 230, 255));
    frame("TTF_cengshu_bg.png", 200, 60, engine::Color4(40, 40, 40, 255));
    frame("TTF_btn_bazhubang_n.png", 120, 60, engine::Color4(200, 160, 40, 255));
    frame("com_btn_qingjiao_n.png", 100, 100, engine::Color4(60, 160, 90, 255));
    frame("funcbtn_btn_bg.png", 110, 110, engine::Color4(30, 30, 30, 255));
    const std::vector<std::string> figure = {"idle_0_0.png", "idle_1_0.png", "idle_2_0.png",
                                             "idle_3_0.png", "run_1_0.png",  "run_3_0.png"};
    rolesheets::write(assets, "role/role1_1_0.plist", figure);
    rolesheets::write(assets, "npc/3001.plist", {"3001_0.png", "3001_1.png"});
    // 56012 is the guardian of floor 12 for team kind 1: ids start at 56001 for floor 1, so 56001
    // + 11. Its f value, 3001, is also the name of the sheet written above.
    testsupport::designRow("NPC", {{"a", "56012"}, {"b", "Guard"}, {"c", "1"}, {"f", "3001"}});
    texts({{"TTFFightLayer_1", "Floor %d"}, {"TTFFightLayer_2", "Seize"}});

    game::MTeamData team;
    team.set_type(1);
    for (std::int64_t rid : {1001, 1002, 1003}) {
        game::MTeamRole* member = team.add_memberlist();
        member->set_rid(rid);
        member->set_job(1);
        member->set_sex(1);
    }
    // The player is the first member and so leads the team.
    screenkit::role()->rid = 1001;
    screenkit::store()->roleBuffObject->expDan.key = 1;
    screenkit::store()->roleBuffObject->expDan.value = 1;
    // A floor on which the overlord panel is shown; on 13, for example, the panel is hidden.
    screenkit::store()->roleBattleObject->tongTianCurLayer = 12;
    screenkit::store()->setTeamData(new TeamDataObject(team));
    connect();
    TTFFightLayer* tower = open<TTFFightLayer>();
    ASSERT_NE(nullptr, tower);
    game::MTower::Msg_240_6_ seat;
    // Has to match the shown floor, since a seat for another floor is not taken as this floor's.
    seat.mutable_layerbazhu()->set_layer(12);
    game::MTower::MRoleBaZhu* first = seat.mutable_layerbazhu()->add_rolebazhu();
    first->set_name("Ana");
    first->set_job(1);
    first->set_sex(1);
    // Job and sex differ from the first holder, 2/2 against 1/1, as do the two head pictures
    // registered above.
    game::MTower::MRoleBaZhu* second = seat.mutable_layerbazhu()->add_rolebazhu();
    second->set_name("Bo");
    second->set_job(2);
    second->set_sex(2);
    // The reference picture depends on this order: floor and seat are set before the figures are
    // placed, and one step runs before the frame is drawn.
    tower->UpdateLevel();
    reply(240, 6, seat);
    tower->setRolePos();
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "tower_floor_scene.png");
}

} // namespace
