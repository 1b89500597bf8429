/*
 * Turns a drawing plan into files on disk and holds the helpers for that. writeAtlas is where the
 * parts meet: it lets the plan paint a fresh canvas, encodes the pixels by file extension, writes
 * them, and then writes a description of the frames if the plan's kind has one. The frames that
 * painting returns are the only link between texture and description, so both come from the same
 * run. picture wraps a plain painting function as a plan without frames, and drawPlates lays out
 * and paints simple plates.
 */
#include "tools/demopack/DemoCanvas.h"

#include "engine/image/Image.h"
#include "tests/support/PictureFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace demopack {

// Goes from a at t 0 to b at t 1, rounded to the nearest: 70 and 38 at 0.5 give 54. The clamp
// comes before the narrowing to a byte, where a value out of range would wrap round.
std::uint8_t mix(int a, int b, double t) {
    return std::uint8_t(std::clamp(int(std::lround(a + (b - a) * t)), 0, 255));
}

void drawPlate(Canvas& atlas, const Frame& f, engine::Color4 top, engine::Color4 bottom) {
    // A third of the height, at most 18: a plate 30 high gets 10, one 90 high gets 18. The plate
    // must be wider than twice this radius, because std::clamp below needs its lower bound not to
    // exceed the upper one.
    const double radius = std::min(f.h / 3.0, 18.0);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            // The nearest point of an inner rectangle that lies one radius inside the plate. The
            // distance to it less the radius is 0 on the straight edges, negative inside and
            // positive beyond the rounded corners. With a radius of 18 the corner pixel is about
            // 25.5 away, so it is 7.5 outside.
            const double cx = std::clamp(double(x), radius, f.w - 1 - radius);
            const double cy = std::clamp(double(y), radius, f.h - 1 - radius);
            const double outside = std::hypot(x - cx, y - cy) - radius;
            // Pixels beyond the corner are not touched and keep what the canvas held.
            if (outside > 0)
                continue;
            const double t = double(y) / f.h;
            // Opaque: a window's plate hides the city and its labels behind it.
            engine::Color4 c(mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t), 255);
            // On a straight edge the first three pixels have 0, -1 and -2 and turn gold; the
            // fourth has -3 and keeps the shading.
            if (outside > -3)
                c = engine::Color4(235, 195, 100, 255);
            atlas.set(f.x + x, f.y + y, c);
        }
}

// Fills rows from left to right, with 2 pixels between plates so that neighbours do not bleed into
// each other when the texture is filtered. Only the width starts a new row; the atlas must be high
// enough for the rows. Returns the frames in the order of the plans.
std::vector<Frame> drawPlates(Canvas& atlas, const std::vector<PlatePlan>& plans) {
    std::vector<Frame> frames;
    int x = 0, y = 0, rowHeight = 0;
    for (const PlatePlan& plan : plans) {
        // In an atlas 256 wide, two plates of 120 by 40 stand at 0 and 122; a third would end at
        // 364, so it goes to x 0, y 42.
        if (x + plan.w > atlas.width) {
            x = 0;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        const Frame frame{plan.name, x, y, plan.w, plan.h};
        drawPlate(atlas, frame, plan.top, plan.bottom);
        frames.push_back(frame);
        x += plan.w + 2;
        rowHeight = std::max(rowHeight, plan.h);
    }
    return frames;
}

std::string atlasPlist(const std::vector<Frame>& frames, const std::string& textureFile) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (const Frame& f : frames) {
        char size[64], source[64], offset[64];
        std::snprintf(size, sizeof size, "{%d,%d}", f.w, f.h);
        // A source size of 0 means that nothing was trimmed, and the frame's own size stands in.
        std::snprintf(source, sizeof source, "{%d,%d}", f.sourceW > 0 ? f.sourceW : f.w,
                      f.sourceH > 0 ? f.sourceH : f.h);
        std::snprintf(offset, sizeof offset, "{%d,%d}", f.offsetX, f.offsetY);
        xml += "<key>" + f.name + "</key><dict><key>frame</key><string>{{" + std::to_string(f.x) + "," +
               std::to_string(f.y) + "}," + size + "}</string><key>offset</key><string>" + offset + "</string>" +
               "<key>rotated</key><false/><key>sourceSize</key><string>" + source + "</string></dict>\n";
    }
    return xml +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           textureFile + "</string></dict></dict></plist>\n";
}

