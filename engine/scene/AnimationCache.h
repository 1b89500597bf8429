#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Animation.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine {

// Animations kept under names, each held by one reference. Main thread only.
class AnimationCache {
public:
    static AnimationCache& shared();

    // Adds or replaces; a null animation is ignored (with a log line).
    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has that name.
    Animation* animationNamed(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations() { animations_.clear(); }
    std::size_t animationCount() const { return animations_.size(); }

    void resetForTests() { removeAllAnimations(); }

private:
    AnimationCache() = default;
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    std::map<std::string, Retained<Animation>> animations_;
};

} // namespace engine
