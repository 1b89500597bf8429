#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// A named call from a lower layer of the game into a higher one. The owner (a screen, the map
// manager, the main interface) fills it at start-up or when it is shown and empties it when it goes;
// a call while it is empty logs one line and returns the result type's default. A hook made with a
// reason is left empty on purpose (its owner has nothing to answer it with): a call logs the reason
// once and returns the default. Every hook alive is listed by `HookBase::all()`, so a test can name
// the ones no owner filled.
class HookBase {
public:
    HookBase(const char* name, const char* owner, const char* leftEmptyBecause = nullptr);
    HookBase(const HookBase& other);
    HookBase& operator=(const HookBase&) { return *this; } // the name and owner stay with the object
    virtual ~HookBase();

    const char* name() const { return name_; }
    // The class that fills the hook.
    const char* owner() const { return owner_; }
    virtual bool filled() const = 0;
    // Why the owner leaves the hook empty; null for a hook its owner fills.
    const char* leftEmptyBecause() const { return leftEmptyBecause_; }

    // Every hook object alive, in the order they were made.
    static std::vector<const HookBase*> all();

protected:
    // "<name>: not available (filled by <owner>)", or for a hook left empty on purpose, once:
    // "<name>: left empty on purpose by <owner>: <reason> (said once)"
    void logMissing() const;

private:
    const char* name_;
    const char* owner_;
    const char* leftEmptyBecause_;
    mutable bool saidLeftEmpty_ = false;
};

template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    Hook(const char* name, const char* owner, const char* leftEmptyBecause = nullptr)
        : HookBase(name, owner, leftEmptyBecause) {}
    Hook(const Hook&) = default;
    Hook& operator=(const Hook& other) {
        fn_ = other.fn_;
        return *this;
    }
    Hook& operator=(Hook&& other) {
        fn_ = std::move(other.fn_);
        return *this;
    }

    // Fills the hook; assigning null or an empty function empties it.
    template <class F, class = std::enable_if_t<!std::is_base_of<HookBase, std::decay_t<F>>::value &&
                                                std::is_constructible<Function, F&&>::value>>
    Hook& operator=(F&& fn) {
        fn_ = Function(std::forward<F>(fn));
        return *this;
    }
    Hook& operator=(std::nullptr_t) {
        fn_ = nullptr;
        return *this;
    }
    void set(Function fn) { fn_ = std::move(fn); }
    void clear() { fn_ = nullptr; }

    bool filled() const override { return static_cast<bool>(fn_); }
    explicit operator bool() const { return filled(); }

    // Calls the owner, or logs that the hook is empty and returns R's default.
    R operator()(Args... args) const {
        if (fn_)
            return fn_(std::forward<Args>(args)...);
        logMissing();
        if constexpr (!std::is_void<R>::value)
            return R();
    }

private:
    Function fn_;
};
