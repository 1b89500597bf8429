/*
 * Checks how a clipping node decides what part of the scene shows, first with a content rectangle
 * and then with a stencil drawing. Both tests put the node in the scene, read its world rectangle
 * and probe points on either side of an edge; the stencil test also follows the stencil starting
 * and stopping with its node.
 */
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using engine::ClippingNode;
using engine::Color4F;
using engine::DrawNode;
using engine::Point;
using engine::Rect;

class ClippingNodeTest : public uitest::UiTest {};

TEST_F(ClippingNodeTest, TheRectangleKindClipsToItsContentRectangle) {
    ClippingNode* clip = ClippingNode::create();
    clip->setContentSize(engine::Size(470, 540));
    clip->setPosition(Point(100, 50));
    scene()->addChild(clip);
    EXPECT_EQ(clip->kind(), ClippingNode::Kind::Rectangle);
    EXPECT_EQ(clip->clipRectInWorld(), Rect(100, 50, 470, 540));
    EXPECT_TRUE(clip->showsWorldPoint(Point(120, 60)));
    EXPECT_FALSE(clip->showsWorldPoint(Point(600, 60)));
}

TEST_F(ClippingNodeTest, AStencilClipsToItsShapesAndRunsWithTheClippingNode) {
    // A filled white rectangle 400 x 115 with a white border of width 1.
    DrawNode* stencil = DrawNode::create();
    const Color4F white(1, 1, 1, 1);
    stencil->drawPolygon({Point(0, 0), Point(400, 0), Point(400, 115), Point(0, 115)}, white, 1, white);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setPosition(Point(200, 100));
    EXPECT_FALSE(stencil->isRunning());
    scene()->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_EQ(clip->kind(), ClippingNode::Kind::Stencil);
    // The border straddles the outline, half a unit on each side: 200 - 0.5 = 199.5 and 400 + 1 =
    // 401. The top edge is 99.5 + 116 = 215.5, so y 214 shows and y 217 does not.
    EXPECT_EQ(clip->clipRectInWorld(), Rect(199.5f, 99.5f, 401, 116));
    EXPECT_TRUE(clip->showsWorldPoint(Point(210, 214)));
    EXPECT_FALSE(clip->showsWorldPoint(Point(210, 217)));
    clip->setInverted(true);
    EXPECT_TRUE(clip->showsWorldPoint(Point(210, 217)));
    clip->removeFromParent(true);
    EXPECT_FALSE(stencil->isRunning());
}

} // namespace
