/*
 * Finds nodes in a scene tree by tag, type, text or picture file. Searches of a whole subtree go
 * through Node::walk, directly or by way of nodesOfType, and a null root gives an empty result.
 */
#include "tests/support/NodeQueries.h"

#include "engine/image/Texture.h"
#include "engine/scene/Sprite.h"

namespace testsupport {

engine::Node* childByTagPath(engine::Node* root, std::initializer_list<int> tags) {
    engine::Node* node = root;
    // An empty tag list returns the root itself. The check at the top of each round covers a null
    // root as well as a tag missed on the way.
    for (int tag : tags) {
        if (!node)
            return nullptr;
        node = node->childByTag(tag);
    }
    return node;
}

std::vector<engine::Node*> childrenWithTag(engine::Node* parent, int tag) {
    std::vector<engine::Node*> found;
    if (!parent)
        return found;
    // Looks at direct children, not at deeper descendants.
    for (engine::Node* child : parent->children())
        if (child->tag() == tag)
            found.push_back(child);
    return found;
}

std::size_t countNodes(engine::Node* root) {
    if (!root)
        return 0;
    std::size_t count = 0;
    root->walk([&](engine::Node*) { ++count; });
    return count;
}

engine::Node* nodeWithTag(engine::Node* root, int tag) {
    engine::Node* found = nullptr;
    if (root)
        root->walk([&](engine::Node* node) {
            // The walk goes on after a match, so the test on found keeps the first one.
            if (!found && node->tag() == tag)
                found = node;
        });
    return found;
}

engine::SystemFontLabel* labelWithText(engine::Node* root, const std::string& text) {
    for (engine::SystemFontLabel* label : nodesOfType<engine::SystemFontLabel>(root))
        if (label->string() == text)
            return label;
    return nullptr;
}

std::vector<engine::Node*> spritesOfFile(engine::Node* root, const std::string& path) {
    std::vector<engine::Node*> found;
    for (engine::Sprite* sprite : nodesOfType<engine::Sprite>(root)) {
        // A sprite without a texture gets an empty key, which matches no path but an empty one.
        const std::string key = sprite->texture() ? sprite->texture()->key() : "";
        // The size check keeps the subtraction from wrapping. The match is a plain suffix:
        // "icon.png" also fits a key ending in "bigicon.png".
        if (key.size() >= path.size() && key.compare(key.size() - path.size(), path.size(), path) == 0)
            found.push_back(sprite);
    }
    return found;
}

} // namespace testsupport
