/*
 * Installs a log sink that stores each line, and puts the earlier sink back at the end. The mutex
 * guards the lines, as logging may come from other threads.
 */
#include "tests/support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay where it is.
    previous_ = engine::setLogSink([this](engine::LogLevel, std::string_view line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() { engine::setLogSink(std::move(previous_)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

// No lock is taken here: count takes the mutex, which is not recursive.
bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

std::size_t LogCapture::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t n = 0;
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos)
            ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

} // namespace testsupport
