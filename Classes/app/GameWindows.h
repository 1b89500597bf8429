#pragma once

// Fills the window registry at start-up: calls the registration function of every subsystem
// folder that has windows, and fills the global handlers' hooks that the scene manager answers.
// Calling it again replaces the creators and hooks with the same ones.
class GameWindows {
public:
    static void registerAll();
};
