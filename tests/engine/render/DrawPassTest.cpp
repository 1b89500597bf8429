#include "engine/render/DrawPass.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/CustomDrawing.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/PictureFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::BlendFactor;
using engine::BlendFunction;
using engine::Color3;
using engine::Color4;
using engine::ColorLayer;
using engine::DrawCommandKind;
using engine::DrawQuad;
using engine::Image;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;

ColorLayer* block(int tag, int z = 0) {
    ColorLayer* layer = ColorLayer::create(Color4(255, 255, 255, 255), 4.f, 4.f);
    layer->setTag(tag);
    layer->setZOrder(z);
    return layer;
}

std::vector<int> drawnTags(const engine::DrawList& list) {
    std::vector<int> tags;
    for (const DrawQuad* quad : list.quads())
        tags.push_back(quad->node->tag());
    return tags;
}

// A node that clips its children to its content, as clipping widgets do.
class ClipBox : public Node, public engine::CustomDrawing {
public:
    static ClipBox* create() { return engine::createAutoreleased<ClipBox>(); }
    void beforeChildren(engine::DrawContext& context) override { context.pushClipRect(Rect(Point(), contentSize())); }
    void afterChildren(engine::DrawContext& context) override { context.popClip(); }
};

using DrawPassTest = RenderFixture;

TEST_F(DrawPassTest, NodesAreDrawnInZThenArrivalOrderSkippingHiddenSubtrees) {
    scene->addChild(block(1), 0);
    scene->addChild(block(2), -1);
    scene->addChild(block(3), 0);
    ColorLayer* parent = block(4);
    scene->addChild(parent, 2);
    parent->addChild(block(5), -5);
    parent->addChild(block(6), 1);
    ColorLayer* hidden = block(7);
    hidden->setVisible(false);
    hidden->addChild(block(8));
    scene->addChild(hidden, 1);
    scene->addChild(block(9), 0);

    EXPECT_EQ(drawnTags(recordFrame().lastFrame()), (std::vector<int>{2, 1, 3, 9, 5, 4, 6}));

    // A reordered child goes after the children that already have its new z.
    scene->changeChildZOrder(scene->childByTag(1), 0);
    hidden->setVisible(true);
    EXPECT_EQ(drawnTags(recordFrame().lastFrame()), (std::vector<int>{2, 3, 9, 1, 7, 8, 5, 4, 6}));
}

TEST_F(DrawPassTest, QuadCornersFollowTheNodeTransformChain) {
    Image picture(8, 6);
    picture.fill(Color4(255, 255, 255, 255));
    Sprite* sprite = Sprite::createFromFile(writePng("box.png", picture));
    ASSERT_NE(sprite, nullptr);
    Node* holder = Node::create();
    holder->setPosition(20.f, 10.f);
    holder->setScale(1.5f);
    holder->setRotation(30.f);
    holder->addChild(sprite);
    sprite->setPosition(5.f, -3.f);
    sprite->setScaleX(-2.f);
    sprite->setRotation(-75.f);
    sprite->setAnchorPoint(Point(0.25f, 1.f));
    scene->addChild(holder);

    const auto quads = recordFrame().lastFrame().quads();
    ASSERT_EQ(quads.size(), 1u);
    const Point expected[4] = {sprite->localToWorld(Point(0, 0)), sprite->localToWorld(Point(8, 0)),
                               sprite->localToWorld(Point(0, 6)), sprite->localToWorld(Point(8, 6))};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quads[0]->corners[i].x, expected[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(quads[0]->corners[i].y, expected[i].y, 1e-3) << "corner " << i;
    }
}

TEST_F(DrawPassTest, QuadsCarryDisplayedColourOpacityAndBlend) {
    Image picture(2, 2);
    picture.fill(Color4(255, 255, 255, 255));
    const std::string path = writePng("white.png", picture);
    ColorLayer* parent = ColorLayer::create(Color4(10, 20, 30, 128), 10.f, 10.f);
    parent->setCascadeOpacity(true);
    Sprite* sprite = Sprite::createFromFile(path);
    sprite->setColor(Color3(255, 0, 51));
    sprite->setOpacity(128);
    sprite->setBlendFunction(BlendFunction(BlendFactor::SourceAlpha, BlendFactor::One));
    parent->addChild(sprite);
    scene->addChild(parent);

    const auto& recorded = recordFrame();
    const auto quads = recorded.lastFrame().quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(quads[0]->isSolid());
    EXPECT_NEAR(quads[0]->color.a, 128 / 255.f, 1e-4);
    EXPECT_NEAR(quads[0]->color.b, 30 / 255.f, 1e-4);
    // The sprite's opacity is multiplied by its parent's: 128 * 128 / 255.
    EXPECT_NEAR(quads[1]->color.a * 255.f, 64.f, 1.f);
    EXPECT_NEAR(quads[1]->color.r, 1.f, 1e-4);
    EXPECT_NEAR(quads[1]->color.b, 0.2f, 1e-3);
    EXPECT_EQ(quads[1]->blend, BlendFunction(BlendFactor::SourceAlpha, BlendFactor::One));
    EXPECT_EQ(recorded.lastTextureKeys()[1], engine::TextureLibrary::shared().findTexture(path)->key());
}

