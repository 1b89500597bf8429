/*
 * Runs the ready-made actions on a real node and checks the node's state at chosen moments, so
 * that timing, start values and order are tested together. The fixture gives each test a running
 * node with known properties, and callbacks made by mark() append letters to a shared trace that
 * shows what fired and in which order. Frames last 0.25 s unless a test sets another length, so
 * four steps make one second. Tables of cases cover the single actions, the long-frame behaviour
 * and the easing curves; the other tests combine actions in sequences, repeats, loops and
 * parallels.
 */
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

class ActionsTest : public ::testing::Test {
protected:
    testsupport::FrameDriver driver{0.25f};
    Retained<Node> root{Node::create()};
    // A bare pointer to a child that the root owns. It dangles once the child is removed, so a
    // test that removes the node must assign it again or stop using it.
    Node* node = nullptr;
    std::string trace;

    void SetUp() override {
        root->onEnter();
        node = addNode();
    }
    // A running child of the root at (10, 20), scale 2, rotation 350, opacity 200, grey.
    Node* addNode() {
        // The root takes hold of the new node at once, and that reference is the one that keeps it
        // alive across frames.
        Node* added = Node::create();
        root->addChild(added);
        added->setPosition(10, 20);
        added->setScale(2.f);
        added->setRotation(350.f);
        added->setOpacity(200);
        added->setColor(Color3(100, 100, 100));
        return added;
    }
    void TearDown() override { root->onExit(); }

    // Makes an instant action that appends one letter to the trace. It captures the fixture
    // itself, so it must not fire after the test has ended.
    CallAction* mark(char c) {
        return CallAction::create([this, c] { trace += c; });
    }
};

