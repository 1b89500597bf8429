// The refining and skill-wash pages, opened on their tabs of the forging window, with the replies
// 90/10 and 90/11 through the queue and dispatch tick after the equipment push 40/4.

#include "character/ForgingJingLianLayer.h"
#include "character/ForgingJingXiLayer.h"
#include "character/ForgingRightEquipLayer.h"
#include "engine/ui/CharMapLabel.h"
#include "equip.pb.h"
#include "forge.pb.h"
#include "tests/character/BagFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/TabLayer.h"

namespace {

using namespace bagtest;

constexpr int kOrangeBlade = 92001;  // level 47, quality 5, body part 1
constexpr int kOrangeArmour = 92002; // level 47, quality 5, body part 4
constexpr int kPurpleBlade = 92003;  // level 47, quality 4
constexpr int kLowOrange = 92004;    // level 25, quality 5
constexpr int kOwnSkill = 7001;      // job 3
constexpr int kOtherSkill = 7002;    // job 2

// The refining level and skill are written for every piece built here, whatever its quality, so a
// purple piece is kept off the lists by its quality and not by missing data.
game::MGoodObj orange(int grid, int sysId, long long unit, int refining, int skill = 0) {
    game::MGoodObj good = goods(grid, sysId, unit);
    good.mutable_equipattr()->mutable_orangedataobj()->set_orangejinglianlevel(refining);
    good.mutable_equipattr()->mutable_orangedataobj()->set_orangexilianskillid(skill);
    return good;
}

// Tests fill the bag, open a page with openTab and pick a piece by double-tapping its cell. A
// change on the server side is played as push, which updates the piece, followed by the reply that
// makes the page show it.
class RefiningTest : public BagTest {
protected:
    RefiningTest() {
        texts({{"ForHeCheng_1", "花费"},
               {"ForJingLian_1", "精炼%d/%d"},
               {"ForJingLian_4", "精炼"},
               {"ForJingLian_6", "精炼成功"},
               {"ForJingLian_7", "精炼失败"},
               {"ForJingLian_8", "%s+%d"},
               {"ForJingLian_9", "下级%s+%d"},
               {"ForJingLian_10", "石头不足"},
               {"ForJingLian_11", "请选择"},
               {"ForJingXi_1", "技能"},
               {"ForJingXi_2", "洗练"},
               {"ForJingXi_3", "洗练成功"},
               {"ForJingXi_4", "洗练失败"},
               {"ForJingXi_5", "%s(他职)"}});
        frames({"lianlu.png", "com_bg_zhuangbei.png", "icon_yinliang.png", "com_title_bg_short.png", "forge_an_5.png",
                "7001.png", "7002.png"});
        picture("fonts/number.png", 260, 26);
        picture("ui/item/46413.png", 90, 90);
        // Only level, body part and quality differ between pieces; they decide whether a piece is
        // listed, how far it can be refined and which bonus column it reads.
        auto equipment = [&](int id, int level, int part, int quality) {
            designRow("901Equipment", {{"a", std::to_string(id)},
                                       {"b", "2"},
                                       {"c", "刀"},
                                       {"d", std::to_string(level)},
                                       {"e", "5"},
                                       {"f", std::to_string(part)},
                                       {"j", std::to_string(quality)}});
        };
        equipment(kOrangeBlade, 47, 1, 5);
        equipment(kOrangeArmour, 47, 4, 5);
        equipment(kPurpleBlade, 47, 1, 4);
        equipment(kLowOrange, 25, 1, 5);
        designRow("401Item",
                  {{"a", std::to_string(forge::kRefiningStone)}, {"b", "46413"}, {"c", "精炼石"}, {"n", "5"}});
        const std::string table = std::string(forge::kRefiningTable);
        // The lowest equipment level for each refining level. A piece may be refined up to the
        // last row it satisfies: level 47 passes 40 but not 50, so its limit is 3.
        const char* lowest[] = {"0", "0", "30", "40", "50"};
        for (int n = 0; n < 5; ++n) {
            const std::string v = std::to_string(10 * n);
            // Row n holds the stones (n + 1) and the price (100 * (n + 1)) of the step that starts
            // at level n. Row 2 asks 3 stones and 300. The bonus cells give 10 * n, except that
            // row 0 of column "h" is a single number, to test a cell without a bonus value.
            designRow(table, {{"a", std::to_string(n)},
                              {"b", lowest[n]},
                              {"e", std::to_string(n + 1)},
                              {"g", std::to_string(100 * (n + 1))},
                              {"h", n == 0 ? "1" : "1_" + v},
                              {"p", "2_" + v}});
        }
        // The two skills differ in job, 3 and 2, which is what decides the colour and the suffix
        // on the wash page.
        designRow("Skill技能表", {{"a", std::to_string(kOwnSkill)}, {"b", "3"}, {"c", "雷霆"}, {"r", "7001"}});
        designRow("Skill技能表", {{"a", std::to_string(kOtherSkill)}, {"b", "2"}, {"c", "寒冰"}, {"r", "7002"}});
    }

