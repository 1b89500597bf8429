#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

void writeDefault(LogLevel level, const std::string& line) {
    const char* prefix = level == LogLevel::Error ? "E " : level == LogLevel::Debug ? "D " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

std::string formatArgs(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(needed));
}

} // namespace

void logText(LogLevel level, const std::string& line) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink())
        currentSink()(level, line);
    else
        writeDefault(level, line);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatArgs(format, args);
    va_end(args);
    logText(LogLevel::Info, line);
}

void logAt(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatArgs(format, args);
    va_end(args);
    logText(level, line);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

} // namespace engine
