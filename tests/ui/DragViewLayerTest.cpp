/*
 * Plays touch gestures on a drag layer spanning a main area and a grid, and checks what it
 * reports, which state it enters and where sprites end up. The fixture builds slots and items in
 * two nodes with two arrays, and a recording delegate turns the reports into text. A drop makes
 * the layer wait until setChangeBoxs gives the decision, so those tests hold and drop first, then
 * decide, then look at parents, arrays and slot roles. Later tests cover the sprite's labels, its
 * stroke and the freeing of a screen that holds its own layer.
 */
#include "ui/DragViewLayer.h"
#include "engine/base/ObjectArray.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/DragDropSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Point;

// Records what the layer reports, naming the sprites.
class Recorder : public DragViewLayerDelegate {
public:
    void ViewMoveEvent(const Point& point, int kind) override {
        events.push_back("move " + num(point.x) + "," + num(point.y) + " " + std::to_string(kind));
    }
    void SimpleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override {
        events.push_back("single " + name(slot) + " " + name(item));
    }
    void DoubleTouchEvent(DragDropSprite* slot, DragDropSprite* item) override {
        events.push_back("double " + name(slot) + " " + name(item));
    }
    void DragReleaseEvent(DragDropSprite* from, DragDropSprite* item, DragDropSprite* to,
                          DragDropSprite* occupant) override {
        events.push_back("release " + name(from) + " " + name(item) + " " + name(to) + " " + name(occupant));
    }
    // An absent sprite becomes "null" and one that was not registered becomes "?", so an
    // unexpected pointer shows up in the compared text.
    std::string name(DragDropSprite* sprite) const {
        auto it = names.find(sprite);
        return sprite ? (it != names.end() ? it->second : "?") : "null";
    }
    // The %g format drops trailing zeros and keeps six digits: 700.f gives "700" and 0.4f gives
    // "0.4", without the rounding error of the float.
    static std::string num(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    // Keyed by address, so the names hold only for the sprites of the current build.
    std::map<const DragDropSprite*, std::string> names;
    std::vector<std::string> events;
};

// Two main slots at (200, 700) (holding item A) and (400, 700) (empty); a grid node at (600, 0) with
// slot G0 at (100, 250) (holding item G), the empty slot G1 at (250, 250) and the locked slot G2 at
// (400, 250); the grid area is (600, 0, 500, 500) of the main node.
class DragViewLayerTest : public widgettest::WidgetTest {
protected:
    DragViewLayerTest() { build(true); }

    // Puts a sprite in its node and in the array handed to the layer, and gives it a name for the
    // recorder. The position is in the node's own space: G0 at (100, 250) in the grid is touched
    // at (700, 250).
    DragDropSprite* add(engine::Node* node, engine::ObjectArray* items, const char* name, tXDragDropState role,
                        Point at, int z) {
        DragDropSprite* sprite = DragDropSprite::create("ui/com/box_bg.png", role);
        sprite->setPosition(at);
        node->addChild(sprite, z);
        items->add(sprite);
        recorder.names[sprite] = name;
        return sprite;
    }
    // Starts over with fresh nodes, arrays and sprites, so one test can run several scenes. The
    // old layer leaves before the nodes it was created with. Sprite pointers taken before a call
    // belong to the old scene.
    void build(bool withDelegate) {
        if (layer)
            layer->removeFromParent();
        if (mainNode)
            mainNode->removeFromParent();
        if (gridNode)
            gridNode->removeFromParent();
        // Assigning a new value empties names and events but keeps the object's address, which is
        // what the layer's delegate pointer refers to.
        recorder = Recorder();
        mainNode = engine::Node::create();
        gridNode = engine::Node::create();
        gridNode->setPosition(600.f, 0.f);
        scene()->addChild(mainNode);
        scene()->addChild(gridNode);
        // The fixture holds the arrays itself, so a test can check afterwards which one an item
        // ended up in.
        mainItems.reset(engine::ObjectArray::create());
        gridItems.reset(engine::ObjectArray::create());
        // Slots lie at z 0 and items at z 3, above them. An item shares its slot's position, and
        // the slot's role tells whether it is occupied.
        slotA = add(mainNode, mainItems.get(), "A", kDragDropSlot, Point(200, 700), 0);
        slotB = add(mainNode, mainItems.get(), "B", kDragDropEmptySlot, Point(400, 700), 0);
        itemA = add(mainNode, mainItems.get(), "a", kDragDropItem, Point(200, 700), 3);
        g0 = add(gridNode, gridItems.get(), "G0", kDragDropSlot, Point(100, 250), 0);
        g1 = add(gridNode, gridItems.get(), "G1", kDragDropEmptySlot, Point(250, 250), 0);
        g2 = add(gridNode, gridItems.get(), "G2", kDragDropLockedSlot, Point(400, 250), 0);
        itemG = add(gridNode, gridItems.get(), "g", kDragDropItem, Point(100, 250), 3);
        layer =
            DragViewLayer::create(mainNode, mainItems.get(), gridNode, gridItems.get(), engine::Rect(600, 0, 500, 500));
        if (withDelegate)
            layer->delegate = &recorder;
        scene()->addChild(layer);
        driver.step();
    }
    // Presses, waits for the hold and drags to the point.
    void hold(Point from, Point to) {
        touch.begin(at(from.x, from.y));
        driver.advance(0.7f);
        touch.move(at(to.x, to.y));
        touch.end(at(to.x, to.y));
    }
    std::string events() const {
        std::string joined;
        for (const std::string& e : recorder.events)
            joined += (joined.empty() ? "" : "; ") + e;
        return joined;
    }

