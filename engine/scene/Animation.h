#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/SpriteFrame.h"

#include <cstddef>
#include <vector>

namespace engine {

class ObjectArray;

// A frame-by-frame animation: sprite frames, each shown for a number of delay units, one unit
// lasting `delayPerUnit` seconds; played `loops` times. It holds references to its frames.
// An animation without frames lasts no time and shows nothing.
class Animation : public RefCounted {
public:
    struct Frame {
        Retained<SpriteFrame> frame;
        float delayUnits = 1.f;
    };

    static Animation* create();
    // Each frame shown for `delayPerFrame` seconds; null entries are left out.
    static Animation* createFromFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                       unsigned loops = 1);
    // The same from an engine array; elements that are not sprite frames are left out.
    static Animation* createFromFrames(const ObjectArray* frames, float delayPerFrame, unsigned loops = 1);

    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops);

    // Appends a frame (a null frame is left out).
    void addFrame(SpriteFrame* frame, float delayUnits = 1.f);
    const std::vector<Frame>& frames() const { return frames_; }
    std::size_t frameCount() const { return frames_.size(); }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds > 0.f ? seconds : 0.f; }
    float delayPerUnit() const { return delayPerUnit_; }
    // At least 1.
    void setLoops(unsigned loops) { loops_ = loops > 0 ? loops : 1; }
    unsigned loops() const { return loops_; }
    // When set, the sprite shows again, at the end, the frame it showed before the animation.
    void setRestoresOriginalFrame(bool restores) { restoresOriginalFrame_ = restores; }
    bool restoresOriginalFrame() const { return restoresOriginalFrame_; }

    float totalDelayUnits() const { return totalUnits_; }
    // One pass in seconds.
    float passDuration() const { return totalUnits_ * delayPerUnit_; }
    // All loops in seconds.
    float duration() const { return passDuration() * float(loops_); }

private:
    std::vector<Frame> frames_;
    float delayPerUnit_ = 0.f;
    float totalUnits_ = 0.f;
    unsigned loops_ = 1;
    bool restoresOriginalFrame_ = false;
};

} // namespace engine
