#pragma once

// Registers the windows, tabs and parts of Classes/battle (the fight scene and its layers) in the window registry.
class BattleWindows {
public:
    static void registerAll();
};
