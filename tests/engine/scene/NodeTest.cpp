/*
 * Checks the node tree: the order of children, life-cycle calls through a subtree, geometry,
 * cascading of opacity and colour, and weak references. Many tests build a small tree under a root
 * that is not running and read it back directly; those about entering call onEnter() by hand, and
 * the one about actions and schedules puts its nodes into a scene that the director runs. Nodes
 * come from the release pool, so one that has left its parent lives on until the next step unless
 * something retains it. Several tests depend on that, either by retaining a node or by stepping to
 * make it go.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/NodeQueries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Retained;
using engine::Size;

using Events = std::vector<std::string>;

// A node that records its life-cycle events into a shared list.
class RecordingNode : public Node {
public:
    static RecordingNode* create(const std::string& name, Events* events) {
        return engine::createAutoreleased<RecordingNode>(name, events);
    }
    bool init(const std::string& name, Events* events) {
        name_ = name;
        events_ = events;
        return Node::init();
    }
    // Recorded after the base call, which enters the children, so a child's event comes before its
    // parent's. The exit below works the same way.
    void onEnter() override {
        Node::onEnter();
        events_->push_back(name_ + " enter");
    }
    void onEnterTransitionDidFinish() override {
        // Recorded before the base call, which passes the event on, so the parent comes first.
        // Moving this line changes the order that the tests expect.
        events_->push_back(name_ + " finished");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        Node::onExit();
        events_->push_back(name_ + " exit");
    }
    void cleanup() override {
        // Recorded before the base call, so clean-up is listed from the parent down, opposite to
        // exit.
        events_->push_back(name_ + " cleanup");
        Node::cleanup();
    }

private:
    std::string name_;
    // Not owned: the list has to outlive the node.
    Events* events_ = nullptr;
};

// Counts its steps; never finishes on its own.
class EndlessAction : public engine::IntervalAction {
public:
    static EndlessAction* create() { return engine::createAutoreleased<EndlessAction>(); }
    // Far longer than the few frames the tests run, so the action cannot end during a test and a
    // stopped count means that it was removed or paused.
    bool init() { return initWithDuration(1000.f); }
    void update(float) override { ++steps; }
    // Counts update() calls. Tests retain the action so that they can still read this after the
    // node has dropped it.
    int steps = 0;
};

// Lists the children's tags in the order in which the parent keeps them, so one comparison checks
// both membership and sorting.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->children())
        tags.push_back(child->tag());
    return tags;
}

class NodeTest : public ::testing::Test {
protected:
    testsupport::FrameDriver driver;
    // Not entered, so children added here do not run unless the test calls onEnter(). Declared
    // after the driver and therefore released before it goes.
    Retained<Node> root{Node::create()};
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    struct Add {
        int tag;
        int z;
    };
    // Sorted by z this gives 2 and 5 at -1, then 1, 4 and 6 at 0, then 3 at 5; equal z keeps the
    // order of adding.
    const std::vector<Add> adds = {{1, 0}, {2, -1}, {3, 5}, {4, 0}, {5, -1}, {6, 0}};
    for (const Add& add : adds)
        root->addChild(Node::create(), add.z, add.tag);
    EXPECT_EQ(tagsOf(root.get()), std::vector<int>({2, 5, 1, 4, 6, 3}));

    // A reordered child goes after the children that already have its z.
    root->changeChildZOrder(root->childByTag(1), 0);
    // Child 1 already had z 0 and still moved, from before 4 to after 6: setting the same z is not
    // a no-op.
    EXPECT_EQ(tagsOf(root.get()), std::vector<int>({2, 5, 4, 6, 1, 3}));
    // The setter on the child must re-sort the parent's list too. Child 3 lands behind 2 and 5,
    // which were at -1 before it.
    root->childByTag(3)->setZOrder(-1);
    EXPECT_EQ(tagsOf(root.get()), std::vector<int>({2, 5, 3, 4, 6, 1}));
    EXPECT_EQ(root->childByTag(3)->zOrder(), -1);
}

TEST_F(NodeTest, TagLookupsAndRemovalTakeTheFirstMatch) {
    Node* first = Node::create();
    Node* second = Node::create();
    root->addChild(Node::create(), 0, 7);
    root->addChild(first, 1, 8);
    root->addChild(second, 2, 8);
    first->addChild(Node::create(), 0, 3);

    EXPECT_EQ(root->childByTag(8), first);
    // The path goes down one tag per level: 8 finds `first`, then 3 is looked up among its
    // children. A tag missing at any level gives null.
    EXPECT_EQ(testsupport::childByTagPath(root.get(), {8, 3}), first->children()[0]);
    EXPECT_EQ(testsupport::childByTagPath(root.get(), {8, 4}), nullptr);
    EXPECT_EQ(root->childByTag(99), nullptr);

    root->removeChildByTag(8);
    EXPECT_EQ(root->childByTag(8), second) << "one removal per call";
    root->removeChildByTag(8);
    // Nothing has tag 8 any more, so this call must leave the remaining child alone.
    root->removeChildByTag(8);
    EXPECT_EQ(tagsOf(root.get()), std::vector<int>({7}));
}

TEST_F(NodeTest, EnterAndExitReachTheSubtreeInOrder) {
    Events events;
    Retained<RecordingNode> parent(RecordingNode::create("parent", &events));
    RecordingNode* a = RecordingNode::create("a", &events);
    parent->addChild(a);
    a->addChild(RecordingNode::create("a1", &events));
    // Added last but with z -1, so b comes before a in the sorted list, and the calls below follow
    // that list.
    parent->addChild(RecordingNode::create("b", &events), -1);

    parent->onEnter();
    parent->onEnterTransitionDidFinish();
    EXPECT_EQ(events, Events({"b enter", "a1 enter", "a enter", "parent enter", "parent finished", "b finished",
                              "a finished", "a1 finished"}));
    EXPECT_TRUE(a->isRunning());

    events.clear();
    // The parent has already finished its transition, so the new child gets both calls at once
    // from within addChild().
    parent->addChild(RecordingNode::create("late", &events));
    EXPECT_EQ(events, Events({"late enter", "late finished"})) << "a running parent enters new children";

    events.clear();
    RecordingNode* early = RecordingNode::create("early", &events);
    early->onEnter();
    // The child is already running, so addChild() sends it neither call; the one event listed
    // comes from the direct onEnter() above.
    parent->addChild(early);
    EXPECT_EQ(events, Events({"early enter"})) << "a node that entered by itself is not entered twice";
    early->removeFromParent();

    events.clear();
    // Exit runs from the leaves up and comes before clean-up, which runs from the top down.
    parent->removeChild(a, true);
    EXPECT_EQ(events, Events({"a1 exit", "a exit", "a cleanup", "a1 cleanup"}));

    events.clear();
    parent->onExit();
    EXPECT_EQ(events, Events({"b exit", "late exit", "parent exit"}));
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndSchedulesWithoutItPausesThem) {
    Retained<engine::Scene> scene(engine::Scene::create());
    engine::Director::shared().start(scene.get());
    // Lets the scene enter; until then nodes added to it would not run.
    driver.step();
    struct Case {
        bool cleanup;
        bool keepsWork;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.cleanup ? "with clean-up" : "without clean-up");
        // Retained because the node and its action are inspected, and in one case used again,
        // after the parent has let go of them.
        Retained<Node> node(Node::create());
        Retained<EndlessAction> action(EndlessAction::create());
        int ticks = 0;
        scene->addChild(node.get());
        node->runAction(action.get());
        node->schedule("tick", [&](float) { ++ticks; });
        driver.step();
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(action->steps, 1);

        node->removeFromParent(c.cleanup);
        // Two frames out of the tree: neither count moves, whether the work was dropped or is
        // merely paused.
        driver.steps(2);
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(action->steps, 1);
        EXPECT_EQ(node->isScheduled("tick"), c.keepsWork);
        EXPECT_EQ(node->runningActionCount(), c.keepsWork ? 1u : 0u);

        // Back in a running tree, kept work resumes.
        scene->addChild(node.get());
        driver.step();
        // Kept work goes on from 1 to 2; the two frames missed meanwhile are not made up for.
        EXPECT_EQ(ticks, c.keepsWork ? 2 : 1);
        EXPECT_EQ(action->steps, c.keepsWork ? 2 : 1);
        // Empties the scene, so the second case starts as the first one did.
        node->removeFromParent();
    }
}

struct BoxCase {
    const char* name;
    Point position;
    Point anchor;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Rect expected;
};

// The box is 100x50. Scaled by 2 and 0.5 it is 200x25, and half of that is taken off the position
// (100, 100), giving the corner (0, 87.5). A quarter turn makes it 50x100 with its corner at (75,
// 50). With the anchor ignored, the position is the lower left corner itself, although the anchor
// is still set to the middle.
TEST_F(NodeTest, BoundingBoxFollowsPositionAnchorScaleAndRotation) {
    const std::vector<BoxCase> cases = {
        {"origin anchor", {10, 20}, {0, 0}, 1, 1, 0, false, {10, 20, 100, 50}},
        {"centred anchor", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, false, {50, 75, 100, 50}},
        {"anchor (1, 0.5)", {100, 100}, {1, 0.5f}, 1, 1, 0, false, {0, 75, 100, 50}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, 2, 0.5f, 0, false, {0, 87.5f, 200, 25}},
        {"quarter turn swaps the sides", {100, 100}, {0.5f, 0.5f}, 1, 1, 90, false, {75, 50, 50, 100}},
        {"anchor ignored", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, true, {10, 20, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorForPosition(c.ignoreAnchor);
        Rect box = node->boundsInParent();
        EXPECT_TRUE(box.origin.nearlyEquals(c.expected.origin, 1e-3f)) << box.origin.x << "," << box.origin.y;
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(NodeTest, ConversionsBetweenWorldAndNodeSpaceInvertEachOther) {
    Node* outer = Node::create();
    outer->setPosition(200, 100);
    outer->setScale(2.f);
    Node* inner = Node::create();
    inner->setContentSize(Size(40, 40));
    inner->setAnchorPoint(Point(0.5f, 0.5f));
    inner->setPosition(10, 10);
    inner->setRotation(90);
    root->addChild(outer);
    outer->addChild(inner);

    // The inner node's centre sits at outer (10, 10), i.e. world (220, 120).
    EXPECT_TRUE(inner->localToWorld(Point(20, 20)).nearlyEquals(Point(220, 120), 1e-3f));
    // Measured from the anchor, which is (20, 20) in the inner node, so its centre reads as (0, 0)
    // here.
    EXPECT_TRUE(inner->worldToAnchorLocal(Point(220, 120)).nearlyEquals(Point(0, 0), 1e-3f));
    // Clockwise: the node's +x points down in the world.
    EXPECT_TRUE(inner->localToWorld(Point(30, 20)).nearlyEquals(Point(220, 100), 1e-3f));
    // Points outside the 40x40 content are included: conversion does not clamp to the node's size.
    for (Point p : {Point(0, 0), Point(-35, 12.5f), Point(400, -3)})
        EXPECT_TRUE(inner->worldToLocal(inner->localToWorld(p)).nearlyEquals(p, 1e-3f));
}

// The transform to the parent is kept from one read to the next: a change of geometry made after a read shows in the
// next read as in a node that never read it.
TEST_F(NodeTest, TheTransformFollowsEveryGeometryChangeMadeAfterItWasRead) {
    struct Change {
        const char* name;
        std::function<void(Node*)> apply;
    };
    const Change changes[] = {
        {"position", [](Node* n) { n->setPosition(7, -4); }},
        {"anchor", [](Node* n) { n->setAnchorPoint(Point(1, 0.25f)); }},
        {"anchor ignored", [](Node* n) { n->setIgnoreAnchorForPosition(true); }},
        {"content size", [](Node* n) { n->setContentSize(Size(10, 30)); }},
        {"both scales", [](Node* n) { n->setScale(3); }},
        {"x scale", [](Node* n) { n->setScaleX(-2); }},
        {"y scale", [](Node* n) { n->setScaleY(0.5f); }},
        {"rotation", [](Node* n) { n->setRotation(30); }},
    };
    // The starting values let each change show: with a size of zero, for instance, moving the
    // anchor would leave the transform as it was.
    auto place = [](Node* n) {
        n->setContentSize(Size(40, 20));
        n->setAnchorPoint(Point(0.5f, 0.5f));
        n->setPosition(100, 50);
        n->setScale(1.5f);
        n->setRotation(-60);
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // `read` has its transform asked for before the change and `fresh` does not, so a setter
        // that fails to discard the kept transform makes the two differ.
        Retained<Node> read(Node::create()), fresh(Node::create());
        place(read.get());
        place(fresh.get());
        const engine::AffineTransform before = read->transformToParent();
        change.apply(read.get());
        change.apply(fresh.get());
        const engine::AffineTransform after = read->transformToParent(), expected = fresh->transformToParent();
        // Makes sure that the change had an effect at all; otherwise a stale transform would match
        // and the comparison below would prove nothing.
        EXPECT_FALSE(after.a == before.a && after.b == before.b && after.c == before.c && after.d == before.d &&
                     after.tx == before.tx && after.ty == before.ty);
        // Compared exactly, without a tolerance, because both nodes went through the same calls
        // with the same values.
        EXPECT_EQ(after.a, expected.a);
        EXPECT_EQ(after.b, expected.b);
        EXPECT_EQ(after.c, expected.c);
        EXPECT_EQ(after.d, expected.d);
        EXPECT_EQ(after.tx, expected.tx);
        EXPECT_EQ(after.ty, expected.ty);
    }
}

TEST_F(NodeTest, LayersAndScenesCoverTheWindowFromTheirCorner) {
    // Has to come before the nodes are created, as they are expected to have this size without
    // being told.
    engine::Director::shared().setDesignResolution(1280, 960, engine::FitPolicy::Cover);
    for (Node* node : {static_cast<Node*>(engine::Layer::create()), static_cast<Node*>(engine::Scene::create())}) {
        node->setPosition(5, 6);
        EXPECT_EQ(node->contentSize(), Size(1280, 960));
        // The position is the lower left corner, so the anchor plays no part in placing layers and
        // scenes.
        EXPECT_EQ(node->boundsInParent(), Rect(5, 6, 1280, 960));
    }
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    root->addChild(parent);
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->displayedOpacity(), 128) << "no cascading by default";

    parent->setCascadeOpacity(true);
    parent->setCascadeColor(true);
    parent->setColor(engine::Color3(156, 156, 156));
    // The two opacities multiply as fractions of 255: 128 * 128 / 255 is 64.25, stored as 64. The
    // colour stays 156 because the child's own colour is white.
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(grandchild->displayedOpacity(), 255) << "the child itself does not cascade";
    EXPECT_EQ(child->displayedColor(), engine::Color3(156, 156, 156));
    // Cascading changes the displayed value alone. The node's own opacity is kept, which is why
    // the child can return to 128 when the parent becomes opaque again.
    EXPECT_EQ(child->opacity(), 128);

    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->displayedOpacity(), 128) << "a new child takes the cascaded values";
    parent->setOpacity(255);
    EXPECT_EQ(child->displayedOpacity(), 128);
}

TEST_F(NodeTest, WeakNodeRefReadsNullOnceTheNodeIsGone) {
    Node* view = Node::create();
    root->addChild(view, 0, 1901);
    engine::WeakNodeRef weak(view);
    EXPECT_EQ(weak.get(), view);
    EXPECT_TRUE(weak.isChildOf(root.get()));

    view->removeFromParent();
    // After leaving its parent the node is held by the release pool alone, so this drain destroys
    // it. From here on `view` dangles and must not be used.
    driver.step();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak.isChildOf(root.get()));
    // The typed read must accept a node that is gone and give null, just like get().
    EXPECT_EQ(weak.as<engine::Layer>(), nullptr);
}

TEST_F(NodeTest, ANodeRemovingItselfDuringEnterIsSafe) {
    // A child that leaves its parent as soon as it enters, and takes a sibling with it.
    class Leaver : public Node {
    public:
        bool init() override { return Node::init(); }
        void onEnter() override {
            Node::onEnter();
            // The sibling has to be fetched first: once this node has left, it has no parent
            // through which to find it.
            if (Node* sibling = parent()->childByTag(2))
                sibling->removeFromParent();
            removeFromParent();
        }
    };
    root->addChild(engine::createAutoreleased<Leaver>(), 0, 1);
    root->addChild(Node::create(), 0, 2);
    root->addChild(Node::create(), 0, 3);
    // Both removals happen while the root is still entering its children. The walk has to cope
    // with a list that shrinks beneath it and still reach child 3.
    root->onEnter();
    EXPECT_EQ(tagsOf(root.get()), std::vector<int>({3}));
    EXPECT_TRUE(root->childByTag(3)->isRunning());
    root->onExit();
    // The count includes the root itself: the root and child 3.
    EXPECT_EQ(testsupport::countNodes(root.get()), 2u);
}

} // namespace
