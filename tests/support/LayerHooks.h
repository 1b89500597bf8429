#pragma once

// The hooks through which the lower layers reach the ones above them (the overlay host's loading
// boxes and tips, the shared helper, the scripts, the map and the fight), filled as the start-up
// registration (GameWindows::registerAll) fills them, for fixtures that do not register every window.

#include "battle/BattleWindows.h"
#include "script/LuaHelper.h"
#include "ui/GameHelper.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"
#include "world/WorldWindows.h"

namespace testsupport {

inline void fillLayerHooks() {
    SceneManager::installNetViews();
    GameHelper::installGlobalHandlerViews();
    PlatformHelper::installServices();
    LuaHelper::installGlobalHandlerViews();
    WorldWindows::installOverlayHooks();
    BattleWindows::installOverlayHooks();
}

} // namespace testsupport
