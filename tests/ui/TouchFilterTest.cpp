/*
 * Sends simulated touches at a clip menu, a cover layer and an auto-adjusting scroll view and
 * checks how they react; the last test looks at the visible area of a clip layer and needs no
 * touch. The fixture puts a touch counter into the scene before a test adds its widget, so a touch
 * that the menu or cover lets through shows up in that counter. The touch tests step the driver
 * after changing the scene and before the next gesture.
 */
#include "engine/ui/MaskNode.h"
#include "engine/ui/MenuItem.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/DialogTestSupport.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/AutoAdjustScrollView.h"
#include "ui/CoverRectObject.h"
#include "ui/CoverScrollViewLayer.h"
#include "ui/SMenu.h"
#include "ui/SimpleClipLayer.h"
#include "ui/TouchTravel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Point;

class TouchFilterTest : public widgettest::WidgetTest {
protected:
    TouchFilterTest() {
        below = dialogtest::TouchCounter::create();
        scene()->addChild(below);
        driver.step();
    }
    dialogtest::TouchCounter* below = nullptr;
};

TEST_F(TouchFilterTest, ClipMenuTakesTapsInsideItsRectAndNotDrags) {
    SMenu* menu = SMenu::create(engine::Rect(0, 0, 400, 300));
    int activations = 0;
    // The menu's rectangle ends at x = 400, so the item at 200 lies inside it and the one at 450
    // is positioned beyond it, though it is still a child of the menu.
    for (const Point& at : {Point(200, 100), Point(450, 100)}) {
        engine::MenuItem* item = engine::MenuItem::create([&activations](engine::MenuItem*) { ++activations; });
        item->setContentSize(engine::Size(100, 100));
        item->setPosition(at);
        menu->addChild(item);
    }
    scene()->addChild(menu);
    driver.step();

    // Gesture lengths are built from the device density, so the limit between 0.04 and 0.05 inch
    // is met on any screen. At 160 dots per inch, for example, the two moves would be 6.4 and 8
    // units.
    const float inch = TouchTravel::dotsPerInch();
    struct Case {
        const char* name;
        std::function<void()> gesture;
        int activations;
        int passedOn;
    };
    const Case cases[] = {
        {"a tap on the item inside", [&] { touch.tap(at(210, 90)); }, 1, 0},
        {"a tap on the item drawn outside the rect", [&] { touch.tap(at(450, 100)); }, 0, 1},
        {"a move of 0.05 inch",
         [&] {
             // The longer move stops the item from activating, yet the expected pass count stays
             // 0: the menu keeps a touch that began on it even when it turns into a drag.
             touch.begin(at(200, 100));
             touch.move(at(200, 100 + 0.05f * inch));
             touch.end(at(200, 100 + 0.05f * inch));
         },
         0, 0},
        {"a move of 0.04 inch",
         [&] {
             touch.begin(at(200, 100));
             touch.move(at(200 + 0.04f * inch, 100));
             touch.end(at(200 + 0.04f * inch, 100));
         },
         1, 0},
        {"a cancelled touch",
         [&] {
             touch.begin(at(200, 100));
             touch.cancel(at(200, 100));
         },
         0, 0},
        {"the next tap after a cancel", [&] { touch.tap(at(200, 100)); }, 1, 0},
    };
    // The cases share one menu and run in the listed order. The last one depends on this, since it
    // proves that the cancel just before it left nothing behind that blocks a new tap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activations = 0;
        below->touches = 0;
        c.gesture();
        EXPECT_EQ(c.activations, activations);
        EXPECT_EQ(c.passedOn, below->touches);
        // A menu still tracking here would carry the old touch into the next case.
        EXPECT_FALSE(menu->isTracking());
    }
}

