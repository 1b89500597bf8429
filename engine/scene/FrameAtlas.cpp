/*
 * Turns atlas property lists into named sprite frames and keeps track of which load put each name
 * there. The public loaders all end in one private loadAtlas, which checks the list, settles the
 * texture, then parses and bounds-checks each frame before storing it. Two tables work together:
 * one maps names to frames, the other maps an atlas's full path to the names it added. Both carry
 * a load number, and removal by atlas compares the two, so a name that a later load or addFrame
 * took over stays.
 */
#include "engine/scene/FrameAtlas.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/PropertyList.h"
#include "engine/base/Values.h"
#include "engine/image/Texture.h"
#include "engine/image/TextureLibrary.h"

#include <cmath>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// One frame description in a common shape, whichever form it was read from. The size in rect is
// that of the unrotated picture; rotated says that it lies turned in the texture.
struct ParsedFrame {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

// Reads one frame description in any of the atlas forms; false when it has none of them.
bool parseFrame(const StringDictionary& d, ParsedFrame& out) {
    // The keys present decide the form, not the format number in the metadata. The first matching
    // form wins, and its missing source size falls back to the size of the rectangle.
    if (d.has("frame")) {
        out.rect = rectFromString(d.stringFor("frame"));
        out.rotated = d.boolFor("rotated", false);
        out.offset = pointFromString(d.stringFor("offset"));
        out.originalSize = d.has("sourceSize") ? sizeFromString(d.stringFor("sourceSize")) : out.rect.size;
        return true;
    }
    if (d.has("textureRect")) {
        const Rect place = rectFromString(d.stringFor("textureRect"));
        // spriteSize replaces the size inside textureRect when both are given, so only the origin
        // is then taken from the rectangle.
        const Size size = d.has("spriteSize") ? sizeFromString(d.stringFor("spriteSize")) : place.size;
        out.rect = Rect(place.origin, size);
        out.rotated = d.boolFor("textureRotated", false);
        out.offset = pointFromString(d.stringFor("spriteOffset"));
        out.originalSize = d.has("spriteSourceSize") ? sizeFromString(d.stringFor("spriteSourceSize")) : size;
        // Entries of the alias list that are not strings are passed over without rejecting the
        // frame.
        if (const ObjectArray* aliases = d.arrayFor("aliases"))
            for (RefCounted* alias : *aliases)
                if (auto* text = dynamic_cast<StringValue*>(alias))
                    out.aliases.push_back(text->text());
        return true;
    }
    if (d.has("x") && d.has("y") && d.has("width") && d.has("height")) {
        out.rect = Rect(d.floatFor("x"), d.floatFor("y"), d.floatFor("width"), d.floatFor("height"));
        out.offset = Point(d.floatFor("offsetX"), d.floatFor("offsetY"));
        // A negative original size is read as its absolute value, so -64 becomes 64; a missing one
        // takes the frame's own width or height.
        out.originalSize = Size(std::fabs(d.floatFor("originalWidth", out.rect.size.width)),
                                std::fabs(d.floatFor("originalHeight", out.rect.size.height)));
        return true;
    }
    return false;
}

// True when the frame's picture lies inside the texture and every number of it is finite (a
// rotated frame covers its height across and its width down). A frame outside its texture would
// make drawing read outside the picture.
bool fitsTexture(const ParsedFrame& frame, const Texture& texture) {
    const Rect& r = frame.rect;
    const float values[] = {r.origin.x,
                            r.origin.y,
                            r.size.width,
                            r.size.height,
                            frame.offset.x,
                            frame.offset.y,
                            frame.originalSize.width,
                            frame.originalSize.height};
    // This must come before the range test below, which looks at the rectangle alone and would let
    // a NaN offset or original size through.
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    // A rotated frame of size 30 x 10 takes 10 pixels across and 30 down, so at x = 50 it fits a
    // texture 60 pixels wide, while unrotated it would need 80.
    const float across = frame.rotated ? r.size.height : r.size.width;
    const float down = frame.rotated ? r.size.width : r.size.height;
    // The sums are made in double because float would round at large values: 16777216 + 1 stays
    // 16777216 in float and would pass as inside. Touching the edge is allowed, and so is a zero
    // size.
    return r.origin.x >= 0.f && r.origin.y >= 0.f && across >= 0.f && down >= 0.f &&
           double(r.origin.x) + across <= double(texture.pixelWidth()) &&
           double(r.origin.y) + down <= double(texture.pixelHeight());
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/menu.plist" gives
// "ui/", and "menu.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

FrameAtlas& FrameAtlas::shared() {
    static FrameAtlas cache;
    return cache;
}

bool FrameAtlas::loadAtlas(const std::string& plistPath) {
    return loadAtlas(plistPath, nullptr, nullptr);
}

bool FrameAtlas::loadAtlas(const std::string& plistPath, const std::string& texturePath) {
    return loadAtlas(plistPath, &texturePath, nullptr);
}

bool FrameAtlas::loadAtlas(const std::string& plistPath, Texture* texture) {
    // A null texture has to stop here, because the private overload takes null to mean that the
    // texture is still to be found by path or metadata.
    if (!texture) {
        logAt(LogLevel::Error, "frame atlas: atlas %s given without a texture", plistPath.c_str());
        return false;
    }
    return loadAtlas(plistPath, nullptr, texture);
}

// At most one of texturePath and texture is set by the callers; with neither, the metadata names
// the image. Every failing return comes before the first change to frames_ or atlases_, so a
// failed load leaves the cache as it was.
bool FrameAtlas::loadAtlas(const std::string& plistPath, const std::string* texturePath, Texture* texture) {
    // The property-list reader logs a missing or broken file itself.
    StringDictionary* atlas = PropertyList::readFile(plistPath);
    if (atlas->empty())
        return false;
    const StringDictionary* frames = atlas->dictionaryFor("frames");
    if (!frames) {
        logAt(LogLevel::Error, "frame atlas: atlas %s has no \"frames\" dictionary", plistPath.c_str());
        return false;
    }
    const StringDictionary* metadata = atlas->dictionaryFor("metadata");
    if (metadata && metadata->has("format")) {
        // An atlas without a format entry is accepted; one that has it must give 0 to 3.
        const int format = metadata->intFor("format", -1);
        if (format < 0 || format > 3) {
            logAt(LogLevel::Error, "frame atlas: atlas %s has the unknown format %d", plistPath.c_str(), format);
            return false;
        }
    }
    const std::string plistFull = FileUtils::shared().fullPathForQuietly(plistPath);
    if (!texture) {
        std::string path;
        if (texturePath) {
            path = *texturePath;
        } else {
            const std::string named = metadata ? metadata->stringFor("textureFileName") : std::string();
            if (named.empty()) {
                logAt(LogLevel::Error, "frame atlas: atlas %s names no texture", plistPath.c_str());
                return false;
            }
            // The name is resolved against the folder of the full path, not of the path as passed,
            // so the image is looked for beside the list that was found.
            path = FileUtils::isAbsolute(named) ? named : folderOf(plistFull) + named;
        }
        texture = TextureLibrary::shared().loadTexture(path);
        if (!texture)
            return false; // the texture cache has logged why
    }

    Atlas record;
    // Incremented before use, so the first load is number 1 and 0 stays free for frames added
    // through addFrame.
    record.load = ++loads_;
    std::size_t skipped = 0, outside = 0;
    for (const auto& item : *frames) {
        const auto* description = dynamic_cast<const StringDictionary*>(item.second);
        ParsedFrame parsed;
        // A bad description costs only its own frame. The load goes on, reports the counts at the
        // end and still returns true.
        if (!description || !parseFrame(*description, parsed)) {
            ++skipped;
            continue;
        }
        if (!fitsTexture(parsed, *texture)) {
            ++outside;
            continue;
        }
        // Held by the cache alone (not by the release pool), so that an unused frame can go at once.
        Retained<SpriteFrame> frame = makeRetained<SpriteFrame>();
        frame->init(texture, parsed.rect, parsed.rotated, parsed.offset, parsed.originalSize);
        // The dictionary key joins its aliases at the front, so one loop stores them all. Each
        // name gets its own Entry with its own reference to the same frame, which
        // removeUnusedFrames relies on.
        parsed.aliases.insert(parsed.aliases.begin(), item.first);
        for (const std::string& name : parsed.aliases) {
            frames_[name] = Entry{frame, record.load};
            record.names.push_back(name);
        }
    }
    if (skipped > 0)
        logAt(LogLevel::Error, "frame atlas: atlas %s: %zu frame descriptions not understood", plistPath.c_str(),
              skipped);
    if (outside > 0)
        logAt(LogLevel::Error, "frame atlas: atlas %s: %zu frames outside their %d x %d texture skipped",
              plistPath.c_str(), outside, texture->pixelWidth(), texture->pixelHeight());
    // Filed under the full path, so a second load of the same file replaces this record and its
    // load number instead of adding another.
    atlases_[plistFull] = std::move(record);
    return true;
}

void FrameAtlas::addFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        logAt(LogLevel::Error, "frame atlas: no frame given for %s", name.c_str());
        return;
    }
    frames_[name] = Entry{Retained<SpriteFrame>(frame), 0};
}

