#include "tests/support/NodeQueries.h"

namespace testsupport {

engine::Node* childByTagPath(engine::Node* root, std::initializer_list<int> tags) {
    engine::Node* node = root;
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

} // namespace testsupport
