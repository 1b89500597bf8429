#pragma once

#include "engine/scene/Node.h"

// A node that runs one periodic job without being part of a scene: it enters itself when made. Mode
// 1 advances the server clock every 0.5 s; mode 2 runs the response dispatch tick every frame
// interval. Any other mode schedules nothing.
class XTimer : public engine::Node {
public:
    static constexpr int kServerClock = 1;
    static constexpr int kDispatch = 2;

    explicit XTimer(int mode);
    ~XTimer() override;

    int mode() const { return mode_; }
    // Enters the timer and schedules its job unless both are so already; the constructor calls it.
    // Calling it again restores a job that a reset of the director has dropped.
    void start();

    // Adds elapsed x 1000, truncated to whole milliseconds, to the server clock.
    void updateServerTime(float elapsed);
    // The dispatch tick: one queued response to the pre-dispatch and the observers.
    void dealMessage(float elapsed);

private:
    int mode_;
};