    // Opens the window straight on the given tab and steps the driver once before searching for
    // the page. Returns null if the page is not there, so callers assert first.
    template <class Page> Page* openTab(int tab) {
        if (TabLayer* window = TabLayer::create(1350, tab))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        return testsupport::firstNodeOfType<Page>(scene());
    }
    template <class Page> engine::Point cellOf(Page* page, int n) {
        // The cell centre is in the container's coordinates, so it is converted through the
        // container to get the world point to tap.
        return page->panel()->container()->localToWorld(pack::gridCellCentre(n));
    }
    // Sends one changed piece as an equipment push. It has to come before the refining or wash
    // reply, because the page reads the new values from the stored piece.
    void push(const game::MGoodObj& good) {
        game::GEquip::Msg_40_4_ update;
        *update.add_equip() = good;
        reply(40, 4, update);
    }
    // Gives "none" when the stone sprite or its count label is missing, which cannot be mistaken
    // for a real count such as "0/0".
    std::string stoneCount() {
        auto* sprite = dynamic_cast<DragDropSprite*>(byTag(ForgingJingLianLayer::kStoneSpriteTag));
        return sprite && sprite->countLabel() ? sprite->countLabel()->string() : std::string("none");
    }
    // The text of a shown line, "hidden" for a hidden one.
    std::string shownLine(ForgingJingLianLayer* page, int tag) {
        engine::SystemFontLabel* text = page->line(tag);
        return !text ? "none" : text->isVisible() ? text->string() : "hidden";
    }
};

TEST_F(RefiningTest, LimitsAndBonusColumns) {
    // The pairs sit on both sides of a threshold: 40 gives 3 and 39 gives 2. Level 5 still gets 1
    // because row 1 asks for level 0, and 99 stops at 4, the last row.
    struct LimitCase {
        int level, limit;
    } limits[] = {{47, 3}, {40, 3}, {39, 2}, {25, 1}, {5, 1}, {99, 4}};
    for (const LimitCase& c : limits)
        EXPECT_EQ(c.limit, forge::refiningLimit(c.level)) << c.level;
    // The index is the body part. Parts 1 to 9 each have a column, while 0 and 10 lie outside and
    // give an empty string.
    const char* columns[] = {"", "h", "j", "m", "p", "i", "l", "o", "k", "n", ""};
    for (int part = 0; part <= 10; ++part)
        EXPECT_STREQ(columns[part], forge::refiningBonusColumn(part)) << part;
    EXPECT_NE(nullptr, forge::refiningRow(4));
    // Rows run from 0 to 4, so a lookup just past either end must give null rather than a
    // neighbouring row.
    EXPECT_EQ(nullptr, forge::refiningRow(5));
    EXPECT_EQ(nullptr, forge::refiningRow(-1));
}

TEST_F(RefiningTest, RefiningShowsBonusesAndLetsThePieceGoAtItsLimit) {
    connect();
    // Only the first two pieces qualify: the blade is at 0 of 3 and the armour at 2 of 3. The
    // level 25 piece has a limit of 1 and is already there.
    setBag(20, 48,
           {orange(0, kOrangeBlade, 301, 0), orange(1, kOrangeArmour, 302, 2), orange(2, kPurpleBlade, 303, 0),
            orange(3, kLowOrange, 304, 1)});
    setWorn({});
    auto* page = openTab<ForgingJingLianLayer>(ForgingJingLianLayer::kFunctionId);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(2, page->candidates()->count()); // quality 4 and a piece at its limit are not listed

    // Nothing is selected yet, so the repeated presses end in a single tip asking for a choice.
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("精炼")); });
    EXPECT_EQ(std::vector<std::string>{"请选择"}, quickTips());

    doubleTapAt(cellOf(page, 0));
    EXPECT_EQ("精炼0/3", shownLine(page, ForgingJingLianLayer::kLevelLine));
    EXPECT_EQ("hidden", shownLine(page, ForgingJingLianLayer::kBonusLine)); // a one-number cell
    // The next bonus comes from the row above the current level: row 1 holds "1_10", shown as +10.
    // The price and the stone need come from the current row, 100 and 1.
    EXPECT_EQ("下级攻击+10", shownLine(page, ForgingJingLianLayer::kNextLine));
    EXPECT_EQ("100", page->costLabel()->string());
    EXPECT_EQ("0/1", stoneCount());
    tap(buttonWithText("精炼"));
    // No stones are in the bag against one needed, so nothing may be sent.
    EXPECT_TRUE(sent(90, 10).empty());

    // Body part 4 reads column "p"; two stacks of stones count together.
    setBag(20, 48,
           {orange(0, kOrangeBlade, 301, 0), orange(1, kOrangeArmour, 302, 2), goods(5, forge::kRefiningStone, 401, 2),
            goods(6, forge::kRefiningStone, 402, 2)});
    doubleTapAt(cellOf(page, 1));
    EXPECT_EQ("精炼2/3", shownLine(page, ForgingJingLianLayer::kLevelLine));
    EXPECT_EQ("暴击+20", shownLine(page, ForgingJingLianLayer::kBonusLine));
    EXPECT_EQ("下级暴击+30", shownLine(page, ForgingJingLianLayer::kNextLine));
    // Two stacks of 2 make 4 owned, and row 2 needs 3.
    EXPECT_EQ("4/3", stoneCount());
    tap(buttonWithText("精炼"));
    auto requests = sent(90, 10);
    ASSERT_EQ(1u, requests.size());
    const auto request = decoded<game::GForge::Msg_90_10>(requests[0]);
    // The piece is named by its unit id 302, not by its cell, and the stone's cell is left unset.
    EXPECT_EQ(302, request.equipid());
    EXPECT_FALSE(request.has_stonegridindex());

    // A refusal plays nothing and keeps the piece.
    reply(90, 10, game::GForge::Msg_90_10_(), 1);
    EXPECT_EQ(1, page->selectedIndex());
    EXPECT_EQ(nullptr, byText("精炼成功"));
    // A failed attempt is an accepted reply with result 0, unlike the refusal before it. It brings
    // a tip, and the piece stays selected for another try.
    game::GForge::Msg_90_10_ failed;
    failed.set_result(0);
    reply(90, 10, failed);
    EXPECT_EQ(std::vector<std::string>{"精炼失败"}, quickTips());
    EXPECT_EQ(1, page->selectedIndex());

    // The step that reaches the limit: the piece stays on the slot, the stones show owned/0 and
    // the piece leaves the panel.
    push(orange(1, kOrangeArmour, 302, 3));
    game::GForge::Msg_90_10_ done;
    done.set_result(1);
    reply(90, 10, done);
    EXPECT_NE(nullptr, byText("精炼成功"));
    // The piece has left the candidate list, so no list index fits it; kCapped marks a piece that
    // is still shown but can go no further.
    EXPECT_EQ(ForgingJingLianLayer::kCapped, page->selectedIndex());
    EXPECT_EQ("精炼3/3", shownLine(page, ForgingJingLianLayer::kLevelLine));
    EXPECT_EQ("hidden", shownLine(page, ForgingJingLianLayer::kNextLine));
    EXPECT_EQ("4/0", stoneCount());
    EXPECT_EQ(1, page->candidates()->count());
    // The refine button must do nothing for a piece at its limit, so the request count stays at
    // the one sent earlier.
    tap(buttonWithText("精炼"));
    EXPECT_EQ(1u, sent(90, 10).size());

    // A double tap on the piece's own place on the page takes it off. Selection returns to -1 and
    // the lines, price and stones are cleared.
    doubleTapAt(page->localToWorld({-238.f, 100.f}));
    EXPECT_EQ(-1, page->selectedIndex());
    EXPECT_EQ("hidden", shownLine(page, ForgingJingLianLayer::kLevelLine));
    EXPECT_EQ("0", page->costLabel()->string());
    // With no piece chosen the owned number is 0 too, although four stones are still in the bag.
    EXPECT_EQ("0/0", stoneCount());
}

