/*
 * Checks the two ways a mask node clips, by its own content rectangle or by a stencil's shapes,
 * through its world rectangle and single points. The stencil is handed over at creation and starts
 * and stops running with the mask node.
 */
#include "engine/ui/MaskNode.h"
#include "engine/ui/ShapeNode.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::MaskNode;
using engine::Color4F;
using engine::ShapeNode;
using engine::Point;
using engine::Rect;

class MaskNodeTest : public uitest::UiTest {};

TEST_F(MaskNodeTest, TheRectangleKindClipsToItsContentRectangle) {
    MaskNode* clip = MaskNode::create();
    clip->setContentSize(engine::Size(470, 540));
    clip->setPosition(Point(100, 50));
    scene()->addChild(clip);
    EXPECT_EQ(clip->kind(), MaskNode::Kind::Rectangle);
    EXPECT_EQ(clip->clipRectInWorld(), Rect(100, 50, 470, 540));
    EXPECT_TRUE(clip->showsWorldPoint(Point(120, 60)));
    EXPECT_FALSE(clip->showsWorldPoint(Point(600, 60)));
}

TEST_F(MaskNodeTest, AStencilClipsToItsShapesAndRunsWithTheMaskNode) {
    // A filled white rectangle 400 x 115 with a white border of width 1.
    ShapeNode* stencil = ShapeNode::create();
    const Color4F white(1, 1, 1, 1);
    // The border is centred on the outline, so it adds 0.5 on each side: 400 x 115 becomes 401 x
    // 116, starting at (199.5, 99.5). The top edge is then at y = 215.5, between the two points
    // tested at 214 and 217.
    stencil->drawPolygon({Point(0, 0), Point(400, 0), Point(400, 115), Point(0, 115)}, white, 1, white);
    MaskNode* clip = MaskNode::create(stencil);
    clip->setPosition(Point(200, 100));
    EXPECT_FALSE(stencil->isRunning());
    scene()->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_EQ(clip->kind(), MaskNode::Kind::Stencil);
    EXPECT_EQ(clip->clipRectInWorld(), Rect(199.5f, 99.5f, 401, 116));
    EXPECT_TRUE(clip->showsWorldPoint(Point(210, 214)));
    EXPECT_FALSE(clip->showsWorldPoint(Point(210, 217)));
    clip->setInverted(true);
    EXPECT_TRUE(clip->showsWorldPoint(Point(210, 217)));
    clip->removeFromParent(true);
    EXPECT_FALSE(stencil->isRunning());
}

} // namespace
