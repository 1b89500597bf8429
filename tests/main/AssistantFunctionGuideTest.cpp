// The assistant's function list and guide pages, built from design tables written into a real
// design file and driven through the scene with injected touches.

#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "main/AssistantFunctionLayer.h"
#include "main/AssistantGuideLayer.h"
#include "main/AssistantGuideRightLayer.h"
#include "main/MainWindows.h"
#include "records/BagObject.h"
#include "tests/main/MainUIFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/PictureFiles.h"
#include "tests/world/MapFileBuilder.h"
#include "ui/BaseTipLayer.h"
#include "ui/FunctionLayer.h"
#include "ui/SceneManager.h"
#include "ui/SliderTableViewNode.h"
#include "ui/StartPointNode.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"
#include "world/BaseMapLayer.h"
#include "world/BigMapLayer.h"
#include "world/MapManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using configwriter::Cell;
using configwriter::Table;
using mainuitest::MainUITest;

// Short names for the two column kinds, so that the column lists below read as pairs of a column
// letter and its kind.
constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;

using testsupport::designTable;

// One row of "newFunctionOpen": id, level, description, two ratings and four goods ids.
struct Function {
    int id;
    int level;
    const char* description;
    const char* firstCaption;
    // A value of 0 means that the function has no first rating; the detail pane then leaves out
    // the caption as well as the stars.
    int firstStars;
    const char* secondCaption;
    int secondStars;
    // functionTable reads entries 0 to 3 without a check, so every function needs at least four. A
    // 0 stands for a slot without an item, which the pane draws with the locked picture.
    std::vector<int> goods;
};

// Turns each function into one row of eleven cells. The cells carry no column names, so their
// order has to match the column list a to k given to designTable: a cell moved in one place must
// be moved in the other.
Table functionTable(const std::vector<Function>& functions) {
    std::vector<std::vector<Cell>> rows;
    for (const Function& f : functions)
        rows.push_back({f.id, f.level, f.description, f.firstCaption, f.firstStars, f.secondCaption, f.secondStars,
                        f.goods[0], f.goods[1], f.goods[2], f.goods[3]});
    return designTable(
        AssistantFunctionLayer::kTable,
        {{'a', I}, {'b', I}, {'c', T}, {'d', T}, {'e', I}, {'f', T}, {'g', I}, {'h', I}, {'i', I}, {'j', I}, {'k', I}},
        rows);
}

// Functions with the icons the fixture draws; the first has no first rating and a locked item slot.
std::vector<Function> functions(int count) {
    // The first id, 1100, is the one whose icon the grid test looks for in the first row. The
    // index wraps after twelve, so a longer list would repeat ids.
    const int ids[] = {1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 2000, 2200, 2500, 3100};
    std::vector<Function> list;
    // Level and second rating follow from the index, which lets a test work out what the pane must
    // show. Function 4 gets level 14, 2 stars for "Fun" and 3 + 4 % 3 = 4 stars for "Power";
    // function 0 gets level 10, no first rating and 3 stars.
    for (int i = 0; i < count; ++i)
        list.push_back({ids[i % 12], 10 + i, "text", "Fun", i == 0 ? 0 : 2, "Power", 3 + i % 3, {46001, 0, 46002, 0}});
    return list;
}

// A guide target: topic, text, stars, link id, level.
Table guideTable(const std::vector<std::vector<Cell>>& rows) {
    // Column a holds the row's own id, which comes before the fields named above; b to f are
    // topic, text, stars, link id and level.
    return designTable(AssistantGuideRightLayer::kTable, {{'a', I}, {'b', I}, {'c', T}, {'d', I}, {'e', I}, {'f', I}},
                       rows);
}

