/*
 * Checks an item cell from three sides: how touches become single or double taps over time, which
 * pictures and labels it builds from a design row, and which tip it opens in which parent. Cells
 * are added to the scene and stepped before they are touched. Results are read from recorders for
 * script events, item pages and delegate calls, or from the nodes in the scene. Single taps are
 * reported late, so the tap test has to move the clock before it can judge the outcome.
 */
#include "ui/XItemView.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "records/BagObject.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ScriptEventRecorder.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/BaseTipLayer.h"
#include "ui/TouchTravel.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Point;

class XItemViewTest : public widgettest::WidgetTest {
protected:
    // Puts the cell at 400, 400, the point that the gestures aim at, and steps a frame so that it
    // is in place before the first touch.
    XItemView* addCell(int id, int count) {
        XItemView* cell = XItemView::create(id, count);
        cell->setPosition(400.f, 400.f);
        scene()->addChild(cell);
        driver.step();
        return cell;
    }
    // Item pages are recorded as "buttons/value/id/kind".
    void registerPages() {
        // The handler writes to this fixture's list and hands back an empty node as the page, so a
        // test can compare the arguments of all calls, in order, as plain strings.
        WindowRegistry::shared().registerItemPage([this](int buttons, int value, BagObject* record, int kind) {
            pages.push_back(std::to_string(buttons) + "/" + std::to_string(value) + "/" +
                            std::to_string(record->sysId) + "/" + std::to_string(kind));
            return engine::Node::create();
        });
    }
    std::vector<std::string> pages;
};

