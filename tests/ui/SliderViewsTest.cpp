/*
 * Checks two slider views, one around plain content and one around a table, by moving their
 * content and reading the thumb back. Offsets run from view length minus content length, where the
 * top of the content shows, up to 0, where its bottom shows, and the thumb moves the other way.
 * Events counts what the views pass on to a delegate, Rows feeds the table, and the script
 * recorder catches calls to a Lua handler. A view is stepped once in the scene before it is read.
 */
#include "engine/scene/Sprite.h"
#include "engine/ui/TableCell.h"
#include "tests/ui/ScriptEventRecorder.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/SliderTableViewNode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Point;

class Events : public engine::TableViewDelegate {
public:
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(engine::ScrollView*) override { ++zooms; }
    void tableCellTouched(engine::TableView*, engine::TableCell* cell) override { touched = int(cell->index()); }
    int scrolls = 0;
    int zooms = 0;
    int touched = -1;
};

class Rows : public engine::TableViewDataSource {
public:
    explicit Rows(unsigned count) : count_(count) {}
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(300, 100); }
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned) override {
        engine::TableCell* cell = table->dequeueCell();
        return cell ? cell : engine::TableCell::create();
    }
    unsigned numberOfCellsInTableView(engine::TableView*) override { return count_; }

private:
    unsigned count_;
};

// Views of 300 x 440 with a thumb 40 high.
class SliderViewsTest : public widgettest::WidgetTest {
protected:
    SliderViewsTest() { picture(SliderScrollViewNode::kThumbPicture, 10, 40); }

    SliderScrollViewNode* scrollNode(float contentLength) {
        engine::Node* content = engine::Node::create();
        content->setContentSize(engine::Size(300, contentLength));
        SliderScrollViewNode* node = SliderScrollViewNode::create(engine::Size(300, 440), content, -2, contentLength, 0,
                                                                  &events, kSliderScrollViewDirectionVertical);
        scene()->addChild(node);
        driver.step();
        return node;
    }
    Events events;
};

TEST_F(SliderViewsTest, ThumbFollowsTheContentAndStopsAtItsEnds) {
    SliderScrollViewNode* node = scrollNode(1000.f);
    ASSERT_NE(nullptr, node->thumb());
    // View length less thumb height: 440 - 40.
    EXPECT_EQ(400.f, node->travel());
    // The lowest offset is 440 - 1000 = -560. The thumb's centre is 20 + 400 * (-offset / 560), so
    // -280 gives 20 + 200 = 220. Offsets past either end, -700 and 120, are held at the end
    // positions 420 and 20.
    const std::pair<float, float> cases[] = {
        {-560.f, 420.f}, {-280.f, 220.f}, {0.f, 20.f}, {-700.f, 420.f}, {120.f, 20.f}};
    for (const auto& [offset, thumbY] : cases) {
        SCOPED_TRACE(offset);
        node->getScrollView()->setContentOffset(Point(0.f, offset));
        EXPECT_EQ(Point(280.f, thumbY), node->thumb()->position());
    }
    // The offset is added to the thumb's resting x, 280 + 18 = 298, at once and again after the
    // next scroll, which must not put it back to 280.
    node->setSliderOffset(Point(18.f, 0.f));
    EXPECT_EQ(298.f, node->thumb()->positionX());
    node->getScrollView()->setContentOffset(Point(0.f, -280.f));
    EXPECT_EQ(Point(298.f, 220.f), node->thumb()->position());
    node->setSliderVisiable(false);
    EXPECT_FALSE(node->thumb()->isVisible());

    // A drag moves the content and the thumb with it.
    node->getScrollView()->setContentOffset(Point(0.f, -560.f));
    // The finger moves up and carries the content from -560 towards 0, so the thumb must drop from
    // 420.
    touch.drag(at(150, 100), at(150, 400), 6);
    EXPECT_LT(node->thumb()->positionY(), 420.f);
}

