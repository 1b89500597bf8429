#pragma once

#include "engine/base/RefCounted.h"
#include "engine/scene/SpriteFrame.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class StringDictionary;
class Texture;

// The named sprite frames of the loaded atlases. An atlas is a property list with a "frames"
// dictionary (frame name -> description) and usually a "metadata" dictionary; the description
// forms that atlas tools write are all read:
// - "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated" (optional), "sourceSize" "{w,h}";
// - "textureRect", "spriteSize", "spriteOffset", "spriteSourceSize", "textureRotated" and
//   "aliases" (further names of the same frame);
// - the oldest form with numbers "x", "y", "width", "height", "offsetX", "offsetY",
//   "originalWidth", "originalHeight".
// The cache holds a reference to each frame; frames hold their textures. Removing frames from
// the cache never takes a frame away from a sprite that shows it. Main thread only.
class FrameAtlas {
public:
    static FrameAtlas& shared();

    // Adds the frames of an atlas. The texture is the image that "textureFileName" of the
    // atlas's "metadata" names (relative to the atlas's folder). False, with a log line, when
    // the atlas or its texture does not load; nothing is added then. Loading an atlas again
    // reads it again; frames of names already known are replaced in the cache.
    bool loadAtlas(const std::string& plistPath);
    // The same with the texture given: a path (through the texture cache) or a texture.
    bool loadAtlas(const std::string& plistPath, const std::string& texturePath);
    bool loadAtlas(const std::string& plistPath, Texture* texture);

    // Adds or replaces one named frame.
    void addFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has that name.
    SpriteFrame* frameNamed(const std::string& name) const;

    void removeFrameNamed(const std::string& name);
    // Removes the frames that loading this atlas added (those not replaced since by another
    // atlas or `addFrame`).
    void removeFramesOfAtlas(const std::string& plistPath);
    // Removes every frame of the texture.
    void removeFramesOfTexture(const Texture* texture);
    // Removes the frames that nothing but the cache holds; returns how many.
    std::size_t removeUnusedFrames();
    void removeAllFrames();

    // Names known to the cache (a frame with aliases counts once per name).
    std::size_t frameCount() const { return frames_.size(); }

    void resetForTests() { removeAllFrames(); }

private:
    struct Entry {
        Retained<SpriteFrame> frame;
        // The load that added it (0 for frames added one by one).
        std::uint64_t load = 0;
    };
    struct Atlas {
        std::uint64_t load = 0;
        std::vector<std::string> names;
    };

    FrameAtlas() = default;
    FrameAtlas(const FrameAtlas&) = delete;
    FrameAtlas& operator=(const FrameAtlas&) = delete;

    bool loadAtlas(const std::string& plistPath, const std::string* texturePath, Texture* texture);
    std::map<std::string, Atlas>::const_iterator findAtlas(const std::string& plistPath) const;

    std::unordered_map<std::string, Entry> frames_;
    std::map<std::string, Atlas> atlases_;
    std::uint64_t loads_ = 0;
};

} // namespace engine
