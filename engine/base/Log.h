#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Error };

// Receives every finished log line. The default sink writes to standard error.
using LogSink = std::function<void(LogLevel, const std::string&)>;

// Writes one printf-style line at info level.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logAt(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logText(LogLevel level, const std::string& line);

// Replaces the sink (an empty function restores the default) and returns the previous one.
// Safe to call from any thread; lines from several threads never interleave.
LogSink setLogSink(LogSink sink);

} // namespace engine
