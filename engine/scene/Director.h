#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/input/DeviceKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Scheduler.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Scene;

// How the design resolution is fitted into the frame.
enum class FitPolicy {
    // Scale to cover the whole frame, keeping the aspect ratio, cropping the excess.
    Cover,
    // Scale to fit inside the frame, keeping the aspect ratio (the rest stays empty).
    Contain,
    // Stretch each axis to the frame.
    Stretch,
};

// The main loop and the scene stack. There is one director (`shared()`); it owns the scheduler,
// the action manager and the input dispatchers.
//
// Scene changes requested during a frame (run, replace, push, pop) take effect in the scene
// switch of the next `step`; until then `runningScene()` is the old scene. In a switch the old
// scene exits (and is cleaned up when it leaves the stack: replace and pop) before the new
// scene enters; the new scene's onEnterTransitionDidFinish follows its onEnter.
//
// Sizes: the frame is the device surface in pixels; the design resolution is the space the
// game lays out in. `designResolution()` is the design size; `visibleSize()` and `visibleOrigin()` give
// the part of the design space that the frame shows (all in design units).
//
// Time never comes from a clock: `step(dt)` runs one frame with the given seconds.
class Director {
public:
    static Director& shared();

    Scheduler& scheduler() { return *scheduler_; }
    ActionRunner& actionRunner() { return *actionRunner_; }
    TouchDispatcher& touchDispatcher() { return *touchDispatcher_; }
    DeviceKeyDispatcher& deviceKeyDispatcher() { return *deviceKeyDispatcher_; }

    // Scene stack.
    void start(Scene* scene);
    void replace(Scene* scene);
    void push(Scene* scene);
    // Pops the top scene; popping the last one ends the director.
    void pop();
    Scene* runningScene() const;
    std::size_t sceneCount() const { return stack_.size(); }

    // Sizes.
    void setFrameSize(float width, float height);
    Size frameSize() const { return frameSize_; }
    void setDesignResolution(float width, float height, FitPolicy policy);
    Size designResolution() const { return designSize_; }
    FitPolicy fitPolicy() const { return policy_; }
    Size visibleSize() const;
    Point visibleOrigin() const;
    // Frame pixels per design unit on each axis.
    float viewScaleX() const { return scaleX_; }
    float viewScaleY() const { return scaleY_; }
    void setContentScaleFactor(float factor);
    float contentScaleFactor() const { return contentScaleFactor_; }
    // Between frame pixels (origin top-left, y down) and design units (origin bottom-left, y up).
    Point screenToDesign(const Point& screen) const;
    Point designToScreen(const Point& design) const;

    // Frames.
    void setFrameInterval(double seconds);
    double frameInterval() const { return frameInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Ends the director at the next step: the scenes exit and are cleaned up, no frame runs
    // any more, and `hasEnded()` turns true.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }

    // One main-loop iteration with `dt` seconds: the main-thread queue, the scheduler (actions
    // first), the pending scene switch, the release pool. Does nothing while the animation is
    // stopped or after the end, and then returns false.
    bool step(float dt);
    unsigned long long frameCount() const { return frames_; }

    // Back to the state of a new director: the scenes exit and are cleaned up, every schedule,
    // action, touch handler and device-key handler is dropped, the main-thread queue is emptied,
    // the sizes and settings return to their defaults and the release pool is drained.
    void resetForTests();

private:
    Director();
    ~Director();
    void applyPendingScene();
    void updateViewport();
    void finishEnd();

    std::unique_ptr<Scheduler> scheduler_;
    Retained<ActionRunner> actionRunner_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<DeviceKeyDispatcher> deviceKeyDispatcher_;

    std::vector<Retained<Scene>> stack_;
    Retained<Scene> running_;
    Retained<Scene> next_;

    Size frameSize_;
    Size designSize_;
    FitPolicy policy_ = FitPolicy::Cover;
    bool designSet_ = false;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    Point viewportOrigin_;
    float contentScaleFactor_ = 1.f;
    double frameInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
    unsigned long long frames_ = 0;
};

} // namespace engine
