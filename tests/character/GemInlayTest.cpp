// The gem page, opened on its tab of the forging window, with the replies 90/4 to 90/6 through the
// queue and dispatch tick; and its golden image.

#include "character/ForgingGemstoneLayer.h"
#include "character/ForgingRules.h"
#include "engine/image/TextureLibrary.h"
#include "engine/ui/CharMapLabel.h"
#include "forge.pb.h"
#include "tests/character/BagFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/TabLayer.h"
#include "ui/YesNoDialog.h"


namespace {

using testsupport::discPicture;
using testsupport::panelPicture;

using namespace bagtest;

constexpr int kPlate = 94001;  // quality 3, level 45
constexpr int kCrown = 94002;  // quality 5, level 45
constexpr int kBoots = 94003;  // quality 1, level 45
// The kinds are what the staging checks compare: with a ruby inlaid the garnet is turned down, and
// with a jade staged the opal is. A change of kind here changes the tips the tests expect.
constexpr int kRuby = 40701;   // kind 1
constexpr int kGarnet = 40702; // kind 1
constexpr int kJade = 40703;   // kind 2
constexpr int kOpal = 40704;   // kind 2

// Builds a bag record whose number of open holes is the length of the vector. Each value is the id
// of the inlaid gem, with 0 for a hole that is open but empty: {0, kRuby} means two open holes,
// the first free and the second filled, and an empty vector means none is open.
game::MGoodObj holed(int grid, int sysId, long long unit, std::vector<int> holes) {
    game::MGoodObj good = goods(grid, sysId, unit);
    for (std::size_t i = 0; i < holes.size(); ++i) {
        game::MEquipHole* hole = good.mutable_equipattr()->add_holelist();
        // Hole indices in the record count from 0, as the holes of the page do.
        hole->set_holeindex(static_cast<int>(i));
        hole->set_sysid(holes[i]);
    }
    return good;
}

class GemInlayTest : public BagTest {
protected:
    GemInlayTest() {
        texts({{"ForGemsto_3", "成功率"},
               {"ForGemsto_4", "开孔"},
               {"ForGemsto_5", "花费"},
               {"ForGemsto_6", "开孔成功"},
               {"ForGemsto_7", "开孔失败"},
               {"ForGemsto_8", "镶嵌成功"},
               {"ForGemsto_9", "摘除成功"},
               {"ForGemsto_10", "没有孔"},
               {"ForGemsto_11", "孔已满"},
               {"ForGemsto_12", "请选装备"},
               {"ForGemsto_13", "同类宝石"},
               {"ForGemsto_15", "请放宝石"},
               {"ForGemsto_16", "镶嵌花费%d?"},
               {"ForGemsto_17", "摘除花费%d?"},
               {"ForGemsto_18", "打孔"},
               {"ForGemsto_19", "镶嵌"},
               {"ForGemsto_20", "摘除"},
               {"UseGoldBuyItem_1", "%s缺%d个,花%d元宝?"},
               {"UseGoldBuyItem_2", "元宝不足"}});
        frames({"lianlu.png", "com_bg_zhuangbei.png", "com_bg_baoshi.png", "icon_yinliang.png",
                "com_title_bg_short.png", "forge_an_5.png", "forge_an_9.png", "forge_f_0.png"});
        picture("fonts/number.png", 260, 26);
        for (const char* name : {"ui/item/46051.png", "ui/item/46052.png", "ui/item/46053.png", "ui/item/4.png",
                                 "ui/item/5.png", "ui/item/6.png"})
            picture(name, 90, 90);
        // The pieces differ in id and quality only; with the same level for all, differences in
        // list order and punch stone come from the quality.
        auto piece = [&](int id, int quality) {
            designRow(
                "901Equipment",
                {{"a", std::to_string(id)}, {"b", "2"}, {"c", "甲"}, {"d", "45"}, {"j", std::to_string(quality)}});
        };
        piece(kPlate, 3);
        piece(kCrown, 5);
        piece(kBoots, 1);
        auto gem = [&](int id, int kind, int quality, int icon) {
            designRow("401Item", {{"a", std::to_string(id)},
                                  {"b", std::to_string(icon)},
                                  {"c", "宝石"},
                                  {"d", "1"},
                                  {"e", std::to_string(kind)},
                                  {"n", std::to_string(quality)},
                                  {"o", "1"}});
        };
        // The third argument, the quality, sets the order of the gem list: the jade (4) comes
        // before the garnet and the opal (both 2), and that tie tests that equal gems keep the
        // bag's order. The ruby appears in these tests only as an inlaid gem.
        gem(kRuby, 1, 3, 4);
        gem(kGarnet, 1, 2, 5);
        gem(kJade, 2, 4, 6);
        gem(kOpal, 2, 2, 6);
        for (int id : {46051, 46052, 46053})
            designRow("401Item",
                      {{"a", std::to_string(id)}, {"b", "5"}, {"c", "打孔石"}, {"n", "2"}, {"ac", "10"}, {"af", "8"}});
        // Each number in the row is different, so a label shows which column and position it was
        // read from. The plate with two open holes is expected to cost 33, the third number of the
        // third list.
        const std::string cost = std::string(forge::kCostTable);
        // All five bands get the same row, so the expected costs do not depend on the band that
        // level 45 falls into.
        for (int band = 0; band < 5; ++band)
            designRow(cost, {{"a", std::to_string(band)},
                             {"l", "11_12_13"},
                             {"m", "21_22_23"},
                             {"n", "31_32_33"},
                             {"o", "41_42_43"},
                             {"p", "51_52_53"},
                             {"r", "71_72_73"}});
        // A balance for the test that opens a hole with gold instead of a punch stone.
        screenkit::role()->yuanBao = 100;
    }

