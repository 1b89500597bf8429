/*
 * Opens a sub-screen on top of a full-screen frame through SceneManager and checks its place, its
 * touch priority and its closing. A lower priority number gets a touch first, so the sub-screen's
 * 48 shields the frame's buttons at 49, and its own back button must sit lower still. Both layers
 * have to be registered beforehand, which the fixture does, and without a frame the sub-screen is
 * refused with a log line.
 */
#include "ui/SubFullScreenLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/FullScreenLayer.h"

#include <gtest/gtest.h>

namespace {

class SubFullScreenLayerTest : public toolkit::ToolkitTest {
protected:
    SubFullScreenLayerTest() {
        for (const char* name : {"funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png", "com_btn_back_n.png",
                                 "com_btn_back_s.png", "funcbtn_2500.png"})
            frame(name, 100, 100);
        FullScreenLayer::registerPart();
        SubFullScreenLayer::registerPart();
    }
    void tapAt(engine::Node* item) {
        // The frames above are 100 x 100, so 50, 50 is the middle of an item built from them.
        const engine::Point world = item->localToWorld({50, 50});
        touch.tap(at(world.x, world.y));
        driver.step();
    }
};

TEST_F(SubFullScreenLayerTest, StacksOnTheFrameSwallowsItsQuickButtonsAndClosesWithItsBackButton) {
    SceneManager* manager = SceneManager::sharedSceneManager();
    manager->openFullScreenLayer(engine::Node::create(), 3);
    driver.step();
    auto* frame = dynamic_cast<FullScreenLayer*>(manager->getFullScreenLayer());
    ASSERT_NE(frame, nullptr);
    engine::Node* content = engine::Node::create();
    manager->openSubFullScreenLayer(content, 48);
    driver.step();
    auto* sub = dynamic_cast<SubFullScreenLayer*>(frame->children().back());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->zOrder(), 20);
    EXPECT_EQ(content->parent(), sub);
    EXPECT_EQ(content->position(), engine::Point(0, 0));
    auto* back = dynamic_cast<engine::Menu*>(sub->childByTag(SubFullScreenLayer::kBackMenuTag));
    ASSERT_NE(back, nullptr);
    // One below the sub-screen's own 48, so the button gets the touch before the layer swallows
    // it. setMenuTouch further down sets the given number as it is.
    EXPECT_EQ(back->touchPriority(), 47);
    EXPECT_EQ(back->childByTag(100)->position(), engine::Point(1220, 90));

    // The frame's quick button (49) sits under the sub-screen (48): nothing opens.
    tapAt(frame->quickMenu()->childByTag(1120));
    EXPECT_FALSE(GlobalDataHelper::sharedGlobalDataHelper()->isPersonLayerOpened);

    sub->setMenuTouch(44);
    EXPECT_EQ(back->touchPriority(), 44);
    // Closing may destroy the sub-screen, so it is watched through a weak reference and the plain
    // pointer is not used after the tap.
    engine::WeakNodeRef watched(sub);
    tapAt(back->childByTag(100));
    EXPECT_FALSE(watched.isChildOf(frame));
    EXPECT_EQ(manager->getFullScreenLayer(), frame);
}

TEST_F(SubFullScreenLayerTest, WithoutAFrameNothingIsShown) {
    testsupport::LogCapture log;
    const std::size_t before = scene()->children().size();
    SceneManager::sharedSceneManager()->openSubFullScreenLayer(engine::Node::create(), 48);
    EXPECT_TRUE(log.contains("FullScreenLayer is not Added!"));
    EXPECT_EQ(scene()->children().size(), before);
}

} // namespace
