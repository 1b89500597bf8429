#pragma once

// Registers the windows and parts of Classes/character in the window registry: the bag screen
// (function 1120, tab 4), the item tip page and the new-item quick tip.
class CharacterWindows {
public:
    static void registerAll();
};
