#include "data/Hook.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {
std::vector<const HookBase*>& registry() {
    static std::vector<const HookBase*> hooks;
    return hooks;
}
} // namespace

HookBase::HookBase(const char* name, const char* owner) : name_(name), owner_(owner) {
    registry().push_back(this);
}

HookBase::HookBase(const HookBase& other) : name_(other.name_), owner_(other.owner_) {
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
    engine::log("%s: not available (filled by %s)", name_, owner_);
}
