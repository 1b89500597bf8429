#pragma once

// Registers the windows, tabs and parts of Classes/main (the main interface and its assistant pages) in the window
// registry.
class MainWindows {
public:
    // The part that builds the main interface (MainUILayer).
    static constexpr const char* kMainUILayerPart = "MainUILayer";
    static void registerAll();
};
