#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "ui/LoadingLayer.h"
#include "world/MainRole.h"
#include "world/Pet.h"

#include <memory>
#include <string>
#include <vector>

class MapData;
namespace engine {
class PointArray;
class Touch;
} // namespace engine

// The common base of every walkable map: it owns the map's data, shows the map picture as a grid of tiles loaded
// behind a loading screen, keeps a camera (the tile container's position) that follows the player's figure inside the
// map's bounds, turns touches into walks along routes of the path finder, and keeps the figures in depth order and
// half transparent on cover cells. The game scene holds the current map layer under tag 4.
//
// Positions on the map: file positions (x, y) have y down from the map's top edge; nodes on the tile container have
// y up, so a file position sits at (x, map height - y).
class BaseMapLayer : public engine::Layer {
public:
    static constexpr int kGameSceneTag = 4;
    static constexpr int kLoadingTag = 1000;
    static constexpr int kLoadingBuildTag = 1111;
    static constexpr int kTouchPriority = 80;
    static constexpr int kTouchEffectTag = 52308;
    static constexpr int kPlayerTag = 9908;
    static constexpr int kPlayerPetTag = 9909;
    static constexpr int kOtherFigureTagBase = 10000;
    static constexpr int kOtherPetTagBase = 20000;
    static constexpr float kWalkInterval = 0.8f;
    static constexpr float kTickSeconds = 0.01f;

    // A plain map of 512 x 512 tiles; the game builds only the subclasses.
    static BaseMapLayer* create(int sceneId, int mapId, int x, int y);
    ~BaseMapLayer() override;

    using engine::Layer::init;
    bool init(int sceneId, int mapId, int x, int y) { return initWithMapData(sceneId, mapId, x, y, 512, 512); }
    // Reads the map data, works out the tiles and the camera bounds, makes the tile container and the loading screen,
    // and finishes with init().
    bool initWithMapData(int sceneId, int mapId, int x, int y, int tileWidth, int tileHeight);
    // Touches on, and the loading screen added to the game scene with tag and z 1000.
    bool init() override;

    void onEnter() override;
    void onExit() override;
    // True when the touch is used up by the map itself (automatic questing, the walk lock); false when a subclass may
    // walk with it.
    bool onTouchBegan(engine::Touch* touch) override;
    virtual void removeAllNPCTexture() {}

    // Removes the texture of every tile of this map (both path forms) from the texture cache.
    void releaseAllMapPic();
    // The point clamped to the camera bounds.
    engine::Point getTheRightMapRect(const engine::Point& p) const;
    // Walks a figure to a target in file coordinates; the bool has no effect.
    void mainRoleMoveActionWithTarget(MainRole* figure, const engine::Point& target, bool unused);
    void otherRoleMoveActionWithTarget(MainRole* figure, const engine::Point& target);
    // Unless the player is idling, stops the player's figure and its pet.
    void stopMainRoleMove();
    void resetMainRoleSpeed();
    // The touch effect at the point of the tile container.
    void touchTargetAnimationWithPoint(const engine::Point& p);
    // Moves the tile container through the points at the speed in pixels per second.
    void mapLayerMoveToTarget(engine::PointArray* points, int speed);
    // Asks the server to end idling.
    void sendExitHangMsg(engine::Node* sender);

    // The tile file of a map, downloaded form first, then the package form; and both forms.
    static std::string tilePath(int mapId, int row, int column);
    static std::string downloadedTilePath(int mapId, int row, int column);
    static std::string packagedTilePath(int mapId, int row, int column);
    // Maps whose tiles are stored at full size (the others are scaled by 2).
    static bool isFullSizeTileMap(int mapId);
    // The waypoints (tile container positions) of a walk from the node position to a file-coordinate target, or null
    // (with the log line) when the target is the start cell or cannot be reached.
    engine::PointArray* waypointsTo(const engine::Point& from, const engine::Point& target, const char* sameCellLog);

    int sceneId() const { return sceneId_; }
    int mapId() const { return mapId_; }
    int startX() const { return startX_; }
    int startY() const { return startY_; }
    const std::string& mapName() const { return mapName_; }
    const engine::Size& mapSize() const { return mapSize_; }
    MapData* mapData() const { return mapData_.get(); }
    engine::Layer* tileContainer() const { return container_.get(); }
    MainRole* playerFigure() const { return player_.get(); }
    Pet* playerPet() const { return playerPet_.get(); }
    bool walkLocked() const { return walkLock_; }
    int tileRows() const { return tileRows_; }
    int tileColumns() const { return tileColumns_; }
    int widthRemainder() const { return widthRemainder_; }
    int heightRemainder() const { return heightRemainder_; }
    const engine::Size& tileSize() const { return tileSize_; }
    const engine::Point& cameraMaximum() const { return cameraMax_; }
    const engine::Point& cameraMinimum() const { return cameraMin_; }
    LoadingLayer* loadingLayer() const { return loading_.get(); }
    bool tilesBuilt() const { return tilesBuilt_; }

protected:
    // The tile container's position that centres the node position, clamped.
    engine::Point cameraFor(const engine::Point& node) const;
    void setPlayerFigure(MainRole* figure);
    void setPlayerPet(Pet* pet);
    // Other players' figures on this map (the base reorders them while they walk).
    void addOtherFigure(MainRole* figure);
    void removeOtherFigure(MainRole* figure);
    const std::vector<engine::Retained<MainRole>>& otherFigures() const { return others_; }
    // Opacity by the cover flag of the node's cell, and z = truncate(10000 - y).
    void updateDepthAndCover(engine::Node* node);
    // The node's cell as (column, row) of the walk grid.
    void cellOf(const engine::Point& node, int& column, int& row) const;
    // Walks a figure (and its attached pet) along the waypoints.
    void walkFigure(MainRole* figure, engine::PointArray* points);
    void clearWalkLock() { walkLock_ = false; }
    float windowWidth() const { return windowSize_.width; }
    float windowHeight() const { return windowSize_.height; }

private:
    void buildTiles();
    void tick(float dt);

    bool walkLock_ = false;
    float walkInterval_ = kWalkInterval;
    int sceneId_ = 0;
    int mapId_ = 0;
    int startX_ = 0;
    int startY_ = 0;
    std::string mapName_;
    engine::Retained<engine::Layer> container_;
    std::unique_ptr<MapData> mapData_;
    engine::Size mapSize_;
    engine::Size windowSize_;
    int gridRows_ = 0;
    int gridColumns_ = 0;
    engine::Point cameraMax_;
    engine::Point cameraMin_;
    std::vector<engine::Retained<MainRole>> others_;
    engine::Retained<MainRole> player_;
    engine::Retained<Pet> playerPet_;
    engine::Size tileSize_;
    int widthRemainder_ = 0;
    int heightRemainder_ = 0;
    int tileRows_ = 0;
    int tileColumns_ = 0;
    int tickCounter_ = 0;
    engine::Retained<LoadingLayer> loading_;
    bool tilesBuilt_ = false;
};
