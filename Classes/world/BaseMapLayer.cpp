/*
 * Shows a scrolling tile map, keeps its figures sorted by depth and turns walk targets into
 * waypoint lists. initWithMapData works out the tile layout and the camera limits, onEnter queues
 * the tile images on the loading screen, and buildTiles, run from that screen's callback, creates
 * the sprites and drops the screen. From then on tick moves container_ to follow the walking
 * player. Figures measure y upwards from the bottom of the map, while the walk grid, walk targets
 * and start position measure it downwards from the top, so y is flipped between the two.
 */
#include "world/BaseMapLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/PointArray.h"
#include "engine/image/TextureLibrary.h"
#include "engine/input/Touch.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "net/GlobalHandlerViews.h"
#include "net/SocketHelper.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/LoadingLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "world/Astart.h"
#include "world/MapData.h"
#include "world/MapManager.h"
#include "world/TaskManager.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kCell = MapData::kCellSize;
constexpr const char* kTickKey = "BaseMapLayer::tick";
constexpr const char* kAutoTaskHintKey = "BaseMapLayer::autoTaskHint";
constexpr float kAutoTaskHintSeconds = 3.f;
constexpr int kWalkLockActionTag = 7801;

std::string tileName(const char* format, int mapId, int row, int column) {
    char name[96];
    std::snprintf(name, sizeof(name), format, mapId, row, column);
    return name;
}

int truncated(float value) {
    return truncatedCoordinate(value);
}

// The index row x columns + column of a cell for the path search. An index beyond the int range becomes one that the
// search moves to the same cell: -1 below it, the same column of the last row above it.
int cellIndex(long long column, long long row, int columns, int rows) {
    // The product is formed in long long because it could overflow int before the range checks
    // below.
    const long long index = row * columns + column;
    if (index < INT_MIN)
        return -1;
    // With 100 columns and 50 rows, index 3000000007 becomes 49 * 100 + 7 = 4907, which is column
    // 7 of the last row.
    if (index > INT_MAX)
        return static_cast<int>((rows - 1LL) * columns + index % columns);
    return static_cast<int>(index);
}

} // namespace

BaseMapLayer* BaseMapLayer::create(int sceneId, int mapId, int x, int y) {
    return screenkit::create<BaseMapLayer>(sceneId, mapId, x, y);
}

BaseMapLayer::~BaseMapLayer() {
    // A layer that leaves a running scene before its tiles were built takes its loading screen with it. A scene that
    // is being torn down releases the loading screen itself.
    if (loading_ && loading_->parent() && loading_->parent()->isRunning())
        loading_->removeFromParent();
}

std::string BaseMapLayer::downloadedTilePath(int mapId, int row, int column) {
    return engine::FileUtils::shared().writablePath() + tileName("loaddir/map/%d/%d_%d.jpg", mapId, row, column);
}

std::string BaseMapLayer::packagedTilePath(int mapId, int row, int column) {
    return tileName("map/%d/%d_%d.jpg", mapId, row, column);
}

// The choice is made for each tile separately, so a map can mix downloaded and packaged tiles.
std::string BaseMapLayer::tilePath(int mapId, int row, int column) {
    std::string downloaded = downloadedTilePath(mapId, row, column);
    if (engine::FileUtils::shared().exists(downloaded))
        return downloaded;
    return packagedTilePath(mapId, row, column);
}

// Tiles of these maps are drawn at their own size; buildTiles doubles the tiles of all other maps.
bool BaseMapLayer::isFullSizeTileMap(int mapId) {
    return (mapId >= 13101 && mapId <= 13104) || (mapId >= 13202 && mapId <= 13207);
}

