#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {

// Constant-initialised, so lines written while other files' statics are made see it.
std::atomic<int> detail::logThresholdLevel{static_cast<int>(LogLevel::Debug)};

namespace {

// Big enough for every line the game writes in normal play.
constexpr int kStackLine = 512;

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

void writeDefault(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "E " : level == LogLevel::Debug ? "D " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

// Hands the text to the sink where it lies: a line costs no copy on its way.
void deliver(LogLevel level, std::string_view line) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    const LogSink& sink = currentSink();
    if (sink)
        sink(level, line);
    else
        writeDefault(level, line);
}

void formatAndDeliver(LogLevel level, const char* format, va_list args) {
    char stackLine[kStackLine];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(stackLine, sizeof(stackLine), format, copy);
    va_end(copy);
    if (needed <= 0)
        return deliver(level, std::string_view());
    if (needed < kStackLine)
        return deliver(level, std::string_view(stackLine, static_cast<size_t>(needed)));
    std::unique_ptr<char[]> longLine(new char[static_cast<size_t>(needed) + 1]);
    std::vsnprintf(longLine.get(), static_cast<size_t>(needed) + 1, format, args);
    deliver(level, std::string_view(longLine.get(), static_cast<size_t>(needed)));
}

} // namespace

void logText(LogLevel level, const std::string& line) {
    if (logEnabled(level))
        deliver(level, line);
}

void logText(LogLevel level, const char* text, size_t length) {
    if (logEnabled(level))
        deliver(level, text ? std::string_view(text, length) : std::string_view());
}

void log(const char* format, ...) {
    if (!logEnabled(LogLevel::Info))
        return;
    va_list args;
    va_start(args, format);
    formatAndDeliver(LogLevel::Info, format, args);
    va_end(args);
}

void logAt(LogLevel level, const char* format, ...) {
    if (!logEnabled(level))
        return;
    va_list args;
    va_start(args, format);
    formatAndDeliver(level, format, args);
    va_end(args);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setLogThreshold(LogLevel level) {
    detail::logThresholdLevel.store(static_cast<int>(level), std::memory_order_relaxed);
}

LogLevel logThreshold() {
    return static_cast<LogLevel>(detail::logThresholdLevel.load(std::memory_order_relaxed));
}

bool logLevelFromName(const std::string& name, LogLevel* level) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::pair<const char*, LogLevel> names[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"error", LogLevel::Error}};
    for (const auto& [text, value] : names)
        if (lower == text) {
            *level = value;
            return true;
        }
    return false;
}

} // namespace engine
