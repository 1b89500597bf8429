#pragma once

// Registers the windows, tabs and parts of Classes/battle (the fight scene and its layers) in the window registry.
class BattleWindows {
public:
    static void registerAll();
    // Fills the overlay host's hook that makes the fight scene of a report; part of registerAll.
    static void installOverlayHooks();
};
