// The composition page, opened as the item tip's synthesis button opens it (window 1320), with the
// reply 90/3 through the queue and dispatch tick.

#include "character/ForgingHeChengLayer.h"
#include "character/ForgingRightEquipLayer.h"
#include "character/ShowPropScrollViewLayer.h"
#include "engine/ui/CharMapLabel.h"
#include "forge.pb.h"
#include "tests/character/BagFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/TabLayer.h"
#include "ui/XNumberField.h"

namespace {

using namespace bagtest;

// The shard, with 5 per result, is the main worked example below: 12 in the bag make 2 jades for
// 200 silver, and 10 shards go in.
constexpr int kShard = 40501; // 5 per result, makes kJade for 100 silver
constexpr int kJade = 40601;
constexpr int kScrap = 40502;         // 2 per result, makes one of a list of pieces
constexpr int kOtherJobPiece = 91101; // job 2, sex 1
constexpr int kOwnPiece = 91102;      // job 3, sex 1
constexpr int kAnyonePiece = 91103;   // every job, either sex
constexpr int kOtherSexPiece = 91104; // job 3, sex 2

// The constructor lays down the texts, pictures and design rows, so they exist before a page is
// built. The tests then fill the bag and the worn gear, open the page, act on it by touch, and
// read the result from the page's getters, the scene tree and the requests the fake server
// received.
class CompositionTest : public BagTest {
protected:
    CompositionTest() {
        texts({{"ForHeCheng_1", "花费"}, {"ForHeCheng_2", "合成"}, {"ForHeCheng_3", "合成成功"}});
        picture("fonts/number.png", 260, 26);
        frames({"lianlu.png", "com_bg_wupin.png", "icon_arrowright2.png", "com_btn_subtract_n.png",
                "com_btn_subtract_s.png", "com_btn_plus_n.png", "com_btn_plus_s.png", "com_input_bg.png",
                "icon_yinliang.png", "com_title_bg_short.png", "forge_an_5.png"});
        // The columns the tests vary are "a" the id, "j" how many go into one result, "k" the
        // result cell and "v" the silver for one result. The remaining columns are the same for
        // the three items.
        auto item = [&](int id, int perResult, const char* result, int silver) {
            designRow("401Item", {{"a", std::to_string(id)},
                                  {"b", "2"},
                                  {"c", "碎片"},
                                  {"j", std::to_string(perResult)},
                                  {"k", result},
                                  {"l", "1"},
                                  {"n", "3"},
                                  {"v", std::to_string(silver)}});
        };
        item(kShard, 5, "40601", 100);
        item(kJade, 0, "", 0);
        item(kScrap, 2, "91101_1,91102_1,91103_1", 10);
        // Pieces differ in "e", the job, and "q", the sex. The result lookup weighs both against
        // the player, so the four rows cover a wrong job, a full match, a piece open to everyone
        // and a wrong sex.
        auto piece = [&](int id, int job, int sex) {
            designRow("901Equipment", {{"a", std::to_string(id)},
                                       {"b", "3"},
                                       {"c", "甲"},
                                       {"d", "10"},
                                       {"e", std::to_string(job)},
                                       {"j", "4"},
                                       {"q", std::to_string(sex)}});
        };
        piece(kOtherJobPiece, 2, 1);
        piece(kOwnPiece, 3, 1);
        piece(kAnyonePiece, 5, 0);
        piece(kOtherSexPiece, 3, 2);
    }

