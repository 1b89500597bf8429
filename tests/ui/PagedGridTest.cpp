/*
 * Checks two paged views and the dots that mark their page. The clipping grid lays records out in
 * pages of four columns by two rows, turns pages on swipes and reports single and double taps to a
 * delegate and a script handler. The right-hand layer gets its drags through direct viewMove()
 * calls and has a longer turning distance. Tests let the driver's clock run on before they read a
 * result, because page turns are animated and a single tap is held back until no second one can
 * follow. Page numbers count from 0 in some calls and from 1 in others.
 */
#include "data/XDataArray.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "records/BagObject.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ScriptEventRecorder.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/LittlePointNode.h"
#include "ui/RightDragBaseLayer.h"
#include "ui/XClippingLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Point;

// Writes both kinds of click into one list, so a test can check their order as well as their
// number: "double 12 2" is a double click on cell 2 of grid 12.
class Clicks : public XClippingDelegate {
public:
    void doubleClick(int gridTag, int cell) override {
        events.push_back("double " + std::to_string(gridTag) + " " + std::to_string(cell));
    }
    void sigleClick(int gridTag, int cell) override {
        events.push_back("single " + std::to_string(gridTag) + " " + std::to_string(cell));
    }
    std::vector<std::string> events;
};

// A grid of 440 x 220 (two rows) whose layer stands at (300, 300): its view covers (80, 190) to
// (520, 410) of the scene, and the container stands 20 px above the view's bottom.
class PagedGridTest : public widgettest::WidgetTest {
protected:
    // The two dot pictures are registered before a grid is made, as its page dots are part of what
    // the tests look at.
    PagedGridTest() {
        picture("ui/com/icon_fanye_n.png", 12, 12);
        picture("ui/com/icon_fanye_s.png", 12, 12);
    }
    ~PagedGridTest() override { records.removeAllObjects(true); }

    // The index doubles as the stack count, so records 0 and 1 stay below the count of 2 from
    // which a number is drawn. Record 1 alone is bound and gets the lock.
    void fill(int count, int sysId = 40001) {
        for (int i = 0; i < count; ++i) {
            auto* record = new BagObject();
            record->sysId = sysId;
            record->num = i;
            record->bind = i == 1 ? 1 : 0;
            records.addObject(record);
        }
    }
    XClippingLayer* addGrid() {
        // The grid is given the address of the fixture's array, so a test must fill or change the
        // records before it calls this.
        XClippingLayer* grid = XClippingLayer::create(&records, engine::Size(440, 220), 2);
        grid->setPosition(300.f, 300.f);
        grid->setTag(12);
        grid->delegate = &clicks;
        scene()->addChild(grid);
        driver.step();
        return grid;
    }
    // The scene point of a cell of the first page.
    static Point cellOnScreen(int index) {
        // Cells are 110 apart, with row 0 at the top. Cell 5 is column 1, row 1: x = 80 + 110 + 55
        // = 245 and y = 190 + 20 + 165 - 110 = 265.
        return Point(80.f + 110.f * float(index % 4) + 55.f, 190.f + 20.f + 165.f - 110.f * float(index / 4));
    }

    XDataArray records;
    Clicks clicks;
};

