// The screen kit's builders and helpers: one policy for a missing frame, labels in the default font,
// the two-panel backdrop, the visible centre, registration under the screen's own id, and the guide
// step a screen finishes when it is shown.
#include "ui/ScreenKit.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The smallest screen the kit's templates take in these tests. Registration and the guide step
// both go by kFunctionId, and the guide step's callback ends in TutorialFinish, so the counter
// shows how often that callback reached the screen.
class KitScreen : public engine::Node {
public:
    static constexpr int kFunctionId = 4321;
    static KitScreen* create() { return screenkit::create<KitScreen>(); }
    void TutorialFinish() { ++finished; }
    int finished = 0;
};

class ScreenKitTest : public toolkit::ToolkitTest {
protected:
    // The hook is shared by the whole program, and the guide test fills it with a lambda that
    // captures its own locals by reference. Clearing it in the destructor also covers a test that
    // stopped at a failed assertion, so no later test calls into a dead stack frame.
    ~ScreenKitTest() override { screenkit::finishGuideStep.clear(); }
    testsupport::LogCapture log;
};

TEST_F(ScreenKitTest, AMissingFrameIsOneLogLineAndNoNode) {
    frame("com_left_bg.png", 40, 40);
    engine::Node* parent = engine::Node::create();
    engine::Sprite* made = screenkit::sprite(parent, "com_left_bg.png", {5.f, 6.f}, 3, 0.5f);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(parent, made->parent());
    EXPECT_EQ(engine::Point(5.f, 6.f), made->position());
    EXPECT_EQ(3, made->zOrder());
    EXPECT_EQ(0.5f, made->scale());

    // Both lookups return null and each writes its own line, which is why the count below is 2.
    // The failed sprite call must also leave the parent alone: it still has the one child made
    // above.
    EXPECT_EQ(nullptr, screenkit::sprite(parent, "nothing.png", {0.f, 0.f}));
    EXPECT_EQ(nullptr, screenkit::frameNamed("nothing.png"));
    EXPECT_EQ(2u, log.count("no sprite frame named nothing.png"));
    EXPECT_EQ(1u, parent->children().size());

    screenkit::twoPanelBackdrop(parent);
    // The sprite from above is skipped, so the list holds the backdrop's children alone. Sorting
    // makes the check independent of the order in which the two panels were added.
    std::vector<float> xs;
    for (engine::Node* child : parent->children())
        if (child != made)
            xs.push_back(child->position().x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ((std::vector<float>{-screenkit::kPanelOffset, screenkit::kPanelOffset}), xs);
}

TEST_F(ScreenKitTest, LabelsUseTheDefaultFontAndTheirStyle) {
    engine::Node* parent = engine::Node::create();
    engine::SystemFontLabel* plain = screenkit::label(parent, "甲", {1.f, 2.f});
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(screenkit::kDefaultFont, plain->fontName());
    EXPECT_EQ(screenkit::kDefaultFontSize, plain->fontSize());
    EXPECT_EQ(engine::Point(0.5f, 0.5f), plain->anchorPoint());
    engine::SystemFontLabel* styled =
        screenkit::label(parent, "乙", {1.f, 2.f}, {20.f, engine::Color3(255, 0, 0), screenkit::kLeft}, 4);
    EXPECT_EQ(20.f, styled->fontSize());
    EXPECT_EQ(engine::Color3(255, 0, 0), styled->color());
    EXPECT_EQ(screenkit::kLeft, styled->anchorPoint());
    EXPECT_EQ(4, styled->zOrder());
    EXPECT_EQ(styled, testsupport::labelWithText(parent, "乙"));
}

TEST_F(ScreenKitTest, VisibleCentreFollowsTheDirector) {
    engine::Director::shared().setFrameSize(1280.f, 720.f);
    // The origin is added in because the visible area need not start at 0, 0.
    const engine::Point origin = engine::Director::shared().visibleOrigin();
    const engine::Size size = engine::Director::shared().visibleSize();
    EXPECT_EQ(engine::Point(origin.x + size.width / 2.f, origin.y + size.height / 2.f), screenkit::visibleCentre());
}

TEST_F(ScreenKitTest, RegistersUnderTheScreensOwnId) {
    screenkit::registerScreen<KitScreen>();
    screenkit::registerTab<KitScreen>();
    engine::Retained<engine::Node> window(WindowRegistry::shared().createWindow(KitScreen::kFunctionId));
    EXPECT_NE(nullptr, dynamic_cast<KitScreen*>(window.get()));
    engine::Retained<engine::Node> tab(WindowRegistry::shared().createTab(KitScreen::kFunctionId));
    EXPECT_NE(nullptr, dynamic_cast<KitScreen*>(tab.get()));
}

TEST_F(ScreenKitTest, GuideStepCallsTheScreenOnlyWhileItLives) {
    engine::Retained<KitScreen> screen(KitScreen::create());
    EXPECT_FALSE(screenkit::guideStepOnEnter(screen.get()));
    EXPECT_TRUE(log.contains("TutorialLayer::finishGuideStep: not available (filled by TutorialLayer)"));

    int askedFor = 0;
    std::function<void()> later;
    // This hook keeps the callback instead of running it, so the test can choose when the step
    // ends: once with the screen alive and once after its release.
    screenkit::finishGuideStep = [&](int functionId, std::function<void()> finished) {
        askedFor = functionId;
        later = std::move(finished);
        return true;
    };
    EXPECT_TRUE(screenkit::guideStepOnEnter(screen.get()));
    EXPECT_EQ(KitScreen::kFunctionId, askedFor);
    later();
    EXPECT_EQ(1, screen->finished);
    // The kept callback must not rely on a plain pointer to the screen. The counter goes with the
    // screen, so the second call can show no more than that it returns without touching it.
    screen = nullptr;
    later(); // the screen is gone: nothing is called
}

} // namespace
