/*
 * Checks the board of overlord seats on floors 12, 24, 36, 48 and 60: which challenges it lets
 * through, how replies change its rows, and what it cleans up when closed. Seats are built as
 * protobuf messages, wrapped in list objects and handed to the board, which is then added to the
 * game scene. The tests tap its buttons or feed it replies, and read the outcome from the requests
 * sent, the log and the nodes of each row. A challenge travels as 240/2, and the seat a team gives
 * up is asked for again with 240/6. Team and floor reached come from shared stores and are set
 * before the board is opened.
 */
#include "competition/TTFBazhuLayer2.h"

#include "competition/LayerBazhuObject.h"
#include "data/XDataArray.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "records/RoleBattleObject.h"
#include "records/RoleBazhuObject.h"
#include "records/RecordLists.h"
#include "tests/competition/TowerFixture.h"
#include "tests/support/GoldenImage.h"
#include "tower.pb.h"
#include "ui/StrokeLabel.h"
#include "engine/ui/NineSliceButton.h"
#include "ui/YesNoDialog.h"

#include <initializer_list>

namespace {

using towertest::kSecond;
using towertest::kSelf;
using towertest::kThird;

// One holder of a seat. Job and sex default to 1, so most tests give just an id and a name.
struct Holder {
    std::int64_t id;
    const char* name;
    int job = 1;
    int sex = 1;
};

// An empty holder list gives a seat that names its floor but has no roles, which is how a vacant
// seat is written here.
game::MTower::MLayerBaZhu seatMessage(int floor, std::initializer_list<Holder> holders, int strength = 0) {
    game::MTower::MLayerBaZhu seat;
    seat.set_layer(floor);
    seat.set_strength(strength);
    for (const Holder& h : holders) {
        game::MTower::MRoleBaZhu* role = seat.add_rolebazhu();
        role->set_id(h.id);
        role->set_name(h.name);
        role->set_job(h.job);
        role->set_sex(h.sex);
    }
    return seat;
}

// Rows run from the top floor down: row r shows floor 60 - 12 * r, so row 0 is floor 60 and row 4
// is floor 12. The helpers and the row numbers in the tests rely on this.
class TTFBazhuLayer2Test : public towertest::TowerTest {
protected:
    // The board of the seats as the floor scene opens it (through the real 240/7 reply).
    TTFBazhuLayer2* openBoard(const std::vector<game::MTower::MLayerBaZhu>& seats, int kind = TTFBazhuLayer2::kWithChallenge) {
        auto* list = new XDataArray();
        for (const auto& seat : seats)
            list->addObject(new LayerBazhuObject(seat));
        // create may return null; the board is then not added, and the null goes back to the
        // caller, which asserts on it.
        TTFBazhuLayer2* board = TTFBazhuLayer2::create(list, kind);
        if (board)
            SceneManager::sharedSceneManager()->addGameSceneLayer(board, 9);
        driver.step();
        return board;
    }
    // Listed upwards, against the order of the rows: index i is floor 12 * (i + 1), so seats[1] is
    // floor 24 and seats[2] floor 36. Each has one holder, and its strength is the floor times
    // 100.
    static std::vector<game::MTower::MLayerBaZhu> fiveSeats() {
        std::vector<game::MTower::MLayerBaZhu> seats;
        for (int floor : {12, 24, 36, 48, 60})
            seats.push_back(seatMessage(floor, {{5000 + floor, "他人"}}, floor * 100));
        return seats;
    }
    static engine::MenuItem* challengeButton(TTFBazhuLayer2* board, int floor) {
        // The tags count down from the top floor: 60 gives offset 0, 36 gives 2 and 12 gives 4.
        // The button's container and the menu item inside it carry the same tag, hence the second
        // look-up.
        const int tag = TTFBazhuLayer2::kFirstChallengeTag + (60 - floor) / 12;
        return dynamic_cast<engine::MenuItem*>(testsupport::nodeWithTag(board, tag)->childByTag(tag));
    }
    // What row r shows: heads (with their names), empty boxes and the strength text.
    struct Row {
        std::vector<std::string> names;
        int boxes = 0;
        std::string strength;
    };
    static Row row(TTFBazhuLayer2* board, int r) {
        Row shown;
        engine::Node* rows = board->childByTag(TTFBazhuLayer2::kRowsTag);
        // The rows are 105 apart: 210, 105, 0, -105 and -210. These values are exact in float, so
        // the plain comparison below picks out the children of one row.
        const float y = 210.f - 105.f * float(r);
        for (engine::Node* child : rows->children()) {
            if (child->position().y != y)
                continue;
            // The label test must come first: a label without children would otherwise be counted
            // as an empty box. A childless node is a box, and a node with a name label somewhere
            // inside is a head. Anything else in the row is ignored.
            if (auto* label = dynamic_cast<engine::SystemFontLabel*>(child)) {
                shown.strength = label->string();
            } else if (child->children().empty()) {
                ++shown.boxes;
            } else if (auto* name = testsupport::firstNodeOfType<StrokeLabel>(child)) {
                shown.names.push_back(name->getString());
            }
        }
        return shown;
    }
    YesNoDialog* dialog() const { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
    // Returns the floors of all challenges sent so far, in order, not just those since the last
    // call. Each must also have its replace field at 1.
    std::vector<int> sentSeizeFloors() {
        std::vector<int> floors;
        for (const auto& request : sent(240, 2)) {
            game::MTower::Msg_240_2 body;
            body.ParseFromString(request.body);
            EXPECT_EQ(1, body.replace());
            floors.push_back(body.layer());
        }
        return floors;
    }
};

TEST_F(TTFBazhuLayer2Test, ChallengesNeedTheFloorReached) {
    connect();
    holdTeam(1);
    // One below 48, so the nearest seat out of reach is refused while 36 and lower go through.
    screenkit::store()->roleBattleObject->tongTianCurLayer = 47;
    TTFBazhuLayer2* board = openBoard(fiveSeats());
    ASSERT_NE(nullptr, board);
    struct Case {
        int floor;
        bool sent;
    };
    const Case cases[] = {{60, false}, {48, false}, {36, true}, {24, true}, {12, true}};
    // Grows along with the requests, so every comparison also shows that a refused tap sent
    // nothing. No seat here belongs to the own team, so a challenge goes out at once, without a
    // question.
    std::vector<int> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        driver.advance(5.f); // the tip of the case before goes
        tap(challengeButton(board, c.floor));
        if (c.sent)
            expected.push_back(c.floor);
        EXPECT_EQ(expected, sentSeizeFloors());
        EXPECT_EQ(!c.sent, tipContains("层数不足"));
        game::MTower::Msg_240_2_ refused; // the answer takes the loading box away
        if (c.sent)
            reply(240, 2, refused);
    }
}

TEST_F(TTFBazhuLayer2Test, TheOwnTeamsSeatIsRefused) {
    connect();
    holdTeam(1, {kSelf, kSecond, kThird});
    screenkit::store()->roleBattleObject->tongTianCurLayer = 60;
    auto seats = fiveSeats();
    // The holders stand in another order than in the team above, so the seat must be recognised
    // whatever the order of its members.
    seats[2] = seatMessage(36, {{kThird, "丙"}, {kSelf, "甲"}, {kSecond, "乙"}}, 9000);
    TTFBazhuLayer2* board = openBoard(seats);
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(36, board->ownSeatFloor());
    tap(challengeButton(board, 36));
    EXPECT_TRUE(tipContains("已是霸主"));
    EXPECT_EQ(nullptr, dialog());
    EXPECT_TRUE(sentSeizeFloors().empty());
}

TEST_F(TTFBazhuLayer2Test, ConfirmationTagsSendTheirFloor) {
    connect();
    TTFBazhuLayer2* board = openBoard(fiveSeats());
    ASSERT_NE(nullptr, board);
    // A confirmation's tag is 120 plus the floor, so 180 stands for 60 and 132 for 12. The
    // callback gets bare nodes carrying these tags, with no dialog involved.
    for (int tag : {180, 168, 156, 144, 132}) {
        engine::Node answer;
        answer.setTag(tag);
        board->menuCallback(&answer);
    }
    EXPECT_EQ((std::vector<int>{60, 48, 36, 24, 12}), sentSeizeFloors());
}

TEST_F(TTFBazhuLayer2Test, WinningASeatRefreshesTheOneLeft) {
    connect();
    holdTeam(1, {kSelf, kSecond});
    screenkit::store()->roleBattleObject->tongTianCurLayer = 60;
    auto seats = fiveSeats();
    // The own team already holds floor 24, so challenging 36 means giving that seat up. That is
    // why a question appears here before anything is sent.
    seats[1] = seatMessage(24, {{kSelf, "甲"}, {kSecond, "乙"}}, 2400);
    TTFBazhuLayer2* board = openBoard(seats);
    ASSERT_NE(nullptr, board);
    ASSERT_EQ(24, board->ownSeatFloor());

    tap(challengeButton(board, 36));
    YesNoDialog* question = dialog();
    ASSERT_NE(nullptr, question);
    EXPECT_EQ("放弃24层?", question->message());
    // 120 + 36: the tag carries the floor being challenged, while the message names the floor
    // being left.
    EXPECT_EQ(156, question->tag());
    EXPECT_TRUE(sentSeizeFloors().empty());
    tap(question->yesButton());
    EXPECT_EQ((std::vector<int>{36}), sentSeizeFloors());

    // A refused fight changes nothing.
    game::MTower::Msg_240_2_ lost;
    // The reply still carries a changed seat, to show that the board goes by the success flag and
    // not by the presence of a seat. Row 2 is floor 36.
    lost.set_issuccess(0);
    *lost.mutable_layerbazhu() = seatMessage(36, {{kSelf, "甲"}});
    reply(240, 2, lost);
    EXPECT_EQ((std::vector<std::string>{"他人"}), row(board, 2).names);
    EXPECT_TRUE(sent(240, 6).empty());

    game::MTower::Msg_240_2_ won;
    won.set_issuccess(1);
    *won.mutable_layerbazhu() = seatMessage(36, {{kSelf, "甲"}, {kSecond, "乙"}}, 3600);
    reply(240, 2, won);
    // The won seat arrives with the reply itself, but the new state of floor 24 is not in it, so
    // the board has to ask for that one.
    const auto refresh = sent(240, 6);
    ASSERT_EQ(1u, refresh.size());
    game::MTower::Msg_240_6 asked;
    ASSERT_TRUE(asked.ParseFromString(refresh[0].body));
    EXPECT_EQ(24, asked.layer());

    // The floor scene's own seat request is not this board's.
    game::MTower::Msg_240_6_ other;
    *other.mutable_layerbazhu() = seatMessage(48, {});
    // The outer layer field is left unset, yet the log names 48, so the floor is taken from the
    // seat inside. The dropped reply must not use up the pending request either: the reply for 24
    // below is still accepted.
    reply(240, 6, other);
    EXPECT_TRUE(log.contains("TTFBazhuLayer2: the seat of floor 48 was not asked for here"));
    EXPECT_EQ((std::vector<std::string>{"他人"}), row(board, 1).names);

    game::MTower::Msg_240_6_ left;
    *left.mutable_layerbazhu() = seatMessage(24, {{7000, "新主"}}, 1000);
    left.set_layer(24);
    reply(240, 6, left);
    EXPECT_EQ((std::vector<std::string>{"甲", "乙"}), row(board, 2).names);
    EXPECT_EQ("3600", row(board, 2).strength);
    EXPECT_EQ((std::vector<std::string>{"新主"}), row(board, 3).names);
    // The own seat has moved from 24 to 36, so a later challenge would ask about giving up 36.
    EXPECT_EQ(36, board->ownSeatFloor());
}

TEST_F(TTFBazhuLayer2Test, SeatsArePlacedByTheirFloor) {
    connect();
    // Three unordered entries, one empty, and one naming a floor without a seat.
    TTFBazhuLayer2* board = openBoard({seatMessage(36, {{1, "丙"}}, 3600), seatMessage(12, {{2, "甲"}, {3, "乙"}}, 1200),
                                       seatMessage(60, {}, 0), seatMessage(13, {{4, "错"}}, 1300)},
                                      TTFBazhuLayer2::kViewOnly);
    ASSERT_NE(nullptr, board);
    EXPECT_TRUE(log.contains("TTFBazhuLayer2: no overlord seat on floor 13"));
    struct Case {
        int row;
        std::vector<std::string> names;
        int boxes;
        const char* strength;
    };
    // Names and boxes add up to three in every row. Rows 1 and 3 (floors 48 and 24) were not in
    // the list and look the same as row 0, whose seat was listed but empty; a strength of 0 shows
    // no number.
    const Case cases[] = {{0, {}, 3, ""},        {1, {}, 3, ""},          {2, {"丙"}, 2, "3600"},
                          {3, {}, 3, ""},        {4, {"甲", "乙"}, 1, "1200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Row shown = row(board, c.row);
        EXPECT_EQ(c.names, shown.names);
        EXPECT_EQ(c.boxes, shown.boxes);
        EXPECT_EQ(c.strength, shown.strength);
    }
    EXPECT_NE(nullptr, byText("第60层"));
    EXPECT_NE(nullptr, byText("第12层"));
    EXPECT_EQ(nullptr, byText("挑战"));
    EXPECT_EQ(nullptr, board->seat(13));
}

TEST_F(TTFBazhuLayer2Test, BackRemovesTheBoardAndItsSheet) {
    // Over a screen without the sheet the board loads it, and unloads it when it goes.
    engine::FrameAtlas::shared().removeFrameNamed("mui_zhan_bg.png");
    // Held here because the tap on back takes the board off the scene, and loadedSheet() is still
    // read from it afterwards.
    engine::Retained<TTFBazhuLayer2> board(openBoard(fiveSeats(), TTFBazhuLayer2::kViewOnly));
    ASSERT_NE(nullptr, board.get());
    EXPECT_TRUE(board->loadedSheet());
    engine::Node* back = testsupport::nodeWithTag(board.get(), TTFBazhuLayer2::kBackTag);
    ASSERT_NE(nullptr, back);
    tap(back->childByTag(TTFBazhuLayer2::kBackTag));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<TTFBazhuLayer2>(scene()));
    EXPECT_FALSE(board->loadedSheet());
}

class TTFBazhuGoldenTest : public testsupport::ScreenTest {
protected:
    // Built from the base class's assets, which is constructed before this member.
    testsupport::GoldenPictures pictures{assets};
};

// The board with holders and empty seats at 1280 x 960, compared with the reference checked by eye
// (tests/fixtures/render/tower_overlord_board.png; GAME_UPDATE_GOLDEN=1 writes it again).
TEST_F(TTFBazhuGoldenTest, BoardWithHoldersAndEmptySeats) {
    frame("com_layer_bg.png", 1024, 640, engine::Color4(50, 40, 30, 255));
    frame("com_bottom_bg.png", 960, 560, engine::Color4(80, 65, 45, 255));
    frame("com_line_short.png", 400, 4, engine::Color4(150, 130, 90, 255));
    frame("mui_zhan_bg.png", 100, 40, engine::Color4(120, 40, 30, 255));
    // Holders have job and sex either both 1 or both 2, so two head pictures cover everyone on the
    // board.
    frame("friend_head_1_1.png", 80, 80, engine::Color4(230, 190, 150, 255));
    frame("friend_head_2_2.png", 80, 80, engine::Color4(170, 200, 230, 255));
    frame("com_btn_back_n.png", 90, 90, engine::Color4(200, 160, 40, 255));
    picture("ui/pack/box_bg.png", 80, 80, engine::Color4(60, 60, 60, 255));
    texts({{"TTFBazhuLayer2_1", "Floor %d"}, {"TTFBazhuLayer2_2", "Challenge"}});
    // Makes the single holder of floor 36 the player, so the picture includes an own seat.
    screenkit::role()->rid = kSelf;
    TTFBazhuLayer2* board = TTFBazhuLayer2::create(
        [] {
            auto* list = new XDataArray();
            // The list covers the different fillings of a row: three holders with both heads, a
            // listed but vacant seat, one holder and two holders. Floor 48 is left out altogether.
            list->addObject(new LayerBazhuObject(seatMessage(12, {{1, "Ana"}, {2, "Bo", 2, 2}, {3, "Cy"}}, 12000)));
            list->addObject(new LayerBazhuObject(seatMessage(24, {})));
            list->addObject(new LayerBazhuObject(seatMessage(36, {{kSelf, "Me", 2, 2}}, 36000)));
            list->addObject(new LayerBazhuObject(seatMessage(60, {{5, "Top"}, {6, "Two"}}, 60000)));
            return list;
        }(),
        TTFBazhuLayer2::kWithChallenge);
    ASSERT_NE(nullptr, board);
    SceneManager::sharedSceneManager()->addGameSceneLayer(board, 9);
    driver.step();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "tower_overlord_board.png");
}

} // namespace