TEST_F(PagedGridTest, LaysOutPagesOfFourColumns) {
    // A page holds eight cells, so the ninth record opens a second page.
    fill(9);
    static_cast<BagObject*>(records.objectAtIndex(3))->sysId = 0; // an empty record keeps its box empty
    XClippingLayer* grid = addGrid();
    EXPECT_EQ(2, grid->pageCount());
    // Cell 8 is the first of page 2: one page width of 440 plus half a cell, 55, in the upper row.
    EXPECT_EQ(Point(495, 165), grid->cellCentre(8));
    ASSERT_NE(nullptr, grid->getContenterItem(8));
    EXPECT_EQ(Point(495, 165), grid->getContenterItem(8)->position());
    EXPECT_EQ(nullptr, grid->getContenterItem(3));
    EXPECT_EQ(nullptr, grid->getContenterItem(9));
    EXPECT_EQ(nullptr, grid->getContenterItem(-1));
    // Nine records less the emptied one. Its place is not closed up, so the records after it keep
    // their cells.
    EXPECT_EQ(8u, grid->getItemSpriteFromPackArray()->count());
    // Boxes are drawn for full pages, 2 * 8 = 16, whether or not a record fills them.
    EXPECT_EQ(16u + 8u + 1u, grid->container()->childCount()); // boxes, icons, the overlay
    // Counts above 1 and the lock of bound records.
    EXPECT_EQ(0u, testsupport::nodesOfType<engine::CharMapLabel>(grid->getContenterItem(1)).size());
    const auto labels = testsupport::nodesOfType<engine::CharMapLabel>(grid->getContenterItem(2));
    ASSERT_EQ(1u, labels.size());
    EXPECT_EQ("2", labels[0]->string());
    EXPECT_EQ(Point(90, 0), labels[0]->position());
    EXPECT_EQ(2u, grid->getContenterItem(1)->childCount()); // quality frame and lock
    ASSERT_NE(nullptr, grid->pageDots());
    EXPECT_EQ(2, grid->pageDots()->count());

    // Without data the grid falls back to one page and has no icon array at all.
    grid->updateContenter(nullptr);
    EXPECT_EQ(1, grid->pageCount());
    EXPECT_EQ(nullptr, grid->getItemSpriteFromPackArray());
    // Exactly one set of dots must remain: an update replaces the old one instead of adding
    // another on top.
    EXPECT_EQ(
        1u, testsupport::childrenWithTag(grid->childByTag(XClippingLayer::kClipTag), XClippingLayer::kDotsTag).size());
    EXPECT_EQ(grid->container(), grid->overlay()->parent());
}

