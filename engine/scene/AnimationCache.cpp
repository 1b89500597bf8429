/*
 * Maps names to retained animations in one process-wide store.
 */
#include "engine/scene/AnimationCache.h"

#include "engine/base/Log.h"

namespace engine {

AnimationCache& AnimationCache::shared() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) {
        logAt(LogLevel::Error, "animation cache: no animation given for %s", name.c_str());
        return;
    }
    // Assigning over an existing name releases the reference to the animation it replaces.
    animations_[name] = Retained<Animation>(animation);
}

Animation* AnimationCache::animationNamed(const std::string& name) const {
    auto found = animations_.find(name);
    // The caller gets a borrowed pointer and must retain it to keep it beyond the entry's removal.
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

} // namespace engine
