#include "ui/XTipView.h"
#include "tests/ui/OverlayTestSupport.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/SceneManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using toolkit::ToolkitTest;
using XTipViewTest = ToolkitTest;

std::vector<float> heights(const XTipView* view) {
    std::vector<float> ys;
    for (const auto& strip : view->strips())
        ys.push_back(strip->positionY());
    return ys;
}

TEST_F(XTipViewTest, TipsStackAndEachGoesOneSecondAfterItCame) {
    frame("tiptext_bg.png", 650, 40);
    driver.setFrameInterval(0.01f);
    XTipView* view = XTipView::create(30.f);
    scene()->addChild(view);
    view->addTip("first");
    driver.advance(0.3f);
    view->addTip("</cred second>");
    driver.advance(0.3f);
    view->addTip("third");
    EXPECT_EQ((std::vector<float>{135.f, 90.f, 45.f}), heights(view));
    EXPECT_EQ(3u, view->childCount());

    // Text centred on (325, 18) of its strip, yellow by default.
    auto* text = dynamic_cast<XColorText*>(view->strips()[2]->childByTag(XTipView::kTextTag));
    ASSERT_NE(nullptr, text);
    EXPECT_FLOAT_EQ(float((1000 - text->getFactWidth()) / 2 + 325), text->positionX());
    EXPECT_FLOAT_EQ(18.f, text->positionY());
    EXPECT_EQ(engine::Color3(255, 255, 0), text->units()[0].color);

    driver.advance(0.45f); // 1.05 s after the first
    ASSERT_EQ(2u, view->strips().size());
    EXPECT_EQ(" second", toolkit::tipText(view->strips()[0].get()));
    driver.advance(0.3f);
    ASSERT_EQ(1u, view->strips().size());
    EXPECT_EQ("third", toolkit::tipText(view->strips()[0].get()));
    driver.advance(0.3f);
    EXPECT_TRUE(view->strips().empty());
    EXPECT_EQ(0u, view->childCount());

    // An empty text adds nothing.
    view->addTip("");
    EXPECT_TRUE(view->strips().empty());
}

TEST_F(XTipViewTest, AViewRunsBeforeAnyParentAddsIt) {
    XTipView* view = XTipView::create(35.f);
    engine::Retained<XTipView> keep(view);
    view->addTip("alone");
    driver.advance(1.1f);
    EXPECT_TRUE(view->strips().empty());
}

} // namespace
