#include "engine/base/MainThreadGuard.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace engine {
namespace {

bool enabledAtStart() {
#ifndef NDEBUG
    return true;
#else
    const char* value = std::getenv("GAME_DEBUG_CHECKS");
    return value && std::strcmp(value, "1") == 0;
#endif
}

std::atomic<bool>& enabledFlag() {
    static std::atomic<bool> flag{enabledAtStart()};
    return flag;
}

std::mutex mainThreadLock;
bool mainThreadKnown = false;
std::thread::id mainThread;

} // namespace

bool MainThreadGuard::enabled() {
    return enabledFlag().load(std::memory_order_relaxed);
}

void MainThreadGuard::setEnabled(bool on) {
    enabledFlag().store(on);
}

void MainThreadGuard::recordMainThread() {
    std::lock_guard<std::mutex> lock(mainThreadLock);
    mainThread = std::this_thread::get_id();
    mainThreadKnown = true;
}

bool MainThreadGuard::onMainThread() {
    std::lock_guard<std::mutex> lock(mainThreadLock);
    if (!mainThreadKnown) {
        mainThread = std::this_thread::get_id();
        mainThreadKnown = true;
    }
    return mainThread == std::this_thread::get_id();
}

void MainThreadGuard::checkThread(const char* what) {
    if (onMainThread())
        return;
    logAt(LogLevel::Error,
          "main-thread guard: %s off the main thread; post it to the main-thread queue (MainThreadQueue::post)", what);
    std::abort();
}

void MainThreadGuard::fail(const char* what) {
    logAt(LogLevel::Error, "debug check: %s", what);
    if (enabled())
        std::abort();
}

} // namespace engine
