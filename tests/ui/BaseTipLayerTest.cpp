/*
 * Checks where a touch on a tip is kept, closes the tip or reaches what lies below it, and what
 * closing reports. The fixture records both signals of a closing tip, the notification and the
 * action called on a target, and the tests compare the two. Touches are placed relative to the
 * visible centre and repeated for two visible heights, because the tip's half-width depends on the
 * height.
 */
#include "ui/BaseTipLayer.h"

#include "engine/base/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "tests/ui/DialogTestSupport.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/ScreenKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialogtest::RecordingTarget;
using dialogtest::TouchCounter;

class BaseTipLayerTest : public toolkit::ToolkitTest {
protected:
    BaseTipLayerTest() {
        // The sizes matter: half of 420 x 560 gives the corner at which a test taps the close
        // button.
        frame("com_tip_Layer_bg.png", 420, 560);
        frame("btn_close_n.png", 40, 40);
        frame("btn_close_s.png", 40, 40);
        // The observer is registered under `this` and captures it, so the destructor has to remove
        // it before the fixture is gone. The objects are stored as plain pointers, for comparison
        // by identity.
        engine::NotificationCenter::shared().addObserver(
            this, BaseTipLayer::kCloseNotification, [this](engine::RefCounted* object) { notified.push_back(object); });
        target = RecordingTarget::create();
    }
    ~BaseTipLayerTest() override { engine::NotificationCenter::shared().removeAllObservers(this); }

    // Shows the visible area `height` design units high (the design is 1280 x 960).
    void useVisibleHeight(float height) {
        engine::Director& director = engine::Director::shared();
        // The frame is as wide as the design and no higher, so Cover scales by 1 and cuts the
        // height: at 720, the visible area is 1280 x 720.
        director.setFrameSize(1280.f, height);
        director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
    }
    // A tip of the side on the running scene, as the full-screen tip host places it.
    BaseTipLayer* showTip(tBaseTipPosition side, bool closeOnOutside) {
        BaseTipLayer* tip = BaseTipLayer::create(15, side, closeOnOutside);
        tip->addCloseClickEvent(target.get(), YesNoDialog::action(&RecordingTarget::onClose));
        // A new tip starts at (-640, -480), which a later test checks. On the scene itself it has
        // to stand at the origin.
        tip->setPosition(0.f, 0.f);
        // Z 9 puts the tip above the touch counter, which a test adds at z 0.
        scene()->addChild(tip, 9);
        driver.step();
        return tip;
    }

    std::vector<engine::RefCounted*> notified;
    engine::Retained<RecordingTarget> target;
};

TEST_F(BaseTipLayerTest, TouchesAreKeptClosedOrPassedOnByWhereTheyFall) {
    // Both values fit 500 at height 768, scaled and cut to a whole number: 720 * 500 / 768 =
    // 468.75 gives 468.
    EXPECT_EQ(468, BaseTipLayer::halfWidthFor(720.f));
    EXPECT_EQ(500, BaseTipLayer::halfWidthFor(768.f));
    // Kept and Closed both mean that the touch goes no further; Passed means that the counter
    // below receives it and the tip stays.
    enum Outcome { Kept, Closed, Passed };
    struct Case {
        const char* what;
        float dx; // from the visible centre; negative is left
        float dy;
        bool closeOnOutside;
        Outcome left;  // for a tip on side 1
        Outcome right; // for a tip on side 2
    };
    for (float height : {960.f, 720.f}) {
        useVisibleHeight(height);
        const float w = float(BaseTipLayer::halfWidthFor(height));
        // The offsets lie 2 units inside and 3 units outside the half-width, close to the edge on
        // both sides. The vertical band is not even around the centre: 300 above is still inside,
        // 270 below is not.
        const std::vector<Case> cases = {
            {"left half", -w + 2.f, 0.f, true, Kept, Closed},
            {"right half", w - 2.f, 0.f, true, Closed, Kept},
            {"right half, no closing", w - 2.f, 0.f, false, Kept, Kept},
            {"left half, no closing", -w + 2.f, 300.f, false, Kept, Kept},
            {"beyond the half-width", -w - 3.f, 0.f, true, Passed, Passed},
            {"beyond on the right", w + 3.f, 0.f, true, Passed, Passed},
            {"above the band", 10.f, 334.f, true, Passed, Passed},
            {"below the band", -10.f, -270.f, true, Passed, Passed},
        };
        for (tBaseTipPosition side : {kBaseTipLeft, kBaseTipRight}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + ", side " + std::to_string(side) + ", height " +
                             std::to_string(int(height)));
                TouchCounter* below = TouchCounter::create();
                scene()->addChild(below, 0);
                target->replies.clear();
                notified.clear();
                // A tip that closes leaves its parent, so this reference keeps it alive for the
                // checks after the tap.
                engine::Retained<BaseTipLayer> tip(showTip(side, c.closeOnOutside));
                const engine::Point centre = screenkit::visibleCentre();
                touch.tap(at(centre.x + c.dx, centre.y + c.dy));
                const Outcome expected = side == kBaseTipLeft ? c.left : c.right;
                EXPECT_EQ(expected == Passed ? 1 : 0, below->touches);
                EXPECT_EQ(expected == Closed, tip->parent() == nullptr);
                EXPECT_EQ(expected == Closed ? std::vector<std::string>{"close"} : std::vector<std::string>{},
                          target->replies);
                EXPECT_EQ(expected == Closed ? 1u : 0u, notified.size());
                // Taking away a tip that is still open may notify as well. That comes after the
                // checks, and the next case clears the list before it shows its tip.
                tip->removeFromParent();
                below->removeFromParent();
            }
        }
    }
}

