#include "world/WorldWindows.h"

#include "records/FamilyTaskEveryObj.h"
#include "ui/ScreenKit.h"
#include "ui/WindowRegistry.h"
#include "world/AutoTaskNode.h"
#include "world/LoginHelper.h"
#include "world/LoginScene.h"
#include "world/MapData.h"
#include "world/MapManager.h"
#include "world/QuestServices.h"
#include "world/TutorialLayer.h"
#include "world/ZhongJiLayer.h"

void WorldWindows::registerAll() {
    MapManager::installViews();
    // Guild quest steps find their NPC on the map file of the step's scene.
    FamilyTaskEveryObj::setNpcPositionFinder([](int sceneId, int npcId, int* x, int* y) {
        const MapData map(sceneId);
        if (map.loadedMapId != sceneId)
            return false;
        for (const MapNpcData& npc : map.npcs) {
            if (npc.npcId == npcId) {
                *x = npc.x;
                *y = npc.y;
                return true;
            }
        }
        return false;
    });
    LoginHelper::shared()->installServices();
    WindowRegistry::shared().registerPart(WindowRegistry::kLoginScene,
                                          [](engine::Node*, int) -> engine::Node* { return LoginScene::create(); });
    WindowRegistry& registry = WindowRegistry::shared();
    registry.registerPart(WindowRegistry::kAutoTaskBox, [](engine::Node*, int) { return AutoTaskNode::create(); });
    screenkit::registerScreen<ZhongJiLayer>();
    QuestServices::install();
    TutorialLayer::fillGuideStepHook();
}