bool BaseMapLayer::initWithMapData(int sceneId, int mapId, int x, int y, int tileWidth, int tileHeight) {
    sceneId_ = sceneId;
    mapId_ = mapId;
    startX_ = x;
    startY_ = y;
    walkLock_ = false;
    walkInterval_ = kWalkInterval;

    mapData_ = std::make_unique<MapData>(mapId);
    mapName_ = mapData_->name;
    mapSize_ = engine::Size(static_cast<float>(mapData_->width), static_cast<float>(mapData_->height));
    gridRows_ = mapData_->rows;
    gridColumns_ = mapData_->cols;

    windowSize_ = MapManager::sharedMapManager()->windowSize;
    // Both sizes are divisors below, so zero has to be refused before the layout is computed.
    if (tileWidth <= 0 || tileHeight <= 0) {
        engine::log("BaseMapLayer: tile size %d x %d refused", tileWidth, tileHeight);
        return false;
    }
    tileSize_ = engine::Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
    const int width = mapData_->width;
    const int height = mapData_->height;
    // The tile count is rounded up and the remainder is the used part of the last tile. A width of
    // 2500 with tiles of 512 gives 5 columns and a remainder of 452; a width of 2048 gives exactly
    // 4, and the remainder is set to 512 so that the last column counts as full.
    tileColumns_ = width / tileWidth + 1;
    widthRemainder_ = width % tileWidth;
    if (widthRemainder_ == 0) {
        tileColumns_ = width / tileWidth;
        widthRemainder_ = tileWidth;
    }
    tileRows_ = height / tileHeight + 1;
    heightRemainder_ = height % tileHeight;
    if (heightRemainder_ == 0) {
        tileRows_ = height / tileHeight;
        heightRemainder_ = tileHeight;
    }

    const float visibleHeight = engine::Director::shared().visibleSize().height;
    // The camera may go v beyond the lower and upper map edges, half of what the window is taller
    // than the visible area. For a window of 640, a visible height of 600 and a map of 2000, v is
    // 20 and the container's y runs from -1380 to 20. The maximum belongs to the lower left corner
    // of the map and the minimum to the upper right, because the container moves against the view.
    const int v = truncated((windowSize_.height - visibleHeight) / 2.f);
    cameraMax_ = engine::Point(0.f, static_cast<float>(v));
    cameraMin_ = engine::Point(windowSize_.width - mapSize_.width, windowSize_.height - mapSize_.height - v);

    container_.reset(engine::Layer::create());
    container_->setPosition(0.f, 0.f);
    addChild(container_.get(), 1);

    loading_.reset(LoadingLayer::create(this, [](engine::Node* target, engine::Node*) {
        if (auto* layer = dynamic_cast<BaseMapLayer*>(target))
            layer->buildTiles();
    }));
    if (loading_)
        loading_->setTag(kLoadingBuildTag);
    // init comes last because it adds the loading screen created above to the scene; run earlier,
    // it would find loading_ empty and show none.
    return init();
}

