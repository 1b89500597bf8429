#pragma once

// Registers the windows, tabs and parts of Classes/main (the main interface and its assistant pages) in the window
// registry.
class MainWindows {
public:
    static void registerAll();
};