    // Opens the window on the gem tab and then looks the page up in the scene, after one step of
    // the driver. The result can be null, so callers assert on it before use.
    ForgingGemstoneLayer* openGems() {
        if (TabLayer* window = TabLayer::create(1330, ForgingGemstoneLayer::kFunctionId))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        return testsupport::firstNodeOfType<ForgingGemstoneLayer>(scene());
    }
    // Two taps on a cell of a list, a frame apart.
    void doubleTapIn(ForgingGemstoneLayer* page, int list, int cell) {
        // List 1 holds the equipment and list 2 the gems; the cell is a position in the sorted
        // list, not a grid index of the bag.
        XClippingLayer* grid = page->list(list);
        // The cell centre is given in the coordinates of the list's container, so converting from
        // there takes the container's present position into account.
        const engine::Point world = grid->container()->localToWorld(grid->cellCentre(cell));
        touch.tap(at(world.x, world.y));
        driver.step();
        touch.tap(at(world.x, world.y));
        driver.step();
    }
    // The caption of the button of a hole, "none" without one.
    std::string holeButton(ForgingGemstoneLayer* page, int hole) {
        // Each hole has its own menu, found by the base tag plus the hole number. The search for
        // captions is limited to that menu, because other holes can show the same caption.
        engine::Node* menu = page->childByTag(ForgingGemstoneLayer::kHoleButton + hole);
        if (!menu)
            return "none";
        for (const char* caption : {"打孔", "镶嵌", "摘除"})
            if (buttonWithText(caption, menu))
                return caption;
        // A menu with none of the three captions is told apart from a missing one, so a failed
        // comparison shows which of the two happened.
        return "?";
    }
    std::string labelOf(ForgingGemstoneLayer* page, int tag) {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(page->childByTag(tag));
        // A hidden label is reported as such instead of by its text, which may be left from an
        // earlier state. A missing node, or one of another type, gives "none" because the cast
        // yields null.
        return !label ? "none" : label->isVisible() ? label->string() : "hidden";
    }
    std::string stoneCount(ForgingGemstoneLayer* page) {
        auto* sprite = dynamic_cast<DragDropSprite*>(page->childByTag(ForgingGemstoneLayer::kStoneSpriteTag));
        return sprite && sprite->countLabel() ? sprite->countLabel()->string() : "none";
    }
    // The assertion in this helper ends only the helper, not the test that called it; the test
    // goes on with its failure recorded.
    void pressHole(ForgingGemstoneLayer* page, int hole) {
        engine::Node* menu = page->childByTag(ForgingGemstoneLayer::kHoleButton + hole);
        ASSERT_NE(nullptr, menu);
        tap(menu->children().empty() ? nullptr : menu->children().front());
    }
    // Confirms the dialog that a press on a hole has raised; it must come after the press, as a
    // missing dialog counts as a failure.
    void answerYes() {
        YesNoDialog* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
        ASSERT_NE(nullptr, dialog);
        tap(dialog->yesButton());
    }
    // Decodes the requests with this command sent since the start of the test, not just the
    // newest, so a size of 1 also proves that no earlier step sent one. The message type has to
    // match the command.
    template <class Message> std::vector<Message> requests(int command) {
        std::vector<Message> all;
        for (const auto& request : sent(90, command))
            all.push_back(decoded<Message>(request));
        return all;
    }
};

// Holes are opened in order: an empty one offers inlaying, a filled one removal, the first closed
// one punching, and those after it have no button. The chance falls by 25 points for each open
// hole, and with all four open there is nothing left to punch, so it is hidden and the cost is 0.
TEST_F(GemInlayTest, HoleStatesByTheNumberOfOpenHoles) {
    struct Case {
        int open;
        std::vector<std::string> buttons;
        std::string chance, cost;
    } cases[] = {
        {0, {"打孔", "none", "none", "none"}, "100%", "13"},  {1, {"镶嵌", "打孔", "none", "none"}, "75%", "23"},
        {2, {"镶嵌", "摘除", "打孔", "none"}, "50%", "33"},   {3, {"镶嵌", "摘除", "镶嵌", "打孔"}, "25%", "43"},
        {4, {"镶嵌", "摘除", "镶嵌", "摘除"}, "hidden", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        // The full pattern is cut to the number of open holes. With three it becomes {0, kRuby,
        // 0}: inlay, remove, inlay, and the fourth hole is the next to punch.
        std::vector<int> holes = {0, kRuby, 0, kJade};
        holes.resize(static_cast<std::size_t>(c.open));
        setBag(20, 48, {holed(0, kPlate, 100 + c.open, holes)});
        // Nothing is worn, so the piece in the bag is the only equipment and stands in cell 0.
        setWorn({});
        ForgingGemstoneLayer* page = openGems();
        ASSERT_NE(nullptr, page);
        doubleTapIn(page, 1, 0);
        ASSERT_EQ(0, page->selectedIndex());
        for (int i = 0; i < ForgingGemstoneLayer::kHoles; ++i)
            EXPECT_EQ(c.buttons[static_cast<std::size_t>(i)], holeButton(page, i)) << i;
        EXPECT_EQ(c.chance, labelOf(page, ForgingGemstoneLayer::kChanceTag));
        EXPECT_EQ(c.cost, labelOf(page, ForgingGemstoneLayer::kCostTag));
        // The window is closed and a step taken before the next round, so that each case gets a
        // page of its own and the search in the scene cannot find the previous one.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

// The punch stone follows the quality of the selected piece: its id, its count and its picture.
TEST_F(GemInlayTest, PunchStoneOfTheSelectedQuality) {
    struct Case {
        int piece, quality, stone;
    } cases[] = {{kBoots, 1, 46051}, {kPlate, 3, 46052}, {kCrown, 5, 46053}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        // The three stones lie in the bag together with different counts, 4, 5 and 6, so the count
        // alone tells which stone was picked.
        setBag(20, 48, {holed(0, c.piece, 300, {}), goods(2, 46051, 301, 4), goods(3, 46052, 302, 5),
                        goods(4, 46053, 303, 6)});
        setWorn({});
        ForgingGemstoneLayer* page = openGems();
        ASSERT_NE(nullptr, page);
        doubleTapIn(page, 1, 0);
        EXPECT_EQ(c.stone, page->stoneId());
        // The first number is what the bag holds, the second what one opening needs. For the
        // plate, 46052 - 46051 + 4 gives "5/1".
        EXPECT_EQ(std::to_string(c.stone - 46051 + 4) + "/1", stoneCount(page));
        auto* sprite = dynamic_cast<engine::Sprite*>(page->childByTag(ForgingGemstoneLayer::kStoneSpriteTag));
        ASSERT_NE(nullptr, sprite);
        engine::Texture* expected =
            engine::TextureLibrary::shared().findTexture("ui/item/" + std::to_string(c.stone) + ".png");
        ASSERT_NE(nullptr, expected);
        // Both sides are pointers into the shared texture library, so equality means the sprite
        // shows this very file and not one that looks the same.
        EXPECT_EQ(expected, sprite->texture());
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

TEST_F(GemInlayTest, StagingInlayingRemovingAndOpening) {
    connect();
    // Two stacks of the same punch stone are in the bag, 2 in grid 5 and 7 in grid 6, to tell the
    // first stack from the sum of 9. The plate starts with its first hole free and a ruby in the
    // second.
    setBag(20, 48,
           {holed(0, kPlate, 201, {0, kRuby}), holed(1, kBoots, 202, {}), goods(3, kGarnet, 203), goods(4, kJade, 204),
            goods(5, 46052, 205, 2), goods(6, 46052, 206, 7), goods(8, kOpal, 207)});
    setWorn({});
    ForgingGemstoneLayer* page = openGems();
    ASSERT_NE(nullptr, page);
    // Highest quality first: the plate (3) before the boots (1); the jade (4) before the garnet (2),
    // and the two of quality 2 keep the bag's order.
    ASSERT_EQ(2, page->equipment()->count());
    EXPECT_EQ(kPlate, recordlists::at<BagObject>(page->equipment(), 0)->sysId);
    ASSERT_EQ(3, page->gems()->count());
    EXPECT_EQ(kJade, recordlists::at<BagObject>(page->gems(), 0)->sysId);
    EXPECT_EQ(kGarnet, recordlists::at<BagObject>(page->gems(), 1)->sysId);
    EXPECT_EQ(kOpal, recordlists::at<BagObject>(page->gems(), 2)->sysId);

    // Without a selected piece a gem cannot be staged; the tap gives a tip and nothing else. The
    // tips add up over the test, so each later check repeats the earlier ones.
    doubleTapIn(page, 2, 0);
    EXPECT_EQ(std::vector<std::string>{"请选装备"}, quickTips());
    doubleTapIn(page, 1, 1); // the boots: no open hole
    doubleTapIn(page, 2, 0);
    EXPECT_EQ(std::vector<std::string>({"请选装备", "没有孔"}), quickTips());

    doubleTapIn(page, 1, 0);
    EXPECT_EQ(46052, page->stoneId());
    EXPECT_EQ("2/1", stoneCount(page)); // the first stack, not the sum
    doubleTapIn(page, 2, 1);            // a garnet: the kind of the inlaid ruby
    EXPECT_EQ(-1, page->stagedGem(0));
    doubleTapIn(page, 2, 0); // the jade goes to the empty first hole
    // A staged gem is remembered by its grid index in the bag, here 4, and -1 means that nothing
    // is staged. This is why moving the gem, as below, makes the stage out of date.
    EXPECT_EQ(4, page->stagedGem(0));
    doubleTapIn(page, 2, 2); // an opal: the kind of the staged jade
    EXPECT_EQ(std::vector<std::string>({"请选装备", "没有孔", "同类宝石", "同类宝石"}), quickTips());

    // The staged jade moves in the bag: nothing is sent and the stage is cleared.
    setBag(20, 48,
           {holed(0, kPlate, 201, {0, kRuby}), goods(3, kGarnet, 203), goods(9, kJade, 204), goods(5, 46052, 205, 2),
            goods(8, kOpal, 207)});
    pressHole(page, 0);
    answerYes();
    EXPECT_TRUE(sent(90, 5).empty());
    EXPECT_EQ(-1, page->stagedGem(0));
    // The jade is still first in the list, but now it is staged from grid 9, and that is the index
    // the request must carry.
    doubleTapIn(page, 2, 0);
    EXPECT_EQ(9, page->stagedGem(0));
    pressHole(page, 0);
    answerYes();
    auto inlays = requests<game::GForge::Msg_90_5>(5);
    ASSERT_EQ(1u, inlays.size());
    // The piece is named by its unit id, 201, the gem by its grid index, and the hole by an index
    // that counts from 0.
    EXPECT_EQ(201, inlays[0].equipid());
    EXPECT_EQ(9, inlays[0].stonegridindex());
    EXPECT_EQ(0, inlays[0].holeindex());

    // The reply carries only the hole index, so the bag is changed before it is delivered: the
    // inlaid jade has to be in the plate's record by the time the page is checked.
    game::GForge::Msg_90_5_ inlaid;
    inlaid.set_holeindex(0);
    setBag(
        20, 48,
        {holed(0, kPlate, 201, {kJade, kRuby}), goods(3, kGarnet, 203), goods(5, 46052, 205, 2), goods(8, kOpal, 207)});
    reply(90, 5, inlaid);
    EXPECT_EQ(ForgingGemstoneLayer::kFilled, page->holeState(0));
    // The garnet and the opal are left; the punch stones are not counted among the gems.
    EXPECT_EQ(2, page->gems()->count());

    pressHole(page, 1);
    answerYes();
    auto removals = requests<game::GForge::Msg_90_6>(6);
    ASSERT_EQ(1u, removals.size());
    EXPECT_EQ(1, removals[0].holeindex());

    // The reply ends the wait for the removal, during which the loading box would take the next
    // tap. The bag is left as it was, so the third hole is still the next to open.
    reply(90, 6, game::GForge::Msg_90_6_());
    // With a punch stone in the bag the request goes out at once, so no dialog is answered here.
    pressHole(page, 2);
    auto openings = requests<game::GForge::Msg_90_4>(4);
    ASSERT_EQ(1u, openings.size());
    // The opening counts holes from 1, unlike inlaying and removal: hole 2 of the page is sent as
    // 3. The stone comes from the first stack, in grid 5, and no gold is used.
    EXPECT_EQ(3, openings[0].holeindex());
    EXPECT_EQ(5, openings[0].stonegridindex());
    EXPECT_EQ(0, openings[0].usegold());

    // A refusal plays nothing; the opening after the push shows the third hole open.
    game::GForge::Msg_90_4_ opened;
    opened.set_result(1);
    opened.set_holeindex(3);
    // The last argument refuses the request although the body says result 1, so the page must go
    // by the state of the reply and not by the body alone.
    reply(90, 4, opened, 1);
    EXPECT_EQ(nullptr, byText("开孔成功"));
    // The bag now has the third hole open and one punch stone less, and the same body is then sent
    // as accepted. The states and the count below come from this bag.
    setBag(20, 48, {holed(0, kPlate, 201, {0, kRuby, 0}), goods(5, 46052, 205, 1)});
    reply(90, 4, opened);
    EXPECT_NE(nullptr, byText("开孔成功"));
    EXPECT_EQ(ForgingGemstoneLayer::kOpen, page->holeState(2));
    EXPECT_EQ(ForgingGemstoneLayer::kNextToOpen, page->holeState(3));
    EXPECT_EQ("1/1", stoneCount(page));

    // A double tap at this point of the page takes the selected piece off again; with no selection
    // the holes lose their buttons and the stone count falls back to 0/0.
    doubleTapAt(page->localToWorld({-400.f, 130.f}));
    EXPECT_EQ(-1, page->selectedIndex());
    EXPECT_EQ("none", holeButton(page, 0));
    EXPECT_EQ("0/0", stoneCount(page));
}

TEST_F(GemInlayTest, WithoutAPunchStoneTheOpeningIsOfferedForGoldOnce) {
    connect();
    // The crown has quality 5 and needs stone 46053, of which the bag has none. One hole is open,
    // so the second is the next to punch.
    setBag(20, 48, {holed(0, kCrown, 301, {kJade})});
    setWorn({});
    ForgingGemstoneLayer* page = openGems();
    ASSERT_NE(nullptr, page);
    doubleTapIn(page, 1, 0);
    EXPECT_EQ(46053, page->stoneId());
    EXPECT_EQ("0/1", stoneCount(page));
    EXPECT_EQ("打孔", holeButton(page, 1));
    pressHole(page, 1);
    answerYes();
    // The loading box takes the taps until the reply; a press that still reaches the page:
    page->menuCallBack(ForgingGemstoneLayer::kHoleButton + 1);
    // Confirming again while the first request is still unanswered must not send a second one,
    // which would ask to spend the gold twice.
    answerYes();
    const auto openings = requests<game::GForge::Msg_90_4>(4);
    ASSERT_EQ(1u, openings.size());
    EXPECT_EQ(2, openings[0].holeindex());
    EXPECT_EQ(1, openings[0].usegold());
    // The field has to be absent and not just 0, since 0 is a valid grid index, here that of the
    // crown itself.
    EXPECT_FALSE(openings[0].has_stonegridindex());
}

// The gem page at 1280 x 960 with the software rasteriser against the reference
// tests/fixtures/render/gem_page.png (made by this renderer and checked by eye); the pictures are
// drawn here. GAME_UPDATE_GOLDEN=1 writes it again after a deliberate change.
class GemGoldenTest : public GemInlayTest {
protected:
    // Runs after the constructor of GemInlayTest, whose texts and table rows the page still needs.
    // Some names given there, such as lianlu.png, get a drawn picture here.
    GemGoldenTest() {
        const engine::Color4 wood(70, 50, 35, 255), gold(200, 170, 100, 255), clear(0, 0, 0, 0);
        pictures.frame("com_left_bg.png", panelPicture(470, 560, 4, engine::Color4(45, 35, 30, 255), gold));
        pictures.frame("lianlu.png", discPicture(200, engine::Color4(90, 60, 40, 255), 30));
        pictures.frame("com_title_bg_short.png", panelPicture(300, 50, 3, engine::Color4(110, 70, 40, 255), gold));
        pictures.frame("com_bg_zhuangbei.png", discPicture(70, engine::Color4(80, 70, 60, 255), 6));
        pictures.frame("com_bg_baoshi.png", discPicture(70, engine::Color4(60, 70, 90, 255), 2));
        pictures.frame("icon_yinliang.png", discPicture(30, engine::Color4(200, 200, 210, 255), 2));
        // Each quality has its own border colour, with red going from 85 for quality 1 to 235 for
        // quality 7. An eighth step would give 260 and wrap around in the 8-bit value.
        for (int quality = 1; quality <= 7; ++quality)
            pictures.frame(
                "bag_border" + std::to_string(quality) + ".png",
                panelPicture(90, 90, 4, clear, engine::Color4(std::uint8_t(60 + quality * 25), 200, 80, 255)));
        pictures.file("ui/com/btn_n.png", panelPicture(60, 60, 4, engine::Color4(150, 90, 40, 255), gold));
        pictures.file("ui/com/btn_s.png", panelPicture(60, 60, 4, engine::Color4(190, 120, 50, 255), gold));
        pictures.file("ui/com/box_bg.png", panelPicture(96, 96, 4, engine::Color4(50, 40, 30, 255), wood));
        pictures.file("ui/pack/box_bg.png", panelPicture(96, 96, 4, engine::Color4(50, 40, 30, 255), wood));
        pictures.file("ui/pack/box_bg_lock.png",
                      panelPicture(96, 96, 4, engine::Color4(30, 30, 30, 255), engine::Color4(90, 90, 90, 255)));
        pictures.file("ui/item/2.png", discPicture(80, engine::Color4(120, 120, 140, 255), 14));
        // The numbers are the icons given to the gem rows: 4 for the ruby, 5 for the garnet and 6
        // for both the jade and the opal, so those last two look alike in the list.
        pictures.file("ui/item/4.png", discPicture(80, engine::Color4(210, 50, 50, 255), 6));
        pictures.file("ui/item/5.png", discPicture(80, engine::Color4(160, 60, 120, 255), 10));
        pictures.file("ui/item/6.png", discPicture(80, engine::Color4(60, 190, 110, 255), 18));
        pictures.file("ui/item/46051.png", discPicture(80, engine::Color4(150, 150, 150, 255), 3));
        pictures.file("ui/item/46052.png", discPicture(80, engine::Color4(90, 150, 210, 255), 5));
        pictures.file("fonts/number.png", testsupport::digitStrip(13));
    }

    testsupport::GoldenPictures pictures{assets};
};

TEST_F(GemGoldenTest, TwoOpenHolesOneGemOneStagedAndBothLists) {
    setBag(20, 48,
           {holed(0, kPlate, 201, {0, kRuby}), holed(1, kBoots, 202, {}), goods(3, kGarnet, 203), goods(4, kJade, 204),
            goods(5, 46052, 205, 2), goods(8, kOpal, 207)});
    setWorn({});
    ForgingGemstoneLayer* page = openGems();
    ASSERT_NE(nullptr, page);
    // The plate has to be selected before the gem is tapped, or the page would only show a tip and
    // stage nothing.
    doubleTapIn(page, 1, 0);
    doubleTapIn(page, 2, 0);
    // Checks the state before the picture is compared, so a staging that failed is reported as
    // that and not as a difference in pixels.
    ASSERT_EQ(4, page->stagedGem(0));
    // Two seconds pass on the driver's clock before the frame is drawn, which puts the picture at
    // the same moment in each run.
    driver.advance(2.f);
    testsupport::expectMatchesReference(testsupport::renderFrame(), "gem_page.png");
}

} // namespace
