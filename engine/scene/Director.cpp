/*
 * Runs the frame loop's logic, the scene stack and the mapping between screen and design
 * coordinates. Stack calls only record the wanted scene in `next_`; `step` makes the switch after
 * the scheduler has run, so scenes do not change in the middle of a callback. A requested end is
 * likewise carried out by the next step, after which steps return false. Changes of frame size,
 * design size or policy go through `updateViewport`, which refreshes the scales and origin used by
 * the conversions.
 */
#include "engine/scene/Director.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadGuard.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDefaultFrameWidth = 1280.f;
constexpr float kDefaultFrameHeight = 960.f;
constexpr double kDefaultAnimationInterval = 1.0 / 60.0;

// Refuses infinities and NaN too, since the scales are used as divisors.
bool usableScale(float scale) {
    return std::isfinite(scale) && scale > 0.f;
}

} // namespace

Director& Director::shared() {
    // Never destroyed: nodes released during static destruction still reach the scheduler.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionRunner_(makeRetained<ActionRunner>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      deviceKeyDispatcher_(std::make_unique<DeviceKeyDispatcher>()),
      frameSize_(kDefaultFrameWidth, kDefaultFrameHeight), designSize_(frameSize_) {
    MainThreadGuard::recordMainThread();
    ActionRunner* actions = actionRunner_.get();
    // The runner is driven like any other scheduled target; the callback captures a plain pointer,
    // so the destructor unschedules it.
    scheduler_->scheduleFrameUpdate(actions, Scheduler::kSystemPriority, [actions](float dt) { actions->update(dt); });
    updateViewport();
}

Director::~Director() {
    scheduler_->unscheduleAll(actionRunner_.get());
}

Scene* Director::runningScene() const {
    return running_.get();
}

void Director::start(Scene* scene) {
    if (!scene) {
        logAt(LogLevel::Error, "director: start without a scene");
        return;
    }
    if (!stack_.empty()) {
        logAt(LogLevel::Error, "director: start while a scene runs; use replace");
        return;
    }
    push(scene);
}

void Director::replace(Scene* scene) {
    if (!scene) {
        logAt(LogLevel::Error, "director: replace without a scene");
        return;
    }
    // Only the top of the stack is exchanged, so covered scenes stay; on an empty stack this acts
    // like a first push.
    if (stack_.empty())
        stack_.emplace_back(scene);
    else
        stack_.back() = Retained<Scene>(scene);
    next_ = Retained<Scene>(scene);
}

void Director::push(Scene* scene) {
    if (!scene) {
        logAt(LogLevel::Error, "director: push without a scene");
        return;
    }
    stack_.emplace_back(scene);
    next_ = Retained<Scene>(scene);
}

void Director::pop() {
    if (stack_.empty()) {
        logAt(LogLevel::Error, "director: pop with no scene");
        return;
    }
    stack_.pop_back();
    // Popping the last scene ends the run, and clearing `next_` cancels any switch still waiting.
    if (stack_.empty()) {
        end();
        next_.reset();
        return;
    }
    next_ = stack_.back();
}

void Director::applyPendingScene() {
    // `next_` is cleared before the scene callbacks run, so a switch requested from `onEnter` is
    // kept for the next step. The local references keep both scenes alive through their callbacks.
    Retained<Scene> incoming = next_;
    next_.reset();
    Retained<Scene> outgoing = running_;
    // Pushing a scene and popping it again before a step leads back to the running one, which then
    // gets no exit or enter call.
    if (outgoing.get() == incoming.get())
        return;
    if (outgoing) {
        if (outgoing->isRunning())
            outgoing->onExit();
        // A scene that left the stack is done for good; a covered scene only waits.
        bool stillStacked = std::any_of(stack_.begin(), stack_.end(),
                                        [&](const Retained<Scene>& s) { return s.get() == outgoing.get(); });
        if (!stillStacked)
            outgoing->cleanup();
    }
    running_ = incoming;
    if (incoming) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

void Director::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    // Until a design resolution is set, the design size follows the frame.
    if (!designSet_)
        designSize_ = frameSize_;
    updateViewport();
}

void Director::setDesignResolution(float width, float height, FitPolicy policy) {
    // Written as negated comparisons so that NaN is refused as well.
    if (!(width > 0.f) || !(height > 0.f)) {
        logAt(LogLevel::Error, "director: design resolution %gx%g refused", static_cast<double>(width),
              static_cast<double>(height));
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    designSet_ = true;
    updateViewport();
}

// Derives the scales and the origin that centres the design in the frame. For a 1280x960 frame and
// a 960x640 design the ratios are 1.333 and 1.5. Cover takes 1.5 and an origin x of -80, cutting
// off the sides; Contain takes 1.333 and an origin y of about 53, leaving bars; Stretch keeps both
// ratios.
void Director::updateViewport() {
    float sx = designSize_.width > 0.f ? frameSize_.width / designSize_.width : 0.f;
    float sy = designSize_.height > 0.f ? frameSize_.height / designSize_.height : 0.f;
    switch (policy_) {
    case FitPolicy::Cover:
        sx = sy = std::max(sx, sy);
        break;
    case FitPolicy::Contain:
        sx = sy = std::min(sx, sy);
        break;
    case FitPolicy::Stretch:
        break;
    }
    if (!designSet_)
        sx = sy = 1.f;
    if (!usableScale(sx) || !usableScale(sy)) {
        // A zero frame (a surface not known yet) maps one pixel to one design unit.
        sx = sy = 1.f;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    viewportOrigin_ =
        Point((frameSize_.width - designSize_.width * sx) * 0.5f, (frameSize_.height - designSize_.height * sy) * 0.5f);
}

Size Director::visibleSize() const {
    // Only Cover hides part of the design. In the 1280x960 example at scale 1.5 about 853x640
    // units remain visible. A frame without a size falls through to the full design size.
    if (designSet_ && policy_ == FitPolicy::Cover && frameSize_.width > 0.f && frameSize_.height > 0.f)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Point Director::visibleOrigin() const {
    Size visible = visibleSize();
    // The hidden part is split evenly between both sides: (960 - 853.3) / 2 puts the left visible
    // edge at x = 53.3.
    return Point((designSize_.width - visible.width) * 0.5f, (designSize_.height - visible.height) * 0.5f);
}

void Director::setContentScaleFactor(float factor) {
    if (!usableScale(factor)) {
        logAt(LogLevel::Error, "director: content scale factor %g refused", static_cast<double>(factor));
        return;
    }
    contentScaleFactor_ = factor;
}

// Screen y grows downwards and design y upwards, hence the subtraction from the frame height. In
// the Cover example the screen's bottom left corner (0, 960) maps to (53.3, 0), the visible
// origin.
Point Director::screenToDesign(const Point& screen) const {
    return Point((screen.x - viewportOrigin_.x) / scaleX_,
                 (frameSize_.height - screen.y - viewportOrigin_.y) / scaleY_);
}

Point Director::designToScreen(const Point& design) const {
    return Point(design.x * scaleX_ + viewportOrigin_.x, frameSize_.height - (design.y * scaleY_ + viewportOrigin_.y));
}

void Director::setFrameInterval(double seconds) {
    if (!(seconds > 0.0)) {
        logAt(LogLevel::Error, "director: animation interval %g refused", seconds);
        return;
    }
    frameInterval_ = seconds;
}

bool Director::step(float dt) {
    if (ended_)
        return false;
    // Tested before `animating_`, so a requested end is carried out even while animation is
    // stopped.
    if (endRequested_) {
        finishEnd();
        return false;
    }
    if (!animating_)
        return false;
    // Queued work runs before the scheduler, so this frame's callbacks already see its effects.
    MainThreadQueue::shared().drain();
    scheduler_->update(dt);
    if (next_)
        applyPendingScene();
    // Drawing is not part of the step: the renderer turns the running scene into quads
    // through the draw pass when a frame is shown.
    ++frames_;
    // Drained last, so objects autoreleased during the step stay usable until it ends.
    ReleasePool::shared().drain();
    return true;
}

void Director::finishEnd() {
    // Members are cleared before the callbacks run, so a scene asking for the running scene during
    // `onExit` gets null. The local reference keeps the outgoing scene alive until its cleanup is
    // done.
    Retained<Scene> outgoing = running_;
    running_.reset();
    next_.reset();
    if (outgoing && outgoing->isRunning())
        outgoing->onExit();
    std::vector<Retained<Scene>> stack;
    // Swapped into a local, so the loop below is not disturbed if a cleanup call changes `stack_`.
    stack.swap(stack_);
    // The running scene first, then the covered ones from the top down; each once.
    if (outgoing)
        outgoing->cleanup();
    for (auto scene = stack.rbegin(); scene != stack.rend(); ++scene)
        if (scene->get() != outgoing.get())
            (*scene)->cleanup();
    stack.clear();
    outgoing.reset();
    endRequested_ = false;
    ended_ = true;
    animating_ = false;
    // Frees what the exit and cleanup calls autoreleased, as no later step will drain the pool.
    ReleasePool::shared().drain();
}

void Director::resetForTests() {
    // Comes first so that scenes exit and clean up while their actions and handlers are still in
    // place. It also leaves the director ended, which is why the flags are set again further down.
    finishEnd();
    scheduler_->unscheduleAllTargets();
    scheduler_->resumeTarget(actionRunner_.get());
    scheduler_->setTimeScale(1.f);
    actionRunner_->removeAllActions();
    touchDispatcher_->removeAllHandlers();
    touchDispatcher_->forgetTouches();
    touchDispatcher_->setEnabled(true);
    deviceKeyDispatcher_->removeAllHandlers();
    MainThreadQueue::shared().discardAll();
    frameSize_ = Size(kDefaultFrameWidth, kDefaultFrameHeight);
    designSize_ = frameSize_;
    designSet_ = false;
    policy_ = FitPolicy::Cover;
    // With `designSet_` false and equal sizes this gives a scale of 1 and an origin of 0.
    updateViewport();
    contentScaleFactor_ = 1.f;
    frameInterval_ = kDefaultAnimationInterval;
    animating_ = true;
    endRequested_ = false;
    ended_ = false;
    frames_ = 0;
    // A second drain, for objects autoreleased by the removals after `finishEnd`.
    ReleasePool::shared().drain();
}

} // namespace engine
