// The guild's weekly award page as the guild window opens it (page 1550): the four amounts of
// 120/49, editable and saved (120/50) only with the week-award permission and at most ten changes a
// week, the unchanged save, reset and the cost; the member ranking paged five at a time.

#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "records/GangMemberObject.h"
#include "records/GlobalDataHelper.h"
#include "social/GangAwardLayer.h"
#include "social/GangAwardListLayer.h"
#include "tests/social/GuildFixture.h"
#include "tests/support/ScreenFixture.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/TabLayer.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"
#include "ui/XTipView.h"
#include "tests/ui/OverlayTestSupport.h"

#include "family.pb.h"

#include <string>
#include <vector>

namespace {

// Opens the guild's award page through its window and plays the server's part: replies with
// amounts, change counts and members go in, and the labels, buttons and outgoing saves are read
// back. The fixture sets up texts, frames and a permission table first and makes the viewer a
// master; tests that need a plain member change the duty in the shared store. Amounts are edited
// through the number pad by real touches, so the fields, the pad and the save button are exercised
// together. The member ranking is tested inside the page and also on its own.
constexpr int kMaster = 1;
constexpr int kMember = 4;

// Holds the helpers that open the page, build replies and read what is drawn; the expected strings
// in the tests are the texts registered here with their numbers filled in.
class GangAwardTest : public guildtest::GuildTest {
protected:
    GangAwardTest() {
        // The %d places take the page's numbers: a change count of 9 turns the save text into
        // "保存(9)".
        texts({{"GangAward_6", "花费%d"}, {"GangAward_7", "重置"}, {"GangAward_8", "保存(%d)"},
               {"GangAward_9", "没有修改"}, {"GangAward_10", "保存成功"}, {"GangAwardList_1", "本周帮贡%d"},
               {"GangAwardList_2", "上一页"}, {"GangAwardList_3", "下一页"}});
        frames({"com_left_bg.png", "com_title_bg_short.png", "com_line_short.png", "gang_infor_input.png",
                "com_count_bg.png", "rank_btn_1_n.png", "rank_btn_2_n.png", "rank_btn_3_n.png", "rank_btn_4_n.png",
                "numInput_num_n.png", "numInput_num_s.png", "numInput_del_n.png", "numInput_del_s.png"});
        // The master's row lists 10 and 9, the member's only 2, so the two posts differ in whether
        // the page lets them edit and save.
        loadTables({guildtest::permissionTable({{kMaster, "10,9"}, {kMember, "2"}})});
        // The master is the default. A test for a member must set the duty before the page opens
        // or before the reply that should show it.
        screenkit::store()->mainGangObject->duty = kMaster;
    }

