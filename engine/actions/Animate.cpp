/*
 * Turns progress into sprite frames. Starting fills a table of frame start times, and update walks
 * it with a cursor that moves forward within a pass and returns to zero when a later pass begins.
 * A frame is therefore set on the sprite when it is reached, not on every update. Stopping puts
 * the old frame back, if one was kept.
 */
#include "engine/actions/Animate.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

AnimateAction* AnimateAction::create(Animation* animation) {
    if (!animation) {
        logAt(LogLevel::Error, "animate: no animation");
        return nullptr;
    }
    return createAutoreleased<AnimateAction>(animation);
}

bool AnimateAction::init(Animation* animation) {
    animation_.reset(animation);
    return initWithDuration(animation->duration());
}

void AnimateAction::start(Node* target) {
    // The animation may have changed since the action was made.
    setDuration(animation_->duration());
    IntervalAction::start(target);
    starts_.clear();
    const float total = animation_->totalDelayUnits();
    float units = 0.f;
    for (const Animation::Frame& frame : animation_->frames()) {
        // Delays of 1, 1 and 2 units give starts of 0, 0.25 and 0.5.
        starts_.push_back(total > 0.f ? units / total : 0.f);
        units += frame.delayUnits;
    }
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_)
        logAt(LogLevel::Error, "animate: node %p is not a sprite; nothing to animate", static_cast<void*>(target));
    original_.reset(sprite_ && animation_->restoresOriginalFrame() ? sprite_->shownFrame() : nullptr);
    nextFrame_ = 0;
    pass_ = 0;
}

void AnimateAction::update(float progress) {
    const auto& frames = animation_->frames();
    // A frame count that changed since the start no longer matches starts_, so nothing is shown
    // until a restart.
    if (!target_ || !sprite_ || frames.empty() || frames.size() != starts_.size())
        return;
    const unsigned passes = animation_->loops();
    if (progress >= 1.f) {
        // The end: the last frame of the last pass.
        if (pass_ + 1 < passes || nextFrame_ < frames.size())
            sprite_->showFrame(frames.back().frame.get());
        pass_ = passes - 1;
        nextFrame_ = frames.size();
        return;
    }
    const float passes_done = progress > 0.f ? progress * float(passes) : 0.f;
    const unsigned pass = static_cast<unsigned>(passes_done);
    if (pass > pass_) {
        pass_ = pass;
        nextFrame_ = 0;
    }
    // With two loops, progress 0.8 is 1.6 passes: pass 1, 0.6 of the way through it.
    const float within = passes_done - float(pass);
    std::size_t show = frames.size();
    while (nextFrame_ < frames.size() && starts_[nextFrame_] <= within)
        show = nextFrame_++;
    if (show < frames.size())
        sprite_->showFrame(frames[show].frame.get());
}

void AnimateAction::stop() {
    // Restoring needs target_, so it comes before the base stop, which clears it.
    if (target_ && sprite_ && original_)
        sprite_->showFrame(original_.get());
    original_.reset();
    sprite_ = nullptr;
    IntervalAction::stop();
}

} // namespace engine