TEST_F(DrawPassTest, PremultipliedPicturesGetTheOpacityInTheirColour) {
    const std::vector<Color4> pixels(4, Color4(128, 128, 128, 128));
    engine::TextureLibrary::shared().setPvrAlphaPremultiplied(true);
    const std::string path = folder.write("glow.pvr", picturefiles::pvr2(engine::PixelFormat::RGBA8888, 2, 2, pixels));
    Sprite* sprite = Sprite::createFromFile(path);
    ASSERT_NE(sprite, nullptr);
    sprite->setOpacity(51);
    scene->addChild(sprite);
    const auto quads = recordFrame().lastFrame().quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0]->blend, BlendFunction::forPremultipliedAlpha());
    EXPECT_NEAR(quads[0]->color.r, 0.2f, 1e-3);
    EXPECT_NEAR(quads[0]->color.a, 0.2f, 1e-3);
}

TEST_F(DrawPassTest, CustomDrawingWrapsItsChildrenInItsClip) {
    ClipBox* box = ClipBox::create();
    box->setContentSize(Size(10.f, 8.f));
    box->setPosition(3.f, 4.f);
    box->addChild(block(1));
    scene->addChild(block(2));
    scene->addChild(box);
    const auto& commands = recordFrame().lastFrame().commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, DrawCommandKind::Quad);
    EXPECT_EQ(commands[1].kind, DrawCommandKind::PushClipRect);
    EXPECT_EQ(commands[1].rect, Rect(Point(3.f, 4.f), Size(10.f, 8.f)));
    EXPECT_EQ(commands[2].kind, DrawCommandKind::Quad);
    EXPECT_EQ(commands[2].node->tag(), 1);
    EXPECT_EQ(commands[3].kind, DrawCommandKind::PopClip);
}

// Nothing of a frame is kept for the next: a sprite moved, turned, scaled, re-anchored or shown with another frame
// after a frame, or under a parent moved or scaled after it, is drawn where a tree built that way from the start is
// drawn.
TEST_F(DrawPassTest, ANodeChangedAfterAFrameIsDrawnWhereItNowIs) {
    Image picture(8, 6);
    picture.fill(Color4(255, 255, 255, 255));
    const std::string path = writePng("box.png", picture);
    struct Change {
        const char* name;
        std::function<void(Node& holder, Sprite& sprite)> apply;
    };
    const Change changes[] = {
        {"sprite moved", [](Node&, Sprite& s) { s.setPosition(-7.f, 12.f); }},
        {"sprite turned", [](Node&, Sprite& s) { s.setRotation(40.f); }},
        {"sprite scaled", [](Node&, Sprite& s) { s.setScaleY(2.5f); }},
        {"sprite anchor", [](Node&, Sprite& s) { s.setAnchorPoint(Point(1.f, 0.f)); }},
        {"anchor ignored", [](Node&, Sprite& s) { s.setIgnoreAnchorForPosition(true); }},
        {"smaller frame", [](Node&, Sprite& s) { s.setTextureRect(Rect(1.f, 1.f, 4.f, 2.f)); }},
        {"parent moved", [](Node& h, Sprite&) { h.setPosition(31.f, -2.f); }},
        {"parent scaled", [](Node& h, Sprite&) { h.setScale(0.5f); }},
        {"parent turned", [](Node& h, Sprite&) { h.setRotation(-90.f); }},
    };
    auto build = [&](Sprite*& sprite) -> Node* {
        Node* holder = Node::create();
        holder->setPosition(20.f, 10.f);
        holder->setRotation(15.f);
        sprite = Sprite::createFromFile(path);
        sprite->setPosition(5.f, -3.f);
        holder->addChild(sprite);
        scene->addChild(holder);
        return holder;
    };
    auto corners = [&]() {
        std::vector<Point> points;
        for (const DrawQuad* quad : recordFrame().lastFrame().quads())
            points.insert(points.end(), std::begin(quad->corners), std::end(quad->corners));
        return points;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Sprite* sprite = nullptr;
        scene->removeAllChildren();
        Node* holder = build(sprite);
        const std::vector<Point> before = corners();
        ASSERT_EQ(before.size(), 4u);
        change.apply(*holder, *sprite);
        const std::vector<Point> after = corners();

        scene->removeAllChildren();
        holder = build(sprite);
        change.apply(*holder, *sprite);
        const std::vector<Point> expected = corners();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, expected);
    }
}