TEST_F(PagedGridTest, TurnsAPageForSwipesOfFiftyPixels) {
    // 20 records in pages of eight need three pages, the last one half full.
    fill(20); // three pages
    struct Case {
        const char* name;
        int startPage; // 0-based
        float dx;
        int page; // 1-based after the swipe
    };
    // A turn needs 50 px, so 49 snaps back. At the first and the last page a swipe outwards stays
    // where it is, however long.
    const Case cases[] = {
        {"49 px left snaps back", 0, -49.f, 1},       {"50 px left turns", 0, -50.f, 2},
        {"50 px right on page 1 stays", 0, 60.f, 1},  {"50 px right on page 2 turns back", 1, 50.f, 1},
        {"left on the last page stays", 2, -80.f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XClippingLayer* grid = addGrid();
        grid->setScrollViewOffsetByPageNum(c.startPage);
        touch.drag(at(300, 300), at(300 + c.dx, 300), 5);
        // Gives the turn or the snap back time to come to rest before the position is read.
        driver.advance(0.6f);
        EXPECT_EQ(c.page, grid->currentPage());
        EXPECT_EQ(c.page - 1, grid->getCurrentPageNum());
        EXPECT_FLOAT_EQ(XClippingLayer::pageX(c.page), grid->container()->positionX());
        // All grids stand at the same place, so the old one has to go before the next case drags
        // there.
        grid->removeFromParent();
    }
}

TEST_F(PagedGridTest, ReportsTapsOnCells) {
    fill(5);
    widgettest::ScriptEventRecorder scripts;
    XClippingLayer* grid = addGrid();
    grid->registerScriptHandler(scripts.handler());

    touch.tap(at(cellOnScreen(2).x, cellOnScreen(2).y));
    driver.advance(0.2f);
    // The second tap is 30 px off in both directions but still within 55 px of the cell's centre,
    // so the pair counts as one double tap.
    touch.tap(at(cellOnScreen(2).x + 30.f, cellOnScreen(2).y - 30.f));
    driver.advance(1.f);
    // A double tap replaces the single one: neither the script nor the delegate hears of the first
    // tap, and no selection mark appears.
    EXPECT_EQ("doubleTouch:2", scripts.events());
    EXPECT_EQ(std::vector<std::string>{"double 12 2"}, clicks.events);
    EXPECT_EQ(nullptr, grid->container()->childByTag(XClippingLayer::kSelectionTag));

    touch.tap(at(cellOnScreen(4).x, cellOnScreen(4).y));
    // 0.3 s after the tap a second one could still come, so nothing is reported yet; at 0.5 s the
    // single tap is out.
    driver.advance(0.3f);
    EXPECT_EQ("doubleTouch:2", scripts.events());
    driver.advance(0.2f);
    EXPECT_EQ("doubleTouch:2,singleTouch:4", scripts.events());
    EXPECT_EQ((std::vector<std::string>{"double 12 2", "single 12 4"}), clicks.events);
    engine::Node* selection = grid->container()->childByTag(XClippingLayer::kSelectionTag);
    ASSERT_NE(nullptr, selection);
    EXPECT_EQ(grid->cellCentre(4), selection->position());
    // The pending cell is cleared once its tap has been reported; the mark on the cell is a node
    // of its own and stays.
    EXPECT_EQ(-1, grid->selectedCell());

    // A second tap on another cell drops both taps; an empty cell is no cell.
    touch.tap(at(cellOnScreen(0).x, cellOnScreen(0).y));
    driver.advance(0.1f);
    touch.tap(at(cellOnScreen(1).x, cellOnScreen(1).y));
    // Five records fill cells 0 to 4, so cell 6 is empty and its tap starts nothing.
    touch.tap(at(cellOnScreen(6).x, cellOnScreen(6).y));
    driver.advance(1.f);
    EXPECT_EQ(2u, clicks.events.size());
    // The tag set from outside is kept as the grid's number, and the node itself then carries
    // another tag. Look the grid up by gridTag(), not by tag().
    EXPECT_EQ(12, grid->gridTag());
    EXPECT_NE(12, grid->tag());
}

TEST_F(PagedGridTest, ShowsTheRequestedPage) {
    fill(20);
    XClippingLayer* grid = addGrid();
    // The page asked for counts from 0 and the page shown from 1. Requests out of range end at the
    // nearest page: -3 shows the first and 99 the third.
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {1, 2}, {3, 3}, {99, 3}};
    for (const auto& [asked, shown] : cases) {
        SCOPED_TRACE(asked);
        grid->setScrollViewOffsetByPageNum(asked);
        EXPECT_EQ(shown, grid->currentPage());
        EXPECT_EQ(shown - 1, grid->getCurrentPageNum());
        EXPECT_EQ(Point(XClippingLayer::pageX(shown), 20.f), grid->container()->position());
    }
}

