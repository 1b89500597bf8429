/*
 * Creates nodes tied to one texture; createFromFile hands its load result to createFromTexture,
 * where null ends the creation.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/scene/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::createFromTexture(Texture* texture, std::size_t capacity) {
    return texture ? createAutoreleased<SpriteBatchNode>(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createFromFile(const std::string& path, std::size_t capacity) {
    return createFromTexture(TextureCache::shared().loadTexture(path), capacity);
}

// Refuses a null texture itself as well, before Node::init runs, so a direct call cannot succeed
// without one.
bool SpriteBatchNode::init(Texture* texture, std::size_t capacity) {
    if (!texture || !Node::init())
        return false;
    texture_.reset(texture);
    capacity_ = capacity;
    return true;
}

} // namespace engine
