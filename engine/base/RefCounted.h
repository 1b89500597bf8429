#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

// Base of every engine object: an intrusive reference count that starts at one for the
// creator. `autorelease` hands the creator's reference to the release pool, which gives it
// back when the director drains the pool at the end of a frame.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    void retain() { ++references_; }
    // Drops one reference; the object deletes itself when none is left.
    void release() {
        if (references_ > 1)
            --references_;
        else
            releaseLast();
    }
    // Queues one release for the next drain of the release pool and returns this object.
    RefCounted* autorelease();

    unsigned referenceCount() const { return references_; }
    // True while at least one release for this object waits in the release pool.
    bool isInReleasePool() const { return pendingReleases_ > 0; }

    // Scripts: the script support marks an object when it hands it to the scripts; destroying a
    // marked object then calls the hook (set by the script support), which detaches the scripts'
    // values from it. Objects never handed to a script pay one flag test.
    using ScriptDestructionHook = void (*)(RefCounted* object);
    static void setScriptDestructionHook(ScriptDestructionHook hook);
    void markHandedToScripts() { handedToScripts_ = true; }
    bool wasHandedToScripts() const { return handedToScripts_; }

private:
    friend class ReleasePool;
    // The release of the last reference, or of one that is not there.
    void releaseLast();

    unsigned references_ = 1;
    unsigned pendingReleases_ = 0;
    bool handedToScripts_ = false;
};

// The main thread's pool of deferred releases.
class ReleasePool {
public:
    static ReleasePool& shared();

    void add(RefCounted* object);
    // Releases every queued object once, in the order they were queued. Objects that are
    // autoreleased while draining wait for the next drain.
    void drain();
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<RefCounted*> objects_;
};

// The pattern of every `create` function: allocate, run `init` with the arguments, hand the
// object to the release pool; a failed `init` deletes it and yields null.
template <class T, class... Args> T* createAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Marks the constructor of Retained that takes over the caller's reference instead of adding one.
struct AdoptReference {};
inline constexpr AdoptReference adopt{};

// Retains on construction and releases on destruction: an owning pointer to an engine object.
// `Retained<T>(object, adopt)` takes over a reference the caller holds (of an object made with
// `new`, which starts with one); `makeRetained<T>(...)` makes one that only the result holds.
template <class T> class Retained {
public:
    Retained() = default;
    Retained(T* object) : object_(object) { // NOLINT(google-explicit-constructor)
        if (object_)
            object_->retain();
    }
    Retained(T* object, AdoptReference) : object_(object) {}
    Retained(const Retained& other) : Retained(other.object_) {}
    Retained(Retained&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    Retained& operator=(Retained other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Retained() {
        if (object_)
            object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset(T* object = nullptr) { *this = Retained(object); }

private:
    T* object_ = nullptr;
};

// A new T held by the result alone (not by the release pool).
template <class T, class... Args> Retained<T> makeRetained(Args&&... args) {
    return Retained<T>(new T(std::forward<Args>(args)...), adopt);
}

} // namespace engine