    // If the window cannot be made, nothing is added to the scene and the search for the page
    // finds none, so callers assert the result before using it.
    GangAwardLayer* openAwards() {
        if (TabLayer* window = TabLayer::create(GangAwardLayer::kFunctionId, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        return testsupport::firstNodeOfType<GangAwardLayer>(scene());
    }

    static game::GFamily::Msg_120_49_ awards(std::vector<int> amounts, int changes, int members = 0) {
        game::GFamily::Msg_120_49_ reply;
        for (int amount : amounts)
            reply.add_rewards(amount);
        // Ids and names count from 1 while the weekly contribution falls by one per member: the
        // first has 1000, the sixth 1000 - 5 = 995. The ranking test relies on this order.
        for (int i = 0; i < members; ++i) {
            game::GFamily::MFamilyMember* member = reply.add_memberrank();
            member->set_rid(i + 1);
            member->set_name("成员" + std::to_string(i + 1));
            member->set_weekcontri(1000 - i);
        }
        reply.set_mycontribute(77);
        reply.set_weekrewardcount(changes);
        return reply;
    }

    // Reads the text of the fields, so the comparison covers what the player sees and not just the
    // amounts the page stores.
    static std::vector<std::string> shownAmounts(GangAwardLayer* page) {
        std::vector<std::string> shown;
        for (int i = 0; i < GangAwardLayer::kAmountCount; ++i)
            shown.push_back(page->field(i)->getString());
        return shown;
    }

    // Types a number into an amount field on its pad and closes the pad with a touch outside it.
    void typeInto(XNumberField* field, const std::string& digits) {
        tap(field);
        auto* pad = testsupport::firstNodeOfType<XNumberInputLayer>(scene());
        ASSERT_NE(pad, nullptr);
        // The length is taken before the loop because each press of the delete key shortens the
        // text; testing the live length would stop halfway.
        const std::size_t shown = field->getString().size();
        for (std::size_t i = 0; i < shown; ++i)
            tap(pad->keyNode()->childByTag(XNumberInputLayer::kKeyTagBase + 12));
        // Digits 1 to 9 sit at their own value above the tag base and 0 sits at 10, so '7' presses
        // base + 7 and '0' presses base + 10.
        for (char digit : digits)
            tap(pad->keyNode()->childByTag(XNumberInputLayer::kKeyTagBase + (digit == '0' ? 10 : digit - '0')));
        touch.tap(at(5.f, 5.f));
        driver.step();
    }

    // Tries the page labels the tests expect and returns the one found in the paging bar; another
    // text gives "none", which then shows up in the failed comparison.
    std::string pageLabel(GangAwardListLayer* list) const {
        engine::Node* bar = list->childByTag(GangAwardListLayer::kPagingTag);
        for (const char* label : {"1/0", "1/1", "1/3", "2/3", "3/3"})
            if (byText(label, bar))
                return label;
        return "none";
    }
    engine::MenuItem* pagingButton(GangAwardListLayer* list, int tag) const {
        return dynamic_cast<engine::MenuItem*>(byTag(tag, list->childByTag(GangAwardListLayer::kPagingTag)));
    }
};

TEST_F(GangAwardTest, AmountsAndTheSaveButtonFollowTheRepliesAndThePermission) {
    connect();
    GangAwardLayer* page = openAwards();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent(120, 49).size(), 1u);
    EXPECT_EQ(page->costLabel()->string(), "花费5");
    EXPECT_FALSE(page->resetButton()->isVisible());

    // Nine changes still allow a save and ten do not. The third case goes back to 0 to show that
    // the button is enabled again by a later reply, and the last that a member is refused even
    // with no changes made.
    struct Case {
        int duty, changes;
        bool enabled;
    } cases[] = {{kMaster, 9, true}, {kMaster, 10, false}, {kMaster, 0, true}, {kMember, 0, false}};
    for (const Case& c : cases) {
        // The duty changes while the page stays open; the reply that follows is what brings the
        // save button up to date.
        screenkit::store()->mainGangObject->duty = c.duty;
        reply(120, 49, awards({100, 10, 20, 30}, c.changes));
        EXPECT_EQ(shownAmounts(page), (std::vector<std::string>{"100", "10", "20", "30"}));
        EXPECT_EQ(page->saveButton()->isEnabled(), c.enabled) << c.duty << " " << c.changes;
        EXPECT_NE(buttonWithText("保存(" + std::to_string(c.changes) + ")", page), nullptr);
    }
    // The last reply carried a change count of 0, and the cost reads 5 as it did before the first
    // reply.
    EXPECT_EQ(page->costLabel()->string(), "花费5");
    EXPECT_TRUE(page->field(0)->canTouch());
    // A refused answer brings no amounts, so the page must keep those of the last good reply.
    replyBytes(120, 49, "", Replies::kRefusedState);
    EXPECT_EQ(page->amounts(), (std::vector<int>{100, 10, 20, 30}));
}

TEST_F(GangAwardTest, WithoutThePermissionNoPadOpens) {
    // Set before opening, and no reply is sent: the page must lock its fields and the save button
    // from the duty alone.
    screenkit::store()->mainGangObject->duty = kMember;
    GangAwardLayer* page = openAwards();
    ASSERT_NE(page, nullptr);
    tap(page->field(1));
    EXPECT_EQ(testsupport::firstNodeOfType<XNumberInputLayer>(scene()), nullptr);
    EXPECT_FALSE(page->saveButton()->isEnabled());
}

TEST_F(GangAwardTest, UnchangedSaveTipsEditsResetAndASaveUpdatesTheCost) {
    connect();
    GangAwardLayer* page = openAwards();
    ASSERT_NE(page, nullptr);
    // Before the amounts are known a save does nothing.
    tap(page->saveButton());
    reply(120, 49, awards({100, 10, 20, 30}, 1));
    tap(page->saveButton());
    // The whole list of tips is compared, which also proves that the save pressed before the
    // amounts were known gave no tip.
    EXPECT_EQ(tips(), std::vector<std::string>{"没有修改"});
    EXPECT_TRUE(sent(120, 50).empty());

    // Two presses of the delete key clear the "20", then 2 and 5 are typed.
    typeInto(page->field(2), "25");
    EXPECT_EQ(page->field(2)->getString(), "25");
    EXPECT_TRUE(page->resetButton()->isVisible());
    // The reset button and the cost label take turns: an edit hides the cost, and a reset or a
    // successful save brings it back.
    EXPECT_FALSE(page->costLabel()->isVisible());
    tap(page->resetButton());
    EXPECT_EQ(shownAmounts(page), (std::vector<std::string>{"100", "10", "20", "30"}));
    EXPECT_FALSE(page->resetButton()->isVisible());
    EXPECT_TRUE(page->costLabel()->isVisible());

    typeInto(page->field(3), "45");
    tap(page->saveButton());
    const auto saves = sent(120, 50);
    ASSERT_EQ(saves.size(), 1u);
    game::GFamily::Msg_120_50 request;
    // The four fields travel under separate names: amount 0 is contribute and amounts 1 to 3 are
    // the three rewards, so the edit of field 3 must arrive as thirdreward.
    ASSERT_TRUE(request.ParseFromString(saves[0].body));
    EXPECT_EQ(request.contribute(), 100);
    EXPECT_EQ(request.firstreward(), 10);
    EXPECT_EQ(request.secondreward(), 20);
    EXPECT_EQ(request.thirdreward(), 45);

    // A refused save keeps the edited value and the reset button.
    replyBytes(120, 50, "", Replies::kRefusedState);
    EXPECT_EQ(page->field(3)->getString(), "45");
    EXPECT_TRUE(page->resetButton()->isVisible());

    game::GFamily::Msg_120_50_ saved;
    for (int amount : {100, 10, 20, 45})
        saved.add_rewards(amount);
    saved.set_weekrewardcount(2);
    reply(120, 50, saved);
    // With a change count of 2 the cost reads 15, against 5 for a count of 0 in the first test.
    EXPECT_EQ(page->costLabel()->string(), "花费15");
    EXPECT_TRUE(page->costLabel()->isVisible());
    EXPECT_FALSE(page->resetButton()->isVisible());
    EXPECT_EQ(tips().back(), "保存成功");
    EXPECT_NE(buttonWithText("保存(2)", page), nullptr);
}

// Presses save twice per round and expects one request from each round, so the totals run 1, 2, 3
// whether the earlier answer was a refusal or a success.
TEST_F(GangAwardTest, ASecondSaveWaitsForTheAnswerOfTheFirst) {
    connect();
    GangAwardLayer* page = openAwards();
    ASSERT_NE(page, nullptr);
    reply(120, 49, awards({100, 10, 20, 30}, 1));
    typeInto(page->field(3), "45");
    // Each answer (refused or saved) frees the save; until then a second press sends nothing.
    struct Case {
        int state;
        std::size_t savesAfter;
    } cases[] = {{Replies::kRefusedState, 1u}, {0, 2u}, {0, 3u}};
    game::GFamily::Msg_120_50_ saved;
    for (int amount : {100, 10, 20, 40})
        saved.add_rewards(amount);
    saved.set_weekrewardcount(2);
    for (const Case& c : cases) {
        tap(page->saveButton());
        // The loading box is taken down so that it cannot be what stops the second press; the page
        // itself has to hold it back.
        SceneManager::sharedSceneManager()->hideLongLoading();
        tap(page->saveButton());
        EXPECT_EQ(sent(120, 50).size(), c.savesAfter) << c.state;
        if (c.state == 0)
            reply(120, 50, saved);
        else
            replyBytes(120, 50, "", c.state);
        SceneManager::sharedSceneManager()->hideLongLoading();
        // Types 51, then 52, then 53. Without a new number the save after a successful answer
        // would find nothing changed and send no request, which would look like a save still
        // waiting.
        typeInto(page->field(3), std::to_string(50 + int(c.savesAfter)));
    }
}

TEST_F(GangAwardTest, MembersArePagedFiveAtATimeFromTheFirstReply) {
    GangAwardLayer* page = openAwards();
    ASSERT_NE(page, nullptr);
    // Twelve members make pages of 5, 5 and 2.
    reply(120, 49, awards({1, 2, 3, 4}, 0, 12));
    GangAwardListLayer* list = page->memberList();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(byText("本周帮贡77", list), nullptr);
    EXPECT_EQ(pageLabel(list), "1/3");
    EXPECT_FALSE(pagingButton(list, GangAwardListLayer::kPreviousTag)->isEnabled());
    EXPECT_TRUE(pagingButton(list, GangAwardListLayer::kNextTag)->isEnabled());
    EXPECT_EQ(list->numberOfCellsInTableView(list->table()), 5u);
    engine::TableCell* third = list->table()->cellAtIndex(2);
    ASSERT_NE(third, nullptr);
    // The first ranks have badge frames of their own; here the third row shows the third frame,
    // while rank 6 below shows the fourth frame with its number drawn.
    auto* badge = dynamic_cast<engine::Sprite*>(third->childByTag(GangAwardListLayer::kBadgeTag));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->shownFrame(), screenkit::frameNamed("rank_btn_3_n.png"));
    EXPECT_NE(byText("成员3", third), nullptr);

