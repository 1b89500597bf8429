#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class BaseMapLayer;

// The kind of the map the game scene shows.
enum tMapLayerType {
    kMapLayerUnknown = 0,
    kMapLayerCity = 1,
    kMapLayerDungeon = 2,
    kMapLayerWorldBoss = 4,
};

// Knows which map layer the game scene shows (under tag 4) and of which kind, and swaps it when the server moves the
// player to another scene. One instance from its first use until the way back to the login scene.
class MapManager {
public:
    static constexpr int kNpcTalkTag = 51;
    static constexpr int kDungeonPictureFallback = 13000;

    static MapManager* sharedMapManager();
    static void purgeMapManager();
    // Fills the global handlers' map views (changeMap, mapShown and the player's figure on the map) and the game
    // helper's map hooks (the map's kind and id, whether it is the city, stopping the figure, idle play).
    static void installViews();

    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    // Replaces the map layer of the game scene by a new one of the kind; a kind that makes no layer leaves none.
    void changeMap(int sceneId, int mapId, int x, int y, tMapLayerType layerKind);
    void stopMainRoleMove();
    // In a city: removes the other players' figures and stops showing arriving players.
    void deleteOthersRoleInBigMap();
    // In a city: the other players' figures come back one per tick.
    void setLoadAllOthersRoleFlag();

    // The game scene (not retained); null when it is gone.
    void setGameScene(engine::Node* scene) { gameScene_.reset(scene); }
    engine::Node* gameScene() const { return gameScene_.get(); }
    // The current map layer (not retained: the game scene holds it); null when there is none or it is gone.
    BaseMapLayer* mapLayer() const;
    void setMapLayer(BaseMapLayer* layer);

    tMapLayerType kind = kMapLayerUnknown;
    // Set before a flight to another city: the next city map resumes automatic questing once its tiles are built.
    bool resumeAutoTask = false;
    int sceneId = 0;
    // True until the first map layer enters.
    bool firstMap = true;
    engine::Size windowSize;
    engine::Size tileSize{512.f, 512.f};

private:
    MapManager();
    ~MapManager() = default;

    engine::WeakNodeRef gameScene_;
    engine::WeakNodeRef mapLayer_;
};
