// Drawing and writing helpers of the demo package: pictures drawn pixel by pixel into atlases,
// the atlas descriptions the engine reads, and the small file helpers every part of the package uses.
#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace demopack {

// A picture drawn pixel by pixel into a region of the atlas.
struct Canvas {
    int width;
    int height;
    std::vector<engine::Color4> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), engine::Color4(0, 0, 0, 0)) {}
    void set(int x, int y, const engine::Color4& c) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = c;
    }
};

// One named picture of an atlas.
struct Frame {
    std::string name;
    int x, y, w, h;
};

// An atlas of the package: written as "ui/pvr/<name>.plist" and "ui/pvr/<name>.pvr.gz" (or into the
// folder given), drawn by `draw` into a canvas of the given size.
struct AtlasSpec {
    std::string name;
    int width, height;
    std::function<std::vector<Frame>(Canvas&)> draw;
    std::string folder = "ui/pvr";
};

// Blends the channel value `a` towards `b` by t (0..1).
std::uint8_t mix(int a, int b, double t);

// A button or plate: a rounded box shaded from `top` to `bottom` with a gold rim.
void drawPlate(Canvas& atlas, const Frame& f, engine::Color4 top, engine::Color4 bottom);

struct PlateSpec {
    const char* name;
    int w, h;
    engine::Color4 top, bottom;
};

// Plates packed in rows into the atlas.
std::vector<Frame> drawPlates(Canvas& atlas, const std::vector<PlateSpec>& specs);

// The atlas description naming the frames and the texture file.
std::string atlasPlist(const std::vector<Frame>& frames, const std::string& textureFile);

// A text plist ("key" -> "string" pairs), the form of the interface texts.
std::string plistOfTexts(const std::vector<std::pair<std::string, std::string>>& texts);

bool writeFile(const std::filesystem::path& path, const std::string& bytes);
bool readFile(const std::filesystem::path& path, std::string& bytes);

// Draws the atlas and writes its description and its compressed texture below `out`.
bool writeAtlas(const std::filesystem::path& out, const AtlasSpec& spec);

} // namespace demopack
