/*
 * Builds a sprite menu item from up to three picture files. picture turns each name into a sprite
 * or null, and init passes the results to SpriteMenuItem.
 */
#include "engine/ui/ImageMenuItem.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

Sprite* picture(const std::string& file) {
    // An empty name means no picture is wanted, so nothing is logged.
    if (file.empty())
        return nullptr;
    Sprite* sprite = Sprite::createFromFile(file);
    if (!sprite)
        logAt(LogLevel::Error, "image menu item: picture %s does not load", file.c_str());
    return sprite;
}

} // namespace

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    return createAutoreleased<ImageMenuItem>(normalFile, selectedFile, disabledFile, std::move(callback));
}

bool ImageMenuItem::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, Callback callback) {
    Sprite* normal = picture(normalFile);
    // Only the normal picture is required; without it init fails before the other two files are
    // loaded.
    if (!normal)
        return false;
    return SpriteMenuItem::init(normal, picture(selectedFile), picture(disabledFile), std::move(callback));
}

} // namespace engine