// A frame leaves out the quads that lie wholly outside what it shows (a 64 x 48 frame here): one that only touches an
// edge of the frame from outside, or lies far off, is not in the frame's list; one that reaches over a pixel centre, or
// is brought in by its parent's place and scale, is, and draws its pixels. A picture drawn into a target of its own
// keeps what lies outside the frame.
TEST_F(DrawPassTest, AFrameLeavesOutQuadsWhollyOutsideIt) {
    struct Case {
        int tag;
        float x, y;
        bool inFrame;
    };
    const Case cases[] = {
        {1, -4.f, 10.f, false},    {2, -3.4f, 10.f, true}, {3, 64.f, 10.f, false}, {4, 63.4f, 10.f, true},
        {5, 10.f, -4.f, false},    {6, 10.f, -3.4f, true}, {7, 10.f, 48.f, false}, {8, 10.f, 47.4f, true},
        {9, 500.f, -300.f, false}, {10, 30.f, 20.f, true},
    };
    for (const Case& c : cases) {
        ColorLayer* layer = block(c.tag);
        layer->setPosition(c.x, c.y);
        scene->addChild(layer);
    }
    // A block far outside, placed inside by its parent (moved back and halved).
    Node* holder = Node::create();
    holder->setPosition(-100.f, -100.f);
    holder->setScale(0.5f);
    ColorLayer* brought = block(11);
    brought->setPosition(240.f, 230.f);
    holder->addChild(brought);
    scene->addChild(holder);

    std::vector<int> expected;
    for (const Case& c : cases)
        if (c.inFrame)
            expected.push_back(c.tag);
    expected.push_back(11);
    EXPECT_EQ(drawnTags(recordFrame().lastFrame()), expected);

    // The blocks reaching 0.6 of a pixel over the left and the bottom edges show in the frame's first column and last
    // row.
    const Image frame = renderFrame();
    EXPECT_EQ(frame.pixelAt(0, 48 - 12), Color4(255, 255, 255, 255));
    EXPECT_EQ(frame.pixelAt(12, 47), Color4(255, 255, 255, 255));
    EXPECT_EQ(frame.pixelAt(1, 48 - 12), Color4(0, 0, 0, 255));

    Image target(600, 600);
    engine::Renderer::shared().drawInto(target, scene.get(), true, Color4(0, 0, 0, 0));
    EXPECT_EQ(target.pixelAt(502, 600 - 1 - (-300 + 2)), Color4(0, 0, 0, 0)) << "below the target";
    EXPECT_EQ(target.pixelAt(66, 600 - 1 - 12), Color4(255, 255, 255, 255)) << "right of the frame";
}

// A node that draws what the drawer registered last for its type says.
class LateDrawn : public Node {
public:
    static LateDrawn* create() { return engine::createAutoreleased<LateDrawn>(); }
};

TEST_F(DrawPassTest, ADrawerRegisteredAfterAFrameDrawsTheNextOne) {
    auto fillOf = [](float side) {
        return engine::NodeDrawer::self([side](Node&, engine::DrawContext& context) {
            context.addFill(Rect(Point(), Size(side, side)), engine::Color4F(1, 1, 1, 1));
        });
    };
    engine::Retained<LateDrawn> node(LateDrawn::create());
    auto drawnSide = [&]() {
        engine::Renderer::shared().setBackend(nullptr);
        engine::Renderer::shared().drawTree(node.get());
        const auto quads = engine::Renderer::shared().lastDrawList().quads();
        return quads.size() == 1 ? quads[0]->bounds().size.width : -1.f;
    };
    engine::DrawPass::shared().registerDrawer<LateDrawn>(fillOf(3.f));
    EXPECT_EQ(drawnSide(), 3.f);
    // The node drawn last is the one whose type changes its drawer.
    engine::DrawPass::shared().registerDrawer<LateDrawn>(fillOf(5.f));
    EXPECT_EQ(drawnSide(), 5.f);
}

} // namespace