bool BaseMapLayer::init() {
    if (!engine::Layer::init())
        return false;
    setReceivesTouches(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    tickCounter_ = 0;
    others_.clear();
    if (loading_)
        SceneManager::sharedSceneManager()->addGameSceneLayer(loading_.get(), kLoadingTag);
    return true;
}

// Only a reference is kept; the figure is not added to container_ here. While it has no parent,
// updateDepthAndCover sets its opacity but no depth.
void BaseMapLayer::setPlayerFigure(MainRole* figure) {
    player_.reset(figure);
}

void BaseMapLayer::setPlayerPet(Pet* pet) {
    playerPet_.reset(pet);
}

void BaseMapLayer::addOtherFigure(MainRole* figure) {
    if (figure)
        others_.emplace_back(figure);
}

void BaseMapLayer::removeOtherFigure(MainRole* figure) {
    for (auto it = others_.begin(); it != others_.end(); ++it)
        if (it->get() == figure) {
            // Erasing invalidates the iterator, so the loop has to end here. A figure that was
            // added twice loses just its first entry.
            others_.erase(it);
            return;
        }
}

void BaseMapLayer::onEnter() {
    engine::Layer::onEnter();
    // Loading starts only while the tiles are still to be built. Once buildTiles has run, loading_
    // is empty, and entering again only restarts the music and the tick.
    if (loading_ && !tilesBuilt_) {
        for (int row = tileRows_ - 1; row >= 0; --row)
            for (int column = 0; column < tileColumns_; ++column)
                loading_->addImage(tilePath(mapId_, row, column));
        MapManager* manager = MapManager::sharedMapManager();
        // The first map also preloads the skill picture and the icons of the items in the bag. The
        // flag is cleared at once, so later maps queue only their tiles.
        if (manager->firstMap) {
            manager->firstMap = false;
            engine::log("frist map");
            loading_->addImage("ui/com/skills.png");
            XDataArray* bag = screenkit::store()->bagDataArray;
            for (int i = 0; bag && i < bag->count(); ++i) {
                auto* grid = dynamic_cast<BagObject*>(bag->objectAtIndex(i));
                if (!grid || grid->sysId <= 0)
                    continue;
                const int model = GameHelper::sharedGameHelper()->getItemModleById(grid->sysId);
                if (model > 0)
                    loading_->addImage("ui/item/" + std::to_string(model) + ".png");
            }
        } else {
            engine::log("no frist map");
        }
        engine::log("enter map_id %d", sceneId_);
        loading_->startToLoading();
    } else {
        engine::log("enter map_id %d", sceneId_);
    }
    GameAudioManager::sharedManager()->playBigMapMusic(mapId_);
    schedule(
        kTickKey, [this](float dt) { tick(dt); }, kTickSeconds);
}

void BaseMapLayer::onExit() {
    engine::log("exit map_id %d", sceneId_);
    // Each onEnter schedules the tick again under this key, so it is taken off on every exit.
    unschedule(kTickKey);
    engine::Layer::onExit();
}

void BaseMapLayer::buildTiles() {
    engine::TextureLibrary& textures = engine::TextureLibrary::shared();
    // The 16-bit format is the default only during the tile loop and is set back to RGBA8888 after
    // it. Leaving the method in between would keep the reduced colour depth for textures created
    // later.
    textures.setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    const float tileWidth = tileSize_.width;
    const float tileHeight = tileSize_.height;
    const bool scaled = !isFullSizeTileMap(mapId_);
    for (int row = 0; row < tileRows_; ++row)
        for (int column = 0; column < tileColumns_; ++column) {
            // This asks for the same path that onEnter queued. A tile without a texture leaves a
            // gap in the map rather than stopping the build.
            engine::Texture* texture = textures.findTexture(tilePath(mapId_, row, column));
            if (!texture)
                continue;
            engine::Sprite* tile = engine::Sprite::createFromTexture(texture);
            if (!tile)
                continue;
            // With the anchor in the lower left corner, doubling a tile extends it up and to the
            // right, and its position stays the corner computed below.
            tile->setAnchorPoint(engine::Point(0.f, 0.f));
            tile->setTag(row * tileColumns_ + column);
            // Row 0 is the top row, but y grows upwards, so the rows are counted from the bottom.
            // When the bottom row is only partly used, the rows above it move down by the unused
            // part. With 3 rows of 512 and a remainder of 200, row 2 lies at 0, row 1 at 512 - 312
            // = 200 and row 0 at 1024 - 312 = 712.
            float y = static_cast<float>(truncated((tileRows_ - row - 1) * tileHeight));
            if (row != tileRows_ - 1 && heightRemainder_ != truncated(tileHeight))
                y -= tileHeight - static_cast<float>(heightRemainder_);
            tile->setPosition(static_cast<float>(truncated(column * tileWidth)), y);
            if (scaled)
                tile->setScale(2.f);
            container_->addChild(tile, 0);
        }
    textures.setDefaultPixelFormat(engine::PixelFormat::RGBA8888);

    // The start is given from the top: on a map 2000 high, a startY_ of 500 becomes 1500. A result
    // of exactly (0, 0) leaves the container where it is.
    const engine::Point start(static_cast<float>(startX_), mapSize_.height - static_cast<float>(startY_));
    if (!(start.x == 0.f && start.y == 0.f))
        container_->setPosition(cameraFor(start));

    ConfigDataHelper* config = design::config();
    // The reconnect work waits until the tiles exist, and clearing the flag first makes it run
    // once for each time the flag is set.
    if (config->isReconnecting) {
        config->isReconnecting = false;
        GameHelper::sharedGameHelper()->services().doSomeThingWhenReconnect();
    }

    tilesBuilt_ = true;
    if (loading_) {
        // The local reference keeps the screen alive through the calls below, while loading_ is
        // already empty for onEnter and the destructor.
        engine::Retained<LoadingLayer> loading = loading_;
        loading_.reset();
        loading->setReceivesTouches(false);
        loading->setVisible(false);
        loading->removeFromParent();
    }

    MapManager* manager = MapManager::sharedMapManager();
    // The resume request is used up on a city map even if nothing is resumed; on other maps it
    // stays pending. A guild quest resumes without a further condition, a main quest only when
    // isReachLevel is set.
    if (manager->kind == kMapLayerCity && manager->resumeAutoTask) {
        manager->resumeAutoTask = false;
        TaskManager* tasks = TaskManager::sharedTask();
        const bool resume =
            tasks->autoTaskSelect == TaskManager::kAutoTaskSelect_Bang ||
            (tasks->autoTaskSelect == TaskManager::kAutoTaskSelect_Main && tasks->nowMainTask->isReachLevel);
        if (resume)
            GameHelper::sharedGameHelper()->services().startAutoTask();
    }
}

void BaseMapLayer::releaseAllMapPic() {
    engine::TextureLibrary& textures = engine::TextureLibrary::shared();
    for (int row = 0; row < tileRows_; ++row)
        for (int column = 0; column < tileColumns_; ++column) {
            // tilePath may have chosen either place for a tile, so both keys are removed.
            textures.removeTextureByKey(downloadedTilePath(mapId_, row, column));
            textures.removeTextureByKey(packagedTilePath(mapId_, row, column));
        }
}

// Limits a container position to the range from cameraMin_ to cameraMax_, each axis on its own.
// The range is in order only for a map at least as large as the window.
engine::Point BaseMapLayer::getTheRightMapRect(const engine::Point& p) const {
    engine::Point clamped = p;
    if (clamped.x > cameraMax_.x)
        clamped.x = cameraMax_.x;
    else if (clamped.x < cameraMin_.x)
        clamped.x = cameraMin_.x;
    if (clamped.y > cameraMax_.y)
        clamped.y = cameraMax_.y;
    else if (clamped.y < cameraMin_.y)
        clamped.y = cameraMin_.y;
    return clamped;
}

// The container moves against the node to bring it to the middle of the window. With a window of
// 960 x 640, a node at (1500, 900) gives (-1020, -580) before the limits apply.
engine::Point BaseMapLayer::cameraFor(const engine::Point& node) const {
    return getTheRightMapRect(engine::Point(windowSize_.width / 2.f - node.x, windowSize_.height / 2.f - node.y));
}

// Turns a position with y upwards into a grid cell with rows from the top. With cells of 25 and a
// map height of 1000, (130, 900) is column 5, row 4. The integer division rounds towards zero, so
// a point less than one cell outside the left or top edge still counts as column or row 0.
void BaseMapLayer::cellOf(const engine::Point& node, int& column, int& row) const {
    column = truncated(node.x) / kCell;
    row = truncated(mapSize_.height - node.y) / kCell;
}

void BaseMapLayer::updateDepthAndCover(engine::Node* node) {
    if (!node)
        return;
    int column = 0, row = 0;
    cellOf(node->position(), column, row);
    const MapUnitData cell = mapData_->getUnitDataByXY(column, row);
    node->setOpacity(cell.cover ? 150 : 255);
    // A figure lower on the map gets the higher order and is drawn in front: y 300 gives 9700, y
    // 800 gives 9200. Tiles have order 0 and the touch effect 1, so figures stay above both as
    // long as y is well below 10000.
    if (node->parent())
        node->parent()->changeChildZOrder(node, truncated(10000.f - node->position().y));
}

void BaseMapLayer::tick(float) {
    ++tickCounter_;
    if (player_ && player_->walking)
        container_->setPosition(cameraFor(player_->position()));
    // The camera follows on every tick, but depth and cover are refreshed only on every tenth.
    // Figures that stand still are left out, since their cell does not change; a missing pet is
    // handled by the null check in updateDepthAndCover.
    if (tickCounter_ <= 9)
        return;
    tickCounter_ = 0;
    if (player_ && player_->walking) {
        updateDepthAndCover(player_.get());
        updateDepthAndCover(playerPet_.get());
    }
    for (const engine::Retained<MainRole>& other : others_) {
        if (!other->walking)
            continue;
        updateDepthAndCover(other.get());
        updateDepthAndCover(other->getMainPet());
    }
}

// from has y upwards like a node position, target has y downwards like the grid, and the returned
// points have y upwards again. Null means that there is nothing to walk, which walkFigure accepts.
engine::PointArray* BaseMapLayer::waypointsTo(const engine::Point& from, const engine::Point& target,
                                              const char* sameCellLog) {
    if (!mapData_->grid || gridColumns_ <= 0 || gridRows_ <= 0) {
        engine::log("BaseMapLayer: map %d has no walk grid", mapId_);
        return nullptr;
    }
    int startColumn = 0, startRow = 0;
    cellOf(from, startColumn, startRow);
    const int goalColumn = truncated(target.x) / kCell;
    const int goalRow = truncated(target.y) / kCell;
    const int start = cellIndex(startColumn, startRow, gridColumns_, gridRows_);
    const int goal = cellIndex(goalColumn, goalRow, gridColumns_, gridRows_);
    if (start == goal) {
        engine::log("%s", sameCellLog);
        return nullptr;
    }
    Astart search(mapData_->grid, gridColumns_, gridRows_, start, goal);
    if (!search.FastFind()) {
        engine::log("无可到达的路线!");
        return nullptr;
    }
    engine::PointArray* cells = search.buildPath();
    engine::PointArray* points = engine::PointArray::create(cells->count());
    for (std::size_t i = 0; i < cells->count(); ++i) {
        const engine::Point cell = cells->at(i);
        const int column = truncated(cell.x);
        const int row = truncated(cell.y);
        // The last point is the exact target only when the route ends in the requested cell. If
        // the search moved a blocked goal, the figure stops at the cell it reached instead of
        // walking on into the blocked one. Other points lie on the left edge of their cell, 12
        // below its top: with cells of 25 and 40 rows, cell (5, 4) gives (125, 888).
        if (i + 1 == cells->count() && column == goalColumn && row == goalRow)
            points->add(engine::Point(target.x, mapSize_.height - target.y));
        else
            points->add(
                engine::Point(static_cast<float>(column * kCell), static_cast<float>((gridRows_ - row) * kCell - 12)));
    }
    return points;
}

void BaseMapLayer::walkFigure(MainRole* figure, engine::PointArray* points) {
    if (!figure || !points || points->count() == 0)
        return;
    // Figure and pet are given the same list of points, so the pet takes the route already found
    // and needs no search of its own.
    figure->MoveToTarget(points);
    if (figure->hasPet)
        if (auto* pet = dynamic_cast<Pet*>(figure->getMainPet()))
            pet->FollowToTarget(points);
}

void BaseMapLayer::mainRoleMoveActionWithTarget(MainRole* figure, const engine::Point& target, bool) {
    if (!figure)
        return;
    walkFigure(figure, waypointsTo(figure->position(), target, "原地不动!"));
}

void BaseMapLayer::otherRoleMoveActionWithTarget(MainRole* figure, const engine::Point& target) {
    if (!figure)
        return;
    walkFigure(figure, waypointsTo(figure->position(), target, "其他人原地不动!"));
}

void BaseMapLayer::stopMainRoleMove() {
    // While isHang is set, the request is ignored for both the figure and the pet. The second
    // touch in onTouchBegan stops the figure directly and does not pass this check.
    if (screenkit::store()->isHang)
        return;
    if (player_)
        player_->stopMoveAndIdle();
    if (playerPet_)
        playerPet_->stopMoveAndIdle();
}

void BaseMapLayer::resetMainRoleSpeed() {
    if (player_)
        player_->resetMoveSpeed();
}

// The result is false only for a touch that takes the walk lock. Touches during an automatic task
// and touches while the lock is held return true.
bool BaseMapLayer::onTouchBegan(engine::Touch* touch) {
    // Subtracting the container's position turns a screen point into a map point: a touch at (400,
    // 300) with the container at (-1020, -580) is (1420, 880).
    const engine::Point point = touch->location() - container_->position();
    TaskManager* tasks = TaskManager::sharedTask();
    if (tasks->isAutoTask) {
        GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
        // The first touch only shows the hint and starts a timer. A second touch before the timer
        // runs out stops the task; after it the hint is hidden and the next touch counts as a
        // first one again.
        if (tasks->isAutoXunLuFirstTouch) {
            tasks->isAutoXunLuFirstTouch = false;
            services.showAutoTaskBreakHint(true);
            scheduleOnce(
                kAutoTaskHintKey,
                [](float) {
                    TaskManager::sharedTask()->isAutoXunLuFirstTouch = true;
                    GameHelper::sharedGameHelper()->services().showAutoTaskBreakHint(false);
                },
                kAutoTaskHintSeconds);
        } else {
            // The timer has to go first, or it would still fire after the task was stopped.
            unschedule(kAutoTaskHintKey);
            services.stopAutoTask();
            tasks = TaskManager::sharedTask();
            tasks->isStopByOpenUI = false;
            // stopAllActions also removes a pending unlock action, so the lock has to be opened by
            // hand; otherwise it would stay closed.
            walkLock_ = false;
            stopAllActions();
            if (player_)
                player_->stopMoveAndIdle();
        }
        return true;
    }
    touchTargetAnimationWithPoint(point);
    if (walkLock_)
        return true;
    // The lock limits how often a touch gets through: until walkInterval_ has passed, further
    // touches show the effect but return true above.
    walkLock_ = true;
    engine::TimedAction* unlock = engine::SequenceAction::create(
        {engine::DelayAction::create(walkInterval_), engine::CallAction::create([this] { walkLock_ = false; })});
    unlock->setTag(kWalkLockActionTag);
    runAction(unlock);
    return false;
}

void BaseMapLayer::touchTargetAnimationWithPoint(const engine::Point& p) {
    // Removing the earlier effect by its tag leaves at most one on the map, however quickly
    // touches follow each other.
    container_->removeChildByTag(kTouchEffectTag);
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i <= 5; ++i)
        if (engine::SpriteFrame* frame =
                engine::FrameAtlas::shared().frameNamed("touch_target_" + std::to_string(i) + ".png"))
            frames.push_back(frame);
    engine::Sprite* effect = frames.empty() ? engine::Sprite::create() : engine::Sprite::createFromFrame(frames[0]);
    effect->setPosition(p);
    if (!frames.empty()) {
        engine::Animation* animation = engine::Animation::createFromFrames(frames, 0.08f);
        effect->runAction(engine::SequenceAction::create(
            {engine::AnimateAction::create(animation), engine::RemoveSelfAction::create()}));
    } else {
        // An empty sprite stays for 0.48 s, as long as six frames of 0.08 s, and then removes
        // itself like the animated one.
        effect->runAction(engine::SequenceAction::create(
            {engine::DelayAction::create(6 * 0.08f), engine::RemoveSelfAction::create()}));
    }
    container_->addChild(effect, 1, kTouchEffectTag);
}

// Scrolls the map through a list of container positions, not map points. A running scroll is
// stopped before the arguments are checked, so an empty list or a speed of 0 simply halts the map.
void BaseMapLayer::mapLayerMoveToTarget(engine::PointArray* points, int speed) {
    container_->stopAllActions();
    if (!points || points->count() == 0 || speed <= 0)
        return;
    std::vector<engine::TimedAction*> moves;
    engine::Point from = container_->position();
    for (std::size_t i = 0; i < points->count(); ++i) {
        const engine::Point to = points->at(i);
        const engine::Point delta = to - from;
        const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        // Each leg is a relative move timed by its length, which keeps the speed even. From (0, 0)
        // to (-300, -400) the length is 500, which takes 2.5 s at speed 200. from then advances to
        // the end of the leg, so that the moves add up to the last point.
        moves.push_back(engine::MoveAction::by(length / static_cast<float>(speed), delta));
        from = to;
    }
    container_->runAction(engine::SequenceAction::create(moves));
}

void BaseMapLayer::sendExitHangMsg(engine::Node*) {
    SocketHelper::sharedSocketHelper()->sendMessage(220, 5);
}
