// The guild window as the game opens it after a join: its menu bar's member icon (1520) shows the
// member page, whose rows open the member popup and whose left tab strip leads on to the
// applications page.

#include "engine/ui/Menu.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/ToggleMenuItem.h"
#include "social/GangApplyLayer.h"
#include "social/GangChange.h"
#include "social/GangMemberLayer.h"
#include "social/GangTipNewlayer.h"
#include "tests/social/GuildFixture.h"
#include "ui/FunctionLayer.h"
#include "ui/LeftTabLayer.h"
#include "ui/SliderTableViewNode.h"

namespace {

class GangWindowPagesTest : public guildtest::GuildMemberPagesTest {
protected:
    GangWindowPagesTest() {
        frames({"funcbtn_1510.png", "funcbtn_1540.png", "funcbtn_1520.png", "funcbtn_1560.png", "com_tab_n.png",
                "com_tab_s.png"},
               90, 90);
    }
};

TEST_F(GangWindowPagesTest, TheMemberIconShowsTheMembersAndItsSecondTabTheApplications) {
    connect();
    screenkit::role()->gangId = 42;
    viewerPost(1);
    gangchange::openGuildWindow();
    driver.step();
    auto* window = dynamic_cast<FunctionLayer*>(scene()->childByTag(SceneManager::kFuncLayerTag));
    ASSERT_NE(nullptr, window);
    // The info page opens first and asks for the guild's information behind the quick loading box.
    EXPECT_EQ(1u, sent(120, 2).size());
    reply(120, 2, game::GFamily::Msg_120_2_());

    tap(window->iconMenu()->childByTag(1520));
    auto* members = testsupport::firstNodeOfType<GangMemberLayer>(window);
    ASSERT_NE(nullptr, members);
    EXPECT_EQ(1u, sent(120, 19).size());
    game::GFamily::Msg_120_19_ list;
    *list.add_memberlist() = member(7, "甲", 1);
    reply(120, 19, list);
    EXPECT_EQ(1, members->memberCount());
    // A touch on the row opens the member popup inside the window, whose buttons take touches there.
    engine::TableCell* row = members->table()->getTableView()->cellAtIndex(0);
    ASSERT_NE(nullptr, row);
    tapAt(row, {500.f, 38.f});
    auto* popup = testsupport::firstNodeOfType<GangTipNewlayer>(window);
    ASSERT_NE(nullptr, popup);
    press(buttonWithText("任命副帮主", popup));
    EXPECT_EQ(1u, sent(120, 9).size());
    replyBytes(120, 9, "");
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<GangTipNewlayer>(window));
    EXPECT_EQ(2u, sent(120, 19).size());

    auto* strip = testsupport::firstNodeOfType<LeftTabLayer>(window);
    ASSERT_NE(nullptr, strip);
    tap(strip->tabButton(1));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<GangMemberLayer>(window));
    auto* applications = testsupport::firstNodeOfType<GangApplyLayer>(window);
    ASSERT_NE(nullptr, applications);
    EXPECT_EQ(1u, sent(120, 46).size());
    reply(120, 46, game::GFamily::Msg_120_46_());
    EXPECT_NE(nullptr, byTag(GangApplyLayer::kEmptyTag, applications));
}

} // namespace
