/*
 * Puts loading boxes and message boxes on the running scene and checks when they appear, when they
 * go and which touches they let through. A test shows a box through SceneManager or directly,
 * moves simulated time with the driver or sends taps, then looks at what is left in the scene. The
 * fixture collects the integer of connection notifications in events, so a time-out that ends the
 * connection can be told from one that only shows a tip.
 */
#include "ui/XLoadingBox.h"
#include "data/ConfigDataHelper.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "net/SocketHelper.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/OverlayTestSupport.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/SceneManager.h"
#include "ui/XMessageBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using toolkit::CountingLayer;
using toolkit::ToolkitTest;

class XLoadingBoxTest : public ToolkitTest {
protected:
    XLoadingBoxTest() {
        frame("quick_loading.png", 64, 64);
        // The lambda writes into this fixture's events. It is registered under this so that the
        // destructor can take it off again; left in the shared centre, it would write to a
        // destroyed vector during a later test.
        engine::NotificationCenter::shared().addObserver(
            this, SocketHelper::kEventNotification,
            [this](engine::RefCounted* object) { events.push_back(int(engine::valueAsInteger(object, -1))); });
    }
    ~XLoadingBoxTest() override {
        engine::NotificationCenter::shared().removeObserver(this, SocketHelper::kEventNotification);
    }
    engine::Node* longBox() const { return scene()->childByTag(SceneManager::kLongLoadingTag); }
    engine::Node* quickBox() const { return scene()->childByTag(SceneManager::kQuickLoadingTag); }
    XTipView* quickTips() const { return SceneManager::sharedSceneManager()->quickTipView(); }

    std::vector<int> events;
};

TEST_F(XLoadingBoxTest, LongBoxBeforeTheGameShowsATipAndKeepsTheConnection) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->showLongLoading();
    // Asking twice must not stack a second box, which the count of exactly one node with the tag
    // confirms.
    scenes->showLongLoading();
    ASSERT_EQ(1u, testsupport::childrenWithTag(scene(), SceneManager::kLongLoadingTag).size());
    auto* box = dynamic_cast<XLoadingBox*>(longBox());
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1951, box->zOrder());
    EXPECT_EQ(100, box->opacity());
    ASSERT_NE(nullptr, box->spinner());
    EXPECT_EQ(1u, box->spinner()->runningActionCount());

    // The steps add up to 34.9 s and 35.1 s, so they enclose a limit of 35 s without depending on
    // the exact frame in which it falls.
    driver.advance(34.9f);
    EXPECT_NE(nullptr, longBox());
    driver.advance(0.2f);
    EXPECT_EQ(nullptr, longBox());
    EXPECT_TRUE(events.empty());
    ASSERT_NE(nullptr, quickTips());
    ASSERT_EQ(1u, quickTips()->strips().size());
    EXPECT_EQ("XLoadingBox_1", toolkit::tipText(quickTips()->strips()[0].get()));
}

TEST_F(XLoadingBoxTest, LongBoxInTheGameEndsTheConnection) {
    // This flag is what changes the outcome: the same time-out now posts one event with the value
    // 5 and creates no tip view.
    ConfigDataHelper::sharedConfigDataHelper()->isInGame = true;
    SceneManager::sharedSceneManager()->showLongLoading();
    driver.advance(35.1f);
    EXPECT_EQ(nullptr, longBox());
    EXPECT_EQ(std::vector<int>{5}, events);
    EXPECT_EQ(nullptr, quickTips());
}