    tap(pagingButton(list, GangAwardListLayer::kNextTag));
    EXPECT_EQ(pageLabel(list), "2/3");
    // Cell indexes restart on each page, so cell 0 of page 2 is rank (2 - 1) * 5 + 1 = 6.
    engine::TableCell* sixth = list->table()->cellAtIndex(0);
    ASSERT_NE(sixth, nullptr);
    badge = dynamic_cast<engine::Sprite*>(sixth->childByTag(GangAwardListLayer::kBadgeTag));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->shownFrame(), screenkit::frameNamed("rank_btn_4_n.png"));
    EXPECT_NE(byText("6", sixth), nullptr);
    EXPECT_NE(byText("995", sixth), nullptr);

    tap(pagingButton(list, GangAwardListLayer::kNextTag));
    EXPECT_EQ(pageLabel(list), "3/3");
    EXPECT_EQ(list->numberOfCellsInTableView(list->table()), 2u);
    EXPECT_FALSE(pagingButton(list, GangAwardListLayer::kNextTag)->isEnabled());
    tap(pagingButton(list, GangAwardListLayer::kPreviousTag));
    EXPECT_EQ(pageLabel(list), "2/3");

    // Later replies change the amounts only.
    reply(120, 49, awards({5, 6, 7, 8}, 0, 2));
    // The second reply names two members, yet the same list object stays with its three pages; a
    // list rebuilt from that reply would have one page.
    EXPECT_EQ(page->memberList(), list);
    EXPECT_EQ(list->pageCount(), 3);
}

TEST_F(GangAwardTest, OnePageOrNoMembers) {
    // Five members are the most that fit one page, and none gives a page count of 0 while the
    // current page still reads 1.
    struct Case {
        int members;
        const char* label;
        unsigned rows;
    } cases[] = {{5, "1/1", 5u}, {0, "1/0", 0u}};
    for (const Case& c : cases) {
        auto* members = new XDataArray();
        // Blank members are enough, as only their number matters for paging.
        for (int i = 0; i < c.members; ++i)
            members->addObject(new GangMemberObject());
        GangAwardListLayer* list = GangAwardListLayer::create(0, members);
        ASSERT_NE(list, nullptr);
        scene()->addChild(list);
        driver.step();
        EXPECT_EQ(pageLabel(list), c.label);
        EXPECT_FALSE(pagingButton(list, GangAwardListLayer::kPreviousTag)->isEnabled());
        EXPECT_FALSE(pagingButton(list, GangAwardListLayer::kNextTag)->isEnabled());
        EXPECT_EQ(list->numberOfCellsInTableView(list->table()), c.rows);
        EXPECT_EQ(list->table()->receivesTouches(), c.rows > 0);
        list->removeFromParent(true);
    }
}

} // namespace
