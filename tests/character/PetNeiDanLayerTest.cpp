// The pet's inner pills page opened by its link window 12103: the bonus and completion of the three
// pills, the seven levels of the selected one and feeding it (110/4); past level 7 on all three,
// the pill items of the bag picked and fed in bulk (110/17). Pushes and replies through the queue
// and dispatch tick.

#include "character/PetNeiDanLayer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "pet.pb.h"
#include "tests/character/BagFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/ProgressBar.h"
#include "ui/StrokeLabel.h"
#include "ui/UILinkHelper.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace bagtest;

// Fixture for the inner pills page. Pill states arrive through pushPills() and the page is opened
// by openByLink(); the readers search inside one panel or menu at a time.
class PetNeiDanLayerTest : public BagTest {
protected:
    PetNeiDanLayerTest() {
        texts({{"PetNeiDanLayer_13", "%s第%d层"},
               {"PetNeiDanLayer_14", "需要%d"},
               {"PetNeiDanLayer_15", "喂养选中"},
               {"PetNeiDanLayer_16", "全部喂养"}});
        frames({"pet_neidan_btn_item.png", "pet_neidan_btnAdd_n.png", "pet_neidan_left.png", "pro_280_blu.png",
                "com_finish.png", "forge_an_5.png"});
        for (const char* box : {"ui/com/box_bg.png", "ui/item/46310.png", "ui/com/icon_selected_fang.png"})
            picture(box, 90, 90);
        // Each level needs 100 experience (e) in units of 10 (m), so seven levels make 70 units.
        // Columns h, j and l give the bonus per unit for the first, second and third pill.
        for (int level = 1; level <= 7; ++level)
            designRow("208宠物内丹总表", {{"e", "100"}, {"m", "10"}, {"h", "1"}, {"j", "2"}, {"l", "3"}, {"d", "9"}});
        const std::string expansion = std::string("宠物内丹拓展表");
        // Past level 7 each level needs 50. The first pair of column h, 0_1, gives the first pill
        // a bonus of 1 per point of experience.
        for (int level = 1; level <= 9; ++level)
            designRow(expansion, {{"e", "50"}, {"h", "0_1,0_2,0_3"}});
        // The link row that gotoTheLayer(80) looks up: column a is the link id and column d the
        // window it opens.
        designRow("界面ID大全", {{"a", "80"}, {"c", "3"}, {"d", "12103"}});
        setWorn({});
        store()->isHasPet = true;
    }

    // Sends all three pills in one push. Index s is the position on the page; the type sent comes
    // from kTypes, so the two must not be mixed up.
    void pushPills(std::array<int, 3> levels, std::array<int, 3> exps) {
        game::GPet::Msg_110_9_ push;
        game::MPetObj* changed = push.mutable_pet();
        for (int s = 0; s < 3; ++s) {
            game::MPetDanDataObj* pill = changed->add_dandatalist();
            pill->set_type(PetNeiDanLayer::kTypes[s]);
            pill->set_level(levels[size_t(s)]);
            pill->set_exp(exps[size_t(s)]);
        }
        reply(110, 9, push);
    }
    // Pills should be pushed before this call when a test depends on the mode the page opens in.
    // Returns null if the link opened no such page.
    PetNeiDanLayer* openByLink() {
        UILinkHelper::shared()->gotoTheLayer(80);
        driver.step();
        return testsupport::firstNodeOfType<PetNeiDanLayer>(scene());
    }
    // Searches the left panel only, so a node with the same tag elsewhere on the page cannot be
    // picked up.
    std::string left(int tag, PetNeiDanLayer* page) {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(byTag(tag, page->childByTag(PetNeiDanLayer::kLeftTag)));
        return label ? label->string() : "<none>";
    }
    // The menu and the item inside it carry the same tag. The search from the root gives the menu,
    // and its child with that tag is the item that can be tapped.
    engine::Node* box(int tag, engine::Node* root) {
        engine::Node* menu = byTag(tag, root);
        return menu ? menu->childByTag(tag) : nullptr;
    }
};