// Shared ground for the function list and guide tests. The constructor supplies texts, pictures
// and window registrations; a test then writes its design tables, creates the page with show and
// taps cells with tapCell. The tables have to be written before the page is created, because the
// page takes its rows from them. The static helpers read the result back from the node tree, by
// label text, texture or star level.
class AssistantFunctionGuideTest : public MainUITest {
protected:
    AssistantFunctionGuideTest() {
        LocalizeUtil::resetForTests();
        // Only these two texts are defined. Other keys show up on the labels as the key itself,
        // and the guide tests count on that when they look for strings such as "AssistantGui_1".
        assets.write("content_cn.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                         "  <key>AssistantFun_4</key><string>opens at %d</string>\n"
                                         "  <key>AssistantFun_5</key><string>locked until %d</string>\n"
                                         "</dict>\n</plist>\n");
        frame("com_left_bg.png", 470, 560);
        frame("com_bottom_bg.png", 1000, 560);
        frame("com_title_bg_short.png", 300, 40);
        // The three slot states have the same size but a colour each. slotFrame tells them apart
        // by texture, so each name needs a texture of its own.
        frame(AssistantFunctionLayer::kSlotFrame, 120, 120, engine::Color4(10, 10, 10, 255));
        frame(AssistantFunctionLayer::kSelectedSlotFrame, 120, 120, engine::Color4(200, 10, 10, 255));
        frame(AssistantFunctionLayer::kLockedSlotFrame, 120, 120, engine::Color4(10, 10, 200, 255));
        picture(AssistantFunctionLayer::kLockedItemPicture, 90, 90);
        picture("ui/com/box_bg.png", 90, 90);
        picture("ui/com/icon_star_s.png", 30, 30);
        picture("ui/com/icon_star_n.png", 30, 30);
        frame("assistant_guide_n.png", 430, 100);
        frame(AssistantGuideLayer::kSelectionFrame, 440, 104);
        // One icon for each of the five guide topics, numbered from 0 like the rows of the topic
        // list.
        for (int i = 0; i < 5; ++i)
            frame("assistant_guide_" + std::to_string(i) + ".png", 80, 80);
        frame("com_line_short.png", 430, 4);
        frame("com_lost.png", 100, 100);
        // The tests ask the WindowRegistry for pages by number, such as tab 4150 or window 4600,
        // so the creators have to be registered first.
        MainWindows::registerAll();
    }
    // The map manager is shared between tests. Purging it keeps a city that one test has set as
    // the current map from being found by the next.
    ~AssistantFunctionGuideTest() override { MapManager::purgeMapManager(); }

    // Writes the tables into the package's design file and loads it as the resource scene does.
    void writeDesign(const std::vector<Table>& tables) {
        // The configuration is shared too, and one test loads tables several times in a loop. The
        // reset comes first so that rows of an earlier load don't stay behind, and the frame size
        // is set after it, before the tables are loaded.
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        config->resetForTests();
        config->frameSize = engine::Size(1280.f, 960.f);
        testsupport::loadDesignTables(assets, tables);
    }

    // Takes the node as the registry returns it and checks that it is the expected page type. A
    // wrong type or null is recorded as a failure and null is returned, so callers assert on the
    // result before they use it. The page has been on the scene for one step when the caller gets
    // it.
    template <class Page> Page* show(engine::Node* created) {
        auto* page = dynamic_cast<Page*>(created);
        EXPECT_NE(page, nullptr);
        if (page)
            scene()->addChild(page);
        driver.step();
        return page;
    }