// Compares with a tolerance, because positions are built up from float progress and need not match
// to the last bit.
void expectPoint(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The expected values follow from the start state in addNode(). A turn from 350 to 10 takes the 20
// degrees through 360, not the 340 back, yet ends stored as 10 and not 370. A tint by +300 and
// -300 from 100 gives 250 and -50 halfway, then 400 and -200, each clamped to 0..255. Two hops in
// one second touch the ground at 0.5 s, so the height there is the starting 20; a single hop is
// then at its top, 10 + 50 = 60.
TEST_F(ActionsTest, IntervalActionsGoFromWhereTheNodeIsWhenTheyStart) {
    // Each runs 1 s on the node set up above; checked after 0.5 s and at the end.
    const struct {
        const char* name;
        std::function<Action*()> make;
        std::function<void(Node*)> middle;
        std::function<void(Node*)> end;
    } cases[] = {
        {"move_to", [] { return MoveAction::to(1, Point(110, 20)); },
         [](Node* n) { expectPoint(n->position(), Point(60, 20)); },
         [](Node* n) { expectPoint(n->position(), Point(110, 20)); }},
        {"move_by", [] { return MoveAction::by(1, Point(-10, 30)); },
         [](Node* n) { expectPoint(n->position(), Point(5, 35)); },
         [](Node* n) { expectPoint(n->position(), Point(0, 50)); }},
        {"scale_to", [] { return ScaleAction::to(1, 3); }, [](Node* n) { EXPECT_FLOAT_EQ(n->scaleX(), 2.5f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->scaleY(), 3.f); }},
        {"scale_by", [] { return ScaleAction::by(1, 0.5f, 2); }, [](Node* n) { EXPECT_FLOAT_EQ(n->scaleY(), 3.f); },
         [](Node* n) {
             // Scaling by an amount multiplies the start scale of 2 on each axis: 2 * 0.5 = 1 and
             // 2 * 2 = 4.
             EXPECT_FLOAT_EQ(n->scaleX(), 1.f);
             EXPECT_FLOAT_EQ(n->scaleY(), 4.f);
         }},
        {"rotate_to_the_short_way", [] { return RotateAction::to(1, 10); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->rotation(), 360.f); }, [](Node* n) { EXPECT_EQ(n->rotation(), 10.f); }},
        {"rotate_by", [] { return RotateAction::by(1, -90); }, [](Node* n) { EXPECT_FLOAT_EQ(n->rotation(), 305.f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->rotation(), 260.f); }},
        {"fade_to", [] { return FadeAction::to(1, 100); }, [](Node* n) { EXPECT_EQ(n->opacity(), 150); },
         [](Node* n) { EXPECT_EQ(n->opacity(), 100); }},
        {"fade_in", [] { return FadeAction::in(1); }, [](Node*) {}, [](Node* n) { EXPECT_EQ(n->opacity(), 255); }},
        {"fade_out", [] { return FadeAction::out(1); }, [](Node* n) { EXPECT_EQ(n->opacity(), 100); },
         [](Node* n) { EXPECT_EQ(n->opacity(), 0); }},
        {"tint_to", [] { return TintAction::to(1, Color3(200, 0, 100)); },
         [](Node* n) { EXPECT_EQ(n->color(), Color3(150, 50, 100)); },
         [](Node* n) { EXPECT_EQ(n->color(), Color3(200, 0, 100)); }},
        {"tint_by_clamps", [] { return TintAction::by(1, 300, -300, 0); },
         [](Node* n) { EXPECT_EQ(n->color(), Color3(250, 0, 100)); },
         [](Node* n) { EXPECT_EQ(n->color(), Color3(255, 0, 100)); }},
        {"jump_by", [] { return JumpAction::by(1, Point(100, 0), 50, 2); },
         [](Node* n) { expectPoint(n->position(), Point(60, 20)); },
         [](Node* n) { expectPoint(n->position(), Point(110, 20)); }},
        {"jump_to", [] { return JumpAction::to(1, Point(0, 0), 50, 1); },
         [](Node* n) { expectPoint(n->position(), Point(5, 60)); },
         [](Node* n) { expectPoint(n->position(), Point(0, 0)); }},
        {"bezier_by",
         [] {
             // The points are offsets from the start: two control points, then the end. Halfway a
             // cubic curve weighs them 3/8, 3/8 and 1/8, so the offset is (37.5 + 12.5, 37.5 +
             // 37.5) = (50, 75), which from (10, 20) gives (60, 95).
             return BezierAction::by(1, {Point(0, 100), Point(100, 100), Point(100, 0)});
         },
         [](Node* n) { expectPoint(n->position(), Point(60, 95)); },
         [](Node* n) { expectPoint(n->position(), Point(110, 20)); }},
        {"bezier_to",
         [] {
             // The same curve in absolute positions: each point is the relative one plus (10, 20),
             // so both cases expect equal results.
             return BezierAction::to(1, {Point(10, 120), Point(110, 120), Point(110, 20)});
         },
         [](Node* n) { expectPoint(n->position(), Point(60, 95)); },
         [](Node* n) { expectPoint(n->position(), Point(110, 20)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh node, since the one before has been moved, scaled or tinted and
        // would give other start values.
        root->removeAllChildren();
        node = addNode();
        // The action is made only now, inside the loop, because the table holds factories; a
        // finished action from an earlier case is never run again.
        node->runAction(c.make());
        driver.steps(2);
        c.middle(node);
        driver.steps(2);
        c.end(node);
        EXPECT_EQ(node->runningActionCount(), 0u);
    }
}

TEST_F(ActionsTest, JumpsLiftTheNodeBetweenHops) {
    node->runAction(JumpAction::by(1, Point(100, 0), 50, 2));
    driver.step(); // a quarter: the top of the first hop
    // With two hops a quarter of the time is half of the first hop: x is 10 + 25 and y is 20 + 50.
    expectPoint(node->position(), Point(35, 70));
}

// The relative move must take its start when its turn comes. Taken when the sequence starts, it
// would lead from (10, 20) and not from (100, 0).
TEST_F(ActionsTest, ASequenceStartsEachActionWhereThePreviousEnded) {
    node->runAction(
        SequenceAction::create({MoveAction::to(1, Point(100, 0)), MoveAction::by(1, Point(0, 50)), mark('x')}));
    driver.steps(4);
    expectPoint(node->position(), Point(100, 0));
    // The callback stands behind the second move, so the end of the first must not fire it.
    EXPECT_EQ(trace, "");
    driver.steps(2);
    expectPoint(node->position(), Point(100, 25));
    driver.steps(2);
    expectPoint(node->position(), Point(100, 50));
    // The callback takes no time, so it fires in the same frame in which the second move ends.
    EXPECT_EQ(trace, "x");
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// One frame may cover many parts of an action. Every callback it passes has to fire, once and in
// order, even when the frame is far longer than the whole action; the cases with 0.25 s check that
// parts without duration need no frame of their own.
TEST_F(ActionsTest, InstantActionsFireOnceEachAndInOrderHoweverLongTheFrame) {
    const struct {
        const char* name;
        std::function<Action*()> make;
        float frame;
        const char* expected;
    } cases[] = {
        {"long_frame_over_delays",
         [this] {
             // The delays add up to 1 s, so the 10 s frame jumps over both of them and over all
             // four callbacks.
             return SequenceAction::create(
                 {mark('a'), DelayAction::create(0.5f), mark('b'), mark('c'), DelayAction::create(0.5f), mark('d')});
         },
         10.f, "abcd"},
        {"only_instants",
         [this] {
             return SequenceAction::create({mark('x'), mark('y'), mark('z')});
         },
         0.25f, "xyz"},
        {"nested",
         [this] {
             return SequenceAction::create({SequenceAction::create({mark('1'), mark('2')}), mark('3')});
         },
         0.25f, "123"},
        {"repeat_in_one_frame",
         [this] {
             // Five rounds of 0.1 s take 0.5 s and fit into the one frame, so each round's
             // callback is due in it.
             return RepeatAction::create(SequenceAction::create({mark('r'), DelayAction::create(0.1f)}), 5);
         },
         10.f, "rrrrr"},
        {"repeat_of_an_instant", [this] { return RepeatAction::create(mark('i'), 3); }, 0.25f, "iii"},
        {"parallel",
         [this] {
             // Both callbacks are due at the start, whatever the delay between them in the list,
             // and they fire in list order.
             return ParallelAction::create({mark('p'), DelayAction::create(1), mark('q')});
         },
         10.f, "pq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The trace is shared by all cases, so letters of the case before would spoil the
        // comparison.
        trace.clear();
        node->runAction(c.make());
        driver.stepBy(c.frame);
        EXPECT_EQ(trace, c.expected);
        // Two more seconds give an action that was wrongly kept the time to fire again.
        driver.steps(8);
        EXPECT_EQ(trace, c.expected) << "nothing fires again";
        EXPECT_EQ(node->runningActionCount(), 0u);
    }
}

TEST_F(ActionsTest, AStoppedSequenceFiresNoLaterCallback) {
    Action* sequence = SequenceAction::create(
        {DelayAction::create(0.5f), mark('a'), DelayAction::create(0.5f), mark('b'), MoveAction::by(1, Point(5, 0))});
    sequence->setTag(21);
    node->runAction(sequence);
    // After 0.75 s the first delay is over and the second, due at 1 s, is not.
    driver.steps(3);
    EXPECT_EQ(trace, "a");
    node->stopActionByTag(21);
    // Three seconds are more than the whole sequence would have taken, so neither the second
    // callback nor the move can still be pending.
    driver.steps(12);
    EXPECT_EQ(trace, "a");
    expectPoint(node->position(), Point(10, 20));
}

// The parts last 1, 0.5 and 0.25 s, and the parallel action counts as 1 s long, which is when the
// callback behind it fires.
TEST_F(ActionsTest, AParallelActionRunsItsActionsTogetherForTheLongestDuration) {
    node->runAction(SequenceAction::create(
        {ParallelAction::create({MoveAction::by(1, Point(100, 0)), ScaleAction::to(0.5f, 1), FadeAction::out(0.25f)}),
         mark('e')}));
    driver.steps(2);
    // After 0.5 s the move is halfway, while the two shorter parts are done and hold their end
    // values.
    expectPoint(node->position(), Point(60, 20));
    EXPECT_FLOAT_EQ(node->scale(), 1.f);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(trace, "");
    driver.steps(2);
    expectPoint(node->position(), Point(110, 20));
    EXPECT_EQ(trace, "e");
}

TEST_F(ActionsTest, RepeatsRestartTheirActionEachTime) {
    node->runAction(RepeatAction::create(MoveAction::by(0.5f, Point(10, 0)), 3));
    driver.steps(3);
    // After 0.75 s one round is complete and the next is halfway: 10 + 10 + 5 = 25. Each round
    // starts from where the last one left the node.
    expectPoint(node->position(), Point(25, 20));
    // Seven steps make 1.75 s, a little past the 1.5 s of the three rounds, so the end value must
    // also hold.
    driver.steps(4);
    expectPoint(node->position(), Point(40, 20));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// Unlike a counted repeat, an endless one does not fire for each round that a long frame skips. It
// completes the current round and carries the remainder over.
TEST_F(ActionsTest, RepeatingForeverCausesNoBurstAfterALongFrame) {
    node->setRotation(0);
    node->runAction(LoopAction::create(RotateAction::by(1, 360)));
    node->runAction(LoopAction::create(SequenceAction::create({DelayAction::create(1), mark('t')})));
    // The action without duration runs on a node of its own, so that the count at the end covers
    // the two timed loops alone.
    Retained<Node> other(Node::create());
    root->addChild(other.get());
    std::string everyFrame;
    other->runAction(LoopAction::create(
        SequenceAction::create({CallAction::create([&everyFrame] { everyFrame += 'f'; })})));

    // 10.5 s hold ten whole rounds of 1 s and half a round more. The callback fires once, not ten
    // times, and the half round shows as 180 degrees.
    driver.stepBy(10.5f);
    EXPECT_EQ(trace, "t") << "one firing for the long frame";
    // Compared modulo a full turn, so that the check does not depend on how many turns the node
    // has stored.
    EXPECT_FLOAT_EQ(std::fmod(node->rotation(), 360.f), 180.f) << "the time left over goes into the next turn";
    // One more second on top of the half round left over passes exactly one round's end, hence a
    // single further letter; the zero-length loop has by then run in 1 + 4 = 5 frames.
    driver.steps(4);
    EXPECT_EQ(trace, "tt");
    EXPECT_EQ(everyFrame, "fffff") << "an action without duration runs once per frame";
    EXPECT_EQ(node->runningActionCount(), 2u);
}

TEST_F(ActionsTest, EasingsMapTheEndpointsExactlyAndShapeTheMiddle) {
    const Ease all[] = {Ease::In,
                        Ease::Out,
                        Ease::InOut,
                        Ease::ExponentialIn,
                        Ease::ExponentialOut,
                        Ease::ExponentialInOut,
                        Ease::SineIn,
                        Ease::SineOut,
                        Ease::SineInOut,
                        Ease::ElasticIn,
                        Ease::ElasticOut,
                        Ease::ElasticInOut,
                        Ease::BounceIn,
                        Ease::BounceOut,
                        Ease::BounceInOut,
                        Ease::BackIn,
                        Ease::BackOut,
                        Ease::BackInOut};
    for (Ease ease : all) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The ends are compared exactly, not within a tolerance: any remainder of a curve at 1
        // would leave an eased action beside its target.
        EXPECT_EQ(easedProgress(ease, 0.f), 0.f);
        EXPECT_EQ(easedProgress(ease, 1.f), 1.f);
        // Every shape is continuous: no jump at the ends or at the middle of the in-out shapes.
        for (float t : {0.001f, 0.499f, 0.501f, 0.999f})
            EXPECT_NEAR(easedProgress(ease, t), easedProgress(ease, t + 0.0005f), 0.05f) << t;
        EXPECT_NEAR(easedProgress(ease, 0.0005f), 0.f, 0.05f);
        EXPECT_NEAR(easedProgress(ease, 0.9995f), 1.f, 0.05f);
    }
    const struct {
        Ease ease;
        // Used as the exponent by In, Out and InOut and as the period by the elastic shapes; the
        // sine, exponential and bounce rows pass 0.
        float parameter;
        float t;
        float expected;
    } middles[] = {
        {Ease::In, 2, 0.5f, 0.25f},
        {Ease::In, 3, 0.5f, 0.125f},
        {Ease::Out, 2, 0.25f, 0.5f},
        {Ease::InOut, 2, 0.25f, 0.125f},
        {Ease::InOut, 2, 0.75f, 0.875f},
        {Ease::SineOut, 0, 0.5f, 0.7071068f},
        {Ease::SineInOut, 0, 0.5f, 0.5f},
        {Ease::ExponentialOut, 0, 0.5f, 0.96875f},
        {Ease::ExponentialIn, 0, 0.5f, 0.03125f},
        {Ease::BounceOut, 0, 0.5f, 0.765625f},
        {Ease::BounceIn, 0, 0.5f, 0.234375f},
    };
    // The power shapes can be checked by hand: In gives 0.5^2 = 0.25, Out takes the root,
    // 0.25^(1/2) = 0.5, and InOut at 0.25 gives (2 * 0.25)^2 / 2 = 0.125. ExponentialOut at 0.5 is
    // 1 - 2^-5 = 0.96875, and BounceIn mirrors BounceOut: 1 - 0.765625 = 0.234375.
    for (const auto& m : middles)
        EXPECT_NEAR(easedProgress(m.ease, m.t, m.parameter), m.expected, 1e-5f) << static_cast<int>(m.ease);
    // Back and elastic shapes leave the range 0..1 on the way, so an action that is eased must
    // accept progress below 0 and above 1.
    EXPECT_LT(easedProgress(Ease::BackIn, 0.2f), 0.f) << "pulls back first";
    EXPECT_GT(easedProgress(Ease::BackOut, 0.8f), 1.f) << "overshoots";
    EXPECT_GT(easedProgress(Ease::ElasticOut, 0.15f, 0.3f), 1.f) << "overshoots";
    EXPECT_NE(easedProgress(Ease::ElasticOut, 0.3f, 0.3f), easedProgress(Ease::ElasticOut, 0.3f, 0.5f))
        << "the period shapes the oscillation";
}

TEST_F(ActionsTest, AnEasedActionLandsExactlyOnItsTarget) {
    node->runAction(EasedAction::create(MoveAction::to(1, Point(110, 20)), Ease::ElasticOut));
    node->runAction(EasedAction::create(RotateAction::to(0.5f, 90), Ease::ExponentialOut));
    driver.step();
    // A linear move would be at 10 + 25 = 35 after a quarter of the time.
    EXPECT_GT(node->positionX(), 60.f) << "an out shape runs ahead of the linear one";
    driver.steps(3);
    // Exact equality is meant here, although the elastic curve swings around the target before it
    // settles.
    EXPECT_EQ(node->position(), Point(110, 20));
    EXPECT_EQ(node->rotation(), 90.f);
    EXPECT_EQ(node->runningActionCount(), 0u);
    testsupport::LogCapture log;
    // Without an action to ease there is no eased one either: the result is null, and a caller has
    // to expect it.
    EXPECT_EQ(EasedAction::create(nullptr, Ease::In), nullptr);
}

TEST_F(ActionsTest, RemovingItselfEndsTheNodeAndEveryActionOnIt) {
    // Watches the node without keeping it alive, so it can tell whether the node is gone. After
    // the removal only `root` and `weak` may be used, as `node` dangles.
    WeakNodeRef weak(node);
    node->runAction(SequenceAction::create({FadeAction::out(0.5f), RemoveSelfAction::create(), mark('x')}));
    node->runAction(SequenceAction::create({DelayAction::create(2), mark('y')}));
    driver.step();
    EXPECT_EQ(root->childCount(), 1u);
    driver.step();
    EXPECT_EQ(root->childCount(), 0u) << "removed in the frame the fade ends";
    EXPECT_FALSE(weak) << "the parent held the last reference";
    // Three seconds go past the 2 s delay of the second sequence, so its callback would have shown
    // up if it were still running.
    driver.steps(12);
    EXPECT_EQ(trace, "") << "clean-up stopped the rest of both sequences";
}

TEST_F(ActionsTest, BlinkingTogglesVisibilityAndRestoresIt) {
    for (bool visibleBefore : {true, false}) {
        SCOPED_TRACE(visibleBefore);
        // Two blinks in 1 s take 0.5 s each, which is ten frames of 0.05 s, fine enough to catch
        // both changes of each blink.
        driver.setFrameInterval(0.05f);
        node->setVisible(visibleBefore);
        node->runAction(BlinkAction::create(1, 2));
        int appearances = 0;
        bool wasVisible = node->isVisible();
        for (int frame = 0; frame < 20; ++frame) {
            driver.step();
            // Only a change from hidden to shown counts, so a node that stays visible over several
            // frames adds one and not many.
            if (node->isVisible() && !wasVisible)
                ++appearances;
            wasVisible = node->isVisible();
        }
        EXPECT_EQ(appearances, 2);
        EXPECT_EQ(node->isVisible(), visibleBefore);
        EXPECT_EQ(node->runningActionCount(), 0u);
    }
}

TEST_F(ActionsTest, InstantActionsChangeTheNodeTheyRunOn) {
    int data = 7;
    std::vector<std::string> seen;
    // None of these actions takes time, so the single step below runs the whole list in order, and
    // each callback sees the state that the entries before it have left.
    node->runAction(SequenceAction::create({
        VisibilityAction::hide(),
        CallAction::createWithNode([&](Node* n) { seen.push_back(n->isVisible() ? "shown" : "hidden"); }),
        VisibilityAction::toggle(),
        CallAction::createWithNode([&](Node* n) { seen.push_back(n->isVisible() ? "shown" : "hidden"); }),
        VisibilityAction::hide()->reversed(),
        PlaceAction::create(Point(5, 6)),
        CallAction::createWithNodeAndData(
            [&](Node* n, void* d) { seen.push_back(n == node && d == &data ? "node+data" : "wrong"); }, &data),
    }));
    driver.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "shown", "node+data"}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->position(), Point(5, 6));
}

TEST_F(ActionsTest, ByActionsReverseIntoTheWayBack) {
    // The way back is made before anything runs: it needs only the offset, (-15, -20), and not the
    // place where the node will be.
    MoveAction* there = MoveAction::by(0.5f, Point(15, 20));
    node->runAction(SequenceAction::create({there, there->reversed(), RotateAction::by(0.5f, 45)->reversed()}));
    driver.steps(2);
    expectPoint(node->position(), Point(25, 40));
    driver.steps(4);
    expectPoint(node->position(), Point(10, 20));
    // A turn by 45 reversed is a turn by -45: 350 - 45 = 305.
    EXPECT_FLOAT_EQ(node->rotation(), 305.f);
    // A move to a fixed point does not know where it will start, so it has no way back and gives
    // null.
    EXPECT_EQ(MoveAction::to(1, Point())->reversed(), nullptr);
}

// A node showing a percentage, as progress nodes do.
class Bar : public Node, public ProgressTarget {
public:
    float percentage() const override { return percent; }
    void setPercentage(float value) override { percent = value; }
    float percent = 0.f;
};

// The action reaches the value through ProgressTarget. On a node that does not implement it, the
// action only writes a log line.
TEST_F(ActionsTest, ProgressActionsDriveAProgressNode) {
    Retained<Bar> bar(createAutoreleased<Bar>());
    root->addChild(bar.get());
    bar->runAction(SequenceAction::create({ProgressAction::fromTo(2, 0, 100), ProgressAction::to(1, 40)}));
    driver.steps(4);
    // One second of the two is half of 0 to 100.
    EXPECT_FLOAT_EQ(bar->percent, 50.f);
    driver.steps(6);
    // After 2.5 s the second action is halfway from 100 to 40.
    EXPECT_FLOAT_EQ(bar->percent, 70.f) << "from where the first one left it";
    driver.steps(2);
    EXPECT_FLOAT_EQ(bar->percent, 40.f);

    testsupport::LogCapture log;
    node->runAction(ProgressAction::to(1, 50));
    driver.steps(5);
    EXPECT_TRUE(log.contains("shows no progress"));
}

} // namespace
