#pragma once

namespace testsupport {

// A manual clock for the director: each frame is one `Director::step` with a fixed interval.
// Creating a driver returns the director to its initial state (`resetForTests`), and so does
// destroying it, so that each test starts and ends with an empty director.
class FrameDriver {
public:
    explicit FrameDriver(float frameInterval = 1.f / 30.f);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // One frame; false when the director ran none (animation stopped or ended).
    bool step();
    // `frames` frames.
    void steps(int frames);
    // Runs whole frames until at least `seconds` have passed and returns how many ran.
    int advance(float seconds);
    // One frame of an arbitrary length.
    bool stepBy(float dt);

    float frameInterval() const { return interval_; }
    void setFrameInterval(float seconds) { interval_ = seconds; }
    // Seconds stepped so far by this driver.
    double elapsed() const { return elapsed_; }
    int framesRun() const { return frames_; }

private:
    float interval_;
    double elapsed_ = 0.0;
    int frames_ = 0;
};

} // namespace testsupport