    static std::vector<std::string> labels(engine::Node* root) {
        std::vector<std::string> found;
        for (auto* label : testsupport::nodesOfType<engine::SystemFontLabel>(root))
            found.push_back(label->string());
        return found;
    }
    // Compares whole strings: "opens at 1" is not found in a label that reads "opens at 10".
    static bool hasLabel(engine::Node* root, const std::string& text) {
        const std::vector<std::string> all = labels(root);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Sprites don't carry a frame name here, so they are matched by texture. Frames that shared
    // one texture would be counted together. An unknown frame name gives 0.
    static int spritesOfFrame(engine::Node* root, const std::string& name) {
        engine::SpriteFrame* wanted = engine::FrameAtlas::shared().frameNamed(name);
        int count = 0;
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(root))
            if (wanted && sprite->texture() == wanted->texture())
                ++count;
        return count;
    }
    // Works by comparing texture pointers, so it relies on the library handing out the same
    // texture for a path that the page has already loaded.
    static int spritesOfFile(engine::Node* root, const std::string& path) {
        engine::Texture* wanted = engine::TextureLibrary::shared().loadTexture(path);
        int count = 0;
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(root))
            if (wanted && sprite->texture() == wanted)
                ++count;
        return count;
    }
    // The levels come in the order in which the nodes are found, so for a function with two
    // ratings the first rating stands before the second.
    static std::vector<int> starLevels(engine::Node* root) {
        std::vector<int> levels;
        for (auto* stars : testsupport::nodesOfType<StartPointNode>(root))
            levels.push_back(stars->getNowlevel());
        return levels;
    }

    // The picture of the grid slot of a function while its row is shown ("" when it is not).
    static std::string slotFrame(AssistantFunctionLayer* page, int index) {
        // The grid has three slots to a row: function 5 is in row 5 / 3 = 1 and carries the tag
        // kSlotTag + 2. The table gives no cell for a row that is not shown, which ends in the
        // empty string below.
        engine::TableCell* cell = page->grid()->getTableView()->cellAtIndex(unsigned(index / 3));
        auto* slot = cell
                         ? dynamic_cast<engine::Sprite*>(cell->childByTag(AssistantFunctionLayer::kSlotTag + index % 3))
                         : nullptr;
        if (!slot)
            return "";
        for (const char* name : {AssistantFunctionLayer::kSlotFrame, AssistantFunctionLayer::kSelectedSlotFrame,
                                 AssistantFunctionLayer::kLockedSlotFrame})
            if (slot->texture() == engine::FrameAtlas::shared().frameNamed(name)->texture())
                return name;
        // Kept apart from "" so that a failed comparison shows whether the slot was hidden or had
        // an unexpected picture.
        return "other";
    }
    // Taps a point of a grid or list cell, given in the cell's space.
    void tapCell(engine::TableView* table, unsigned row, const engine::Point& inCell) {
        engine::TableCell* cell = table->cellAtIndex(row);
        // An ASSERT in a helper leaves only the helper. The calling test goes on after the
        // failure, without the tap having been made.
        ASSERT_NE(cell, nullptr) << row;
        // The cell's own position in the list enters here, so the same inCell point works for
        // every row that is shown. The final step lets the page react before the test looks at it.
        const engine::Point world = cell->localToWorld(inCell);
        touch.tap(at(world.x, world.y));
        driver.step();
    }
    // Slots are 155 wide, which puts the centres of columns 0, 1 and 2 at x = 77.5, 232.5 and
    // 387.5. The border between the first two columns is at x = 155.
    static engine::Point slotCentre(int column) { return {77.5f + 155.f * float(column), 80.f}; }
};