    Recorder recorder;
    engine::Node* mainNode = nullptr;
    engine::Node* gridNode = nullptr;
    engine::Retained<engine::ObjectArray> mainItems;
    engine::Retained<engine::ObjectArray> gridItems;
    DragDropSprite *slotA = nullptr, *slotB = nullptr, *itemA = nullptr;
    DragDropSprite *g0 = nullptr, *g1 = nullptr, *g2 = nullptr, *itemG = nullptr;
    DragViewLayer* layer = nullptr;
};

TEST_F(DragViewLayerTest, RecognisesEachGesture) {
    struct Case {
        // The lambdas reach the fixture through their captured this; the parameter goes unused.
        const char* name;
        std::function<void(DragViewLayerTest&)> gesture;
        const char* expected;
        int stateAfter;
    };
    // In a swipe, kind 0 carries the point where it starts and kind 1 the offset from there: from
    // x 760, stops at 730 and 700 give -30 and -60. An item pulled early starts its swipe at the
    // move, so 780 is reported and not the press at 700. Kind -2 gives the locked slot's position
    // within the grid, (400, 250), though the tap is at x 1000. A drop need not hit the centre of
    // a slot: (410, 690) still counts as B at (400, 700).
    const Case cases[] = {
        {"tap on an item", [this](DragViewLayerTest&) { touch.tap(at(205, 695)); }, "single A a", DragViewLayer::kIdle},
        {"double tap",
         [this](DragViewLayerTest&) {
             touch.tap(at(200, 700));
             driver.advance(0.2f);
             touch.tap(at(200, 700));
         },
         "double A a", DragViewLayer::kSettling},
        {"swipe on an empty part of the grid",
         [this](DragViewLayerTest&) { touch.drag(at(760, 400), at(700, 400), 2); },
         "move 760,400 0; move -30,0 1; move -60,0 1; move 0.4,0 -1", DragViewLayer::kSettling},
        {"an item of the grid pulled 80 px before the hold swipes",
         [this](DragViewLayerTest&) {
             touch.begin(at(700, 250));
             touch.move(at(780, 250));
             driver.advance(0.7f);
             touch.end(at(780, 250));
         },
         "move 780,250 0; move 0.4,0 -1", DragViewLayer::kSettling},
        {"an item of the main area pulled 80 px before the hold is dragged after it",
         [this](DragViewLayerTest&) {
             touch.begin(at(200, 700));
             touch.move(at(280, 700));
             driver.advance(0.7f);
             touch.move(at(400, 700));
             touch.end(at(400, 700));
         },
         "release A a B null", DragViewLayer::kWaitingForDecision},
        {"drop on an empty slot",
         [this](DragViewLayerTest&) {
             hold({200, 700}, {410, 690});
         },
         "release A a B null", DragViewLayer::kWaitingForDecision},
        {"drop from the grid on a slot with an item",
         [this](DragViewLayerTest&) {
             hold({700, 250}, {200, 700});
         },
         "release G0 g A a", DragViewLayer::kWaitingForDecision},
        {"drop away from any slot",
         [this](DragViewLayerTest&) {
             hold({200, 700}, {600, 900});
         },
         "", DragViewLayer::kSettling},
        {"locked slot pressed and released on it", [this](DragViewLayerTest&) { touch.tap(at(1000, 250)); },
         "move 400,250 -2", DragViewLayer::kIdle},
        {"locked slot released elsewhere",
         [this](DragViewLayerTest&) {
             touch.begin(at(1000, 250));
             touch.move(at(980, 250));
             touch.end(at(850, 250));
         },
         "", DragViewLayer::kIdle},
        {"a touch outside both areas and every item", [this](DragViewLayerTest&) { touch.tap(at(100, 300)); }, "",
         DragViewLayer::kIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(true);
        c.gesture(*this);
        driver.step();
        // A single tap is held back until no second one can follow, so its report needs this extra
        // time. Cases that expect the settling state skip the wait, since it could end the
        // settling before the state is read.
        if (c.stateAfter != DragViewLayer::kSettling)
            driver.advance(0.45f);
        EXPECT_EQ(c.expected, events());
        EXPECT_EQ(c.stateAfter, layer->state());
    }
}

TEST_F(DragViewLayerTest, RefusesTouchesWhileSettlingOrWaiting) {
    // A double tap: touches are refused for 0.8 s.
    touch.tap(at(200, 700));
    // A gap of 0.1 s joins the two taps into one double tap.
    driver.advance(0.1f);
    touch.tap(at(200, 700));
    // The next tap falls 0.5 s after the double tap, inside the 0.8 s of refusal.
    driver.advance(0.5f);
    touch.tap(at(200, 700));
    // Now 1.0 s have passed since the double tap. The layer is idle again, and the refused tap was
    // not stored to be reported late.
    driver.advance(0.5f);
    EXPECT_EQ("double A a", events());
    EXPECT_EQ(DragViewLayer::kIdle, layer->state());
    touch.tap(at(200, 700));
    driver.advance(0.5f);
    EXPECT_EQ("double A a; single A a", events());

    // Waiting for the screen's decision: nothing starts until it answers.
    hold({200, 700}, {400, 700});
    // This tap would hit item G. It leaves no event, and a full second does not end the wait: only
    // an answer does.
    touch.tap(at(700, 250));
    driver.advance(1.f);
    EXPECT_EQ(DragViewLayer::kWaitingForDecision, layer->state());
    EXPECT_EQ("double A a; single A a; release A a B null", events());
}

TEST_F(DragViewLayerTest, CarriesOutTheScreensDecision) {
    // 1 without an occupant, in one area: the item moves onto the empty slot.
    hold({200, 700}, {400, 700});
    // The answer takes effect within the call, so roles, parents and positions are checked without
    // moving time on.
    layer->setChangeBoxs(DragViewLayer::kMoveOrExchange);
    EXPECT_EQ(DragViewLayer::kIdle, layer->state());
    EXPECT_EQ(kDragDropEmptySlot, slotA->role());
    EXPECT_EQ(kDragDropSlot, slotB->role());
    EXPECT_EQ(Point(400, 700), itemA->position());
    EXPECT_EQ(mainNode, itemA->parent());
    // The item is back at the z it had before the drag.
    EXPECT_EQ(3, itemA->zOrder());

    // 1 with an occupant across the areas: the two items change places, nodes and arrays.
    build(true);
    // Item G goes from the grid to slot A, which holds item A, so the delegate sees an occupant
    // and the same decision becomes an exchange.
    hold({700, 250}, {200, 700});
    layer->setChangeBoxs(DragViewLayer::kMoveOrExchange);
    EXPECT_EQ(mainNode, itemG->parent());
    EXPECT_EQ(Point(200, 700), itemG->position());
    EXPECT_TRUE(mainItems->contains(itemG));
    EXPECT_FALSE(gridItems->contains(itemG));
    EXPECT_EQ(gridNode, itemA->parent());
    // Each item takes its new slot's position in the space of its new parent, so A gets (100,
    // 250), not the world point (700, 250).
    EXPECT_EQ(Point(100, 250), itemA->position());
    EXPECT_TRUE(gridItems->contains(itemA));
    EXPECT_FALSE(mainItems->contains(itemA));
    // Both slots stay occupied after an exchange; a plain move empties the source slot.
    EXPECT_EQ(kDragDropSlot, slotA->role());
    EXPECT_EQ(kDragDropSlot, g0->role());

    // 2: the item goes.
    build(true);
    hold({200, 700}, {400, 700});
    layer->setChangeBoxs(DragViewLayer::kRemove);
    EXPECT_EQ(nullptr, itemA->parent());
    EXPECT_FALSE(mainItems->contains(itemA));
    EXPECT_EQ(kDragDropEmptySlot, slotA->role());

    // 3: the item replaces the occupant.
    build(true);
    hold({700, 250}, {200, 700});
    // The replaced item leaves both its node and its array, so this reference keeps it alive for
    // the checks that follow.
    engine::Retained<DragDropSprite> replaced(itemA);
    layer->setChangeBoxs(DragViewLayer::kReplace);
    EXPECT_EQ(nullptr, replaced->parent());
    EXPECT_FALSE(mainItems->contains(replaced.get()));
    EXPECT_TRUE(mainItems->contains(itemG));
    EXPECT_EQ(mainNode, itemG->parent());
    EXPECT_EQ(Point(200, 700), itemG->position());
    // No item comes back to the grid here, unlike in the exchange, so G0 turns empty while A stays
    // occupied.
    EXPECT_EQ(kDragDropEmptySlot, g0->role());
    EXPECT_EQ(kDragDropSlot, slotA->role());

    // 0: the item goes home in 0.1 s; touches wait until then.
    build(true);
    hold({700, 250}, {400, 700});
    layer->setChangeBoxs(DragViewLayer::kPutBack);
    EXPECT_EQ(DragViewLayer::kSettling, layer->state());
    // The item belongs to the grid again at once; only its way back to the slot takes time. That
    // is why the parent is checked before the clock moves and the position after it.
    EXPECT_EQ(gridNode, itemG->parent());
    driver.advance(0.15f);
    EXPECT_EQ(DragViewLayer::kIdle, layer->state());
    EXPECT_EQ(Point(100, 250), itemG->position());
    EXPECT_EQ(kDragDropEmptySlot, slotB->role());

    // Outside the wait for a decision nothing happens.
    layer->setChangeBoxs(DragViewLayer::kRemove);
    EXPECT_EQ(gridNode, itemG->parent());
    EXPECT_EQ(kDragDropSlot, g0->role());
}

TEST_F(DragViewLayerTest, WithoutDelegateADropGoesBackAndTheLayerStaysUsable) {
    // Replaces the scene from the constructor, which had a delegate. With nobody to ask, the layer
    // puts the item back by itself rather than waiting for an answer that cannot come.
    build(false);
    hold({700, 250}, {400, 700});
    EXPECT_EQ(DragViewLayer::kSettling, layer->state());
    driver.advance(0.15f);
    EXPECT_EQ(DragViewLayer::kIdle, layer->state());
    EXPECT_EQ(gridNode, itemG->parent());
    EXPECT_EQ(Point(100, 250), itemG->position());
    EXPECT_EQ(kDragDropEmptySlot, slotB->role());
}

TEST_F(DragViewLayerTest, ACancelledDragPutsTheItemHome) {
    touch.begin(at(700, 250));
    driver.advance(0.7f);
    touch.move(at(300, 600));
    // While dragged, an item of the grid hangs in the main node, so a cancel has to restore
    // parent, position and z.
    EXPECT_EQ(mainNode, itemG->parent());
    touch.cancel(at(300, 600));
    // No time passes between the cancel and this check: unlike a put-back, a cancel brings the
    // item home without settling.
    EXPECT_EQ(DragViewLayer::kIdle, layer->state());
    EXPECT_EQ(gridNode, itemG->parent());
    EXPECT_EQ(Point(100, 250), itemG->position());
    EXPECT_EQ(3, itemG->zOrder());
}

TEST_F(DragViewLayerTest, SpritesShowTheirLabelsAndRects) {
    DragDropSprite* counted = DragDropSprite::create("ui/com/box_bg.png", kDragDropItem, 7);
    ASSERT_NE(nullptr, counted->countLabel());
    EXPECT_EQ("7", counted->countLabel()->string());
    EXPECT_EQ(Point(95, 0), counted->countLabel()->position());
    // This sprite shows a plain count, so the have/need pair is ignored. The one created below
    // with 1 as its last argument accepts it.
    counted->setNumber(3, 4); // not its mode
    EXPECT_EQ("7", counted->countLabel()->string());

    struct Case {
        int have, need;
        engine::Color3 colour;
    };
    // Too few turns the text red; having exactly the needed number already counts as enough and
    // stays white.
    const Case cases[] = {{3, 5, {200, 50, 50}}, {5, 5, {255, 255, 255}}, {6, 5, {255, 255, 255}}};
    DragDropSprite* needs = DragDropSprite::create("missing.png", kDragDropSlot, 0, 1);
    ASSERT_NE(nullptr, needs); // the stand-in picture
    EXPECT_EQ(80.f, needs->contentSize().width);
    for (const Case& c : cases) {
        needs->setNumber(c.have, c.need);
        EXPECT_EQ(std::to_string(c.have) + "/" + std::to_string(c.need), needs->countLabel()->string());
        EXPECT_EQ(c.colour, needs->countLabel()->color());
    }
    // The lock mark exists from creation but stays hidden until the binding is set. The sprite
    // built from an atlas frame below has none at all.
    ASSERT_NE(nullptr, needs->lockMark());
    EXPECT_FALSE(needs->lockMark()->isVisible());
    needs->setBinding(true);
    EXPECT_TRUE(needs->lockMark()->isVisible());

    DragDropSprite* framed =
        DragDropSprite::create(engine::FrameAtlas::shared().frameNamed("item_lock.png"), kDragDropItem, 2);
    EXPECT_EQ(nullptr, framed->lockMark());
    EXPECT_EQ(Point(20, 0), framed->countLabel()->position());
    // The second call replaces the first quality frame rather than adding to it, so one child with
    // the tag remains.
    framed->setBagColor(9);
    framed->setBagColor(0);
    EXPECT_EQ(1u, testsupport::childrenWithTag(framed, DragDropSprite::kQualityFrameTag).size());

    framed->setPosition(50.f, 60.f);
    framed->setScale(3.f);
    // The rectangle is centred on the position: 50 - 10 = 40 and 60 - 10 = 50, with sides of 20.
    const engine::Rect rect = framed->dropRect();
    EXPECT_EQ(engine::Rect(40, 50, 20, 20), rect);
}

TEST_F(DragViewLayerTest, StrokeOfALabelLiesUnderItAndLeavesItAsItWas) {
    // Anchor, colour and visibility are all set explicitly, because drawing the stroke works on
    // the label itself and has to put every one of them back.
    engine::SystemFontLabel* label = engine::SystemFontLabel::create("12/30", "Arial", 24.f);
    label->setAnchorPoint(engine::Point(0.f, 0.5f));
    label->setPosition(100.f, 50.f);
    label->setColor(engine::Color3(10, 20, 30));
    label->setVisible(false);
    const engine::Size size = label->contentSize();
    const engine::BlendFunction blend = label->blendFunction();
    engine::OffscreenCanvas* stroke = DragDropSprite::createStroke(label, 2.f, engine::Color3(200, 0, 0));
    ASSERT_NE(nullptr, stroke);
    // A stroke of 2 adds 2 on each side, so the canvas is 4 larger both ways, rounded up to whole
    // pixels. The label is drawn into it 12 times in the stroke colour.
    EXPECT_EQ(int(std::ceil(size.width + 4.f)), stroke->pixelWidth());
    EXPECT_EQ(int(std::ceil(size.height + 4.f)), stroke->pixelHeight());
    EXPECT_EQ(12u, stroke->drawnNodes().size());
    EXPECT_EQ(engine::Color3(200, 0, 0), stroke->drawnNodes().front().color);
    // The stroke is placed at the centre of the label. With an anchor of (0, 0.5) that lies half a
    // width to the right of x 100, at the same height.
    EXPECT_EQ(Point(100.f + size.width / 2.f, 50.f), stroke->position());
    EXPECT_EQ(Point(100.f, 50.f), label->position());
    EXPECT_EQ(engine::Color3(10, 20, 30), label->color());
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(blend, label->blendFunction());
    EXPECT_EQ(nullptr, DragDropSprite::createStroke(nullptr, 2.f, engine::Color3(0, 0, 0)));
}

} // namespace

namespace {

// A screen is the main node of the drag layer it holds as a child: taking the screen away frees both.
TEST_F(DragViewLayerTest, AScreenHoldingItsOwnDragLayerIsFreedWithIt) {
    engine::Node* screen = engine::Node::create();
    scene()->addChild(screen);
    engine::Retained<engine::ObjectArray> items(engine::ObjectArray::create());
    // The layer becomes a child of its own main node. If it also held a counted reference to the
    // screen, the two would keep each other alive after the removal.
    DragViewLayer* drag = DragViewLayer::create(screen, items.get());
    ASSERT_NE(nullptr, drag);
    screen->addChild(drag);
    // These references watch without keeping anything alive, and turn false once their node is
    // freed.
    engine::WeakNodeRef watchScreen(screen);
    engine::WeakNodeRef watchDrag(drag);
    driver.step();
    screen->removeFromParent();
    driver.step();
    EXPECT_FALSE(watchScreen);
    EXPECT_FALSE(watchDrag);
}

} // namespace