TEST_F(XItemViewTest, TellsSingleTapsFromDoubleTapsOnTheClock) {
    struct Case {
        const char* name;
        std::function<void(testsupport::TouchInjector&, testsupport::FrameDriver&)> gesture;
        const char* expected;
    };
    const float eighth = 0.05f * TouchTravel::dotsPerInch(); // 0.05 inch in design units at scale 1
    const Case cases[] = {
        {"one tap", [](auto& t, auto&) { t.tap(at(400, 400)); }, "singleTouch"},
        {"two taps within 0.4 s",
         [](auto& t, auto& d) {
             // The second tap lands 5 units away in both directions and comes 0.3 s later; it
             // still pairs with the first, and no single tap is reported beside the double one.
             t.tap(at(400, 400));
             d.advance(0.3f);
             t.tap(at(405, 395));
         },
         "doubleTouch"},
        {"two taps 0.5 s apart",
         [](auto& t, auto& d) {
             // 0.5 s is past the waiting time of 0.4 s, so the first tap has been reported before
             // the second begins.
             t.tap(at(400, 400));
             d.advance(0.5f);
             t.tap(at(400, 400));
         },
         "singleTouch,singleTouch"},
        {"a move of 0.05 inch",
         [eighth](auto& t, auto&) {
             t.begin(at(400, 400));
             t.move(at(400 + eighth, 400));
             t.end(at(400 + eighth, 400));
         },
         ""},
        {"a move of 0.04 inch",
         [eighth](auto& t, auto&) {
             t.begin(at(400, 400));
             // 0.8 of 0.05 inch is 0.04 inch, short enough to count as a tap.
             t.move(at(400 + eighth * 0.8f, 400));
             t.end(at(400 + eighth * 0.8f, 400));
         },
         "singleTouch"},
        {"a tap outside while a tap is pending",
         [](auto& t, auto& d) {
             // The touch outside comes while the first tap is still waiting and drops it, so
             // nothing is reported for either.
             t.tap(at(400, 400));
             d.advance(0.2f);
             t.tap(at(700, 700));
         },
         ""},
        {"a cancelled press",
         [](auto& t, auto&) {
             t.begin(at(400, 400));
             t.cancel(at(400, 400));
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder and a new cell for each case keep a waiting tap or an old event from
        // reaching the next one.
        widgettest::ScriptEventRecorder scripts;
        XItemView* cell = addCell(40001, 1);
        cell->registerScriptHandler(scripts.handler());
        c.gesture(touch, driver);
        driver.advance(0.35f);
        // The case with two separate taps is left out of this check, since its first tap has been
        // reported by now.
        if (std::string(c.expected) == "singleTouch") { // not before 0.4 s after the lift
            EXPECT_EQ("", scripts.events());
        }
        // The clock is now 0.45 s after the last lift, past the waiting time. The further second
        // would bring out an event that is reported twice or too late.
        driver.advance(0.1f);
        driver.advance(1.f);
        EXPECT_EQ(c.expected, scripts.events());
        EXPECT_EQ(XItemView::kIdle, cell->tapState());
        // Left in the scene, this cell would lie under the next one at the same place.
        cell->removeFromParent();
        driver.step();
    }
}

TEST_F(XItemViewTest, DrawsIconFrameCountAndLockFromTheDesignRow) {
    picture("ui/item/123.png", 64, 64, engine::Color4(0, 200, 0, 255));
    addGoodsRow(40001, 123, 15); // quality beyond 12: clamped, frame 7
    addGoodsRow(40002, 999, 2);  // icon file missing: the stand-in picture
    struct Case {
        int id;
        int count;
        float iconWidth;
        const char* countText; // null: no count label
    };
    // A count of 0 still gets a label, "0", while -1 means that no label is made.
    const Case cases[] = {
        {40001, 0, 64.f, "0"}, {40002, -1, 80.f, nullptr}, {77777, 12, 80.f, "12"}, // no row: icon 41001
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        XItemView* cell = addCell(c.id, c.count);
        ASSERT_NE(nullptr, cell->icon());
        EXPECT_EQ(c.iconWidth, cell->icon()->contentSize().width);
        const auto labels = testsupport::nodesOfType<engine::CharMapLabel>(cell);
        ASSERT_EQ(c.countText ? 1u : 0u, labels.size());
        if (c.countText) {
            EXPECT_EQ(c.countText, labels[0]->string());
            // The label's place follows the icon: x = 59 for a width of 64 and x = 75 for a width
            // of 80.
            EXPECT_EQ(c.iconWidth - 5.f, labels[0]->positionX());
        }
        ASSERT_NE(nullptr, cell->lockMark());
        EXPECT_EQ(Point(20.f, 70.f), cell->lockMark()->position());
        // The mark is hidden and not removed, so the pointer to it stays valid for the check that
        // follows.
        cell->setBindSpVisible(false);
        EXPECT_FALSE(cell->lockMark()->isVisible());
        cell->removeFromParent();
    }
    // The quality frame of the clamped quality.
    XItemView* cell = addCell(40001, 1);
    engine::FrameAtlas& atlas = engine::FrameAtlas::shared();
    bool found = false;
    // Looks through all sprites of the cell, because the frame is one of several, and compares the
    // frame shown with the atlas entry itself.
    for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(cell))
        found = found || sprite->shownFrame() == atlas.frameNamed("bag_border7.png");
    EXPECT_TRUE(found);
}

class LookRecorder : public XItemViewToLookEquipDelegate {
public:
    // Counting the calls lets the test show both that a tap on the worn item reports and that a
    // tap on the loose one does not.
    void lookEquipClick() override { ++looks; }
    int looks = 0;
};

TEST_F(XItemViewTest, OpensOneTipPerParentWithThePageOfTheKind) {
    registerPages();
    engine::Node* panel = engine::Node::create();
    scene()->addChild(panel);
    BagObject equipment;
    equipment.sysId = 90001;
    LookRecorder looks;

    XItemView* worn = XItemView::create(&equipment, 1);
    worn->lookEquipDelegate = &looks;
    worn->setPosition(400.f, 400.f);
    scene()->addChild(worn);
    // The first parent wins. The second call names another parent and side, and the checks below
    // find one tap menu, no tip in the scene and the side from this call.
    worn->TouchToShowInfo(panel, -5, kBaseTipRight);
    worn->TouchToShowInfo(scene(), -5, kBaseTipLeft); // ignored
    driver.step();
    EXPECT_EQ(1u, testsupport::childrenWithTag(worn, XItemView::kTipMenuTag).size());
    // Two taps build two pages and call the delegate twice, yet the panel ends up with one tip.
    touch.tap(at(400, 400));
    touch.tap(at(400, 400));
    driver.step();
    EXPECT_EQ(1u, testsupport::childrenWithTag(panel, XItemView::kTipTag).size());
    EXPECT_EQ(0u, testsupport::childrenWithTag(scene(), XItemView::kTipTag).size());
    auto* tip = dynamic_cast<BaseTipLayer*>(panel->childByTag(XItemView::kTipTag));
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(kBaseTipRight, tip->side());
    EXPECT_EQ(XItemView::kTipTag, tip->zOrder());
    // An entry such as "0/0/90001/2" reads as no buttons, value 0, the record's id and page kind
    // 2, which the equipment ids get. The ordinary item further down gets kind 1.
    EXPECT_EQ((std::vector<std::string>{"0/0/90001/2", "0/0/90001/2"}), pages);
    EXPECT_EQ(2, looks.looks);

    // A cell of an id alone inside a panel: a record of its own, the equipment page, no delegate call.
    pages.clear();
    XItemView* loose = XItemView::create(90002, -1);
    loose->lookEquipDelegate = &looks;
    loose->setPosition(200.f, 200.f);
    scene()->addChild(loose);
    loose->ChildrenTouchToShowInfo(panel, -5, kBaseTipLeft);
    driver.step();
    touch.tap(at(200, 200));
    driver.step();
    EXPECT_EQ((std::vector<std::string>{"0/0/90002/2"}), pages);
    // Still 2: the delegate is set on this cell as well, but a cell without a given record does
    // not call it.
    EXPECT_EQ(2, looks.looks);
    // The panel already held the tip of the worn item, so a count of 1 shows that the limit holds
    // across different cells with the same parent.
    EXPECT_EQ(1u, testsupport::childrenWithTag(panel, XItemView::kTipTag).size());

    // The plain form of an id alone goes through the scene manager: its own tip at z 2000.
    pages.clear();
    XItemView* plain = XItemView::create(40001, 1);
    plain->setPosition(600.f, 200.f);
    scene()->addChild(plain);
    plain->TouchToShowInfo(panel, -5, kBaseTipLeft);
    driver.step();
    touch.tap(at(600, 200));
    driver.step();
    EXPECT_EQ((std::vector<std::string>{"0/0/40001/1"}), pages);
    // This tip is told apart by its z order and not by the tag. Each comparison adds 0 or 1, so
    // the sum is the number of tips at 2000.
    int atTwoThousand = 0;
    for (engine::Node* child : panel->children())
        atTwoThousand += dynamic_cast<BaseTipLayer*>(child) && child->zOrder() == 2000;
    EXPECT_EQ(1, atTwoThousand);

    // Closing the tips frees the records made for them (checked by the sanitizers).
    panel->removeAllChildren();
    driver.step();
}

TEST_F(XItemViewTest, WithoutAnItemPageNoTipIsShown) {
    engine::Node* panel = engine::Node::create();
    scene()->addChild(panel);
    // registerPages is not called in this test, so the tap has no page to show, and the panel must
    // stay without any child, not even an empty tip.
    XItemView* cell = addCell(40001, 1);
    cell->ChildrenTouchToShowInfo(panel, -5, kBaseTipLeft);
    driver.step();
    touch.tap(at(400, 400));
    driver.step();
    EXPECT_EQ(0u, panel->childCount());
}

} // namespace
