#include "tools/demopack/DemoCanvas.h"

#include "tests/support/PictureFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace demopack {

std::uint8_t mix(int a, int b, double t) {
    return std::uint8_t(std::clamp(int(std::lround(a + (b - a) * t)), 0, 255));
}

void drawPlate(Canvas& atlas, const Frame& f, engine::Color4 top, engine::Color4 bottom) {
    const double radius = std::min(f.h / 3.0, 18.0);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            const double cx = std::clamp(double(x), radius, f.w - 1 - radius);
            const double cy = std::clamp(double(y), radius, f.h - 1 - radius);
            const double outside = std::hypot(x - cx, y - cy) - radius;
            if (outside > 0)
                continue;
            const double t = double(y) / f.h;
            engine::Color4 c(mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t), 235);
            if (outside > -3)
                c = engine::Color4(235, 195, 100, 255);
            atlas.set(f.x + x, f.y + y, c);
        }
}

std::vector<Frame> drawPlates(Canvas& atlas, const std::vector<PlateSpec>& specs) {
    std::vector<Frame> frames;
    int x = 0, y = 0, rowHeight = 0;
    for (const PlateSpec& spec : specs) {
        if (x + spec.w > atlas.width) {
            x = 0;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        const Frame frame{spec.name, x, y, spec.w, spec.h};
        drawPlate(atlas, frame, spec.top, spec.bottom);
        frames.push_back(frame);
        x += spec.w + 2;
        rowHeight = std::max(rowHeight, spec.h);
    }
    return frames;
}

std::string atlasPlist(const std::vector<Frame>& frames, const std::string& textureFile) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (const Frame& f : frames) {
        char size[64];
        std::snprintf(size, sizeof size, "{%d,%d}", f.w, f.h);
        xml += "<key>" + f.name + "</key><dict><key>frame</key><string>{{" + std::to_string(f.x) + "," +
               std::to_string(f.y) + "}," + size + "}</string><key>offset</key><string>{0,0}</string>" +
               "<key>rotated</key><false/><key>sourceSize</key><string>" + size + "</string></dict>\n";
    }
    return xml +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           textureFile + "</string></dict></dict></plist>\n";
}

std::string plistOfTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts)
        xml += "  <key>" + key + "</key>\n  <string>" + text + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

bool readFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return bool(in);
}

bool writeAtlas(const fs::path& out, const AtlasSpec& spec) {
    Canvas canvas(spec.width, spec.height);
    const std::vector<Frame> frames = spec.draw(canvas);
    const std::string texture = spec.name + ".pvr.gz";
    const std::string pixels = picturefiles::gzip(
        picturefiles::pvr3(engine::PixelFormat::RGBA8888, canvas.width, canvas.height, canvas.pixels));
    const fs::path folder = out / spec.folder;
    return writeFile(folder / (spec.name + ".plist"), atlasPlist(frames, texture)) &&
           writeFile(folder / texture, pixels);
}

} // namespace demopack
