/*
 * Steps the shared director by hand and keeps its own count of frames and seconds. Every way of
 * running frames ends in stepBy.
 */
#include "tests/support/FrameDriver.h"

#include "engine/scene/Director.h"

#include <cmath>

namespace testsupport {

FrameDriver::FrameDriver(float frameInterval) : interval_(frameInterval) {
    engine::Director::shared().resetForTests();
}

FrameDriver::~FrameDriver() {
    engine::Director::shared().resetForTests();
}

bool FrameDriver::stepBy(float dt) {
    bool ran = engine::Director::shared().step(dt);
    // Time and frames are counted even when the director reports that it ran nothing.
    elapsed_ += dt;
    ++frames_;
    return ran;
}

bool FrameDriver::step() {
    return stepBy(interval_);
}

void FrameDriver::steps(int frames) {
    for (int i = 0; i < frames; ++i)
        step();
}

int FrameDriver::advance(float seconds) {
    // The negated comparisons also turn away NaN.
    if (!(seconds > 0.f) || !(interval_ > 0.f))
        return 0;
    // A small tolerance keeps 1.0 s at 1/30 s from turning into 31 frames through rounding.
    int frames = static_cast<int>(std::ceil(seconds / interval_ - 1e-4f));
    // A tiny positive time falls to zero frames through the tolerance, so it is raised to one.
    if (frames < 1)
        frames = 1;
    steps(frames);
    return frames;
}

} // namespace testsupport
