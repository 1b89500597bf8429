#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a tree the director runs. It covers the window (the design size) and is placed
// by its lower-left corner, whatever its anchor.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace engine
