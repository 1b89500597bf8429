/*
 * Checks a strip of texts scrolling to the left: where texts start and when they are dropped, how
 * the scene manager reuses a running banner and lets go of a finished one, and what is drawn. Most
 * texts are made of emoticons, because their width is known without measuring a font. With that
 * width and a speed of 100 units a second, the tests can work out positions and leaving times by
 * hand.
 */
#include "ui/XBanner.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/SceneManager.h"
#include "ui/XColorText.h"

#include <gtest/gtest.h>

namespace {

using toolkit::ToolkitTest;

class XBannerTest : public ToolkitTest {
protected:
    XBannerTest() {
        frame("banner_bg.png", 1000, 50);
        for (const char* id : {"091", "092"})
            picture(std::string("ui/chat/em/em_") + id + ".png", 30, 30);
        // Twenty frames a second means 5 units of travel per frame, so the checks around a leaving
        // time need a margin of at least one frame.
        driver.setFrameInterval(0.05f);
    }
    // A text of `pictures` emoticons: 31 units wide each at font size 30.
    static std::string emoticons(int pictures) {
        std::string text;
        for (int i = 0; i < pictures; ++i)
            text += "</p091>";
        return text;
    }
};

TEST_F(XBannerTest, TextsEnterAtTheRightAndLeaveAfterPassingTheLeftEdge) {
    XBanner* banner = XBanner::create();
    scene()->addChild(banner);
    banner->addColorText(emoticons(16));
    ASSERT_EQ(1u, banner->texts().size());
    XColorText* first = banner->texts()[0];
    const int w = first->getFactWidth();
    // 16 pictures of 31 units make 496.
    EXPECT_EQ(496, w);
    EXPECT_FLOAT_EQ(1650.f, first->positionX());
    EXPECT_FLOAT_EQ(25.f, first->positionY());

    driver.advance(1.f);
    EXPECT_NEAR(1550.f, first->positionX(), 0.01f);
    // The second text starts 80 units after the end of the first.
    banner->addColorText(emoticons(2));
    ASSERT_EQ(2u, banner->texts().size());
    // With a first text at 1550 that is 496 wide, the second starts at 1550 + 496 + 80 = 2126.
    EXPECT_NEAR(1550.f + float(w) + 80.f, banner->texts()[1]->positionX(), 0.01f);

    // The first leaves when its end passes x = -10 of the strip: after (650 + w + 10) / 100 s.
    const float leaves = (650.f + float(w) + 10.f) / 100.f;
    // For w = 496 the leaving time is 11.56 s. This stops at 11.46 s, with the text still present,
    // and the next advance goes to 11.61 s, just past it.
    driver.advance(leaves - 1.f - 0.1f);
    EXPECT_EQ(first, banner->texts()[0]);
    driver.advance(0.15f);
    ASSERT_EQ(1u, banner->texts().size());
    EXPECT_NE(first, banner->texts()[0]);
}

TEST_F(XBannerTest, ARunEmptyBannerLeavesAndTheSceneManagerMakesANewOne) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->showRoleBanner(emoticons(1));
    scenes->showActivityBanner(emoticons(1));
    XBanner* role = scenes->roleBanner();
    ASSERT_NE(nullptr, role);
    EXPECT_EQ(XBanner::kRoleBanner, role->bannerKind());
    EXPECT_EQ(XBanner::kActivityBanner, scenes->activityBanner()->bannerKind());
    EXPECT_EQ(engine::Point(640.f, 930.f), role->position());
    EXPECT_EQ(engine::Point(640.f, 880.f), scenes->activityBanner()->position());
    EXPECT_EQ(1902, role->zOrder());
    // A call while the banner is running adds its text to the same banner, which therefore holds
    // two.
    scenes->showRoleBanner(emoticons(1));
    EXPECT_EQ(role, scenes->roleBanner());
    EXPECT_EQ(2u, role->texts().size());

    // The first text of 31 units leaves after (650 + 31 + 10) / 100 = 6.91 s and the second, 111
    // units behind it, after 8.02 s. Twelve seconds outlast both, and the manager's pointers must
    // then be null and not refer to removed banners.
    driver.advance(12.f);
    EXPECT_EQ(nullptr, scenes->roleBanner());
    EXPECT_EQ(nullptr, scenes->activityBanner());
    EXPECT_TRUE(testsupport::nodesOfType<XBanner>(scene()).empty());

    scenes->showRoleBanner("next");
    ASSERT_NE(nullptr, scenes->roleBanner());
    EXPECT_EQ(1u, testsupport::nodesOfType<XBanner>(scene()).size());
}

TEST_F(XBannerTest, OnlyTheStripIsDrawn) {
    XBanner* banner = XBanner::create();
    banner->setPosition(640.f, 480.f);
    scene()->addChild(banner);
    banner->addColorText(emoticons(3));
    const engine::Rect view = banner->getViewRect();
    // The rectangle is centred on the banner's position: 640 - 500 = 140 and 480 - 25 = 455.
    EXPECT_EQ(engine::Rect(140.f, 455.f, 1000.f, 50.f), view);
    engine::Renderer::shared().drawFrame();
    // The strip and its texts are drawn inside a clip of the strip's rectangle, and nothing after it.
    const auto& commands = engine::Renderer::shared().lastDrawList().commands();
    // The list size stands for "not found". The pop is looked for after the push and its first
    // match is kept, so the asserts below must come before either value is used as an index.
    std::size_t push = commands.size(), pop = commands.size();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].kind == engine::DrawCommandKind::PushClipRect && commands[i].node == banner)
            push = i;
        if (commands[i].kind == engine::DrawCommandKind::PopClip && push < commands.size() && pop == commands.size())
            pop = i;
    }
    ASSERT_LT(push, commands.size());
    EXPECT_EQ(view, commands[push].rect);
    ASSERT_LT(pop, commands.size());
    EXPECT_GE(pop - push - 1, 2u); // the strip and the text
    EXPECT_EQ(commands.size() - 1, pop);
}

} // namespace
