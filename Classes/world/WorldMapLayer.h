#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/ColorLayer.h"

#include <map>

class BaseRole;
namespace engine {
class Menu;
class MenuItem;
class Touch;
} // namespace engine

// The world map of cities: a full-screen picture with one button per city and the player's figure, which walks to the
// chosen city before the game asks the server for the scene change. In flight mode (quest auto-walking) it has no
// buttons and flies the player to the city of the quest target by itself.
class WorldMapLayer : public engine::ColorLayer {
public:
    static constexpr int kModeChosen = 0;
    static constexpr int kModeFlight = 1;
    static constexpr int kGameSceneTag = 501;
    // The main interface's function that opens the map of cities.
    static constexpr int kFunctionId = 2200;
    static constexpr int kTouchPriority = 4;
    static constexpr int kMenuPriority = 3;
    static constexpr int kFirstCity = 13101;
    static constexpr float kWalkSpeed = 300.f;
    static constexpr float kFlightDelay = 0.4f;
    static constexpr float kRemoveDelay = 0.3f;
    static constexpr int kDownloadDialogTag = 11;
    static constexpr int kBackItemTag = 1;

    static WorldMapLayer* create();
    static WorldMapLayer* createFlyScene(int cityId);
    using engine::ColorLayer::init;
    bool init(int mode, int cityId) { return initWithType(mode, cityId); }
    bool initWithType(int mode, int cityId);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void menuItemCallBack(engine::MenuItem* item);
    void menuItemClosed(engine::Node* sender);
    void RoleMoveEnd();
    void removeSelf();
    void yesNoClickCallBack(engine::Node* sender);

    // The city a scene belongs to.
    static int cityOfScene(int sceneId) { return sceneId / 100 * 100 + 1; }

    int mode() const { return mode_; }
    bool isWalking() const { return walking_; }
    int targetCity() const { return targetCity_; }
    int currentCity() const { return currentCity_; }
    int cityCount() const { return cityCount_; }
    BaseRole* walker() const { return walker_; }
    engine::MenuItem* backItem() const { return backItem_; }
    engine::Menu* cityMenu() const { return cityMenu_; }
    // The button position of a city in the container (y already scaled); (0, 0) when unknown.
    engine::Point cityPosition(int cityId) const;
    // The y factor of the city positions (visible height / 960 below 960, else 1).
    float yFactor() const { return yFactor_; }
    engine::Node* background() const { return background_; }

private:
    void walkTo(const engine::Point& target, float delay);

    int cityCount_ = 0;
    BaseRole* walker_ = nullptr;
    bool walking_ = false;
    int targetCity_ = 0;
    int currentCity_ = 0;
    int mode_ = kModeChosen;
    float yFactor_ = 1.f;
    engine::Node* container_ = nullptr;
    engine::Node* background_ = nullptr;
    engine::MenuItem* backItem_ = nullptr;
    engine::Menu* backMenu_ = nullptr;
    engine::Menu* cityMenu_ = nullptr;
    std::map<int, engine::Point> cityPositions_;
};
