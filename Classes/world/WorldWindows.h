#pragma once

// Registers the windows, tabs and parts of Classes/world (the map, login, quest and story screens) in the window
// registry.
class WorldWindows {
public:
    static void registerAll();
    // Fills what the overlay host asks of the map, the task data, the auto-walk indicator and the
    // guide (SceneManager::WorldHooks); part of registerAll.
    static void installOverlayHooks();
};
