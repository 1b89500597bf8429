#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace testsupport {

// Where the running scene draws a node, as a player sees it: the position, in drawing order, of
// the last quad drawn by the node or a node under it (-1 when it draws nothing). A node drawn at a
// higher position lies above one drawn lower where they overlap.
inline int drawnAt(const engine::Node* node) {
    engine::Node* scene = engine::Director::shared().runningScene();
    if (!scene || !node)
        return -1;
    engine::DrawList list;
    engine::DrawPass::shared().collect(scene, list);
    int found = -1;
    int position = 0;
    for (const engine::DrawQuad* quad : list.quads()) {
        for (const engine::Node* by = quad->node; by; by = by->parent())
            if (by == node) {
                found = position;
                break;
            }
        ++position;
    }
    return found;
}

} // namespace testsupport