TEST_F(RefiningTest, SkillWashShowsTheSkillInTheColourOfItsJob) {
    connect();
    setBag(20, 48,
           {orange(0, kOrangeBlade, 501, 0, kOwnSkill), orange(1, kPurpleBlade, 502, 0),
            goods(2, forge::kRefiningStone, 503, 1)});
    setWorn({});
    auto* page = openTab<ForgingJingXiLayer>(ForgingJingXiLayer::kFunctionId);
    ASSERT_NE(nullptr, page);
    // The purple blade is left out, as on the refining page, so cell 0 is the orange one.
    ASSERT_EQ(1, page->candidates()->count());
    // The wash price is shown before any piece is chosen and stays the same after a wash.
    EXPECT_EQ("50000", page->costLabel()->string());

    doubleTapAt(cellOf(page, 0));
    EXPECT_EQ("雷霆", page->skillLine()->string());
    EXPECT_EQ(engine::Color3(250, 200, 60), page->skillLine()->color());
    EXPECT_NE(nullptr, byTag(ForgingJingXiLayer::kSkillIconTag, page));
    // Three presses give one request: until the reply arrives, further presses must not spend
    // again.
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("洗练")); });
    auto requests = sent(90, 11);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(501, decoded<game::GForge::Msg_90_11>(requests[0]).equipid());

    // The stored piece gets the other job's skill before the reply, so the redraw finds it and
    // shows the name with its suffix in red.
    push(orange(0, kOrangeBlade, 501, 0, kOtherSkill));
    game::GForge::Msg_90_11_ done;
    done.set_result(1);
    reply(90, 11, done);
    EXPECT_EQ("寒冰(他职)", page->skillLine()->string());
    EXPECT_EQ(engine::Color3(200, 50, 50), page->skillLine()->color());
    EXPECT_EQ("50000", page->costLabel()->string());

    // Without stones the wash is refused on the page.
    setBag(20, 48, {orange(0, kOrangeBlade, 501, 0, kOtherSkill)});
    tap(buttonWithText("洗练"));
    EXPECT_EQ(std::vector<std::string>{"石头不足"}, quickTips());
    EXPECT_EQ(1u, sent(90, 11).size());
}

} // namespace
