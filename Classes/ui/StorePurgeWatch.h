#pragma once

#include <vector>

namespace engine {
class Node;
class RefCounted;
} // namespace engine

// Closes a screen that shows records of the game-state store when the store is purged (on a new
// connection and on the way back to login): what it shows is gone, and the next store starts
// empty. A member of the screen, made with the screen (`StorePurgeWatch purgeWatch_{this};`):
// while the screen is on the stage, a purge closes the window that holds it, before the store's
// records are deleted.
class StorePurgeWatch {
public:
    explicit StorePurgeWatch(engine::Node* screen);
    ~StorePurgeWatch();
    StorePurgeWatch(const StorePurgeWatch&) = delete;
    StorePurgeWatch& operator=(const StorePurgeWatch&) = delete;

    // Closes the window that holds the node: the full-screen frame, the function bar or the light
    // full-screen frame it stands in; otherwise the node leaves its parent.
    static void closeWindowOf(engine::Node* node);
    // The watched screens now on the stage (tests).
    static std::vector<engine::Node*> runningScreens();

private:
    void onPurge();

    engine::Node* screen_;
};
