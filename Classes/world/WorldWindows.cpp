#include "world/WorldWindows.h"

#include "app/LoginHelper.h"
#include "ui/WindowRegistry.h"
#include "world/LoginScene.h"
#include "world/MapManager.h"

void WorldWindows::registerAll() {
    MapManager::installViews();
    LoginHelper::shared()->installServices();
    WindowRegistry::shared().registerPart(WindowRegistry::kLoginScene,
                                          [](engine::Node*, int) -> engine::Node* { return LoginScene::create(); });
}