    // Returns null when the window can't be created or holds no composition page, so callers
    // assert on it before going on. The frame is stepped first, so the search sees the tree as it
    // is after the window has opened.
    ForgingHeChengLayer* openFromTip() {
        if (TabLayer* window = TabLayer::create(ForgingHeChengLayer::kWindowId, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        return testsupport::firstNodeOfType<ForgingHeChengLayer>(scene());
    }
    // Grid cells are laid out in the panel container's own coordinates, while taps need world
    // ones, hence the conversion. Here n is the place in the candidate grid, not the bag cell the
    // stack came from.
    engine::Point cellOf(ForgingHeChengLayer* page, int n) {
        return page->panel()->container()->localToWorld(pack::gridCellCentre(n));
    }
    DragDropSprite* shown(int tag) { return dynamic_cast<DragDropSprite*>(byTag(tag)); }
    // A missing sprite or label reads as "none", so a wrong state shows up as a failed comparison
    // with a readable value instead of a null dereference.
    std::string countOf(int tag) {
        DragDropSprite* sprite = shown(tag);
        return sprite && sprite->countLabel() ? sprite->countLabel()->string() : std::string("none");
    }
};

TEST_F(CompositionTest, MergedStacksAndTheResultOfAList) {
    // Stacks of one id are summed before they are held against the amount per result: 3 + 4 = 7
    // reaches 5 and gives one entry of 7, while 2 + 2 = 4 gives none. One bound stack is enough to
    // make the merged entry bound.
    struct MergeCase {
        const char* name;
        std::vector<game::MGoodObj> bag;
        int entries, num, bind;
    } merges[] = {
        {"3 + 4 at 5", {goods(0, kShard, 1, 3), goods(4, kShard, 2, 4)}, 1, 7, 0},
        {"2 + 2 at 5", {goods(0, kShard, 1, 2), goods(4, kShard, 2, 2)}, 0, 0, 0},
        {"unbound + bound", {goods(0, kShard, 1, 3), goods(4, kShard, 2, 4, 1)}, 1, 7, 1},
        {"no composition", {goods(0, kPotion, 1, 30)}, 0, 0, 0},
    };
    // One list serves all the cases without being emptied in between. The 0 expected in the second
    // case, right after a case that left one entry, therefore also shows that filling starts from
    // an empty list.
    XDataArray list;
    for (const MergeCase& c : merges) {
        setBag(20, 48, c.bag);
        forge::fillCompositionCandidates(&list);
        ASSERT_EQ(c.entries, list.count()) << c.name;
        if (c.entries) {
            const auto* entry = recordlists::at<BagObject>(&list, 0);
            EXPECT_EQ(c.num, entry->num) << c.name;
            EXPECT_EQ(c.bind, entry->bind) << c.name;
            EXPECT_EQ(0, entry->gridIndex) << c.name; // the copy of the first stack
        }
    }
    recordlists::clear(&list);
    store()->isGetBagData = false;
    forge::fillCompositionCandidates(&list);
    EXPECT_EQ(0, list.count());

    // The cell is read from left to right and the first fitting entry wins. For job 3, sex 1 the
    // first row passes over 91101 (job 2) and stops at 91102, though 91103 would fit too. In the
    // third row 91101 has the right job but the wrong sex, so the item 40601 behind it is taken.
    struct ResultCase {
        std::string cell;
        int job, sex, expected;
    } results[] = {
        {"91101_1,91102_1,91103_1", 3, 1, kOwnPiece}, // another job's piece is passed over
        {"91104_1,91103_1", 3, 1, kAnyonePiece},      // "e" 5 with "q" 0 fits everyone
        {"91101_1,40601_1,91102_1", 2, 2, kJade},     // an item is taken when reached
        {"91101_1,91104_1,99999_1", 3, 1, -1},        // none fits; an id without a row
        {"40601", 3, 1, kJade},                       // one id without ","
    };
    for (const ResultCase& c : results)
        EXPECT_EQ(c.expected, forge::compositionResult(c.cell, c.job, c.sex)) << c.cell;
}

// Follows one composition from start to end: choose, change the number, send, be refused, succeed,
// and clear by hand. The steps build on each other, so the counts expected late in the test depend
// on the presses made earlier.
TEST_F(CompositionTest, TheSynthesisWindowComposesAndClearsOnTheReply) {
    connect();
    // The shards lie in two stacks, 3 unbound and 9 bound, which merge into 12. With the 5 scraps
    // at 2 per result, that makes the two candidates expected below.
    setBag(20, 48, {goods(0, kShard, 11, 3), goods(1, kScrap, 12, 5), goods(3, kShard, 13, 9, 1)});
    setWorn({});
    ForgingHeChengLayer* page = openFromTip();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(2, page->candidates()->count());

    // Nothing chosen: the button sends nothing.
    page->ButtonSelector(nullptr);
    doubleTapAt(cellOf(page, 0));
    ASSERT_EQ(0, page->selectedIndex());
    EXPECT_EQ(kJade, page->resultId());
    EXPECT_EQ(2, page->maximum()); // 12 / 5
    EXPECT_EQ("2", page->numberField()->getString());
    // The cost follows the number in the field: 2 results at 100 silver each.
    EXPECT_EQ("200", page->costLabel()->string());
    ASSERT_NE(nullptr, shown(ForgingHeChengLayer::kSourceSprite));
    ASSERT_NE(nullptr, shown(ForgingHeChengLayer::kResultSprite));
    // Right after the choice the source box shows the whole merged stack of 12. It changes to the
    // amount that will be used up once a plus or minus button is pressed.
    EXPECT_EQ("12", countOf(ForgingHeChengLayer::kSourceSprite));
    ASSERT_NE(nullptr, shown(ForgingHeChengLayer::kSourceSprite)->lockMark());
    EXPECT_TRUE(shown(ForgingHeChengLayer::kSourceSprite)->lockMark()->isVisible());

    // The search is limited to the page, so a node elsewhere in the scene with the same tag can't
    // be hit.
    auto press = [&](int tag) { tap(byTag(tag, page)); };
    press(ForgingHeChengLayer::kPlusTag); // at the maximum: only the source count follows
    EXPECT_EQ("2", page->numberField()->getString());
    // 2 results at 5 shards each use 10 of the 12.
    EXPECT_EQ("10", countOf(ForgingHeChengLayer::kSourceSprite));
    press(ForgingHeChengLayer::kMinusTag);
    EXPECT_EQ("1", page->numberField()->getString());
    EXPECT_EQ("100", page->costLabel()->string());
    EXPECT_EQ("1", countOf(ForgingHeChengLayer::kResultSprite));
    press(ForgingHeChengLayer::kMinusTag); // at 1
    EXPECT_EQ("1", page->numberField()->getString());
    // The number stops at 1 and doesn't reach 0, so the source count stays at the 5 shards of one
    // result.
    EXPECT_EQ("5", countOf(ForgingHeChengLayer::kSourceSprite));

    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("合成")); });
    const auto requests = sent(90, 3);
    // Three presses in a row may spend once. The assert also guards the access to the first
    // request below.
    ASSERT_EQ(1u, requests.size());
    const auto request = decoded<game::GForge::Msg_90_3>(requests[0]);
    EXPECT_EQ(1, request.resultnum());
    EXPECT_EQ(kShard, request.goodid());
    // The request names the kind of item and not a bag cell. The field is left unset, and its
    // getter then returns the default, -1.
    EXPECT_FALSE(request.has_gridindex());
    EXPECT_EQ(-1, request.gridindex());