// The number of rows is the count divided by three, rounded up. 7 functions need 3 rows with one
// slot in the last, 9 fill 3 rows exactly, 2 make a single short row and 0 make none.
TEST_F(AssistantFunctionGuideTest, FunctionGridRowsAndSlots) {
    struct Case {
        int count;
        int rows;
        int lastRowSlots;
    } cases[] = {{7, 3, 1}, {9, 3, 3}, {2, 1, 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        writeDesign({functionTable(functions(c.count))});
        auto* page = show<AssistantFunctionLayer>(WindowRegistry::shared().createTab(4150));
        ASSERT_NE(page, nullptr) << c.count;
        EXPECT_EQ(page->functionCount(), c.count);
        EXPECT_EQ(page->gridRows(), c.rows);
        engine::TableView* table = page->grid()->getTableView();
        EXPECT_EQ(table->cellCount(), unsigned(c.rows)) << c.count;
        if (c.rows > 0) {
            engine::TableCell* last = table->cellAtIndex(unsigned(c.rows - 1));
            ASSERT_NE(last, nullptr);
            // All three tags are tried, so that slots past the end of the list are shown to be
            // absent, not merely the existing ones present.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(last->childByTag(AssistantFunctionLayer::kSlotTag + i) != nullptr, i < c.lastRowSlots)
                    << c.count << " slot " << i;
            // Every listed function shows open with its icon; the first one is selected.
            EXPECT_EQ(slotFrame(page, 0), AssistantFunctionLayer::kSelectedSlotFrame);
            for (int i = 1; i < std::min(c.count, 9); ++i)
                EXPECT_EQ(slotFrame(page, i), AssistantFunctionLayer::kSlotFrame) << c.count << " slot " << i;
            // functions() gives the first entry the id 1100 and level 10, hence this icon and the
            // pane text below. The wording "opens at" is that of AssistantFun_4; a locked function
            // would use "locked until".
            EXPECT_EQ(spritesOfFrame(table->cellAtIndex(0), "funcbtn_1100.png"), 1);
            EXPECT_TRUE(page->selectedIsOpen());
            EXPECT_TRUE(hasLabel(page->pane(), "opens at 10"));
        } else {
            // Without functions the pane stays empty.
            ASSERT_NE(page->pane(), nullptr);
            EXPECT_TRUE(page->pane()->children().empty());
        }
        // The page of this case has to go before the next one loads other tables and adds its own
        // page to the same scene.
        page->removeFromParent();
        driver.step();
    }
}

// Opens the page as window 4600 where the other tests use tab 4150; both numbers lead to the same
// page class.
TEST_F(AssistantFunctionGuideTest, DetailPaneShowsLevelRatingsAndItems) {
    writeDesign({functionTable(functions(7))});
    auto* page = show<AssistantFunctionLayer>(WindowRegistry::shared().createWindow(4600));
    ASSERT_NE(page, nullptr);
    engine::Node* pane = page->pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->zOrder(), AssistantFunctionLayer::kPaneZ);
    // Function 0 has no first rating: only "Power" with its 3 stars.
    EXPECT_FALSE(hasLabel(pane, "Fun"));
    EXPECT_TRUE(hasLabel(pane, "Power"));
    // A single entry proves that the missing rating leaves no star node behind, not even one at
    // level 0.
    EXPECT_EQ(starLevels(pane), std::vector<int>{3});
    EXPECT_NE(testsupport::firstNodeOfType<XColorText>(pane), nullptr);
    std::vector<int> items;
    // The goods of each test function are 46001, 0, 46002, 0. The two that are not zero become
    // item views in table order, and the two zeros account for the two locked pictures.
    for (auto* item : testsupport::nodesOfType<XItemView>(pane))
        items.push_back(item->itemId());
    EXPECT_EQ(items, (std::vector<int>{46001, 46002}));
    EXPECT_EQ(spritesOfFile(pane, AssistantFunctionLayer::kLockedItemPicture), 2);

    // Function 4 (row 1, slot 1) has both ratings.
    tapCell(page->grid()->getTableView(), 1, slotCentre(1));
    // The pane is fetched again because choosing another function may put a new node in its place;
    // the old pointer must not be used after the tap.
    pane = page->pane();
    EXPECT_TRUE(hasLabel(pane, "opens at 14"));
    EXPECT_TRUE(hasLabel(pane, "Fun"));
    // Function 4 has the fixed 2 stars for the first rating and 3 + 4 % 3 = 4 for the second.
    EXPECT_EQ(starLevels(pane), (std::vector<int>{2, 4}));
    EXPECT_EQ(testsupport::nodesOfType<XItemView>(pane).size(), 2u);

    // A tap on an item cell shows the tip of that item on the page.
    std::vector<int> tips;
    // Replaces the creator of the item page with one that notes the item id and returns a plain
    // node, so the test needs no real item page. A missing record is noted as -1, which can't be
    // mistaken for an item. The list is captured by reference and has to outlive the tap.
    WindowRegistry::shared().registerItemPage([&tips](int, int, BagObject* record, int) {
        tips.push_back(record ? record->sysId : -1);
        return engine::Node::create();
    });
    XItemView* first = testsupport::firstNodeOfType<XItemView>(pane);
    const engine::Point itemAt = first->localToWorld({0.f, 0.f});
    touch.tap(at(itemAt.x, itemAt.y));
    driver.step();
    EXPECT_EQ(tips, std::vector<int>{46001});
    EXPECT_NE(testsupport::firstNodeOfType<BaseTipLayer>(page), nullptr);
}

