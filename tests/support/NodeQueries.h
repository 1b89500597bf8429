#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/SystemFontLabel.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

// Follows tags from `root`: each tag picks the first child with it. Null when a step fails.
engine::Node* childByTagPath(engine::Node* root, std::initializer_list<int> tags);

// The first node of the subtree (root included) with the tag, depth first in child order.
engine::Node* nodeWithTag(engine::Node* root, int tag);

// Every child of `parent` with the tag, in child order.
std::vector<engine::Node*> childrenWithTag(engine::Node* parent, int tag);

// The number of nodes in the subtree, `root` included.
std::size_t countNodes(engine::Node* root);

// Every node of the subtree (root included) that is a T, depth first in child order.
template <class T> std::vector<T*> nodesOfType(engine::Node* root) {
    std::vector<T*> found;
    if (!root)
        return found;
    root->walk([&](engine::Node* node) {
        if (T* typed = dynamic_cast<T*>(node))
            found.push_back(typed);
    });
    return found;
}

template <class T> T* firstNodeOfType(engine::Node* root) {
    std::vector<T*> found = nodesOfType<T>(root);
    return found.empty() ? nullptr : found.front();
}

// The first system-font label of the subtree (root included) showing exactly this text.
engine::SystemFontLabel* labelWithText(engine::Node* root, const std::string& text);

// The sprites of the subtree that show the picture file of the path (its texture's key ends with
// the path), as opposed to a frame of an atlas.
std::vector<engine::Node*> spritesOfFile(engine::Node* root, const std::string& path);

} // namespace testsupport
