#pragma once

// What the map benches share: the walks that keep the other players moving, and the reset of the
// game's state after a map scene.
#include "data/ConfigDataHelper.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "net/MessageCenter.h"
#include "records/GlobalDataHelper.h"
#include "ui/SceneManager.h"
#include "world/MainRole.h"
#include "world/MapManager.h"
#include "world/TaskManager.h"

#include <cstdint>
#include <vector>

namespace mapbench {

// Every figure of `ids` that stands on `map` gets a new walk across the map, as the position
// pushes do; `seed` draws the targets.
template <class Map>
void keepWalking(Map* map, const std::vector<std::int64_t>& ids, std::uint32_t& seed) {
    for (std::int64_t id : ids) {
        MainRole* figure = map->otherFigure(id);
        if (!figure || figure->walking)
            continue;
        seed = seed * 1664525u + 1013904223u;
        const float x = float(100 + (seed >> 8) % 1800);
        const float y = float(100 + (seed >> 12) % 1800);
        map->otherRoleMoveActionWithTarget(figure, engine::Point(x, y));
    }
}

// Drops the scene and every shared piece of the game a map scene filled.
inline void resetAfter(engine::Retained<engine::Scene>& scene) {
    engine::Director::shared().resetForTests();
    scene.reset();
    engine::ReleasePool::shared().drain();
    engine::Renderer::shared().resetForTests();
    MessageCenter::shared()->removeAllMessage();
    TaskManager::purgeTaskData();
    MapManager::purgeMapManager();
    SceneManager::purgeSceneManager();
    GlobalDataHelper::purgeGlobalData();
    ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
    engine::FrameAtlas::shared().resetForTests();
    engine::TextureLibrary::shared().resetForTests();
    engine::FileUtils::shared().resetForTests();
}

} // namespace mapbench