TEST_F(AssistantFunctionGuideTest, TouchingASlotMovesTheHighlight) {
    writeDesign({functionTable(functions(7))});
    auto* page = show<AssistantFunctionLayer>(WindowRegistry::shared().createTab(4150));
    ASSERT_NE(page, nullptr);
    engine::TableView* table = page->grid()->getTableView();

    // Row 1, column 2 is function 1 * 3 + 2 = 5, whose level is 10 + 5 = 15.
    tapCell(table, 1, slotCentre(2));
    EXPECT_EQ(page->selectedIndex(), 5);
    EXPECT_EQ(slotFrame(page, 0), AssistantFunctionLayer::kSlotFrame);
    EXPECT_EQ(slotFrame(page, 5), AssistantFunctionLayer::kSelectedSlotFrame);
    EXPECT_TRUE(hasLabel(page->pane(), "opens at 15"));

    // Between two slots, and beside the single slot of the last row, nothing changes.
    engine::Node* paneBefore = page->pane();
    // x = 155 lies exactly on the border of columns 0 and 1.
    tapCell(table, 1, {155.f, 80.f});
    // The seventh function is alone in row 2. Column 1 there would be index 7, one past the end of
    // the list, and must not become the selection.
    tapCell(table, 2, slotCentre(1));
    EXPECT_EQ(page->selectedIndex(), 5);
    // The same pointer shows that an ignored tap doesn't rebuild the pane either.
    EXPECT_EQ(page->pane(), paneBefore);
    EXPECT_EQ(slotFrame(page, 5), AssistantFunctionLayer::kSelectedSlotFrame);

    // The last row's slot; then rebuilt cells (as after scrolling) keep the highlight.
    tapCell(table, 2, slotCentre(0));
    EXPECT_EQ(page->selectedIndex(), 6);
    // Makes the table build its cells afresh, so the highlight has to come from the page's
    // selected index and not from a change made to the old cell's sprite.
    table->reloadData();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(slotFrame(page, i),
                  i == 6 ? AssistantFunctionLayer::kSelectedSlotFrame : AssistantFunctionLayer::kSlotFrame)
            << i;
}

TEST_F(AssistantFunctionGuideTest, MissingFunctionTableGivesAnEmptyPage) {
    // The capture starts before the page is created, since the message is written while the page
    // is being built. No tables are loaded in this test.
    testsupport::LogCapture log;
    auto* page = show<AssistantFunctionLayer>(WindowRegistry::shared().createTab(4150));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->gridRows(), 0);
    EXPECT_TRUE(log.contains("AssistantFunctionLayer: the table newFunctionOpen has no rows"));
    // A touch in the area of the grid must do no harm when there is no slot to hit.
    touch.tap(at(400.f, 480.f));
    driver.step();
    EXPECT_TRUE(page->pane()->children().empty());
}

// Rows of the guide table: topic 1 holds targets below, at and above the level 40 of the fixture.
std::vector<std::vector<Cell>> guideRows() {
    // The fields are id, topic, text, stars, link id and level. Results name rows by their index
    // from 0, not by id: topic 1 has rows 0, 2 and 3, and row 2 drops out because 41 is above 40.
    // Topic 2 keeps rows 1 and 4 with levels 1 and 39. Topic 3 has no row at all.
    return {
        {1, 1, "Go fight", 3, 31, 10}, {2, 2, "Train", 2, 31, 1},    {3, 1, "Too soon", 5, 31, 41},
        {4, 1, "At level", 4, 0, 40},  {5, 2, "Collect", 1, 32, 39}, {6, 4, "Later", 1, 31, 60},
    };
}

