#pragma once

#include <cstdint>
#include <string>
#include <utility>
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

// One NPC or portal of a map file, in file coordinates.
struct PlacedObject {
    int id;
    int kind; // portal kind (5 leads to `sceneId`, 8); ignored for NPCs
    int x;
    int y;
    int sceneId = 0;
};

// The map file of a map of the size in cells of 25 points, every cell walkable (1) but the (index,
// value) cells given, with its portals and NPCs.
inline std::string mapFile(int id, const std::string& name, int width, int height,
                           const std::vector<PlacedObject>& portals, const std::vector<PlacedObject>& npcs,
                           const std::vector<std::pair<int, int>>& cells = {}) {
    const int cols = width / 25 + (width % 25 ? 1 : 0);
    const int rows = height / 25 + (height % 25 ? 1 : 0);
    std::vector<int> values(static_cast<std::size_t>(cols * rows), 1);
    for (const auto& [index, value] : cells)
        values[static_cast<std::size_t>(index)] = value;
    MapFileBuilder file;
    file.header(id, name, width, height, cols, rows).cells(values);
    file.int16(static_cast<std::int16_t>(portals.size() + npcs.size()));
    for (const PlacedObject& portal : portals) {
        file.object(portal.id, portal.kind, portal.x, portal.y);
        if (portal.kind == 5)
            file.int32(portal.sceneId).int32(0).int32(0);
    }
    for (const PlacedObject& npc : npcs)
        file.object(npc.id, 2, npc.x, npc.y);
    return file.bytes();
}