TEST_F(SliderViewsTest, ContentThatFitsHasNoThumbButEventsGoOn) {
    widgettest::ScriptEventRecorder scripts;
    // 440 is the edge case, content exactly as long as the view; 0 is empty content. The slider
    // calls below run with a null thumb and must do no harm.
    for (float length : {440.f, 0.f}) {
        SCOPED_TRACE(length);
        events = Events();
        SliderScrollViewNode* node = scrollNode(length);
        node->registerScriptHandler(scripts.handler());
        EXPECT_EQ(nullptr, node->thumb());
        node->setSliderVisiable(true);
        node->setSliderOffset(Point(18.f, 0.f));
        node->getScrollView()->setContentOffset(Point(0.f, -10.f));
        node->getScrollView()->setZoomScale(0.5f);
        // The offset set, then the zoom's move into the new range.
        EXPECT_EQ(2, events.scrolls);
        EXPECT_GE(events.zooms, 1);
        node->removeFromParent();
    }
    // The pair at position 0 shows that the script heard of the scroll before the zoom. A first
    // and a last match at different places mean at least two such pairs.
    const std::string seen = scripts.events();
    EXPECT_EQ(0u, seen.find("sliderScrollViewDidScroll,sliderScrollViewDidZoom"));
    EXPECT_NE(std::string::npos, seen.rfind("sliderScrollViewDidScroll,sliderScrollViewDidZoom"));
    EXPECT_NE(seen.find("sliderScrollViewDidScroll,sliderScrollViewDidZoom"),
              seen.rfind("sliderScrollViewDidScroll,sliderScrollViewDidZoom")); // both views

    SliderScrollViewNode* node = scrollNode(1000.f);
    EXPECT_EQ(0, node->executeNodeEvent(1)); // no handler
    const int handler = scripts.handler();
    node->registerScriptHandler(handler);
    // The two views above have already recorded calls, so event 3 is judged by the count not
    // growing. Event 2 reaches the handler and hands back the 7 that record returns.
    const int before = scripts.count();
    EXPECT_EQ(0, node->executeNodeEvent(3));
    EXPECT_EQ(before, scripts.count());
    EXPECT_EQ(7, node->executeNodeEvent(2));
    node->unregisterScriptHandler();
    EXPECT_FALSE(scripts.isHeld(handler));
}

TEST_F(SliderViewsTest, TableThumbShowsOnlyWhileTheCellsAreLongerThanTheView) {
    // Three rows of 100 make 300, less than the view's 440, so neither a scroll nor an explicit
    // request may show the thumb. Ten rows make 1000 and give the same range as the plain content
    // above.
    Rows few(3);
    SliderTableViewNode* small =
        SliderTableViewNode::create(&few, engine::Size(300, 440), -2, 0, &events, kSliderTableViewDirectionVertical);
    ASSERT_NE(nullptr, small);
    scene()->addChild(small);
    driver.step();
    EXPECT_FALSE(small->isScrollable());
    small->getTableView()->setContentOffset(Point(0.f, -10.f));
    EXPECT_FALSE(small->thumb()->isVisible());
    small->setSliderVisiable(true);
    EXPECT_FALSE(small->thumb()->isVisible());

    Rows many(10);
    Events other;
    SliderTableViewNode* table =
        SliderTableViewNode::create(&many, engine::Size(300, 440), -2, 0, nullptr, kSliderTableViewDirectionVertical);
    table->setOtherDelegate(&other);
    scene()->addChild(table);
    driver.step();
    EXPECT_TRUE(table->isScrollable());
    const std::pair<float, float> cases[] = {{-560.f, 420.f}, {-280.f, 220.f}, {0.f, 20.f}};
    for (const auto& [offset, thumbY] : cases) {
        table->getTableView()->setContentOffset(Point(0.f, offset));
        EXPECT_TRUE(table->thumb()->isVisible());
        EXPECT_EQ(Point(280.f, thumbY), table->thumb()->position());
    }
    EXPECT_GE(other.scrolls, 3);
    table->getTableView()->setContentOffset(Point(0.f, -560.f)); // the first rows at the top
    // At offset -560 row 0 covers 900 to 1000 of the content, which is 340 to 440 in the view, so
    // a tap at 390 lands in its middle.
    touch.tap(at(150, 390));
    EXPECT_EQ(0, other.touched);

    EXPECT_EQ(nullptr, SliderTableViewNode::create(nullptr, engine::Size(300, 440), 0, 0, nullptr,
                                                   kSliderTableViewDirectionVertical));
}

// Before anything scrolls it, a table laid out from the top shows its thumb at the top (shifted with
// the caller's offset) while its cells are longer than the view, and no thumb while they fit.
TEST_F(SliderViewsTest, TableThumbStandsAtTheTopBeforeTheFirstScroll) {
    Rows many(10), few(3);
    const struct {
        Rows* rows;
        bool shown;
    } cases[] = {{&many, true}, {&few, false}};
    for (const auto& c : cases) {
        Events quiet;
        SliderTableViewNode* table =
            SliderTableViewNode::create(c.rows, engine::Size(300, 440), -2, 0, &quiet, kSliderTableViewDirectionVertical);
        ASSERT_NE(nullptr, table);
        table->setSliderOffset(Point(14.f, 0.f));
        scene()->addChild(table);
        driver.step();
        // No scroll event has come, so the thumb's place must be set without one: 280 + 14 = 294
        // across and 420 up, the top end.
        EXPECT_EQ(0, quiet.scrolls);
        EXPECT_EQ(c.shown, table->thumb()->isVisible());
        if (c.shown) {
            EXPECT_EQ(Point(294.f, 420.f), table->thumb()->position());
        }
        table->removeFromParent();
    }
}

} // namespace