SpriteFrame* FrameAtlas::frameNamed(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

void FrameAtlas::removeFrameNamed(const std::string& name) {
    frames_.erase(name);
}

// Tries the path as given first, then its full path, since records are filed under full paths. An
// absolute path that is not found needs no second lookup.
std::map<std::string, FrameAtlas::Atlas>::const_iterator FrameAtlas::findAtlas(const std::string& plistPath) const {
    auto found = atlases_.find(plistPath);
    if (found != atlases_.end() || FileUtils::isAbsolute(plistPath))
        return found;
    return atlases_.find(FileUtils::shared().fullPathForQuietly(plistPath));
}

void FrameAtlas::removeFramesOfAtlas(const std::string& plistPath) {
    auto atlas = findAtlas(plistPath);
    if (atlas == atlases_.end()) {
        logAt(LogLevel::Info, "frame atlas: atlas %s is not loaded", plistPath.c_str());
        return;
    }
    for (const std::string& name : atlas->second.names) {
        auto found = frames_.find(name);
        // If atlas A was load 1 and atlas B, load 2, brought the same name, the entry now says 2
        // and removing A leaves it in place. Names already removed singly are just not found.
        if (found != frames_.end() && found->second.load == atlas->second.load)
            frames_.erase(found);
    }
    atlases_.erase(atlas);
}

void FrameAtlas::removeFramesOfTexture(const Texture* texture) {
    if (!texture)
        return;
    // The atlas records keep their names here; removeFramesOfAtlas copes with names that are gone.
    // The iterator comes from erase because the erased one is no longer valid.
    for (auto it = frames_.begin(); it != frames_.end();)
        it = it->second.frame->texture() == texture ? frames_.erase(it) : std::next(it);
}

std::size_t FrameAtlas::removeUnusedFrames() {
    // A frame known under several names is held once per name; it is unused when those are
    // all its references. Decide first, then remove, as removing changes the counts.
    std::unordered_map<const SpriteFrame*, unsigned> holds;
    for (const auto& entry : frames_)
        ++holds[entry.second.frame.get()];
    std::unordered_set<const SpriteFrame*> unused;
    // A frame with two names and a reference count of 2 is held by the cache alone; a count of 3
    // means something else holds it too, and both names stay.
    for (const auto& hold : holds)
        if (hold.first->referenceCount() == hold.second)
            unused.insert(hold.first);
    std::size_t removed = 0;
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (unused.count(it->second.frame.get())) {
            it = frames_.erase(it);
            // Counts names, not frames: dropping one frame with two names adds 2 to the result.
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

// The load counter is not reset, so a number is not used again after the cache has been emptied.
void FrameAtlas::removeAllFrames() {
    frames_.clear();
    atlases_.clear();
}

} // namespace engine
