#pragma once

// Registers the windows, tabs and parts of Classes/world (the map, login, quest and story screens) in the window
// registry.
class WorldWindows {
public:
    static void registerAll();
};
