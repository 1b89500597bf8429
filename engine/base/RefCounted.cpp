#include "engine/base/RefCounted.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadGuard.h"

#include <cstdio>

namespace engine {
namespace {

RefCounted::ScriptDestructionHook scriptDestructionHook = nullptr;

} // namespace

void RefCounted::setScriptDestructionHook(ScriptDestructionHook hook) {
    scriptDestructionHook = hook;
}

RefCounted::~RefCounted() {
    if (handedToScripts_ && scriptDestructionHook)
        scriptDestructionHook(this);
    if (pendingReleases_ > 0) {
        // The pool would release freed memory at its next drain.
        char what[128];
        std::snprintf(what, sizeof what, "object %p deleted while %u release(s) wait in the release pool",
                      static_cast<void*>(this), pendingReleases_);
        MainThreadGuard::fail(what);
    }
}

void RefCounted::releaseLast() {
    if (references_ == 0) {
        logAt(LogLevel::Error, "release of object %p with no reference left", static_cast<void*>(this));
        return;
    }
    references_ = 0;
    delete this;
}

RefCounted* RefCounted::autorelease() {
    ReleasePool::shared().add(this);
    return this;
}

ReleasePool& ReleasePool::shared() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::add(RefCounted* object) {
    MainThreadGuard::check("autorelease");
    ++object->pendingReleases_;
    objects_.push_back(object);
}

void ReleasePool::drain() {
    MainThreadGuard::check("draining the release pool");
    std::vector<RefCounted*> batch;
    batch.swap(objects_);
    for (RefCounted* object : batch) {
        --object->pendingReleases_;
        object->release();
    }
}

} // namespace engine
