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

// A tip's text stands within its strip, centred: a short one as it is, a long one on a strip widened
// about its centre.
TEST_F(XTipViewTest, ATipStandsCentredWithinItsStripWhichALongTextWidens) {
    frame("tiptext_bg.png", 650, 36);
    XTipView* view = XTipView::create(30.f);
    scene()->addChild(view);
    for (const char* tip : {"连接服务器失败,请稍后重试", "每日签到暂未开放,敬请期待",
                            "这是一条很长的提示文字,它比提示条还要宽得多,所以提示条会变宽来容纳它"}) {
        SCOPED_TRACE(tip);
        view->addTip(tip);
        engine::Node* strip = view->strips().back().get();
        auto* text = dynamic_cast<XColorText*>(strip->childByTag(XTipView::kTextTag));
        ASSERT_NE(nullptr, text);
        // The renderer's 1000-wide picture is centred on the text's position, its text drawn from
        // the left edge: the text runs from x - 500 to x - 500 + w in the strip, scaled with the text.
        const float w = float(text->getFactWidth()) * text->scaleX();
        const float left = strip->localToWorld(engine::Point(text->positionX() - 500.f * text->scaleX(), 0)).x;
        const float right = left + w * strip->scaleX();
        const float stripLeft = strip->localToWorld(engine::Point(0, 0)).x;
        const float stripRight = strip->localToWorld(engine::Point(650, 0)).x;
        EXPECT_GE(left, stripLeft + 10.f);
        EXPECT_LE(right, stripRight - 10.f);
        EXPECT_NEAR((left + right) / 2, (stripLeft + stripRight) / 2, 1.f);
        EXPECT_NEAR(w * strip->scaleX(), float(text->getFactWidth()), 0.5f) << "the text keeps its width";
    }
    EXPECT_EQ(view->strips()[0]->scaleX(), 1.f);
    EXPECT_GT(view->strips()[2]->scaleX(), 1.f);
}

TEST_F(XTipViewTest, AViewRunsBeforeAnyParentAddsIt) {
    XTipView* view = XTipView::create(35.f);
    engine::Retained<XTipView> keep(view);
    view->addTip("alone");
    driver.advance(1.1f);
    EXPECT_TRUE(view->strips().empty());
}

} // namespace
