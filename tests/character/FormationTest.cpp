// The formation page opened as the game opens it (window 1190), figures dragged through the touch
// path, requests read from the test server and replies through the queue and dispatch tick.

#include "character/FormationRules.h"
#include "character/PersonZhenXingLayer.h"
#include "character/PersonZhenXingLayer2.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/GlobalDataHelper.h"
#include "records/PetObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "records/TeamDataObject.h"
#include "role.pb.h"
#include "team.pb.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TouchInjector.h"
#include "ui/SceneManager.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

namespace {

using formation::MemberCells;

constexpr long long kPlayer = 66; // the player's role id in a fresh state
constexpr long long kSecond = 700;
constexpr long long kThird = 800;

TEST(FormationRules, CodesAndIndices) {
    const int codes[] = {13, 12, 11, 23, 22, 21, 33, 32, 31};
    for (int i = 0; i < formation::kCellCount; ++i) {
        EXPECT_EQ(codes[i], formation::codeOfIndex(i));
        EXPECT_EQ(i, formation::indexOfCode(codes[i]));
    }
    // Codes that name no cell count as cell 0.
    for (int code : {0, 14, 40, 99, -13})
        EXPECT_EQ(0, formation::indexOfCode(code)) << code;
    EXPECT_EQ(engine::Point(-290.f + 110.f + 360.f, 10.f - 110.f + 110.f),
              formation::cellPosition(5, engine::Point(-290.f, 10.f)));
}

TEST(FormationRules, SoloMoves) {
    struct Case {
        bool role;
        int target;
        bool moved;
        formation::SoloCodes after;
    } cases[] = {
        {true, 12, true, {12, 13}},                                // the role onto the pet swaps both
        {true, 22, true, {22, 12}},                                // onto a free cell only the role moves
        {false, 13, true, {12, 13}},                               // the pet onto the role swaps both
        {false, 21, true, {13, 21}},  {true, 32, false, {13, 12}}, // the third row is locked
        {false, 31, false, {13, 12}},
    };
    for (const Case& c : cases) {
        formation::SoloCodes codes{13, 12};
        EXPECT_EQ(c.moved, formation::soloMove(codes, c.role, c.target)) << c.target;
        EXPECT_EQ(c.after.role, codes.role) << c.target;
        EXPECT_EQ(c.after.pet, codes.pet) << c.target;
    }
}

TEST(FormationRules, TeamStrings) {
    const std::vector<MemberCells> team = {{kPlayer, 22, 12}, {kSecond, 23, 13}, {kThird, 21, 11}};
    struct Case {
        std::vector<MemberCells> members;
        int source;
        int target;
        const char* text;
    } cases[] = {
        // Member 2's pet onto member 1's role cell: member 2 first, member 1's role takes the source.
        {team, 11, 23, "800_21_23|66_22_12|700_11_13"},
        // A role onto its own pet's cell swaps the two.
        {team, 22, 12, "66_12_22|700_23_13|800_21_11"},
        // A pet onto its own role's cell.
        {team, 13, 23, "700_13_23|66_22_12|800_21_11"},
        // A role onto a free cell moves alone.
        {team, 23, 33, "700_33_13|66_22_12|800_21_11"},
        // Onto another member's pet.
        {team, 22, 11, "66_11_12|700_23_13|800_21_22"},
        // One member: no "|"; a member without a pet writes 0.
        {{{kPlayer, 22, 0}}, 22, 31, "66_31_0"},
        // Nothing stands on the source.
        {team, 32, 22, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, formation::teamFormation(c.members, c.source, c.target)) << c.source << "->" << c.target;
}

// The caption of a text button (its normal label).
std::string caption(engine::Node* button) {
    std::string text;
    button->walk([&](engine::Node* n) {
        if (auto* label = dynamic_cast<engine::SystemFontLabel*>(n); label && text.empty())
            text = label->string();
    });
    return text;
}

class FormationPageTest : public testsupport::ScreenTest {
protected:
    FormationPageTest() {
        texts({{"PersonZhenXingLayer2_1", "拖动调整"},
               {"PersonZhenXingLayer2_2", "队员"},
               {"PersonZhenXingLayer2_3", "申请"},
               {"PersonZhenXingLayer2_4", "%s的%s"},
               {"PersonZhenXingLayer2_5", "队伍"},
               {"PersonZhenXingLayer2_8", "请离"},
               {"PersonZhenXingLayer2_9", "你不是队长"}});
        frames({"zhenxing_pos_0_0.png", "zhenxing_pos_0_1.png", "zhenxing_pos_1_0.png", "zhenxing_pos_1_1.png",
                "zhenxing_pos_2_0.png", "zhenxing_pos_2_1.png"},
               120, 70);
        frames({"com_bottom_bg.png", "zhenxing_bg.png", "zhenxing_lock.png", "zhenxing_leader.png",
                "com_title_bg_short.png", "team_infobg.png", "com_line.png", "team_icon_dao.png"});
        GlobalDataHelper* state = screenkit::store();
        state->roleBattleObject->roleLocation = 13;
        state->roleBattleObject->petLocation = 12;
        state->isHasPet = true;
        state->mainPetObject->model = 3;
        screenkit::role()->name = "我";
    }

    PersonZhenXingLayer2* openPage() {
        connect();
        page_ = open<PersonZhenXingLayer2>();
        return page_;
    }

    engine::Point screenPointOf(int code) const {
        engine::Sprite* cell = page_->cell(formation::indexOfCode(code));
        return testsupport::TouchInjector::screenPointFor(page_->localToWorld(cell->position()));
    }
    void drag(int from, int to) {
        touch.drag(screenPointOf(from), screenPointOf(to));
        driver.step();
    }

    static game::MTeamData teamOf(const std::vector<MemberCells>& members, long long applyTime = 0) {
        game::MTeamData team;
        team.set_applytime(applyTime);
        for (const MemberCells& m : members) {
            game::MTeamRole* role = team.add_memberlist();
            role->set_rid(m.rid);
            role->set_name("侠" + std::to_string(m.rid));
            role->set_job(1);
            role->set_level(30);
            role->set_formationlocation(m.role);
            if (m.pet) {
                role->mutable_pet()->set_model(4);
                role->mutable_pet()->set_name("兽");
                role->mutable_pet()->set_formationlocation(m.pet);
            }
        }
        return team;
    }
    static void setTeam(const std::vector<MemberCells>& members, long long applyTime = 0) {
        screenkit::store()->setTeamData(new TeamDataObject(teamOf(members, applyTime)));
    }


    game::GRole::Msg_20_20 lastSolo() {
        const auto requests = sent(20, 20);
        game::GRole::Msg_20_20 request;
        if (!requests.empty())
            request.ParseFromString(requests.back().body);
        return request;
    }

    PersonZhenXingLayer2* page_ = nullptr;
};

TEST_F(FormationPageTest, SoloDropsSendTheNewCells) {
    ASSERT_NE(nullptr, openPage());
    ASSERT_NE(nullptr, page_->figureOn(13));
    ASSERT_NE(nullptr, page_->figureOn(12));

    // The third row is locked: the role goes back and nothing is sent.
    drag(13, 32);
    EXPECT_EQ(-1, page_->draggedIndex());
    EXPECT_EQ(page_->cell(0)->position(), page_->figureOn(13)->position());
    // Nothing stands on 22: no drag starts.
    drag(22, 21);
    EXPECT_TRUE(sent(20, 20).empty());

    // The role onto the pet swaps both.
    drag(13, 12);
    ASSERT_EQ(1u, sent(20, 20).size());
    EXPECT_EQ(12, lastSolo().rolelocation());
    EXPECT_EQ(13, lastSolo().petlocation());
    reply(20, 20, game::GRole::Msg_20_20());
    EXPECT_EQ(12, screenkit::store()->roleBattleObject->roleLocation);
    EXPECT_EQ(13, screenkit::store()->roleBattleObject->petLocation);
    ASSERT_NE(nullptr, page_->figureOn(12));
    EXPECT_EQ(page_->cell(1)->position(), page_->figureOn(12)->position());

    // The role onto a free cell moves alone; the refusal puts it back and restores the working codes.
    drag(12, 22);
    ASSERT_EQ(2u, sent(20, 20).size());
    EXPECT_EQ(22, lastSolo().rolelocation());
    EXPECT_EQ(13, lastSolo().petlocation());
    replyBytes(20, 20, "", Replies::kRefusedState);
    EXPECT_EQ(12, page_->workingCodes().role);
    EXPECT_EQ(13, page_->workingCodes().pet);
    EXPECT_EQ(page_->cell(1)->position(), page_->figureOn(12)->position());

    // The next drag starts from the stored codes: the pet onto the role.
    drag(13, 12);
    ASSERT_EQ(3u, sent(20, 20).size());
    EXPECT_EQ(13, lastSolo().rolelocation());
    EXPECT_EQ(12, lastSolo().petlocation());
}

TEST_F(FormationPageTest, LeaderSendsTheTeamString) {
    setTeam({{kPlayer, 22, 12}, {kSecond, 23, 13}, {kThird, 21, 11}});
    ASSERT_NE(nullptr, openPage());
    EXPECT_NE(nullptr, byText("侠800的兽"));
    EXPECT_TRUE(buttonWithText("队员") && buttonWithText("队员")->isVisible());

    drag(11, 23);
    const auto requests = sent(100, 9);
    ASSERT_EQ(1u, requests.size());
    game::GTeam::Msg_100_9 request;
    ASSERT_TRUE(request.ParseFromString(requests[0].body));
    EXPECT_EQ("800_21_23|66_22_12|700_11_13", request.formation());
    EXPECT_TRUE(log.contains("team formation : 800_21_23|66_22_12|700_11_13"));

    reply(100, 9, game::GTeam::Msg_100_9_()); // closes the loading box
    // The pushed team redraws the page: member 3's pet now stands on 23.
    game::GTeam::Msg_100_14_ push;
    *push.mutable_teamdata() = teamOf({{kPlayer, 22, 12}, {kSecond, 11, 13}, {kThird, 21, 23}});
    reply(100, 14, push);
    ASSERT_NE(nullptr, page_->figureOn(23));
    EXPECT_EQ(page_->cell(3)->position(), page_->figureOn(23)->position());

    // The member list kicks member k; its reply closes the list.
    tap(buttonWithText("队员"));
    ASSERT_NE(nullptr, page_->childByTag(PersonZhenXingLayer2::kMemberListTag));
    engine::Node* kick = byTag(PersonZhenXingLayer2::kKickButton + 2);
    ASSERT_NE(nullptr, kick);
    tap(kick);
    const auto kicks = sent(100, 8);
    ASSERT_EQ(1u, kicks.size());
    game::GTeam::Msg_100_8 target;
    ASSERT_TRUE(target.ParseFromString(kicks[0].body));
    EXPECT_EQ(kThird, target.targetid());
    reply(100, 8, game::GTeam::Msg_100_8_());
    EXPECT_EQ(nullptr, page_->childByTag(PersonZhenXingLayer2::kMemberListTag));
}

// Cell codes from the server are any numbers: the leader on code 0 and members on 101 and 102 stand
// beside the member list, the buttons and their menus without taking their place. The list opens,
// its kick reply closes only the list, and the next pushes redraw figures that are still there.
TEST_F(FormationPageTest, CodesOfAnyValueLeaveTheListAndButtonsAlone) {
    setTeam({{kPlayer, 0, 0}, {kSecond, 102, 0}, {kThird, 101, 0}});
    ASSERT_NE(nullptr, openPage());
    engine::Node* leader = page_->figureOn(0);
    ASSERT_NE(nullptr, leader);
    ASSERT_NE(nullptr, page_->figureOn(101));
    ASSERT_NE(nullptr, page_->figureOn(102));
    engine::Retained<engine::Node> watch(leader);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tap(buttonWithText("队员"));
        ASSERT_NE(nullptr, page_->memberList());
        tap(byTag(PersonZhenXingLayer2::kKickButton + 1));
        ASSERT_EQ(std::size_t(round + 1), sent(100, 8).size());
        reply(100, 8, game::GTeam::Msg_100_8_());
        EXPECT_EQ(nullptr, page_->memberList());
        EXPECT_EQ(page_, leader->parent());
        EXPECT_EQ(leader, page_->figureOn(0));
    }
    game::GTeam::Msg_100_14_ push;
    *push.mutable_teamdata() = teamOf({{kPlayer, 0, 0}, {kSecond, 102, 0}});
    reply(100, 14, push);
    EXPECT_EQ(nullptr, leader->parent());
    ASSERT_NE(nullptr, page_->figureOn(0));
    EXPECT_EQ(nullptr, page_->figureOn(101));
    EXPECT_EQ(page_->cell(0)->position(), page_->figureOn(0)->position());
    EXPECT_TRUE(buttonWithText("队员") && buttonWithText("队员")->isVisible());
}

// The leader's sign stands above the leader's head, at the height of the name and right of it, covering
// none of its letters; the member who does not lead carries none.
TEST_F(FormationPageTest, TheLeadersSignStandsBesideTheName) {
    setTeam({{kPlayer, 22, 0}, {kSecond, 23, 0}});
    ASSERT_NE(nullptr, openPage());
    auto onScreen = [](engine::Node* node) {
        const engine::Point a = node->localToWorld({0.f, 0.f});
        const engine::Point b = node->localToWorld({node->contentSize().width, node->contentSize().height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    auto signOf = [](engine::Node* figure) {
        engine::Node* found = nullptr;
        figure->walk([&](engine::Node* n) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(n);
                sprite && sprite->shownFrame() && sprite->shownFrame() == screenkit::frameNamed("zhenxing_leader.png"))
                found = sprite;
        });
        return found;
    };
    engine::Node* leader = page_->figureOn(22);
    ASSERT_NE(nullptr, leader);
    engine::Node* sign = signOf(leader);
    engine::SystemFontLabel* name = byText("侠66", leader);
    ASSERT_NE(nullptr, sign);
    ASSERT_NE(nullptr, name);
    const engine::Rect signRect = onScreen(sign), nameRect = onScreen(name);
    EXPECT_GE(signRect.minX(), nameRect.maxX()) << "the sign lies over the name";
    EXPECT_GT(signRect.midY(), nameRect.minY());
    EXPECT_LT(signRect.midY(), nameRect.maxY());
    EXPECT_GT(signRect.minY(), leader->localToWorld({0.f, 0.f}).y + 60.f) << "the sign stands above the head";
    EXPECT_EQ(nullptr, signOf(page_->figureOn(23)));
}

TEST_F(FormationPageTest, OnlyTheLeaderRearranges) {
    setTeam({{kSecond, 22, 0}, {kPlayer, 23, 0}});
    ASSERT_NE(nullptr, openPage());
    drag(23, 21);
    EXPECT_TRUE(sent(100, 9).empty());
    EXPECT_EQ(std::vector<std::string>{"你不是队长"}, tips());
    EXPECT_EQ(page_->cell(3)->position(), page_->figureOn(23)->position());
}

TEST_F(FormationPageTest, ApplyCountsDown) {
    GlobalDataHelper* state = screenkit::store();
    const long long now = state->serverTime.value();
    setTeam({{kSecond, 22, 0}, {kPlayer, 23, 0}}, now + 2500);
    ASSERT_NE(nullptr, openPage());
    engine::MenuItem* apply = buttonWithText("2");
    ASSERT_NE(nullptr, apply);
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_FALSE(buttonWithText("队员")->isVisible());

    // The page's tick and the server clock run on the frame clock.
    std::vector<std::string> captions;
    for (int second = 0; second < 6 && !apply->isEnabled(); ++second) {
        driver.advance(1.f);
        captions.push_back(caption(apply));
    }
    EXPECT_EQ((std::vector<std::string>{"1", "0", "0", "申请"}), captions);
    EXPECT_TRUE(apply->isEnabled());
    // The tick stopped: a later clock changes nothing.
    state->serverTime = now;
    driver.advance(2.f);
    EXPECT_EQ(apply, buttonWithText("申请"));
}

// The drag-layer form, which nothing opens: put on the running scene by the test.
class DragFormationTest : public FormationPageTest {
protected:
    DragFormationTest() {
        frames({"zhenxing_pos_0.png", "zhenxing_pos_1.png", "zhenxing_pos_2.png"}, 120, 70);
        frames({"zx_box_2.png"}, 100, 60);
    }
    PersonZhenXingLayer* openDragPage() {
        connect();
        drag_ = PersonZhenXingLayer::create();
        if (drag_) {
            scene()->addChild(drag_, 50);
            driver.step();
        }
        return drag_;
    }
    engine::Point pointOf(int code) const {
        DragDropSprite* cell = drag_->cell(formation::indexOfCode(code));
        return testsupport::TouchInjector::screenPointFor(drag_->localToWorld(cell->position()));
    }
    // Press on the box, hold until the drag starts, move and let go.
    void holdAndDrag(int from, int to) {
        touch.begin(pointOf(from));
        driver.advance(DragViewLayer::kHoldSeconds + 0.1f);
        touch.move(pointOf(to));
        touch.end(pointOf(to));
        driver.advance(0.2f);
    }
    engine::Node* boxOn(int code) const {
        const engine::Point at = drag_->cell(formation::indexOfCode(code))->position();
        for (engine::Node* child : drag_->children())
            if (child->tag() >= PersonZhenXingLayer::kRoleBoxTag && child->position() == at)
                return child;
        return nullptr;
    }
    PersonZhenXingLayer* drag_ = nullptr;
};

TEST_F(DragFormationTest, SoloDrops) {
    ASSERT_NE(nullptr, openDragPage());
    ASSERT_NE(nullptr, boxOn(13));
    ASSERT_NE(nullptr, boxOn(12));

    // Onto its own cell, or the locked row: back, nothing sent.
    holdAndDrag(13, 32);
    EXPECT_EQ(DragViewLayer::kIdle, drag_->dragLayer()->state());
    EXPECT_NE(nullptr, boxOn(13));
    EXPECT_TRUE(sent(20, 20).empty());

    // The role onto the pet swaps both; the accepted reply stores and redraws.
    holdAndDrag(13, 12);
    ASSERT_EQ(1u, sent(20, 20).size());
    EXPECT_EQ(12, lastSolo().rolelocation());
    EXPECT_EQ(13, lastSolo().petlocation());
    reply(20, 20, game::GRole::Msg_20_20());
    EXPECT_EQ(12, screenkit::store()->roleBattleObject->roleLocation);
    EXPECT_EQ(13, screenkit::store()->roleBattleObject->petLocation);
    EXPECT_EQ(PersonZhenXingLayer::kRoleBoxTag, boxOn(12)->tag());

    // A refusal undoes the drop and the working codes come back from the stored ones.
    holdAndDrag(12, 22);
    ASSERT_EQ(2u, sent(20, 20).size());
    EXPECT_EQ(22, lastSolo().rolelocation());
    replyBytes(20, 20, "", Replies::kRefusedState);
    EXPECT_EQ(12, drag_->workingCodes().role);
    EXPECT_EQ(13, drag_->workingCodes().pet);
    driver.advance(0.3f);
    EXPECT_EQ(PersonZhenXingLayer::kRoleBoxTag, boxOn(12)->tag());
    EXPECT_EQ(DragViewLayer::kIdle, drag_->dragLayer()->state());
}

TEST_F(DragFormationTest, TeamDrops) {
    setTeam({{kPlayer, 22, 12}, {kSecond, 23, 13}, {kThird, 21, 11}});
    ASSERT_NE(nullptr, openDragPage());
    holdAndDrag(11, 23);
    const auto requests = sent(100, 9);
    ASSERT_EQ(1u, requests.size());
    game::GTeam::Msg_100_9 request;
    ASSERT_TRUE(request.ParseFromString(requests[0].body));
    EXPECT_EQ("800_21_23|66_22_12|700_11_13", request.formation());
}

TEST_F(DragFormationTest, NotTheLeader) {
    setTeam({{kSecond, 22, 0}, {kPlayer, 23, 0}});
    ASSERT_NE(nullptr, openDragPage());
    holdAndDrag(23, 21);
    EXPECT_TRUE(sent(100, 9).empty());
    EXPECT_EQ(std::vector<std::string>{"你不是队长，不能操作!"}, tips());
    driver.advance(0.3f);
    EXPECT_NE(nullptr, boxOn(23));
}

TEST_F(FormationPageTest, ApplyOnceTheWaitIsOver) {
    setTeam({{kSecond, 22, 0}, {kPlayer, 23, 0}}, screenkit::store()->serverTime.value() - 5000);
    ASSERT_NE(nullptr, openPage());
    engine::MenuItem* apply = buttonWithText("申请");
    ASSERT_NE(nullptr, apply);
    EXPECT_TRUE(apply->isEnabled());
    tap(apply);
    EXPECT_EQ(1u, sent(100, 18).size());
}

} // namespace
