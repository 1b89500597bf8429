// Renders the arena at 1280 x 960 with the software rasteriser (six opponents with the player
// ranked 3, so five stand on the stage; two fight records and the first-place news along the bottom;
// the right-hand panel with the challenges left and the top panel with the rank and its reward icon)
// and compares it with the committed reference tests/fixtures/render/arena_screen.png, checked by
// eye. GAME_UPDATE_GOLDEN=1 writes it again.

#include "competition/ArenaLayer.h"

#include "data/ServerClock.h"
#include "records/RoleBattleObject.h"
#include "records/RoleOneDayObject.h"
#include "tests/competition/ArenaFixture.h"
#include "tests/support/GoldenImage.h"

#include <gtest/gtest.h>

namespace {

class ArenaGoldenTest : public arenatest::ArenaFixture {
protected:
    ArenaGoldenTest() : ArenaFixture(false) {}
    testsupport::GoldenPictures pictures{assets};
};

TEST_F(ArenaGoldenTest, ArenaScreen) {
    frame("arenaNew_bg.png", 1280, 960, engine::Color4(70, 100, 140, 255));
    frame("arenaNew_bottom_bg.png", 1000, 180, engine::Color4(50, 40, 30, 255));
    frame("arenaNew_award_bg.png", 400, 120, engine::Color4(110, 70, 40, 255));
    frame("arenaNew_name.png", 160, 36, engine::Color4(30, 30, 30, 255));
    frame("big_role_1_1.png", 160, 400, engine::Color4(200, 170, 140, 255));
    frame("big_role_2_2.png", 160, 400, engine::Color4(150, 180, 220, 255));
    frame("fashion_role_7.png", 180, 420, engine::Color4(220, 120, 160, 255));
    frame("chibangxingxiang_3.png", 300, 200, engine::Color4(240, 230, 120, 255));
    frame("arenaNew_win.png", 60, 40, engine::Color4(60, 180, 80, 255));
    frame("arenaNew_lost.png", 60, 40, engine::Color4(180, 60, 60, 255));
    frame("arenaNew_btn_challenge.png", 140, 70, engine::Color4(200, 150, 50, 255));
    frame("arenaNew_btn_shop.png", 140, 70, engine::Color4(80, 150, 200, 255));
    frame("arenaNew_remain_textBg.png", 200, 50, engine::Color4(20, 20, 20, 255));
    frame("arenaNew_btn_plus_n.png", 50, 50, engine::Color4(80, 200, 80, 255));
    picture("ui/item/502.png", 60, 60, engine::Color4(230, 200, 60, 255));
    picture("ui/com/btn_gongneng_n.png", 90, 90, engine::Color4(100, 60, 120, 255));
    picture("ui/com/btn_gongneng_s.png", 90, 90, engine::Color4(100, 60, 120, 255));
    frames({"arenaNew_btn_plus_s.png"}, 50, 50);

    screenkit::store()->roleBattleObject->competeOrder = 3;
    screenkit::store()->roleOneDayObject->competeCount = 7;
    connect();
    ArenaLayer* arena = open<ArenaLayer>();
    ASSERT_NE(nullptr, arena);
    game::GCompete::Msg_190_0_ answer;
    for (int i = 0; i < 6; ++i) {
        game::GCompete::MCompeteRole role = opponent(100 + i, 1 + i, 1 + i % 2, 1 + i % 2);
        if (i == 2)
            role.set_fashionid(7);
        if (i == 1)
            role.set_wingmodel(3);
        *answer.add_challengelist() = role;
    }
    const std::int64_t now = ServerClock::now();
    game::GCompete::MCompeteRecord first = record("Ana", 1, 1, 3);
    first.set_challgentime(now - 60000);
    game::GCompete::MCompeteRecord second = record("Bo", 2, 1, 3);
    second.set_challgentime(now - 4LL * 3600 * 1000);
    second.set_orderstatus(2);
    *answer.add_recordlist() = first;
    *answer.add_recordlist() = second;
    answer.mutable_firstrecord()->set_challengename("Ana");
    answer.mutable_firstrecord()->set_targetname("Cy");
    reply(190, 0, answer);
    SceneManager::sharedSceneManager()->hideQuickLoading();
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "arena_screen.png");
}

} // namespace