namespace {

// The text with the characters that XML reserves written as entities, so that texts holding
// rich-text mark-up ("</cyel...>") or "&" read back as they are.
std::string xmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Going through the input once, character by character, keeps the ampersand of an entity just
    // written from being escaped again. The bytes of Chinese characters in UTF-8 match none of the
    // cases and pass unchanged.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

std::string plistOfTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts)
        xml += "  <key>" + xmlEscaped(key) + "</key>\n  <string>" + xmlEscaped(text) + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code ignored;
    // The error is dropped because a missing folder shows up anyway: the file then fails to open
    // and the function returns false.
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
    // The stream is in a failed state if the file could not be opened, so the result is false and
    // bytes is empty. An empty file gives empty bytes too, but true.
    return bool(in);
}

std::string bitmapFontText(const std::vector<Frame>& glyphs, const std::string& pageFile, int width, int height) {
    int lineHeight = 0;
    for (const Frame& g : glyphs)
        lineHeight = std::max(lineHeight, g.h);
    std::string text = "info face=\"demo\" size=" + std::to_string(lineHeight) +
                       "\ncommon lineHeight=" + std::to_string(lineHeight + 2) + " base=" + std::to_string(lineHeight) +
                       " scaleW=" + std::to_string(width) + " scaleH=" + std::to_string(height) +
                       " pages=1 packed=0\npage id=0 file=\"" + pageFile +
                       "\"\nchars count=" + std::to_string(glyphs.size()) + "\n";
    // The character code is the first byte of the frame's name, or a space for an empty name, so
    // glyph names are single-byte characters. The cast to unsigned char keeps codes above 127 from
    // turning negative. The yoffset lines glyphs up at the bottom: one 20 high in a line of 26
    // starts 6 down.
    for (const Frame& g : glyphs)
        text += "char id=" + std::to_string(int(static_cast<unsigned char>(g.name.empty() ? ' ' : g.name[0]))) +
                " x=" + std::to_string(g.x) + " y=" + std::to_string(g.y) + " width=" + std::to_string(g.w) +
                " height=" + std::to_string(g.h) + " xoffset=0 yoffset=" + std::to_string(lineHeight - g.h) +
                " xadvance=" + std::to_string(g.w - 2) + " page=0 chnl=15\n";
    return text;
}

std::string textureBytes(const Canvas& canvas, const std::string& extension) {
    if (extension == ".pvr.gz") {
        // Works on a copy, as the canvas is const and its colours are not premultiplied. Adding
        // 127 before dividing by 255 rounds to the nearest: 200 at alpha 128 becomes 100.
        std::vector<engine::Color4> premultiplied = canvas.pixels;
        for (engine::Color4& c : premultiplied) {
            c.r = std::uint8_t((c.r * c.a + 127) / 255);
            c.g = std::uint8_t((c.g * c.a + 127) / 255);
            c.b = std::uint8_t((c.b * c.a + 127) / 255);
        }
        return picturefiles::gzip(
            picturefiles::pvr3(engine::PixelFormat::RGBA8888, canvas.width, canvas.height, premultiplied, true));
    }
    // Any extension other than .pvr.gz ends up here and gets PNG bytes.
    engine::Image image(canvas.width, canvas.height);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            image.setPixel(x, y, canvas.pixels[std::size_t(y) * std::size_t(canvas.width) + std::size_t(x)]);
    return image.encodePng();
}

AtlasPlan picture(const std::string& folder, const std::string& name, const std::string& extension, int width,
                  int height, std::function<void(Canvas&)> draw) {
    // The empty frame list goes with the Picture kind set below, for which writeAtlas returns
    // before it would describe any frames.
    AtlasPlan plan{name, width, height, [draw = std::move(draw)](Canvas& canvas) {
                       draw(canvas);
                       return std::vector<Frame>();
                   }};
    plan.folder = folder;
    plan.extension = extension;
    plan.kind = PictureKind::Picture;
    return plan;
}

bool writeAtlas(const fs::path& out, const AtlasPlan& plan) {
    Canvas canvas(plan.width, plan.height);
    const std::vector<Frame> frames = plan.draw(canvas);
    const fs::path folder = out / plan.folder;
    // A bitmap font's page is a PNG whatever extension the plan names, and the same name goes into
    // the .fnt text, so the two agree.
    const std::string extension = plan.kind == PictureKind::BitmapFont ? ".png" : plan.extension;
    const std::string texture = plan.name + extension;
    // The texture goes first, and if it fails no description is written that would point to it.
    if (!writeFile(folder / texture, textureBytes(canvas, extension)))
        return false;
    switch (plan.kind) {
    case PictureKind::Picture:
        return true;
    case PictureKind::BitmapFont:
        return writeFile(folder / (plan.name + ".fnt"), bitmapFontText(frames, texture, canvas.width, canvas.height));
    case PictureKind::Atlas:
        break;
    }
    return writeFile(folder / (plan.name + ".plist"), atlasPlist(frames, texture));
}

} // namespace demopack
