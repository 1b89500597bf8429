#pragma once

// What every fuzz target shares: log lines are dropped (they would slow each run down and
// flood the output), and a private folder under the system's temporary folder serves as the
// writable folder and the only search path, so that file readers read what a run wrote.

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzsupport {

inline const std::string& folder() {
    static const std::string path = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        char pattern[] = "/tmp/game-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        std::string dir = made ? std::string(made) + "/" : std::string("/tmp/");
        engine::FileUtils& files = engine::FileUtils::shared();
        files.setWritablePath(dir);
        files.setSearchPaths({dir});
        static const std::string removeAtExit = dir;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removeAtExit, ignored);
        });
        return dir;
    }();
    return path;
}

// Writes the bytes to a file below the folder (creating its folders) and returns its full path.
inline std::string writeFile(const std::string& relative, const uint8_t* data, std::size_t size) {
    const std::string path = folder() + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

inline std::string writeFile(const std::string& relative, const std::string& bytes) {
    return writeFile(relative, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// A helper that takes bytes from the front of the input for choices and leaves the rest.
class Input {
public:
    Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return size_ == 0; }
    uint8_t byte() {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    uint32_t u32() {
        return uint32_t(byte()) | uint32_t(byte()) << 8 | uint32_t(byte()) << 16 | uint32_t(byte()) << 24;
    }
    std::string take(std::size_t count) {
        count = count < size_ ? count : size_;
        std::string out(reinterpret_cast<const char*>(data_), count);
        data_ += count;
        size_ -= count;
        return out;
    }
    std::string rest() { return take(size_); }

private:
    const uint8_t* data_;
    std::size_t size_;
};

} // namespace fuzzsupport
