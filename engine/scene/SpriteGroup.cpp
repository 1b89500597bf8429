/*
 * Makes group nodes around one texture; createFromFile needs no null check of its own because
 * createFromTexture has it.
 */
#include "engine/scene/SpriteGroup.h"

#include "engine/image/TextureLibrary.h"

namespace engine {

SpriteGroup* SpriteGroup::createFromTexture(Texture* texture, std::size_t capacity) {
    return texture ? createAutoreleased<SpriteGroup>(texture, capacity) : nullptr;
}

SpriteGroup* SpriteGroup::createFromFile(const std::string& path, std::size_t capacity) {
    return createFromTexture(TextureLibrary::shared().loadTexture(path), capacity);
}

// Texture and capacity are stored only once Node::init has succeeded; a capacity of 0 is accepted.
bool SpriteGroup::init(Texture* texture, std::size_t capacity) {
    if (!texture || !Node::init())
        return false;
    texture_.reset(texture);
    capacity_ = capacity;
    return true;
}

} // namespace engine