TEST_F(PetNeiDanLayerTest, NormalModeShowsBonusShareAndTheSelectedPillsLevels) {
    connect();
    // Two pills above 7 and one at 7 stay in normal mode.
    pushPills({8, 3, 7}, {0, 25, 100});
    PetNeiDanLayer* page = openByLink();
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(page->expansionMode());
    EXPECT_EQ("+70", left(PetNeiDanLayer::kBonusTag, page));
    // Level 3 with 25 means two full levels plus 25, or 225 experience. That makes 22 whole units,
    // and 22 x 2 = 44.
    EXPECT_EQ("+44", left(PetNeiDanLayer::kBonusTag + 1, page)); // 22 units of 2
    EXPECT_EQ("100.00%", left(PetNeiDanLayer::kShareTag, page));
    // The share counts whole units as well: 22 of 70 is 31.43%, whereas 225 of 700 would give
    // 32.14%.
    EXPECT_EQ("31.43%", left(PetNeiDanLayer::kShareTag + 1, page));
    EXPECT_EQ("100.00%", left(PetNeiDanLayer::kShareTag + 2, page));

    // Selected pill, its add button, its finish marks.
    struct Case {
        int button;
        bool add;
        int marks;
    } cases[] = {{PetNeiDanLayer::kTypeTag, false, 7},      // above 7: all done
                 {PetNeiDanLayer::kTypeTag + 1, true, 2},   // level 3
                 {PetNeiDanLayer::kTypeTag + 2, false, 7}}; // level 7, full
    // The number of marks follows the finished levels: level 3 has two behind it, while level 7
    // with its full 100 counts as finished too.
    for (const Case& c : cases) {
        tap(box(c.button, page));
        EXPECT_EQ(PetNeiDanLayer::kTypes[c.button - PetNeiDanLayer::kTypeTag], page->selectedType());
        EXPECT_EQ(c.add, page->addButton()->isVisible()) << c.button;
        int marks = 0;
        for (int i = 0; i < PetNeiDanLayer::kShownLevels; ++i)
            marks += byTag(PetNeiDanLayer::kDoneTag + i, page->childByTag(PetNeiDanLayer::kRightTag)) != nullptr;
        EXPECT_EQ(c.marks, marks) << c.button;
    }
    // The loop ended on the third pill, so the second one has to be selected again before feeding.
    tap(box(PetNeiDanLayer::kTypeTag + 1, page));
    tap(box(PetNeiDanLayer::kAddTag, page));
    ASSERT_EQ(1u, sent(110, 4).size());
    EXPECT_EQ(1, decoded<game::GPet::Msg_110_4>(sent(110, 4).back()).dantype());
    // The push brings the new level and the empty reply follows it. Three full levels of seven
    // give 300 of 700, or 42.86%.
    pushPills({8, 4, 7}, {0, 0, 100});
    reply(110, 4, game::GPet::Msg_110_4());
    EXPECT_EQ("42.86%", left(PetNeiDanLayer::kShareTag + 1, page));
}

// Expansion mode needs each of the three pills above level 7; all three at exactly 7 stay normal.
TEST_F(PetNeiDanLayerTest, ExpansionModeOnlyWithAllThreeAbove7) {
    struct Case {
        std::array<int, 3> levels;
        bool expansion;
    } cases[] = {{{7, 7, 7}, false}, {{8, 8, 7}, false}, {{7, 8, 8}, false}, {{8, 8, 8}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.levels));
        pushPills(c.levels, {0, 0, 0});
        PetNeiDanLayer* page = openByLink();
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(c.expansion, page->expansionMode());
        // Without closing the window, the next search could return the page of the previous case.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

TEST_F(PetNeiDanLayerTest, ExpansionModePicksInOrderAndFeedsInBulk) {
    connect();
    pushPills({8, 9, 8}, {10, 20, 30});
    // Cell 3 holds an item that is not a pill, so the list skips it: list positions 0, 1 and 2
    // stand for cells 2, 5 and 7.
    setBag(20, 48, {goods(2, 46306, 801, 1), goods(3, 45000, 802, 1), goods(5, 46290, 803, 4), goods(7, 46311, 804, 1)});
    PetNeiDanLayer* page = openByLink();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(page->expansionMode());
    EXPECT_FALSE(page->addButton()->isVisible());
    EXPECT_EQ("+360", left(PetNeiDanLayer::kBonusTag, page)); // 1 x (7 x 50 + 10)
    EXPECT_EQ("突破丹气\n20/50", left(PetNeiDanLayer::kShareTag + 1, page));
    EXPECT_EQ((std::vector<int>{2, 5, 7}), page->listed());

    // The second argument is the position in the list, while picked() returns bag cells. Cells 7,
    // 2 and 5 are picked, then 7 is dropped again, leaving 2 and 5.
    page->sigleClick(0, 2);
    page->sigleClick(0, 0);
    page->sigleClick(0, 1);
    page->sigleClick(0, 2); // a second tap unpicks
    EXPECT_EQ((std::vector<int>{2, 5}), page->picked());
    EXPECT_EQ(nullptr, page->grid()->getContenterItem(2)->childByTag(PetNeiDanLayer::kTickTag));
    EXPECT_NE(nullptr, page->grid()->getContenterItem(0)->childByTag(PetNeiDanLayer::kTickTag));
    // Three presses before the reply must make a single request; the total of two counted below
    // includes the one from the other button.
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("喂养选中")); });
    reply(110, 17, game::GPet::Msg_110_17());
    EXPECT_TRUE(page->picked().empty());
    tap(buttonWithText("全部喂养"));
    const auto requests = sent(110, 17);
    ASSERT_EQ(2u, requests.size());
    const auto picked = decoded<game::GPet::Msg_110_17>(requests[0]);
    const auto all = decoded<game::GPet::Msg_110_17>(requests[1]);
    EXPECT_EQ(4, picked.type());
    EXPECT_EQ(0, picked.useall());
    EXPECT_EQ((std::vector<int>{2, 5}), std::vector<int>(picked.grids().begin(), picked.grids().end()));
    EXPECT_EQ(1, all.useall());
    // Feeding everything sets the useall flag and still lists each pill cell; the item in cell 3
    // stays out.
    EXPECT_EQ((std::vector<int>{2, 5, 7}), std::vector<int>(all.grids().begin(), all.grids().end()));

    // The reply redraws from the bag; without pill items neither button sends.
    setBag(20, 48, {goods(3, 45000, 802, 1)});
    reply(110, 17, game::GPet::Msg_110_17());
    EXPECT_TRUE(page->listed().empty());
    EXPECT_TRUE(page->picked().empty());
    tap(buttonWithText("喂养选中"));
    tap(buttonWithText("全部喂养"));
    EXPECT_EQ(2u, sent(110, 17).size());
}

} // namespace

