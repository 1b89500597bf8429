/*
 * Loads image files into reference-counted textures and keeps them in a map keyed by full path. A
 * load looks in the map first, then resolves the path, reads the header, decodes the pixels and
 * stores the new texture with the settings of that moment. The map owns one reference per entry,
 * so every path that takes an entry out also releases it once. Reloading refills the existing
 * texture objects, so pointers held by sprites stay valid.
 */
#include "engine/image/TextureLibrary.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/image/ImageDecoder.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Reads the image file's header and decodes its pixels; false, with one log line, when the file
// does not read, its header is not an image's, or its data does not decode.
bool readImage(const std::string& full, ImageInfo& info, std::shared_ptr<Image>& pixels) {
    std::string bytes;
    if (!FileUtils::shared().readAll(full, bytes))
        return false; // FileUtils has logged why
    info = ImageInfo::parse(bytes, full);
    if (!info.valid)
        return false;
    pixels = ImageDecoder::decode(bytes, full);
    return pixels != nullptr;
}

} // namespace

TextureLibrary& TextureLibrary::shared() {
    static TextureLibrary cache;
    return cache;
}

TextureLibrary::~TextureLibrary() {
    removeAllTextures();
}

// Tries the key as given, then the full path it resolves to. An empty or absolute key gets no
// second search, since resolving could not help it. The quiet resolver is used because a miss is a
// normal answer here.
std::map<std::string, Texture*>::const_iterator TextureLibrary::lookup(const std::string& key) const {
    auto found = textures_.find(key);
    if (found != textures_.end() || key.empty() || FileUtils::isAbsolute(key))
        return found;
    return textures_.find(FileUtils::shared().fullPathForQuietly(key));
}

Texture* TextureLibrary::loadTexture(const std::string& path) {
    if (path.empty()) {
        logAt(LogLevel::Error, "texture cache: empty image path");
        return nullptr;
    }
    auto cached = lookup(path);
    if (cached != textures_.end())
        return cached->second;
    // Resolving gives the missing-file notice once when the file is nowhere.
    const std::string full = FileUtils::shared().fullPathFor(path);
    // A result that is not absolute counts as not found, which keeps relative names out of the
    // map's keys.
    if (!FileUtils::isAbsolute(full))
        return nullptr;
    ImageInfo info;
    std::shared_ptr<Image> pixels;
    if (!readImage(full, info, pixels))
        return nullptr;
    auto* texture = new Texture(full, info, std::move(pixels), defaultFormat_, pvrPremultiplied_);
    textures_.emplace(full, texture); // the cache keeps the creator's reference
    return texture;
}

Texture* TextureLibrary::findTexture(const std::string& key) const {
    auto found = lookup(key);
    return found == textures_.end() ? nullptr : found->second;
}

// Searches by pointer and only compares it until a match is found, so a texture that is not cached
// is never dereferenced. The entry goes before the release, because the release may destroy the
// texture.
bool TextureLibrary::removeTexture(Texture* texture) {
    if (!texture)
        return false;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return true;
        }
    }
    return false;
}

bool TextureLibrary::removeTextureByKey(const std::string& key) {
    auto found = lookup(key);
    if (found == textures_.end())
        return false;
    // The pointer is copied out first, since erasing invalidates the iterator.
    Texture* texture = found->second;
    textures_.erase(found);
    texture->release();
    return true;
}

std::size_t TextureLibrary::removeUnused() {
    std::size_t removed = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture* texture = it->second;
        // A count of 1 is the cache's own reference, so nothing else holds the texture. With one
        // sprite still retaining it the count would be 2 and the entry would stay.
        if (texture->referenceCount() == 1) {
            it = textures_.erase(it);
            texture->release();
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void TextureLibrary::removeAllTextures() {
    std::map<std::string, Texture*> textures;
    // The map is already empty when the releases run, so code reached from a texture's destruction
    // cannot meet a half-cleared cache.
    textures.swap(textures_);
    for (auto& entry : textures)
        entry.second->release();
}

std::size_t TextureLibrary::reloadAllTextures() {
    std::size_t reloaded = 0;
    for (auto& entry : textures_) {
        Texture* texture = entry.second;
        ImageInfo info;
        std::shared_ptr<Image> pixels;
        if (!readImage(texture->key(), info, pixels)) {
            logAt(LogLevel::Error, "texture cache: could not reload %s; keeping what it had", texture->key().c_str());
            continue;
        }
        // Passing the texture's own flag back in keeps a version 2 PVR as it was at load, even if
        // the cache's setting has changed since. The default format is likewise the one stored in
        // the texture.
        texture->assign(info, std::move(pixels), texture->hasPremultipliedAlpha());
        ++reloaded;
    }
    return reloaded;
}

void TextureLibrary::resetForTests() {
    removeAllTextures();
    defaultFormat_ = PixelFormat::RGBA8888;
    pvrPremultiplied_ = false;
}

// Counts cached textures only; one that was removed but is still held by a sprite is not included.
std::size_t TextureLibrary::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, texture] : textures_)
        if (texture && texture->pixels())
            bytes += texture->pixels()->byteCount();
    return bytes;
}

} // namespace engine
