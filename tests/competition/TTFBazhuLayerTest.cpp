/*
 * Tests the overlord board: which holders' figures stand on its platforms, which floors it offers
 * to challenge, and how a won seat changes it. The fixture connects, opens the board over a list
 * of seats for floors 12, 24, 36 and 60, and runs a frame. The tests then read the board or tap
 * its buttons, look at the 240/2 requests sent, and feed a reply back to see the figures move.
 */
#include "competition/TTFBazhuLayer.h"

#include "competition/LayerBazhuObject.h"
#include "data/XDataArray.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "records/RoleBattleObject.h"
#include "tests/competition/TowerFixture.h"

#include <initializer_list>
#include "tower.pb.h"
#include "ui/YesNoDialog.h"
#include "world/MainRole.h"

namespace {

using towertest::kSecond;
using towertest::kSelf;

game::MTower::MLayerBaZhu seatOf(int floor, std::initializer_list<std::int64_t> holders) {
    game::MTower::MLayerBaZhu seat;
    seat.set_layer(floor);
    for (std::int64_t id : holders) {
        game::MTower::MRoleBaZhu* role = seat.add_rolebazhu();
        role->set_id(id);
        role->set_name("霸主" + std::to_string(id));
        role->set_job(1);
        role->set_sex(1);
    }
    return seat;
}

class TTFBazhuLayerTest : public towertest::TowerTest {
protected:
    // The list has no row for 48, which the first test relies on. ownSeatFloor is handed over
    // apart from the list, so a caller passes 24 to match the row that holds kSelf.
    TTFBazhuLayer* openBoard(int ownSeatFloor) {
        connect();
        auto* list = new XDataArray();
        list->addObject(new LayerBazhuObject(seatOf(12, {1, 2, 3})));
        list->addObject(new LayerBazhuObject(seatOf(24, {kSelf, kSecond})));
        list->addObject(new LayerBazhuObject(seatOf(36, {4})));
        list->addObject(new LayerBazhuObject(seatOf(60, {5})));
        TTFBazhuLayer* board = TTFBazhuLayer::create(list, ownSeatFloor);
        if (board)
            SceneManager::sharedSceneManager()->addGameSceneLayer(board, 9);
        driver.step();
        return board;
    }
};

TEST_F(TTFBazhuLayerTest, FiguresStandOnThePlatformsOfTheRunningDirector) {
    screenkit::store()->roleBattleObject->tongTianCurLayer = 48;
    TTFBazhuLayer* board = openBoard(24);
    ASSERT_NE(nullptr, board);
    const engine::Point origin = engine::Director::shared().visibleOrigin();
    EXPECT_EQ(origin + engine::Point(-385, -320), TTFBazhuLayer::rolePoint(0));
    EXPECT_EQ(origin + engine::Point(-340, 265), TTFBazhuLayer::rolePoint(4));
    const float scale = board->screenScale();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MainRole* figure = board->figure(12, i);
        ASSERT_NE(nullptr, figure);
        const engine::Point platform = TTFBazhuLayer::rolePoint(0);
        // The holder's offset is added to x unscaled, while y is multiplied by the screen scale.
        // Floor 12 uses platform index 0; holder 1 stands at -90 from it and holder 2 at +90.
        EXPECT_EQ(engine::Point(platform.x + TTFBazhuLayer::holderOffset(i), platform.y * scale), figure->position());
    }
    EXPECT_EQ((std::vector<float>{0.f, -90.f, 90.f}),
              (std::vector<float>{TTFBazhuLayer::holderOffset(0), TTFBazhuLayer::holderOffset(1),
                                  TTFBazhuLayer::holderOffset(2)}));
    EXPECT_EQ(nullptr, board->figure(48, 0));
    // Challenges only below the player's progress.
    EXPECT_NE(nullptr, board->challengeButton(36));
    // Floor 60 has a seat but lies above the progress of 48, so it gets no button.
    EXPECT_EQ(nullptr, board->challengeButton(60));
}

TEST_F(TTFBazhuLayerTest, WinningASeatMovesTheTeamsFigures) {
    holdTeam(1, {kSelf, kSecond});
    screenkit::store()->roleBattleObject->tongTianCurLayer = 48;
    TTFBazhuLayer* board = openBoard(24);
    ASSERT_NE(nullptr, board);
    tap(board->challengeButton(24));
    EXPECT_TRUE(tipContains("已是霸主"));
    EXPECT_TRUE(sent(240, 2).empty());

    tap(board->challengeButton(36));
    auto* question = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(36, question->tag());
    tap(question->yesButton());
    const auto requests = sent(240, 2);
    ASSERT_EQ(1u, requests.size());
    game::MTower::Msg_240_2 body;
    ASSERT_TRUE(body.ParseFromString(requests[0].body));
    EXPECT_EQ(36, body.layer());
    // The team gives up its seat on 24 for this one, which the request says with replace set to 1.
    EXPECT_EQ(1, body.replace());

    game::MTower::Msg_240_2_ won;
    won.set_issuccess(1);
    *won.mutable_layerbazhu() = seatOf(36, {kSelf, kSecond});
    reply(240, 2, won);
    EXPECT_EQ(36, board->ownSeatFloor());
    ASSERT_NE(nullptr, board->lastWonSeat());
    EXPECT_EQ(36, board->lastWonSeat()->layer);
    EXPECT_NE(nullptr, board->figure(36, 1));
    // The team holds one seat at a time: after the win on 36 both the figures and the seat record
    // of 24 are gone.
    EXPECT_EQ(nullptr, board->figure(24, 0));
    EXPECT_EQ(nullptr, board->seat(24));
}

} // namespace