    // A refusal plays nothing and keeps the choice.
    reply(90, 3, game::GForge::Msg_90_3(), 1);
    EXPECT_EQ(0, page->selectedIndex());
    EXPECT_EQ(kJade, page->resultId());
    EXPECT_EQ(nullptr, byText("合成成功"));

    // The bag after the composition: 7 shards left, the scraps gone.
    setBag(20, 48, {goods(3, kShard, 13, 7, 1), goods(5, kJade, 14, 1)});
    reply(90, 3, game::GForge::Msg_90_3());
    // Success puts the page back to its state before a choice: no index, a maximum of 0, an empty
    // number field and a cost of 0. The new bag was set before the reply, so the candidates can be
    // rebuilt from it.
    EXPECT_EQ(-1, page->selectedIndex());
    EXPECT_EQ(0, page->maximum());
    EXPECT_EQ("", page->numberField()->getString());
    EXPECT_EQ("0", page->costLabel()->string());
    EXPECT_EQ(nullptr, shown(ForgingHeChengLayer::kSourceSprite));
    // The 7 shards still reach 5, while the jade has 0 per result and adds no candidate.
    ASSERT_EQ(1, page->candidates()->count());
    EXPECT_NE(nullptr, byText("合成成功"));

    // A double tap on the source box clears the choice.
    doubleTapAt(cellOf(page, 0));
    // 7 / 5 leaves a maximum of 1.
    EXPECT_EQ(1, page->maximum());
    doubleTapAt(page->localToWorld({-238.f, 120.f}));
    EXPECT_EQ(-1, page->selectedIndex());
}

// Covers the way a player gets to the page: a single tap on a bag cell opens the tip, and its
// button opens the window. The 6 shards are enough for one result, so the page has a candidate to
// show.
TEST_F(CompositionTest, TheItemTipsSynthesisButtonOpensThePage) {
    setBag(20, 48, {goods(0, kShard, 31, 6)});
    setWorn({});
    PackLayer* bag = openBag();
    ASSERT_NE(nullptr, bag);
    tapAt(cell(bag, 0)); // a sellable item that composes: use-less tip with synthesis and sale
    auto* tip = testsupport::firstNodeOfType<ShowPropScrollViewLayer>(bag);
    ASSERT_NE(nullptr, tip);
    tap(buttonWithText("合成", tip));
    driver.step();
    auto* page = testsupport::firstNodeOfType<ForgingHeChengLayer>(scene());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, page->candidates()->count());
}

TEST_F(CompositionTest, TheForgingTabAndAResultWithoutARow) {
    // With 1 per result, the 4 in the bag would allow 4 compositions, but the result id 99999 has
    // no row. The maximum has to come out as 0, not 4.
    designRow("401Item", {{"a", "40503"}, {"b", "2"}, {"j", "1"}, {"k", "99999"}, {"n", "1"}, {"v", "5"}});
    setBag(20, 48, {goods(0, 40503, 21, 4)});
    setWorn({});
    // The forging window whose strip the design gives, on its composition tab.
    designRow("leftTabLayerData", {{"a", "1310"}, {"c", "2_14_15"}, {"d", "0"}});
    // Passing the function id opens the window on that tab, where openFromTip passes -1.
    if (TabLayer* window = TabLayer::create(1310, ForgingHeChengLayer::kFunctionId))
        SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
    driver.step();
    auto* page = testsupport::firstNodeOfType<ForgingHeChengLayer>(scene());
    ASSERT_NE(nullptr, page);
    doubleTapAt(cellOf(page, 0));
    EXPECT_EQ(0, page->selectedIndex());
    EXPECT_EQ(0, page->maximum());
    // The item does get chosen, so the field reads "0". After a cleared choice it is empty
    // instead.
    EXPECT_EQ("0", page->numberField()->getString());
    EXPECT_EQ(nullptr, shown(ForgingHeChengLayer::kResultSprite));
}

} // namespace
