#include "world/WorldWindows.h"

#include "ui/ScreenKit.h"
#include "ui/WindowRegistry.h"
#include "world/AutoTaskNode.h"
#include "world/LoginHelper.h"
#include "world/LoginScene.h"
#include "world/MapManager.h"
#include "world/NpcPlacements.h"
#include "world/QuestServices.h"
#include "world/TutorialLayer.h"
#include "world/WorldMapLayer.h"
#include "world/ZhongJiLayer.h"

void WorldWindows::registerAll() {
    MapManager::installViews();
    // Guild quest steps find their NPC on the map file of the step's scene, each map read once.
    NpcPlacements::install();
    LoginHelper::shared()->installServices();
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
