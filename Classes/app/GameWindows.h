#pragma once

// Fills the window registry at start-up: calls the registration function of every subsystem
// folder that has windows. Calling it again replaces the creators with the same ones.
class GameWindows {
public:
    static void registerAll();
};