TEST_F(BaseTipLayerTest, EveryWayOfClosingNotifiesOnceAndOnlyTheTipItselfCallsTheAction) {
    // The close button at the background's top-right corner, one priority before the tip.
    BaseTipLayer* byButton = showTip(kBaseTipLeft, false);
    engine::Node* panel = byButton->panel();
    EXPECT_EQ(engine::Point(640.f - 238.f, 480.f), panel->position());
    engine::Node* closeMenu = panel->childByTag(BaseTipLayer::kCloseButtonTag);
    ASSERT_NE(nullptr, closeMenu);
    // The panel's centre is at (402, 480); adding half the background, 210 and 280, gives its
    // top-right corner at (612, 760).
    touch.tap(at(640.f - 238.f + 210.f, 480.f + 280.f));
    EXPECT_EQ(std::vector<std::string>{"close"}, target->replies);
    // The action receives the tip as its sender, not the button that was tapped.
    EXPECT_EQ(byButton, target->senders.back());
    ASSERT_EQ(1u, notified.size());
    EXPECT_EQ(byButton, notified[0]);

    // The parent goes away: the notification, no close action.
    engine::Node* parent = engine::Node::create();
    scene()->addChild(parent);
    BaseTipLayer* withParent = BaseTipLayer::create(14, kBaseTipRight, true);
    parent->addChild(withParent);
    driver.step();
    // The tip is removed along with its parent, not directly. The list then holds one entry for
    // each of the two tips so far.
    scene()->removeChild(parent, true);
    EXPECT_EQ(1u, target->replies.size());
    ASSERT_EQ(2u, notified.size());
    EXPECT_EQ(withParent, notified[1]);

    // Content goes into the panel at z 5; the align moves shift the layer, not the panel.
    BaseTipLayer* aligned = BaseTipLayer::create(16, kBaseTipRight, true);
    engine::Node* content = engine::Node::create();
    aligned->addSubLayer(content);
    EXPECT_EQ(aligned->panel(), content->parent());
    EXPECT_EQ(5, content->zOrder());
    // The start is minus half the design size of 1280 x 960.
    EXPECT_EQ(engine::Point(-640.f, -480.f), aligned->position());
    aligned->alignZeroPoint();
    EXPECT_EQ(engine::Point(-640.f + 238.f, -480.f), aligned->position());
    // The moves add up instead of setting a fixed place: -640 + 238 = -402, and then -402 - 714 =
    // -1116. A different order or a repeated call would therefore matter.
    aligned->alignFullScreen();
    EXPECT_EQ(engine::Point(-640.f + 238.f - 714.f, -480.f), aligned->position());
}

} // namespace
