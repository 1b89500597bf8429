/*
 * Reads text .fnt files into fonts that hold glyph rectangles, kerning pairs and page pictures.
 * load() resolves a path and either serves the font from a program-wide cache or hands the file's
 * text to parse(). parse() first collects the lines in whatever order they come and then checks
 * them against each other, since glyphs depend on the page count and the picture sizes. A
 * malformed page, char or kerning line is skipped and counted, while a bad common line or a page
 * without a picture costs the whole font. Look-ups on a finished font answer missing entries with
 * null or 0.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

using Fields = std::map<std::string, std::string>;

// Splits "tag key=value key="quoted value" ..." into the tag and its fields.
std::string readLine(const std::string& line, Fields& fields) {
    // For the line char id=65 x=10 the tag is char, and the fields map id to 65 and x to 10. The
    // map is cleared first because the caller reuses one for every line.
    fields.clear();
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
    };
    skipSpaces();
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        ++i;
    std::string tag = line.substr(start, i - start);
    while (i < line.size()) {
        skipSpaces();
        start = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
            ++i;
        std::string key = line.substr(start, i - start);
        if (i >= line.size() || line[i] != '=') {
            if (key.empty())
                break;
            continue;
        }
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            // An unclosed quote takes the rest of the line. The index then stands one past the
            // end, which the loop condition treats as the end.
            std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos)
                close = line.size();
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                ++i;
            value = line.substr(start, i - start);
        }
        fields[key] = value;
    }
    return tag;
}

// No length in a font file is anywhere near this; beyond it a value is damage.
constexpr float kMaxLength = 1e6f;
constexpr double kMaxCodepoint = 0x10FFFF;
// More page pictures than any font has.
constexpr double kMaxPages = 256;

// strtod reads a leading number and ignores what follows, so 12px gives 12. The fallback stands in
// for a missing or empty field and for text that does not begin with a number.
float number(const Fields& fields, const char* key, float fallback = 0.f) {
    auto found = fields.find(key);
    if (found == fields.end() || found->second.empty())
        return fallback;
    char* end = nullptr;
    double v = std::strtod(found->second.c_str(), &end);
    return end == found->second.c_str() ? fallback : float(v);
}

// An integer field within [low, high]; false when it is missing, not a number or out of range
// (checked on the double, before any conversion to int).
bool integer(const Fields& fields, const char* key, double low, double high, long& out) {
    auto found = fields.find(key);
    if (found == fields.end() || found->second.empty())
        return false;
    const char* text = found->second.c_str();
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // NaN would pass both range comparisons, as each is false for it, so isfinite has to reject
    // it.
    if (end == text || !std::isfinite(v) || v < low || v > high)
        return false;
    // The fraction is cut off: 65.9 gives 65.
    out = long(v);
    return true;
}

// A field that must be a finite number; false when it is not (a missing field gives `fallback`).
bool finite(const Fields& fields, const char* key, float& out, float fallback = 0.f) {
    out = number(fields, key, fallback);
    return std::isfinite(out) && std::fabs(out) <= kMaxLength;
}

// Keyed by resolved path, so two names for the same file share one font.
std::map<std::string, std::shared_ptr<const BitmapFont>>& cache() {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
    return fonts;
}

// The order of the pair counts: 65, 86 gives 65 * 2^32 + 86, while 86, 65 gives another key. Each
// character has its own 32 bits, so two different pairs cannot collide.
std::uint64_t pairKey(char32_t a, char32_t b) {
    return (std::uint64_t(a) << 32) | std::uint64_t(b);
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& path) {
    FileUtils& files = FileUtils::shared();
    if (!files.exists(path)) {
        logAt(LogLevel::Error, "bitmap font: %s not found", path.c_str());
        return nullptr;
    }
    const std::string full = files.fullPathFor(path);
    auto found = cache().find(full);
    if (found != cache().end())
        return found->second;
    std::string text;
    if (!files.readAll(full, text)) {
        logAt(LogLevel::Error, "bitmap font: %s could not be read", path.c_str());
        return nullptr;
    }
    // Page pictures are named relative to the font file: fonts/a.fnt gives the folder fonts/ with
    // its slash, and a path without a slash gives an empty folder.
    const std::size_t slash = full.rfind('/');
    auto font = parse(text, slash == std::string::npos ? std::string() : full.substr(0, slash + 1), path);
    // A failure is not cached, so a later load of the same path tries again.
    if (font)
        cache()[full] = font;
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::parse(const std::string& text, const std::string& folder,
                                                    const std::string& source) {
    auto font = std::make_shared<BitmapFont>();
    std::istringstream lines(text);
    std::string line;
    Fields fields;
    bool haveCommon = false;
    std::map<int, std::string> pageFiles;
    int pageCount = 0;
    std::size_t rejected = 0;
    while (std::getline(lines, line)) {
        const std::string tag = readLine(line, fields);
        if (tag == "common") {
            haveCommon = true;
            long pages = 1;
            if (!finite(fields, "lineHeight", font->lineHeight_) || !finite(fields, "base", font->base_) ||
                (fields.count("pages") && !integer(fields, "pages", 0, kMaxPages, pages))) {
                logAt(LogLevel::Error, "bitmap font: %s: the \"common\" line has a number out of range",
                      source.c_str());
                return nullptr;
            }
            pageCount = int(pages);
        } else if (tag == "page") {
            long id = 0;
            if (!integer(fields, "id", 0, kMaxPages - 1, id)) {
                ++rejected;
                continue;
            }
            pageFiles[int(id)] = fields["file"];
        } else if (tag == "char") {
            long id = -1, page = 0;
            Glyph g;
            float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
            // The rectangle must not be negative, but the offsets and the advance may be. The page
            // is checked only against the general limit here, as the common line may not have been
            // read yet; the comparison with the real page count follows after the loop.
            const bool good = integer(fields, "id", 0, kMaxCodepoint, id) && finite(fields, "x", x) &&
                              finite(fields, "y", y) && finite(fields, "width", width) &&
                              finite(fields, "height", height) && finite(fields, "xoffset", g.xOffset) &&
                              finite(fields, "yoffset", g.yOffset) && finite(fields, "xadvance", g.xAdvance) &&
                              (!fields.count("page") || integer(fields, "page", 0, kMaxPages - 1, page)) && x >= 0.f &&
                              y >= 0.f && width >= 0.f && height >= 0.f;
            if (!good) {
                ++rejected;
                continue;
            }
            g.rect = Rect(x, y, width, height);
            g.page = int(page);
            // A repeated id replaces the earlier glyph.
            font->glyphs_[char32_t(id)] = g;
        } else if (tag == "kerning") {
            long first = -1, second = -1;
            float amount = 0.f;
            if (!integer(fields, "first", 0, kMaxCodepoint, first) ||
                !integer(fields, "second", 0, kMaxCodepoint, second) || !finite(fields, "amount", amount)) {
                ++rejected;
                continue;
            }
            font->kernings_[pairKey(char32_t(first), char32_t(second))] = amount;
        }
    }
    if (!haveCommon) {
        logAt(LogLevel::Error, "bitmap font: %s is not a text .fnt file (no \"common\" line)", source.c_str());
        return nullptr;
    }
    // A file with pages=0 passes the range check above and is treated as having one page.
    if (pageCount < 1)
        pageCount = 1;
    // Pages are added in ascending order without gaps, so a position in pages_ equals the page id
    // that glyphs refer to.
    for (int i = 0; i < pageCount; ++i) {
        auto file = pageFiles.find(i);
        Texture* texture = file == pageFiles.end() || file->second.empty()
                               ? nullptr
                               : TextureLibrary::shared().loadTexture(folder + file->second);
        if (!texture) {
            logAt(LogLevel::Error, "bitmap font: %s: page %d has no picture", source.c_str(), i);
            return nullptr;
        }
        font->pages_.emplace_back(texture);
    }
    for (auto it = font->glyphs_.begin(); it != font->glyphs_.end();) {
        const Glyph& g = it->second;
        // Has to come before pages_ is indexed. An unknown page rejects the font, unlike a
        // rectangle that is too large, which drops one glyph.
        if (g.page >= pageCount) {
            logAt(LogLevel::Error, "bitmap font: %s: a glyph names page %d of %d", source.c_str(), g.page, pageCount);
            return nullptr;
        }
        // A glyph must lie inside its page picture, or drawing it would read outside the picture.
        const Texture* picture = font->pages_[std::size_t(g.page)].get();
        // Touching the edge is allowed: on a picture 256 wide, x 240 with width 16 ends at 256 and
        // stays, while x 241 ends at 257 and is dropped.
        if (double(g.rect.origin.x) + g.rect.size.width > double(picture->pixelWidth()) ||
            double(g.rect.origin.y) + g.rect.size.height > double(picture->pixelHeight())) {
            ++rejected;
            it = font->glyphs_.erase(it);
            continue;
        }
        ++it;
    }
    if (rejected > 0)
        logAt(LogLevel::Error, "bitmap font: %s: %zu malformed lines ignored", source.c_str(), rejected);
    return font;
}

// Fonts still held by callers live on through their shared pointers; the next load of a path reads
// the file again.
void BitmapFont::clearCache() {
    cache().clear();
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

Texture* BitmapFont::page(int index) const {
    return index >= 0 && std::size_t(index) < pages_.size() ? pages_[std::size_t(index)].get() : nullptr;
}

float BitmapFont::advance(char32_t codepoint) const {
    const Glyph* g = glyph(codepoint);
    return g ? g->xAdvance : 0.f;
}

// One look-up yields both the advance and the glyph, which spares the caller a second search;
// record becomes null when the font lacks the character.
float BitmapFont::measure(char32_t codepoint, const GlyphRecord*& record) const {
    const Glyph* g = glyph(codepoint);
    record = g;
    return g ? g->xAdvance : 0.f;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0.f : found->second;
}

} // namespace engine
