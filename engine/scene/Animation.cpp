/*
 * Builds animations from lists of sprite frames and keeps a running total of their delay units.
 * The factories and `init` feed the frames through `addFrame`, so the same filtering and clamping
 * applies to each.
 */
#include "engine/scene/Animation.h"

#include "engine/base/ObjectArray.h"

namespace engine {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::createFromFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerFrame, loops);
}

Animation* Animation::createFromFrames(const ObjectArray* frames, float delayPerFrame, unsigned loops) {
    std::vector<SpriteFrame*> list;
    if (frames)
        for (RefCounted* element : *frames)
            if (auto* frame = dynamic_cast<SpriteFrame*>(element))
                list.push_back(frame);
    return createAutoreleased<Animation>(list, delayPerFrame, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops) {
    for (SpriteFrame* frame : frames)
        addFrame(frame);
    setDelayPerUnit(delayPerFrame);
    setLoops(loops);
    return true;
}

void Animation::addFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame)
        return;
    // Negative units become 0, so the total never shrinks. Frames of 1 and 2 units at 0.1 seconds
    // per unit make a pass of 0.3 seconds.
    const float units = delayUnits > 0.f ? delayUnits : 0.f;
    frames_.push_back(Frame{Retained<SpriteFrame>(frame), units});
    totalUnits_ += units;
}

} // namespace engine
