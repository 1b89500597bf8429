#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/Animation.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine {

// Animations kept under names, each held by one reference. Main thread only.
class AnimationLibrary {
public:
    static AnimationLibrary& shared();

    // Adds or replaces; a null animation is ignored (with a log line).
    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has that name.
    Animation* animationNamed(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations() { animations_.clear(); }
    std::size_t animationCount() const { return animations_.size(); }

    void resetForTests() { removeAllAnimations(); }

private:
    AnimationLibrary() = default;
    AnimationLibrary(const AnimationLibrary&) = delete;
    AnimationLibrary& operator=(const AnimationLibrary&) = delete;

    std::map<std::string, Retained<Animation>> animations_;
};

} // namespace engine