// A grid zoomed to a short screen (0.9375 at a visible height of 720) has its pages 412.5 apart and
// a window one page wide; the turn still takes 130 px from where the page stands.
TEST_F(PagedGridTest, RightGridTurnsPagesPastOneHundredThirtyPixels) {
    struct Case {
        const char* name;
        int startPage;
        float dx;
        // Counted from 0, unlike the expected page of the swipe test above.
        int page;
        float zoom = 1.f;
    };
    // 131 px turns and 129 px does not, in either direction and at either zoom. The distance is
    // measured from the page's resting place: zoomed page 2 rests at -412.5, is dragged to -543.5
    // and goes on to -825.
    const Case cases[] = {
        {"131 px left of page 1", 0, -131.f, 1},
        {"129 px left of page 1", 0, -129.f, 0},
        {"further left on page 3", 2, -200.f, 2},
        {"131 px right on page 3", 2, 131.f, 1},
        {"131 px right on page 1", 0, 131.f, 0},
        {"131 px left of page 2, zoomed", 1, -131.f, 2, 0.9375f},
        {"129 px left of page 2, zoomed", 1, -129.f, 1, 0.9375f},
        {"131 px right on page 3, zoomed", 2, 131.f, 1, 0.9375f},
        {"129 px right on page 3, zoomed", 2, 129.f, 2, 0.9375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RightDragBaseLayer* right = RightDragBaseLayer::create();
        scene()->addChild(right);
        right->scrollView()->setZoomScale(c.zoom);
        driver.step();
        // The zoom changes the window's width, and with it the page step, to 440 * 0.9375 = 412.5,
        // but leaves its height at 440.
        const float step = 440.f * c.zoom;
        EXPECT_FLOAT_EQ(step, right->scrollView()->viewSize().width);
        EXPECT_FLOAT_EQ(440.f, right->scrollView()->viewSize().height);
        // The start page is reached by real drags. The last argument is 0 at the start, 1 while
        // moving and -1 at the end.
        for (int i = 0; i < c.startPage; ++i) {
            right->viewMove(Point(), 0);
            right->viewMove(Point(-200.f, 0.f), 1);
            // The closing call carries a tiny offset of its own; the turn must follow from the
            // distance already dragged, or this 0.4 would cancel it.
            right->viewMove(Point(0.4f, 0.f), -1);
            driver.advance(0.5f);
        }
        ASSERT_EQ(c.startPage, right->currentPage());
        const float y = right->scrollView()->contentOffset().y;
        right->viewMove(Point(), 0);
        right->viewMove(Point(c.dx, 0.f), 1);
        // Until release the content follows the finger one to one: from page 3, 131 px to the
        // right gives -880 + 131 = -749.
        EXPECT_FLOAT_EQ(-step * float(c.startPage) + c.dx, right->scrollView()->contentOffset().x);
        right->viewMove(Point(0.4f, 0.f), -1);
        driver.advance(0.2f);
        EXPECT_TRUE(right->scrollView()->isAnimating());
        driver.advance(0.3f);
        EXPECT_EQ(c.page, right->currentPage());
        EXPECT_EQ(c.page, right->pageDots()->currentIndex());
        EXPECT_FLOAT_EQ(-step * float(c.page), right->scrollView()->contentOffset().x);
        // A sideways drag must leave the vertical offset as it was.
        EXPECT_FLOAT_EQ(y, right->scrollView()->contentOffset().y);
        right->removeFromParent();
    }
}

TEST_F(PagedGridTest, PageDotsStandAroundTheOrigin) {
    // No dots means no node, so a caller has to expect null for a count of 0.
    EXPECT_EQ(nullptr, LittlePointNode::create(0, 0, 25));
    LittlePointNode* dots = LittlePointNode::create(0, 3, 25);
    ASSERT_NE(nullptr, dots);
    scene()->addChild(dots);
    EXPECT_EQ(-25.f, dots->dotX(0));
    EXPECT_EQ(0.f, dots->dotX(1));
    EXPECT_EQ(25.f, dots->dotX(2));
    // Stepping stops at both ends and does not wrap: back from the first dot stays at 0, and three
    // steps forward among three dots end at 2.
    dots->prevPoint();
    EXPECT_EQ(0, dots->currentIndex());
    dots->nextPoint();
    dots->nextPoint();
    dots->nextPoint();
    driver.advance(0.2f);
    EXPECT_EQ(2, dots->currentIndex());
    EXPECT_EQ(Point(25, 0), dots->currentDot()->position());
    // An index past the last dot does no harm to the next valid call, which puts the current dot
    // on the middle place at once, with no time passing.
    dots->showPoint(7);
    dots->showPoint(1);
    EXPECT_EQ(Point(0, 0), dots->currentDot()->position());
    LittlePointNode* big = LittlePointNode::create(2, 2, 40);
    EXPECT_EQ(2.f, big->currentDot()->scale());
}

} // namespace
