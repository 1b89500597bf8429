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

// One named picture of an atlas. A trimmed picture sits in a larger untrimmed size (`sourceW` x
// `sourceH`, 0 = the picture's own) with its centre moved by (offsetX, offsetY), y upwards.
struct Frame {
    std::string name;
    int x, y, w, h;
    int offsetX = 0, offsetY = 0;
    int sourceW = 0, sourceH = 0;
};

// Places frames left to right in rows over a canvas, two pixels apart.
struct Shelf {
    int x = 0, y = 0, rowHeight = 0;
    Frame take(const Canvas& canvas, const std::string& name, int w, int h) {
        if (x + w > canvas.width) {
            x = 0;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        Frame frame{name, x, y, w, h};
        x += w + 2;
        rowHeight = rowHeight > h ? rowHeight : h;
        return frame;
    }
};

// What a plan writes: an atlas (frames file and texture), one picture (the texture alone), or a
// bitmap font ("<name>.fnt" naming "<name>.png"; each frame's name is the one character it draws).
enum class PictureKind { Atlas, Picture, BitmapFont };

// An atlas of the package: written as "ui/pvr/<name>.plist" and "ui/pvr/<name>.pvr.gz" (or into the
// folder given, with the texture extension given), drawn by `draw` into a canvas of the given size.
// PVR textures are stored with premultiplied alpha and say so; PNG textures keep straight alpha.
struct AtlasPlan {
    std::string name;
    int width, height;
    std::function<std::vector<Frame>(Canvas&)> draw;
    std::string folder = "ui/pvr";
    std::string extension = ".pvr.gz";
    PictureKind kind = PictureKind::Atlas;
};

// A single picture of the package ("<folder>/<name><extension>"), drawn over the whole canvas.
AtlasPlan picture(const std::string& folder, const std::string& name, const std::string& extension, int width,
                  int height, std::function<void(Canvas&)> draw);

// Blends the channel value `a` towards `b` by t (0..1).
std::uint8_t mix(int a, int b, double t);

// A button or plate: a rounded box shaded from `top` to `bottom` with a gold rim.
void drawPlate(Canvas& atlas, const Frame& f, engine::Color4 top, engine::Color4 bottom);

struct PlatePlan {
    const char* name;
    int w, h;
    engine::Color4 top, bottom;
};

// Plates packed in rows into the atlas.
std::vector<Frame> drawPlates(Canvas& atlas, const std::vector<PlatePlan>& plans);

// The atlas description naming the frames and the texture file.
std::string atlasPlist(const std::vector<Frame>& frames, const std::string& textureFile);

// The text description of a bitmap font whose glyphs are the frames, on one page.
std::string bitmapFontText(const std::vector<Frame>& glyphs, const std::string& pageFile, int width, int height);

// The texture bytes of a canvas: a gzip-compressed PVR (premultiplied) for ".pvr.gz", else a PNG.
std::string textureBytes(const Canvas& canvas, const std::string& extension);

// A text plist ("key" -> "string" pairs), the form of the interface texts.
std::string plistOfTexts(const std::vector<std::pair<std::string, std::string>>& texts);

bool writeFile(const std::filesystem::path& path, const std::string& bytes);
bool readFile(const std::filesystem::path& path, std::string& bytes);

// Draws the atlas and writes its description and its compressed texture below `out`.
bool writeAtlas(const std::filesystem::path& out, const AtlasPlan& plan);

} // namespace demopack