namespace {

// A unit size of 0 in column m would mean a division by zero when experience is turned into units.
// The page must show no bonus and no share instead, even with experience present.
TEST_F(PetNeiDanLayerTest, AZeroUnitSizeCountsAsNoData) {
    const std::string table = "208宠物内丹总表";
    // The constructor has already filled this table, so its rows are removed first; otherwise the
    // rows with a unit size of 10 would still be there.
    design::table(table.c_str())->removeAllObjects(true);
    for (int level = 1; level <= 7; ++level)
        designRow(table, {{"e", "100"}, {"m", "0"}, {"h", "1"}, {"d", "9"}});
    pushPills({3, 2, 1}, {40, 0, 0});
    PetNeiDanLayer* page = openByLink();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("+0", left(PetNeiDanLayer::kBonusTag, page));
    EXPECT_EQ("0.00%", left(PetNeiDanLayer::kShareTag, page));
}

} // namespace

namespace {

// Converts two opposite corners and sorts them, so a mirrored node still gives a positive size.
// The result encloses the node only when it is not turned at an odd angle.
engine::Rect worldRect(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Point a = node->localToWorld({0.f, 0.f});
    const engine::Point b = node->localToWorld({size.width, size.height});
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The add button stands on the current row beside its bar, in the column of the finish stamps:
// the bar's numbers stay in view, whichever row is current.
TEST_F(PetNeiDanLayerTest, TheAddButtonLeavesTheCurrentBarsNumbersInView) {
    // The frames get fixed sizes here because the test compares real rectangles.
    frames({"pet_neidan_btnAdd_n.png"}, 44, 44);
    frames({"pro_280_blu.png"}, 280, 20);
    for (int level : {1, 4, 7}) {
        SCOPED_TRACE(level);
        // 30 of 100 leaves the current level unfinished, so the add button shows even at level 7.
        // Three pills at exactly 7 also stay in normal mode.
        pushPills({level, level, level}, {30, 30, 30});
        PetNeiDanLayer* page = openByLink();
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(page->addButton()->isVisible());
        const engine::Rect add = worldRect(box(PetNeiDanLayer::kAddTag, page));
        int bars = 0;
        for (engine::Node* child : page->childByTag(PetNeiDanLayer::kRightTag)->children())
            if (auto* bar = dynamic_cast<ProgressBar*>(child)) {
                ++bars;
                ASSERT_NE(nullptr, bar->valueText());
                const engine::Rect text = worldRect(bar->valueText());
                // An empty text would have no width and could pass the overlap check without
                // proving anything.
                EXPECT_GT(text.size.width, 0.f);
                EXPECT_FALSE(add.intersects(text)) << "bar " << bars;
            }
        // Only rows up to the current level have a bar: one at level 1, four at level 4. The count
        // also proves that the loop above did compare something.
        EXPECT_EQ(level, bars);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

} // namespace
