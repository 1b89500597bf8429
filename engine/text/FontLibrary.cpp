/*
 * Resolves a font name and size to a shared `Font`, with one face behind all names. The face is
 * opened lazily: each query that depends on it calls `openFace` first, which searches once until
 * `setFontFile` or `resetForTests` clears the result. The name decides only whether the font is
 * bold, so different names can share one cached font.
 */
#include "engine/text/FontLibrary.h"

#include "engine/base/Log.h"
#include "engine/text/FontFace.h"

#include <cmath>
#include <sys/stat.h>

namespace engine {
namespace {

struct NamedFont {
    const char* name;
    bool bold;
};

// The font names the game uses and the face each one gets.
constexpr NamedFont kFontNames[] = {
    {"Arial", false},         {"Arial-BoldMT", true}, {"Helvetica", false},
    {"Helvetica-Bold", true}, {"Marker Felt", false}, {"", false},
};

bool isFile(const std::string& path) {
    struct stat info {};
    // Directories and other special files are skipped before FreeType sees them; symbolic links
    // are followed.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

const std::vector<std::string>& FontLibrary::packagedFontLocations() {
    static const std::vector<std::string> locations = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy-microhei/wqy-microhei.ttc",
        "/usr/local/share/fonts/wqy-microhei.ttc",
    };
    return locations;
}

bool FontLibrary::isKnownName(const std::string& name) {
    for (const NamedFont& f : kFontNames)
        if (name == f.name)
            return true;
    return false;
}

bool FontLibrary::isBoldName(const std::string& name) {
    for (const NamedFont& f : kFontNames)
        if (name == f.name)
            return f.bold;
    // `insert` reports true only for a name not yet in the set, which limits the log to one line
    // per name.
    if (unknownNames_.insert(name).second)
        logAt(LogLevel::Info, "font: unknown font name \"%s\"; using the regular packaged font", name.c_str());
    return false;
}

void FontLibrary::openFace() {
    if (opened_)
        return;
    // Set before the search, so that a failed search is not repeated on every request.
    opened_ = true;
    std::vector<std::string> candidates;
    if (!chosenPath_.empty())
        candidates.push_back(chosenPath_);
    else
        candidates = packagedFontLocations();
    for (const std::string& path : candidates) {
        if (!isFile(path))
            continue;
        // The chosen face index belongs to the chosen file; packaged files use face 0.
        face_ = FontFace::open(path, chosenPath_.empty() ? 0 : chosenFace_);
        if (face_)
            return;
    }
    if (!fallbackLogged_) {
        fallbackLogged_ = true;
        logAt(LogLevel::Error, "font: no usable font file (%s); text is measured with fixed advances",
              candidates.empty() ? "none" : candidates.front().c_str());
    }
}

std::shared_ptr<const Font> FontLibrary::font(const std::string& name, float pixelSize) {
    openFace();
    // The negated test also catches NaN, which `pixelSize < 1.f` would let through.
    if (!(pixelSize >= 1.f))
        pixelSize = 1.f;
    const bool bold = isBoldName(name);
    // Sizes are rounded to 1/64 pixel: 12.01 gives key 769, and the font is built at 769/64 =
    // 12.015625. Building from the key makes the font independent of which nearby size was asked
    // for first.
    const long key = std::lround(double(pixelSize) * 64.0);
    auto found = fonts_.find({bold, key});
    if (found != fonts_.end())
        return found->second;
    auto font = std::make_shared<const Font>(face_, float(key) / 64.f, bold);
    fonts_.emplace(std::make_pair(bold, key), font);
    return font;
}

void FontLibrary::setFontFile(const std::string& path, int faceIndex) {
    chosenPath_ = path;
    chosenFace_ = faceIndex;
    opened_ = false;
    face_.reset();
    // Cached fonts hold the old face and must go with it. Fonts already given out keep that face
    // alive and go on measuring with it.
    fonts_.clear();
}

std::string FontLibrary::fontFilePath() {
    openFace();
    return face_ ? face_->path() : std::string();
}

bool FontLibrary::usesFixedAdvances() {
    openFace();
    return !face_;
}

void FontLibrary::resetForTests() {
    chosenPath_.clear();
    chosenFace_ = 0;
    opened_ = false;
    fallbackLogged_ = false;
    face_.reset();
    fonts_.clear();
    unknownNames_.clear();
}

} // namespace engine