TEST_F(AssistantFunctionGuideTest, GuideTopicsAndTheirTargets) {
    writeDesign({guideTable(guideRows())});
    auto* page = show<AssistantGuideLayer>(WindowRegistry::shared().createTab(4140));
    ASSERT_NE(page, nullptr);
    engine::TableView* topics = page->topicList();
    ASSERT_EQ(topics->cellCount(), 5u);
    for (unsigned i = 0; i < 5; ++i) {
        engine::TableCell* cell = topics->cellAtIndex(i);
        ASSERT_NE(cell, nullptr);
        // Each topic has two texts whose key numbers lie five apart: topic row 0 shows 1 and 6,
        // row 4 shows 5 and 10.
        EXPECT_TRUE(hasLabel(cell, "AssistantGui_" + std::to_string(i + 1))) << i;
        EXPECT_TRUE(hasLabel(cell, "AssistantGui_" + std::to_string(i + 6))) << i;
        EXPECT_EQ(spritesOfFrame(cell, "assistant_guide_" + std::to_string(i) + ".png"), 1) << i;
        EXPECT_EQ(cell->childByTag(AssistantGuideLayer::kSelectionTag) != nullptr, i == 0) << i;
    }
    // Looks the pane up by its tag on every call, because a tap on a topic replaces it and a
    // stored pointer would go stale.
    auto pane = [page]() {
        return dynamic_cast<AssistantGuideRightLayer*>(
            page->rightPanel()->childByTag(AssistantGuideLayer::kRightPaneTag));
    };
    ASSERT_NE(pane(), nullptr);
    // With targets the pane sits 5 lower than the empty one, which is checked at (0, 0) further
    // down.
    EXPECT_EQ(pane()->position(), engine::Point(0.f, -5.f));
    // Topic 1 at level 40: the targets of levels 10 and 40 in table order, each with its stars.
    EXPECT_EQ(pane()->targetRows(), (std::vector<int>{0, 3}));
    engine::TableView* targets = pane()->targetList()->getTableView();
    ASSERT_EQ(targets->cellCount(), 2u);
    EXPECT_TRUE(hasLabel(targets->cellAtIndex(0), "Go fight"));
    EXPECT_EQ(starLevels(targets->cellAtIndex(0)), std::vector<int>{3});
    EXPECT_TRUE(hasLabel(targets->cellAtIndex(1), "At level"));
    EXPECT_EQ(starLevels(targets->cellAtIndex(1)), std::vector<int>{4});

    // Topic 3 has no target: the empty notice, a list that takes no touches.
    tapCell(topics, 2, {200.f, 52.f});
    // The selection counts from 0 and the pane's topic from 1, so row 2 belongs to topic 3.
    EXPECT_EQ(page->selectedTopic(), 2);
    EXPECT_EQ(topics->cellAtIndex(0)->childByTag(AssistantGuideLayer::kSelectionTag), nullptr);
    EXPECT_NE(topics->cellAtIndex(2)->childByTag(AssistantGuideLayer::kSelectionTag), nullptr);
    ASSERT_NE(pane(), nullptr);
    EXPECT_EQ(pane()->topic(), 3);
    EXPECT_EQ(pane()->position(), engine::Point(0.f, 0.f));
    EXPECT_EQ(spritesOfFrame(pane(), "com_lost.png"), 1);
    EXPECT_TRUE(hasLabel(pane(), "AssistantGui_11"));
    EXPECT_FALSE(pane()->targetList()->getTableView()->receivesTouches());
    EXPECT_FALSE(pane()->targetList()->thumb()->isVisible());

    // Topic 2, then the same topic again: the pane is built anew each time.
    tapCell(topics, 1, {200.f, 52.f});
    AssistantGuideRightLayer* first = pane();
    EXPECT_EQ(first->targetRows(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(first->targetList()->getTableView()->receivesTouches());
    // Keeps the old pane alive through the next tap. If it were freed, the new pane could be
    // placed at the same address and the pointer comparison below would fail although the pane was
    // rebuilt.
    engine::Retained<AssistantGuideRightLayer> held(first);
    tapCell(topics, 1, {200.f, 52.f});
    EXPECT_NE(pane(), first);
    EXPECT_EQ(pane()->targetRows(), (std::vector<int>{1, 4}));
    EXPECT_EQ(page->selectedTopic(), 1);
    // Counting over all five rows also catches a mark left on a row that was selected earlier.
    int marks = 0;
    for (unsigned i = 0; i < 5; ++i)
        marks += topics->cellAtIndex(i)->childByTag(AssistantGuideLayer::kSelectionTag) != nullptr;
    EXPECT_EQ(marks, 1);
}

TEST_F(AssistantFunctionGuideTest, GuideOpensOnTheSecondTopicWhenTheQuestIsOutOfReach) {
    writeDesign({guideTable(guideRows())});
    // Set before the page is created, because the page chooses its first topic while it is being
    // built.
    TaskManager::sharedTask()->nowMainTask->isReachLevel = false;
    auto* page = show<AssistantGuideLayer>(AssistantGuideLayer::create());
    ASSERT_NE(page, nullptr);
    // Row 1 is topic 2, which the pane's own topic number confirms below.
    EXPECT_EQ(page->selectedTopic(), 1);
    EXPECT_NE(page->topicList()->cellAtIndex(1)->childByTag(AssistantGuideLayer::kSelectionTag), nullptr);
    EXPECT_EQ(page->topicList()->cellAtIndex(0)->childByTag(AssistantGuideLayer::kSelectionTag), nullptr);
    auto* pane =
        dynamic_cast<AssistantGuideRightLayer*>(page->rightPanel()->childByTag(AssistantGuideLayer::kRightPaneTag));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->topic(), 2);
    EXPECT_EQ(pane->targetRows(), (std::vector<int>{1, 4}));
}

// The interface opens the function list alone (function 4600, on the window background) and the
// assistant window on its guide page (function 4100 at page 4140).
TEST_F(AssistantFunctionGuideTest, TheInterfaceOpensBothPages) {
    frame("com_layer_bg.png", 1280, 720);
    writeDesign({functionTable(functions(3)), guideTable(guideRows())});
    MainUILayer* hud = makeHud();
    hud->deelWithAllFunction(4600, 0);
    engine::Node* window = SceneManager::sharedSceneManager()->getFullScreenLayer();
    ASSERT_NE(window, nullptr);
    auto* functionsPage = testsupport::firstNodeOfType<AssistantFunctionLayer>(window);
    ASSERT_NE(functionsPage, nullptr);
    engine::SpriteFrame* ground = engine::FrameAtlas::shared().frameNamed("com_layer_bg.png");
    // The background is looked for among the page's direct children only, and both its texture and
    // its place have to match. One matching sprite is enough.
    bool grounded = false;
    for (engine::Node* child : functionsPage->children())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            grounded |= sprite->texture() == ground->texture() && sprite->position() == engine::Point(0.f, 23.f);
    EXPECT_TRUE(grounded);

    // The assistant window opens on the guide page; its function bar shows either page.
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    hud->deelWithAllFunction(4100, 4140);
    // The tab window is searched for from the scene, and its current page tells whether the second
    // number, 4140, was used to pick the tab.
    auto* tabs = testsupport::firstNodeOfType<TabLayer>(scene());
    ASSERT_NE(tabs, nullptr);
    EXPECT_NE(dynamic_cast<AssistantGuideLayer*>(tabs->currentPage()), nullptr);
    for (int page : {4140, 4150}) {
        hud->deelWithAllFunction(4300, page);
        auto* bar = dynamic_cast<FunctionLayer*>(SceneManager::sharedSceneManager()->getFuncLayer());
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->functionWindow(), nullptr);
        engine::Node* shown = bar->functionWindow()->currentPage();
        // The expected class depends on the page number: 4140 must show the guide and 4150 the
        // function list.
        EXPECT_EQ(page == 4140 ? dynamic_cast<AssistantGuideLayer*>(shown) != nullptr
                               : dynamic_cast<AssistantFunctionLayer*>(shown) != nullptr,
                  true)
            << page;
        // The bar is taken away before the next round, so that getFuncLayer can't return the one
        // from this round.
        SceneManager::sharedSceneManager()->removeFuncLayer();
        driver.step();
    }
}

