/*
 * Holds animations by name in a single shared map, separate from any other store.
 */
#include "engine/scene/AnimationLibrary.h"

#include "engine/base/Log.h"

namespace engine {

AnimationLibrary& AnimationLibrary::shared() {
    static AnimationLibrary cache;
    return cache;
}

void AnimationLibrary::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) {
        logAt(LogLevel::Error, "animation cache: no animation given for %s", name.c_str());
        return;
    }
    // The map takes its own reference; an animation previously under this name loses the one held
    // here.
    animations_[name] = Retained<Animation>(animation);
}

Animation* AnimationLibrary::animationNamed(const std::string& name) const {
    auto found = animations_.find(name);
    // No reference is added for the caller, so removing or replacing the name may free the
    // animation.
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationLibrary::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

} // namespace engine