TEST_F(XLoadingBoxTest, QuickBoxSpinsAfterTwoSecondsAndEndsAfterFive) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->showQuickLoading();
    auto* box = dynamic_cast<XLoadingBox*>(quickBox());
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(0, box->opacity());
    // The running totals are 1.9 s without a spinner, 2.1 s with one, 4.9 s with the box still
    // there and 5.1 s with it gone.
    driver.advance(1.9f);
    EXPECT_EQ(nullptr, box->spinner());
    driver.advance(0.2f);
    ASSERT_NE(nullptr, box->spinner());
    EXPECT_EQ(engine::Point(640.f, 480.f), box->spinner()->position());
    driver.advance(2.8f);
    EXPECT_NE(nullptr, quickBox());
    driver.advance(0.2f);
    EXPECT_EQ(nullptr, quickBox());

    // Hidden within 2 s it never shows its spinner, and hiding without a box does nothing.
    scenes->showQuickLoading();
    // Retained keeps the box readable after hiding has taken it off the scene. The 1 s before
    // hiding and the 2 s after it make 3 s, past the point where a shown box starts to spin.
    engine::Retained<XLoadingBox> early(dynamic_cast<XLoadingBox*>(quickBox()));
    driver.advance(1.f);
    scenes->hideQuickLoading();
    scenes->hideQuickLoading();
    scenes->hideLongLoading();
    driver.advance(2.f);
    EXPECT_EQ(nullptr, early->spinner());
    EXPECT_EQ(nullptr, quickBox());
    EXPECT_TRUE(events.empty());
}

TEST_F(XLoadingBoxTest, BoxSwallowsTouchesBelowItsPriorityOnly) {
    // Lower priorities are asked first, so -130 comes before the box, while -20 and 0 come after
    // it and are blocked.
    CountingLayer* usual = CountingLayer::create(0);
    CountingLayer* dialogButton = CountingLayer::create(-20);
    CountingLayer* topButton = CountingLayer::create(-130);
    scene()->addChild(usual);
    scene()->addChild(dialogButton);
    SceneManager::sharedSceneManager()->showQuickLoading();
    touch.tap(at(100.f, 100.f));
    EXPECT_EQ(0, usual->touches);
    EXPECT_EQ(0, dialogButton->touches);

    scene()->addChild(topButton);
    touch.tap(at(100.f, 100.f));
    EXPECT_EQ(1, topButton->touches);
    topButton->removeFromParent();

    SceneManager::sharedSceneManager()->hideQuickLoading();
    touch.tap(at(100.f, 100.f));
    // One touch out of three taps: the first two never got here, and only the tap after hiding
    // did.
    EXPECT_EQ(1, dialogButton->touches);
}

TEST_F(XLoadingBoxTest, MessageBoxGoesAtItsTimeOrAtTheFirstTouch) {
    picture("ui/minipop.png", 300, 120);
    CountingLayer* below = CountingLayer::create(-100);
    scene()->addChild(below);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->showMessageBox("</cyel提示>: ok");
    auto boxes = testsupport::nodesOfType<XMessageBox>(scene());
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(1900, boxes[0]->zOrder());
    EXPECT_FLOAT_EQ(3.f, boxes[0]->displaySeconds());
    driver.advance(2.9f);
    EXPECT_EQ(1u, testsupport::nodesOfType<XMessageBox>(scene()).size());
    driver.advance(0.2f);
    EXPECT_TRUE(testsupport::nodesOfType<XMessageBox>(scene()).empty());

    XMessageBox* shown = XMessageBox::create("hello");
    EXPECT_FLOAT_EQ(2.5f, shown->displaySeconds());
    shown->show();
    ASSERT_EQ(1u, testsupport::nodesOfType<XMessageBox>(scene()).size());
    // The tap closes the box and is used up by it, so the layer below counts nothing.
    touch.tap(at(10.f, 10.f));
    EXPECT_TRUE(testsupport::nodesOfType<XMessageBox>(scene()).empty());
    EXPECT_EQ(0, below->touches);
    // Waits past the 2.5 s the box would have had, to show that an early end by touch leaves
    // nothing behind that blocks the next tap.
    driver.advance(3.f);
    touch.tap(at(10.f, 10.f));
    EXPECT_EQ(1, below->touches);
}

} // namespace
