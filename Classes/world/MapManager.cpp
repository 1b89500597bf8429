/*
 * Tracks the map layer shown in the game scene and swaps it when the player changes scene.
 * changeMap finds the old layer by its tag, tears it down, builds one of the wanted kind and puts
 * it under the same tag, so a game scene that already holds a layer is required. The manager
 * refers to scene and layer only weakly; the scene owns the layer. installViews gives other
 * modules callbacks that look the manager up at each call, so they keep no pointer that purging
 * could leave dangling.
 */
#include "world/MapManager.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "net/GlobalHandlerViews.h"
#include "records/GlobalDataHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "world/BaseMapLayer.h"
#include "world/BigMapLayer.h"

namespace {

MapManager* instance = nullptr;

GameHelper::Services& services() {
    return GameHelper::sharedGameHelper()->services();
}

BigMapLayer* cityLayer() {
    MapManager* manager = MapManager::sharedMapManager();
    // Both the recorded kind and the actual class must match; a missing layer also gives null, so
    // callers need a single test.
    return manager->kind == kMapLayerCity ? dynamic_cast<BigMapLayer*>(manager->mapLayer()) : nullptr;
}

bool dungeonPictureExists(int mapId) {
    engine::FileUtils& files = engine::FileUtils::shared();
    // The tile 0_0 stands for the whole picture set, looked for in the download folder first and
    // then among the packaged files.
    const std::string relative = "map/" + std::to_string(mapId) + "/0_0.jpg";
    return files.exists(files.writablePath() + "loaddir/" + relative) || files.exists(relative);
}

} // namespace

MapManager::MapManager() : windowSize(engine::Director::shared().designResolution()) {}

MapManager* MapManager::sharedMapManager() {
    if (!instance)
        instance = new MapManager();
    return instance;
}

void MapManager::purgeMapManager() {
    delete instance;
    // The next sharedMapManager call builds a fresh manager with default fields; pointers kept
    // from before are no longer valid.
    instance = nullptr;
}

BaseMapLayer* MapManager::mapLayer() const {
    return mapLayer_.as<BaseMapLayer>();
}

void MapManager::setMapLayer(BaseMapLayer* layer) {
    mapLayer_.reset(layer);
}

void MapManager::changeMap(int newSceneId, int mapId, int x, int y, tMapLayerType layerKind) {
    engine::Node* scene = gameScene();
    if (!scene) {
        engine::log("没有设置gameScene啊");
        return;
    }
    // Done before the old layer is looked up, so the talk panel closes even if the swap is then
    // given up.
    SceneManager::sharedSceneManager()->removeMainUILayer(kNpcTalkTag);
    engine::Node* old = scene->childByTag(BaseMapLayer::kGameSceneTag);
    if (!old) {
        engine::log("BaseMapLayer not here ");
        return;
    }
    {
        // Keeps the old node alive through the tear-down calls; the hold ends with this block,
        // before the new layer is built.
        engine::Retained<engine::Node> keep(old);
        if (auto* oldMap = dynamic_cast<BaseMapLayer*>(old)) {
            oldMap->removeAllNPCTexture();
            oldMap->releaseAllMapPic();
        }
        old->removeAllChildren();
        old->removeFromParent();
    }
    // Code that runs while the new layer is being created gets null from mapLayer() instead of the
    // old layer.
    mapLayer_.reset();

    // Saved because kind is overwritten at once, so that a layer under construction already sees
    // the new kind; the guide check below needs both values.
    const tMapLayerType previous = kind;
    kind = layerKind;
    engine::Node* layer = nullptr;
    switch (layerKind) {
    case kMapLayerCity:
        layer = BigMapLayer::create(newSceneId, x, y);
        if (layer)
            engine::log("进入主城");
        break;
    case kMapLayerDungeon: {
        GlobalHandlerViews::shared().exitHangByClient();
        // Only the picture id is replaced when the tiles are missing; the scene id goes through
        // unchanged.
        const int picture = dungeonPictureExists(mapId) ? mapId : kDungeonPictureFallback;
        layer = services().createDungeonMapLayer(newSceneId, picture, x, y);
        break;
    }
    case kMapLayerWorldBoss:
        engine::log("进入世界boss");
        GlobalHandlerViews::shared().exitHangByClient();
        layer = services().createWorldBossMapLayer(newSceneId, mapId, x, y);
        break;
    case kMapLayerUnknown:
        engine::log("进入未知场景!");
        break;
    default:
        break;
    }

    // A kind that made no layer and a node of another class both give null here and take the else
    // branch, where sceneId keeps its former value.
    auto* map = dynamic_cast<BaseMapLayer*>(layer);
    if (map) {
        scene->addChild(map, 0, BaseMapLayer::kGameSceneTag);
        sceneId = newSceneId;
        mapLayer_.reset(map);
    } else {
        // No layer of this kind: nothing refers to the old one and no reader takes the kind for a shown map.
        kind = kMapLayerUnknown;
    }
    // Applies only to a real return from a dungeon to the city while a guide is active; automatic
    // questing is then called off.
    if (map && layerKind == kMapLayerCity && previous == kMapLayerDungeon && screenkit::store()->guideId > 0) {
        services().mainUINewFunctionOpen();
        resumeAutoTask = false;
    }
    // Tests kind, not layerKind, so a city that could not be created does not count as one.
    services().showMainUITips(kind == kMapLayerCity);
}

