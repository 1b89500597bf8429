#pragma once

#include <atomic>
#include <cstdint>

// The server clock in milliseconds since 1970-01-01 UTC: set by the receive thread from every
// envelope that carries the server's time and advanced by the clock timer on the main thread. One
// 64-bit atomic value, so neither side ever sees a torn value. It is the storage behind the global
// game state's `serverTime`.
class ServerClock {
public:
    static int64_t now() { return value_.load(std::memory_order_relaxed); }
    static void set(int64_t milliseconds) { value_.store(milliseconds, std::memory_order_relaxed); }
    static void advance(int64_t milliseconds) { value_.fetch_add(milliseconds, std::memory_order_relaxed); }

private:
    static std::atomic<int64_t> value_;
};
