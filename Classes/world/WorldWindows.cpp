/*
 * Connects the world screens to hosts that see them only as nodes, ids and callbacks: it fills a
 * table of hooks and registers functions that create windows and parts. The hooks capture nothing
 * and look up the current map or guide whenever they run, so they keep working after a map or
 * guide is replaced. registerAll is the entry point and fills the overlay hooks first.
 */
#include "world/WorldWindows.h"

#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "world/AutoTaskNode.h"
#include "world/BaseMapLayer.h"
#include "world/BigMapLayer.h"
#include "world/LoginHelper.h"
#include "world/LoginScene.h"
#include "world/MapManager.h"
#include "world/NpcPlacements.h"
#include "world/QuestServices.h"
#include "world/TaskManager.h"
#include "world/TutorialLayer.h"
#include "world/WorldMapLayer.h"
#include "world/ZhongJiLayer.h"

namespace {

// The city map layer when the city map is shown, else null.
BigMapLayer* shownCity() {
    MapManager* maps = MapManager::sharedMapManager();
    // The kind is tested before the cast, and the cast in turn gives null when there is no layer
    // or it has another class.
    return maps->kind == kMapLayerCity ? dynamic_cast<BigMapLayer*>(maps->mapLayer()) : nullptr;
}

} // namespace

void WorldWindows::installOverlayHooks() {
    SceneManager::WorldHooks& hooks = SceneManager::worldHooks();
    hooks.cityMapShown = [] { return MapManager::sharedMapManager()->kind == kMapLayerCity; };
    hooks.dropPlayersBeyondShown = [] {
        if (BigMapLayer* city = shownCity())
            city->deleteMoreRoleWhenSetting();
    };
    hooks.changeCityPetModel = [] {
        // Goes by the layer's class alone; unlike dropPlayersBeyondShown it does not ask for the
        // map kind.
        if (auto* city = dynamic_cast<BigMapLayer*>(MapManager::sharedMapManager()->mapLayer()))
            city->changePetModel();
    };
    hooks.changeCityMountModel = [] {
        if (auto* city = dynamic_cast<BigMapLayer*>(MapManager::sharedMapManager()->mapLayer()))
            city->changeMainRoleModel();
    };
    hooks.playerFigure = [](engine::Node* map) -> engine::Node* {
        // The caller passes a plain node; null or a node that is not a map layer gives null back.
        auto* layer = dynamic_cast<BaseMapLayer*>(map);
        return layer ? layer->playerFigure() : nullptr;
    };
    hooks.purgeMaps = [] { MapManager::purgeMapManager(); };
    hooks.purgeTasks = [] { TaskManager::purgeTaskData(); };
    hooks.hideAutoWalkLine = [](engine::Node* box) {
        if (auto* indicator = dynamic_cast<AutoTaskNode*>(box))
            indicator->hideSecondLable();
    };
    hooks.guideShown = [] { return TutorialLayer::current() != nullptr; };
    hooks.guideBackToMainUI = [](int mode) {
        // Without a current guide the call does nothing.
        if (TutorialLayer* guide = TutorialLayer::current())
            guide->BackToMainUI(mode);
    };
    hooks.createGuidePointer = [](int kind) -> engine::Node* {
        TutorialLayer* guide = TutorialLayer::current();
        // The pointer is made by the guide, so a caller must expect null when there is none.
        return guide ? guide->createHandPointNode(kind) : nullptr;
    };
}

void WorldWindows::registerAll() {
    installOverlayHooks();
    MapManager::installViews();
    // Guild quest steps find their NPC on the map file of the step's scene, each map read once.
    NpcPlacements::install();
    LoginHelper::shared()->installServices();
    // What is registered is a function, not a screen: the scene is built when that function is
    // called, and the node and number passed to it are ignored.
    WindowRegistry::shared().registerPart(WindowRegistry::kLoginScene,
                                          [](engine::Node*, int) -> engine::Node* { return LoginScene::create(); });
    WindowRegistry& registry = WindowRegistry::shared();
    registry.registerPart(WindowRegistry::kAutoTaskBox, [](engine::Node*, int) { return AutoTaskNode::create(); });
    // The world map of cities, which the main interface's function 2200 puts over the city.
    registry.registerWindow(WorldMapLayer::kFunctionId, []() -> engine::Node* { return WorldMapLayer::create(); });
    screenkit::registerScreen<ZhongJiLayer>();
    QuestServices::install();
    TutorialLayer::fillGuideStepHook();
}
