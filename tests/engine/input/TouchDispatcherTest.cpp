/*
 * Checks who receives a touch, in what order and until when. Probe layers in a running scene
 * append what they receive to one shared list, and the tests compare that list after injecting
 * touches. Claiming handlers are asked by ascending priority number; one that claims also gets the
 * rest of the touch, and one that swallows as well keeps it from those after it. Group handlers
 * get what is left over. The last test follows the back and menu keys to layers in the same way.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TouchInjector.h"

#include <functional>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Point;
using engine::Retained;

using Events = std::vector<std::string>;

// A layer that claims touches inside its rectangle and records what it receives.
class ProbeLayer : public engine::Layer {
public:
    // The layer comes back autoreleased, so the caller must add it to a parent or retain it before
    // the release pool is drained.
    static ProbeLayer* create(const std::string& name, Events* events, int priority, bool swallows) {
        return engine::createAutoreleased<ProbeLayer>(name, events, priority, swallows);
    }
    bool init(const std::string& name, Events* events, int priority, bool swallows) {
        if (!Layer::init())
            return false;
        name_ = name;
        // Kept as a plain pointer, so the list has to outlive the layer.
        events_ = events;
        setTouchPriority(priority);
        setSwallowsTouches(swallows);
        // Asks for touches but does not register yet: that happens when the layer enters the
        // running scene, so the priority and swallowing set above are in place by then.
        setReceivesTouches(true);
        return true;
    }
    bool onTouchBegan(engine::Touch* touch) override {
        // Decided before onBegan runs, so a callback that removes this layer cannot change the
        // answer given to the dispatcher.
        bool claims = claimArea.containsPoint(touch->location());
        events_->push_back(name_ + (claims ? " began" : " refused"));
        if (onBegan)
            onBegan();
        return claims;
    }
    void onTouchMoved(engine::Touch*) override { events_->push_back(name_ + " moved"); }
    void onTouchEnded(engine::Touch* touch) override {
        events_->push_back(name_ + " ended");
        lastLocation = touch->location();
    }
    void onTouchCancelled(engine::Touch*) override { events_->push_back(name_ + " cancelled"); }
    void onBackKey() override { events_->push_back(name_ + " back"); }
    void onMenuKey() override { events_->push_back(name_ + " menu"); }

    // Spans the whole design area, so a layer claims the centre tap unless a test narrows the
    // rectangle.
    engine::Rect claimArea{0, 0, 1280, 960};
    std::function<void()> onBegan;
    Point lastLocation;

private:
    std::string name_;
    Events* events_ = nullptr;
};

// Receives touches as a group.
struct GroupHandler : engine::MultiTouchHandler {
    // Must be set before the first touch arrives; the methods use it unchecked.
    Events* events = nullptr;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        events->push_back("group began " + std::to_string(touches.size()));
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        events->push_back("group ended " + std::to_string(touches.size()));
    }
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    // Declared first: scenes that the director still runs write into it while the driver resets.
    Events events;
    testsupport::FrameDriver driver;
    testsupport::TouchInjector touch;
    Retained<engine::Scene> scene{engine::Scene::create()};

    void SetUp() override {
        Director::shared().setDesignResolution(1280, 960, engine::FitPolicy::Cover);
        // The step after this lets the director take up the scene, so layers added by a test enter
        // a scene that is already running and register at once.
        Director::shared().start(scene.get());
        driver.step();
    }
    // The scene owns the layer, and the returned pointer is valid as long as it stays there. The z
    // value orders drawing and must have no influence on touches.
    ProbeLayer* addLayer(const std::string& name, int priority, bool swallows, int z = 0) {
        ProbeLayer* layer = ProbeLayer::create(name, &events, priority, swallows);
        scene->addChild(layer, z);
        return layer;
    }
    Events tapCentre() {
        // Drops what earlier taps left, so the result describes this tap alone.
        events.clear();
        touch.tap(Point(640, 480));
        return events;
    }
};

TEST_F(TouchDispatcherTest, LowerPrioritiesAreAskedFirstAndASwallowingClaimEndsTheDispatch) {
    struct Case {
        const char* name;
        bool dialogSwallows;
        bool dialogClaims;
        Events expected;
    };
    // With a swallowing claim the dialog is the only one asked. Without swallowing, all three
    // claim and all three get the end, again by priority. A refusing dialog is asked once and
    // hears nothing of the end.
    const std::vector<Case> cases = {
        {"swallowing claim", true, true, {"dialog began", "dialog ended"}},
        {"claim without swallowing",
         false,
         true,
         {"dialog began", "frame began", "map began", "dialog ended", "frame ended", "map ended"}},
        {"refusal passes the touch on",
         true,
         false,
         {"dialog refused", "frame began", "map began", "frame ended", "map ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Added in the opposite order of their priorities, and drawn in yet another order.
        addLayer("map", 80, false, 10);
        addLayer("frame", 50, false, 0);
        ProbeLayer* dialog = addLayer("dialog", -10, c.dialogSwallows, 5);
        // An empty rectangle does not contain the tapped point, so the dialog refuses.
        if (!c.dialogClaims)
            dialog->claimArea = engine::Rect();
        EXPECT_EQ(tapCentre(), c.expected);
        // Takes the three layers out of the dispatcher; otherwise they would answer the next
        // case's tap too.
        scene->removeAllChildren();
    }
}

TEST_F(TouchDispatcherTest, EqualPrioritiesAreAskedInTheOrderTheyWereAdded) {
    addLayer("first", 0, false);
    addLayer("second", 0, false);
    addLayer("third", -1, false);
    // The layer added last comes first because -1 is below 0; the order of adding decides just
    // between the two that share priority 0.
    EXPECT_EQ(tapCentre(),
              Events({"third began", "first began", "second began", "third ended", "first ended", "second ended"}));
}

TEST_F(TouchDispatcherTest, ChangesDuringADispatchTakeEffectAfterIt) {
    ProbeLayer* box = addLayer("box", -120, true);
    ProbeLayer* below = addLayer("below", 10, false);
    // Retained here because it has no parent until the callback adds it.
    Retained<ProbeLayer> late(ProbeLayer::create("late", &events, -130, true));
    // The message box closes itself on touch and a new swallowing layer opens at once.
    box->onBegan = [&] {
        box->removeFromParent();
        scene->addChild(late.get());
        below->setTouchPriority(-200);
    };
    // Both changes would put another layer ahead of the box at -120, namely late at -130 and below
    // at -200, yet this touch keeps the order it started with. The box has left the scene, so it
    // gets no end either.
    EXPECT_EQ(tapCentre(), Events({"box began"})) << "the claim still swallows; nobody else sees this touch";
    // The new order now holds: below is asked first at -200, does not swallow, and lets late have
    // the touch as well.
    EXPECT_EQ(tapCentre(), Events({"below began", "late began", "below ended", "late ended"}));
}

TEST_F(TouchDispatcherTest, HandlersThatLeaveStopReceivingTheirTouch) {
    ProbeLayer* owner = addLayer("owner", 0, true);
    events.clear();
    touch.begin(Point(640, 480));
    touch.move(Point(650, 480));
    // The finger is still down at this point. The move and the end that follow go to nobody, and
    // the layer gets no cancellation.
    owner->removeFromParent();
    touch.move(Point(660, 480));
    touch.end(Point(660, 480));
    EXPECT_EQ(events, Events({"owner began", "owner moved"}));
    // The dispatcher must forget the touch when it ends, even though its owner has left.
    EXPECT_EQ(Director::shared().touchDispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, StandardHandlersGetTheTouchesNoSwallowingHandlerClaimed) {
    GroupHandler group;
    group.events = &events;
    engine::TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    dispatcher.addMultiHandler(&group, -1000);
    ProbeLayer* left = addLayer("left", 0, true);
    left->claimArea = engine::Rect(0, 0, 640, 960);

    events.clear();
    // Both touches arrive in one call. The left layer claims touch 1 at x = 100 and refuses touch
    // 2 at x = 1000, outside its 640 units, so the group gets a list of one.
    dispatcher.handleTouches(engine::TouchPhase::Began, {{1, Point(100, 100)}, {2, Point(1000, 100)}});
    dispatcher.handleTouches(engine::TouchPhase::Ended, {{1, Point(100, 100)}, {2, Point(1000, 100)}});
    EXPECT_EQ(events, Events({"left began", "left refused", "group began 1", "left ended", "group ended 1"}))
        << "claiming handlers come first, whatever the priority";
    // The handler lives on this test's stack and must be unregistered before it goes out of scope.
    dispatcher.removeHandler(&group);
}

TEST_F(TouchDispatcherTest, RegistrationFollowsTheLayerAndToleratesRepeats) {
    engine::TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    Retained<ProbeLayer> layer(ProbeLayer::create("layer", &events, 0, true));
    // Not registered although init switched touches on, since the layer has no running parent yet.
    EXPECT_FALSE(dispatcher.isRegistered(static_cast<engine::ClaimingTouchHandler*>(layer.get())));
    scene->addChild(layer.get());
    EXPECT_TRUE(dispatcher.isRegistered(static_cast<engine::ClaimingTouchHandler*>(layer.get())));
    // Tries to register the same layer with other settings; the tap below must still reach it
    // once.
    dispatcher.addClaimingHandler(layer.get(), 5, false);
    EXPECT_EQ(dispatcher.handlerCount(), 1u) << "a second registration is ignored";
    EXPECT_EQ(tapCentre(), Events({"layer began", "layer ended"}));
    layer->removeFromParent();
    EXPECT_EQ(dispatcher.handlerCount(), 0u);
    // Removing a handler that is already gone has to be harmless.
    dispatcher.removeHandler(static_cast<engine::ClaimingTouchHandler*>(layer.get()));
    EXPECT_EQ(tapCentre(), Events());
}

TEST_F(TouchDispatcherTest, ScreenPointsArriveInDesignUnitsOfTheVisibleArea) {
    // Covering 1920 by 1080 with 1280 by 960 takes the larger scale, 1920 / 1280 = 1.5. Of the
    // height, 1080 / 1.5 = 720 units stay visible, and the other 240 are cut evenly, 120 at the
    // bottom and 120 at the top. Screen y runs down and design y runs up, so pixel (0, 0) is (0,
    // 840).
    Director::shared().setFrameSize(1920, 1080);
    ProbeLayer* layer = addLayer("layer", 0, true);
    touch.tap(Point(0, 0));
    // The top-left pixel shows the top-left corner of the visible rectangle (0, 120) + (0, 720).
    EXPECT_TRUE(layer->lastLocation.nearlyEquals(Point(0, 840), 1e-3f));
    touch.tap(testsupport::TouchInjector::screenPointFor(Point(300, 200)));
    EXPECT_TRUE(layer->lastLocation.nearlyEquals(Point(300, 200), 1e-3f));
}

TEST_F(TouchDispatcherTest, KeysReachTheLayersThatEnabledThemWhileTheyRun) {
    ProbeLayer* scenePart = addLayer("scene", 0, false);
    ProbeLayer* other = addLayer("other", 0, false);
    scenePart->setReceivesDeviceKeys(true);
    events.clear();
    touch.pressBack();
    touch.pressMenu();
    EXPECT_EQ(events, Events({"scene back", "scene menu"}));
    // Enabled while the layer is already running, which has to register it at once. Leaving the
    // scene takes the other one out, so one handler remains.
    other->setReceivesDeviceKeys(true);
    scenePart->removeFromParent();
    events.clear();
    touch.pressBack();
    EXPECT_EQ(events, Events({"other back"}));
    EXPECT_EQ(Director::shared().deviceKeyDispatcher().handlerCount(), 1u);
}

} // namespace
