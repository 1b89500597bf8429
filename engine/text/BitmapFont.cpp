#include "engine/text/BitmapFont.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/TextureLibrary.h"

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

using Fields = std::map<std::string, std::string>;

// Splits "tag key=value key="quoted value" ..." into the tag and its fields.
std::string readLine(const std::string& line, Fields& fields) {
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

float number(const Fields& fields, const char* key, float fallback = 0.f) {
    auto found = fields.find(key);
    if (found == fields.end() || found->second.empty())
        return fallback;
    char* end = nullptr;
    double v = std::strtod(found->second.c_str(), &end);
    return end == found->second.c_str() ? fallback : float(v);
}

std::map<std::string, std::shared_ptr<const BitmapFont>>& cache() {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
    return fonts;
}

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
    const std::size_t slash = full.rfind('/');
    auto font = parse(text, slash == std::string::npos ? std::string() : full.substr(0, slash + 1), path);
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
            font->lineHeight_ = number(fields, "lineHeight");
            font->base_ = number(fields, "base");
            pageCount = int(number(fields, "pages", 1.f));
        } else if (tag == "page") {
            pageFiles[int(number(fields, "id"))] = fields["file"];
        } else if (tag == "char") {
            const float id = number(fields, "id", -1.f);
            Glyph g;
            g.rect = Rect(number(fields, "x"), number(fields, "y"), number(fields, "width"), number(fields, "height"));
            g.xOffset = number(fields, "xoffset");
            g.yOffset = number(fields, "yoffset");
            g.xAdvance = number(fields, "xadvance");
            g.page = int(number(fields, "page"));
            if (id < 0.f || id > float(0x10FFFF) || g.rect.size.width < 0.f || g.rect.size.height < 0.f) {
                ++rejected;
                continue;
            }
            font->glyphs_[char32_t(id)] = g;
        } else if (tag == "kerning") {
            const float first = number(fields, "first", -1.f), second = number(fields, "second", -1.f);
            if (first >= 0.f && second >= 0.f)
                font->kernings_[pairKey(char32_t(first), char32_t(second))] = number(fields, "amount");
        }
    }
    if (!haveCommon) {
        logAt(LogLevel::Error, "bitmap font: %s is not a text .fnt file (no \"common\" line)", source.c_str());
        return nullptr;
    }
    if (rejected > 0)
        logAt(LogLevel::Error, "bitmap font: %s: %zu malformed char lines ignored", source.c_str(), rejected);
    if (pageCount < 1)
        pageCount = 1;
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
    for (const auto& entry : font->glyphs_) {
        if (entry.second.page < 0 || entry.second.page >= pageCount) {
            logAt(LogLevel::Error, "bitmap font: %s: a glyph names page %d of %d", source.c_str(), entry.second.page,
                  pageCount);
            return nullptr;
        }
    }
    return font;
}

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

float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0.f : found->second;
}

} // namespace engine
