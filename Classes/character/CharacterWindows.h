#pragma once

// Registers the windows and parts of Classes/character in the window registry: the bag screen
// (function 1120, tab 4), the forging pages of strengthening, strengthening transfer and advancement
// (tabs 14, 19, 20; the transfer page also as link window 13103), the item tip page and the new-item
// quick tip.
class CharacterWindows {
public:
    static void registerAll();
};