void MapManager::stopMainRoleMove() {
    if (BaseMapLayer* layer = mapLayer())
        layer->stopMainRoleMove();
}

void MapManager::deleteOthersRoleInBigMap() {
    if (BigMapLayer* layer = cityLayer()) {
        layer->deleteOthersRole();
        layer->setShowOthers(false);
    }
}

void MapManager::setLoadAllOthersRoleFlag() {
    if (BigMapLayer* layer = cityLayer()) {
        // Only flags change here; the figures themselves are not created by this call.
        layer->setAllOthersLoaded(false);
        layer->setShowOthers(true);
    }
}

void MapManager::installViews() {
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.changeMap = [](int newSceneId, int mapId, int x, int y, int layerType) {
        // The number is cast unchecked. A value such as 3 matches no case in changeMap and ends as
        // kMapLayerUnknown with no layer.
        sharedMapManager()->changeMap(newSceneId, mapId, x, y, static_cast<tMapLayerType>(layerType));
    };
    views.mapShown = [] { return sharedMapManager()->mapLayer() != nullptr; };
    views.setPetBuffer = [](int light) {
        // Without a layer or a pet the request is dropped silently; the figure callbacks below do
        // the same.
        if (BaseMapLayer* layer = sharedMapManager()->mapLayer())
            if (Pet* pet = layer->playerPet())
                pet->setPetbuffer(light);
    };
    views.setMainRoleName = [](const std::string& name) {
        if (BaseMapLayer* layer = sharedMapManager()->mapLayer())
            if (MainRole* player = layer->playerFigure())
                player->setNameLabel(name.c_str());
    };
    views.setMainRoleTaoZhuang = [](int light) {
        if (BaseMapLayer* layer = sharedMapManager()->mapLayer())
            if (MainRole* player = layer->playerFigure())
                player->setTaoZhuang(light);
    };
    views.mainRoleSitdown = [](int mode) {
        if (BaseMapLayer* layer = sharedMapManager()->mapLayer())
            if (MainRole* player = layer->playerFigure())
                player->sitdown(mode);
    };
    views.mainRoleNormal = [] {
        if (BaseMapLayer* layer = sharedMapManager()->mapLayer())
            if (MainRole* player = layer->playerFigure())
                player->normal();
    };
    views.mainRoleUpdateHangInfo = [] {
        if (BaseMapLayer* layer = sharedMapManager()->mapLayer())
            if (MainRole* player = layer->playerFigure())
                player->updateHangInfo();
    };
    GameHelper::Services& hooks = services();
    hooks.isCityMap = [] { return sharedMapManager()->kind == kMapLayerCity; };
    hooks.mapLayerType = [] { return int(sharedMapManager()->kind); };
    // Reports the scene id, not the mapId that changeMap received.
    hooks.currentMapId = [] { return sharedMapManager()->sceneId; };
    hooks.stopMainRoleMove = [] { sharedMapManager()->stopMainRoleMove(); };
    hooks.mainRoleInIdlePlay = [] {
        BaseMapLayer* layer = sharedMapManager()->mapLayer();
        MainRole* player = layer ? layer->playerFigure() : nullptr;
        return player && player->isSitDown;
    };
}
