#include "app/GameWindows.h"

#include "app/MapModelDownloadLayer.h"
#include "app/SceneManager.h"
#include "battle/BattleWindows.h"
#include "main/MainWindows.h"
#include "ui/UiWindows.h"
#include "ui/WindowRegistry.h"
#include "world/WorldWindows.h"

void GameWindows::registerAll() {
    UiWindows::registerAll();
    WorldWindows::registerAll();
    MainWindows::registerAll();
    BattleWindows::registerAll();
    WindowRegistry::shared().registerWindow(MapModelDownloadLayer::kFunctionId,
                                            [] { return MapModelDownloadLayer::create(); });
    SceneManager::installGlobalHandlerViews();
}