// A guide page in the full-screen window, as the assistant window shows it, with the target table
// and the link table "界面ID大全" (link 31 opens function window 3400).
class GuideLinkTest : public AssistantFunctionGuideTest {
protected:
    // Shows the guide through the SceneManager instead of adding it to the scene by hand, since
    // following a link closes the full-screen window. Returns the right-hand pane, or null if
    // there is none, so callers check it.
    AssistantGuideRightLayer* openInWindow() {
        // Both targets belong to topic 1 and need only level 1, so both are listed: row 0 has link
        // 31 and row 1 has link 0.
        writeDesign({guideTable({{1, 1, "Open the bag", 3, 31, 1}, {2, 1, "To the dungeon", 4, 0, 1}}),
                     designTable("界面ID大全", {{'a', I}, {'c', I}, {'f', I}}, {{31, 2, 3400}})});
        AssistantGuideLayer* page = AssistantGuideLayer::create();
        SceneManager::sharedSceneManager()->openFullScreenLayer(page, 0);
        driver.step();
        return dynamic_cast<AssistantGuideRightLayer*>(
            page->rightPanel()->childByTag(AssistantGuideLayer::kRightPaneTag));
    }
    // Searches the whole scene, so it becomes false only when the page has really left it.
    bool guideShown() { return testsupport::firstNodeOfType<AssistantGuideLayer>(scene()) != nullptr; }

