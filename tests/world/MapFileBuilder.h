#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes map description files byte by byte (big-endian), as the map editor does.
class MapFileBuilder {
public:
    MapFileBuilder& int32(std::int32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes_.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xff));
        return *this;
    }
    MapFileBuilder& int16(std::int16_t value) {
        bytes_.push_back(static_cast<char>((static_cast<std::uint16_t>(value) >> 8) & 0xff));
        bytes_.push_back(static_cast<char>(static_cast<std::uint16_t>(value) & 0xff));
        return *this;
    }
    MapFileBuilder& byte(int value) {
        bytes_.push_back(static_cast<char>(value));
        return *this;
    }
    MapFileBuilder& text(const std::string& value) {
        int16(static_cast<std::int16_t>(value.size()));
        bytes_ += value;
        return *this;
    }
    // Map id, name, size in pixels and grid size.
    MapFileBuilder& header(int id, const std::string& name, int width, int height, int cols, int rows) {
        return int32(id).text(name).int32(width).int32(height).int16(std::int16_t(cols)).int16(std::int16_t(rows));
    }
    MapFileBuilder& cells(const std::vector<int>& values) {
        for (int value : values)
            byte(value);
        return *this;
    }
    // The 14 bytes every object record starts with.
    MapFileBuilder& object(int id, int kind, int x, int y) {
        return int32(id).int16(std::int16_t(kind)).int32(x).int32(y);
    }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};
