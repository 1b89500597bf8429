#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Levels in rising order of importance.
enum class LogLevel { Debug, Info, Error };

// Receives every finished log line, as a view that holds only during the call (a sink that keeps the
// line copies it). The default sink writes to standard error.
using LogSink = std::function<void(LogLevel, std::string_view)>;

// Writes one printf-style line at info level. A line is formatted once, into a buffer on the stack
// (lines above its size take one heap buffer), and only when its level is not below the threshold.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logAt(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logText(LogLevel level, const std::string& line);
// A finished line of `length` bytes (for callers that build their own line without printf).
void logText(LogLevel level, const char* text, size_t length);

// Replaces the sink (an empty function restores the default) and returns the previous one.
// Safe to call from any thread; lines from several threads never interleave.
LogSink setLogSink(LogSink sink);

// Lines below the threshold are dropped before they are formatted. The default, Debug, writes
// every line. Any thread.
void setLogThreshold(LogLevel level);
LogLevel logThreshold();
namespace detail {
// The threshold's level, read on every line's way (a relaxed load).
extern std::atomic<int> logThresholdLevel;
} // namespace detail
inline bool logEnabled(LogLevel level) {
    return static_cast<int>(level) >= detail::logThresholdLevel.load(std::memory_order_relaxed);
}
// "debug", "info" or "error" (any case); false for anything else.
bool logLevelFromName(const std::string& name, LogLevel* level);

} // namespace engine