    // A city map file of 1000 x 800 with the portals (file coordinates), shown as the current map.
    BigMapLayer* showCity(const std::vector<std::vector<int>>& portals) {
        // Cells measure 25 x 25, so the map has 40 columns and 32 rows, and the cell list must
        // hold 40 * 32 = 1280 values.
        const int id = 1001, width = 1000, height = 800;
        MapFileBuilder file;
        file.header(id, "City", width, height, width / 25, height / 25)
            .cells(std::vector<int>(std::size_t(width / 25 * height / 25), 1));
        // The number of portals stands in front of them and has to equal the number of objects
        // written next.
        file.int16(std::int16_t(portals.size()));
        for (const std::vector<int>& p : portals) {
            file.object(p[0], p[1], p[2], p[3]);
            // A portal of kind 5 is followed by three more integers and other kinds are not.
            // Leaving them out, or adding them to kind 8, would shift everything read after that
            // portal.
            if (p[1] == 5)
                file.int32(1002).int32(0).int32(0);
        }
        assets.write("map/" + std::to_string(id) + "/phoneConfig", file.bytes());
        // Four small pictures, named by row and column, cover the map. Their contents are PNG data
        // despite the name's ending.
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                assets.write("map/" + std::to_string(id) + "/" + std::to_string(row) + "_" + std::to_string(column) +
                                 ".jpg",
                             picturefiles::png(8, 8, engine::Color4(60, 80, 90, 255)));
        BigMapLayer* city = BigMapLayer::create(id, 500, 400);
        EXPECT_NE(city, nullptr);
        if (!city)
            return nullptr;
        scene()->addChild(city, 0, BaseMapLayer::kGameSceneTag);
        // The manager is told the scene, the kind of map and the layer, since the link code looks
        // for the current city through it.
        MapManager* maps = MapManager::sharedMapManager();
        maps->setGameScene(scene());
        maps->kind = kMapLayerCity;
        maps->setMapLayer(city);
        // The tiles are built over several steps. The limit of 200 turns a map that never finishes
        // into a failed check instead of an endless loop.
        for (int i = 0; i < 200 && !city->tilesBuilt(); ++i)
            driver.step();
        EXPECT_TRUE(city->tilesBuilt());
        return city;
    }
};

TEST_F(GuideLinkTest, ALinkClosesTheWindowAndOpensItsScreen) {
    AssistantGuideRightLayer* pane = openInWindow();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->targetRows().size(), 2u);
    // Forgets what was opened up to now, so that the list below holds only what the tap has
    // caused.
    opened.clear();
    tapCell(pane->targetList()->getTableView(), 0, {200.f, 38.f});
    EXPECT_FALSE(guideShown());
    EXPECT_EQ(opened, std::vector<std::string>{"screen 3400 k0"});
    // The guide is gone but a full-screen window is there again: the one opened by the link.
    ASSERT_NE(SceneManager::sharedSceneManager()->getFullScreenLayer(), nullptr);
}

// Portals of kind 8 are the dungeon portals. In the second case they stand at (300, 200) and (600,
// 500), and the walk goes to the later one; the kind 5 portal between them is passed over.
TEST_F(GuideLinkTest, LinkZeroWalksToTheLastDungeonPortal) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> portals; // id, kind, x, y
        const char* walk;                      // null: no walk, the window stays
    } cases[] = {
        {"no dungeon portal", {{1, 5, 100, 100}}, nullptr},
        {"two dungeon portals", {{1, 8, 300, 200}, {2, 5, 100, 100}, {3, 8, 600, 500}}, "end : x = 600, y = 500;"},
    };
    for (const Case& c : cases) {
        BigMapLayer* city = showCity(c.portals);
        ASSERT_NE(city, nullptr) << c.name;
        AssistantGuideRightLayer* pane = openInWindow();
        ASSERT_NE(pane, nullptr) << c.name;
        // Started after the map and window are up, so that only messages from the tap are
        // searched.
        testsupport::LogCapture log;
        tapCell(pane->targetList()->getTableView(), 1, {200.f, 38.f});
        if (c.walk) {
            EXPECT_TRUE(log.contains(c.walk)) << c.name;
            EXPECT_FALSE(guideShown()) << c.name;
        } else {
            EXPECT_TRUE(log.contains("AssistantGuideRightLayer: the map has no dungeon portal")) << c.name;
            EXPECT_TRUE(guideShown()) << c.name;
        }
        // In the case without a walk the window is still open. It and the city have to go before
        // the next case builds its own.
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        city->removeFromParent();
        driver.step();
    }

    // Without a city map nothing happens either.
    MapManager::purgeMapManager();
    AssistantGuideRightLayer* pane = openInWindow();
    tapCell(pane->targetList()->getTableView(), 1, {200.f, 38.f});
    EXPECT_TRUE(guideShown());
}

} // namespace
