/*
 * Keeps a list of the addresses of living hooks, which the constructors add to and the destructor
 * removes from, and writes the log line for a call on an empty hook.
 */
#include "data/Hook.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {
// Made on first use, so a hook with static storage can register before main whatever the order of
// the source files.
std::vector<const HookBase*>& registry() {
    static std::vector<const HookBase*> hooks;
    return hooks;
}
} // namespace

HookBase::HookBase(const char* name, const char* owner, const char* leftEmptyBecause)
    : name_(name), owner_(owner), leftEmptyBecause_(leftEmptyBecause) {
    registry().push_back(this);
}

// A copy registers its own address; saidLeftEmpty_ starts false in it, so it logs its reason once
// itself.
HookBase::HookBase(const HookBase& other)
    : name_(other.name_), owner_(other.owner_), leftEmptyBecause_(other.leftEmptyBecause_) {
    registry().push_back(this);
}

HookBase::~HookBase() {
    auto& hooks = registry();
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
}

std::vector<const HookBase*> HookBase::all() {
    return registry();
}

void HookBase::logMissing() const {
    if (leftEmptyBecause_) {
        if (!saidLeftEmpty_)
            engine::log("%s: left empty on purpose by %s: %s (said once)", name_, owner_, leftEmptyBecause_);
        saidLeftEmpty_ = true;
        return;
    }
    engine::log("%s: not available (filled by %s)", name_, owner_);
}
