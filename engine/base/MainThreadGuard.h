#pragma once

namespace engine {

// Checks of debug builds that turn a silent fault into a log line and an abort: engine state (the
// node tree, the scheduler, the release pool) changed from a thread other than the main one, and a
// reference-counted object destroyed while a release for it still waits in the release pool.
//
// On in builds without NDEBUG, and wherever GAME_DEBUG_CHECKS=1 is in the environment at the
// first check (the test programs run with it); off otherwise, where a check costs one flag test.
// The main thread is the one that made the director, or else the one that passed the first check.
class MainThreadGuard {
public:
    static bool enabled();
    // For tests of the checks themselves.
    static void setEnabled(bool on);

    static void recordMainThread();
    static bool onMainThread();

    // Logs what was done off the main thread and how to mend it, then aborts (when enabled).
    static void check(const char* what) {
        if (enabled())
            checkThread(what);
    }
    // Logs the fault, then aborts (when enabled).
    static void fail(const char* what);

private:
    static void checkThread(const char* what);
};

} // namespace engine