TEST_F(TouchFilterTest, CoverPassesOnlyTouchesInsideEveryRectangle) {
    // The rectangles span x 100 to 500 and x 300 to 700, so they overlap from 300 to 500. A tap at
    // x = 200 is in the first alone and is blocked; a tap at x = 350 is in both and passes.
    engine::ObjectArray* two = engine::ObjectArray::create();
    two->add(CoverRectObject::create(100, 100, 400, 300));
    two->add(CoverRectObject::create(300, 100, 400, 300));
    struct Case {
        CoverScrollViewLayer* cover;
        Point at;
        bool passes;
    };
    // Both covers go in and out of the scene twice, so these holders keep them alive while they
    // have no parent.
    engine::Retained<CoverScrollViewLayer> keepOne(CoverScrollViewLayer::create(-5, engine::Rect(100, 100, 400, 300)));
    engine::Retained<CoverScrollViewLayer> keepBoth(CoverScrollViewLayer::createWithArray(-5, two));
    CoverScrollViewLayer* one = keepOne.get();
    CoverScrollViewLayer* both = keepBoth.get();
    ASSERT_EQ(2u, both->rectangles()->count());
    EXPECT_NE(two->at(0), both->rectangles()->at(0)); // copies
    const Case cases[] = {
        {one, {50, 50}, false}, {one, {200, 200}, true}, {both, {200, 200}, false}, {both, {350, 200}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + (c.cover == one ? " one" : " both"));
        scene()->addChild(c.cover);
        driver.step();
        below->touches = 0;
        touch.tap(at(c.at.x, c.at.y));
        EXPECT_EQ(c.passes ? 1 : 0, below->touches);
        // Taken out again so that the next case meets one cover and not two stacked ones.
        c.cover->removeFromParent(false);
        driver.step();
    }
}

class Aligner : public AutoAdjustScrollViewDelegate {
public:
    void touchBegin(engine::Touch*) override { ++begins; }
    void touchEnd(engine::Touch*) override { ++ends; }
    int begins = 0;
    int ends = 0;
};

TEST_F(TouchFilterTest, AutoAdjustingViewStopsWhereTheFingerLeavesIt) {
    engine::Node* strip = engine::Node::create();
    // A strip of 1000 units in a view of 400 leaves 600 units to scroll, enough room for the drag
    // of 300 below.
    strip->setContentSize(engine::Size(1000, 200));
    AutoAdjustScrollView* view = AutoAdjustScrollView::create(engine::Size(400, 200), strip);
    ASSERT_NE(nullptr, view);
    EXPECT_FALSE(view->isBounceable());
    EXPECT_EQ(engine::ScrollDirection::Horizontal, view->direction());
    Aligner aligner;
    view->adjustDelegate = &aligner;
    scene()->addChild(view);
    driver.step();

    touch.drag(at(350, 100), at(50, 100), 3);
    const float released = view->contentOffset().x;
    EXPECT_LT(released, -100.f);
    // Lets a second of frames pass: an exactly equal offset afterwards shows that the view neither
    // glides on nor springs back after the finger lifts.
    driver.advance(1.f);
    EXPECT_EQ(released, view->contentOffset().x);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(1, aligner.begins);
    EXPECT_EQ(1, aligner.ends);

    touch.tap(at(900, 700)); // outside the view: taken and reported too
    EXPECT_EQ(2, aligner.ends);

    // The same drag without a delegate must leave the offset where the first one put it. Clearing
    // the pointer also matters because the delegate is a local object of this test.
    view->adjustDelegate = nullptr;
    touch.drag(at(350, 100), at(50, 100), 3);
    EXPECT_EQ(released, view->contentOffset().x);
}

TEST_F(TouchFilterTest, ClipLayerShowsItsWidthAndFifteenMorePixelsOfHeight) {
    engine::Node* content = engine::Node::create();
    SimpleClipLayer* clip = SimpleClipLayer::create(content, 400, 100);
    scene()->addChild(clip);
    auto* mask = testsupport::firstNodeOfType<engine::MaskNode>(clip);
    ASSERT_NE(nullptr, mask);
    // The content has to hang below the mask itself, or the mask would not clip it.
    EXPECT_EQ(mask, content->parent());
    // The visible height is 100 + 15 = 115, so y = 114 shows and y = 117 does not. The width gets
    // no extra: 399 shows and 402 does not.
    EXPECT_TRUE(mask->showsWorldPoint(Point(10, 114)));
    EXPECT_TRUE(mask->showsWorldPoint(Point(399, 2)));
    EXPECT_FALSE(mask->showsWorldPoint(Point(10, 117)));
    EXPECT_FALSE(mask->showsWorldPoint(Point(402, 50)));
}

} // namespace
