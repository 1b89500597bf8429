#include "world/WorldWindows.h"

#include "ui/WindowRegistry.h"
#include "world/MapManager.h"

void WorldWindows::registerAll() {
    MapManager::installViews();
}
