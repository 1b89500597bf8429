#pragma once

#include "engine/image/ImageInfo.h"
#include "engine/image/Texture.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine {

// The textures of the game, one per image file, keyed by the file's full path. The cache holds a
// reference to each texture; sprites and frames hold their own, so a texture removed from the
// cache lives on while something still shows it. Main thread only.
//
// Names are resolved through FileUtils' search paths, so a relative name and the full path it
// resolves to find the same texture.
class TextureLibrary {
public:
    static TextureLibrary& shared();

    // The cached texture of the image file, loading (and decoding) it first when it is not cached.
    // Null, with one log line and nothing cached, when the file is missing or does not decode
    // (broken, truncated or unsupported).
    Texture* loadTexture(const std::string& path);
    // The cached texture for a name or full path, or null; never loads anything.
    Texture* findTexture(const std::string& key) const;

    // Drop the cache's reference. False when the texture or key is not cached.
    bool removeTexture(Texture* texture);
    bool removeTextureByKey(const std::string& key);
    // Drops the textures that nothing but the cache holds; returns how many.
    std::size_t removeUnused();
    void removeAllTextures();
    // Reads and decodes every cached texture's image again (after the drawing context was lost,
    // or when the files changed), keeping each texture's settings from its load. A texture whose
    // file no longer decodes keeps what it had, with a log line. Returns how many were read again.
    std::size_t reloadAllTextures();

    std::size_t textureCount() const { return textures_.size(); }
    // The bytes of the decoded pixels that the cached textures hold.
    std::size_t decodedBytes() const;

    // The pixel layout that decoded PNG and JPEG pictures of textures loaded from now on are
    // converted to. RGBA8888 at start.
    void setDefaultPixelFormat(PixelFormat format) { defaultFormat_ = format; }
    PixelFormat defaultPixelFormat() const { return defaultFormat_; }
    // Whether PVR version 2 images (whose header does not say) carry premultiplied alpha; applies
    // to textures loaded from now on. Off at start.
    void setPvrAlphaPremultiplied(bool premultiplied) { pvrPremultiplied_ = premultiplied; }
    bool pvrAlphaPremultiplied() const { return pvrPremultiplied_; }

    // Empties the cache and restores the start settings.
    void resetForTests();

private:
    TextureLibrary() = default;
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    std::map<std::string, Texture*>::const_iterator lookup(const std::string& key) const;

    std::map<std::string, Texture*> textures_;
    PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
    bool pvrPremultiplied_ = false;
};

} // namespace engine
