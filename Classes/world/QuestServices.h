#pragma once

#include "ui/GameHelper.h"

#include <utility>

// The calls of quest tracking, the guide and the dialogues into the map side and the main interface, made through the
// hooks of GameHelper::Services; and the installation of the hooks that this folder owns (GameHelper::Services and
// GlobalHandlerViews) at start-up.
class QuestServices {
public:
    // Map layer kinds.
    static constexpr int kCityMap = 1;
    static constexpr int kDungeonMap = 2;
    static constexpr int kWorldBossMap = 4;

    static GameHelper::Services& services() { return GameHelper::sharedGameHelper()->services(); }

    // Calls the hook, or writes one log line naming it when nobody has installed it.
    template <class Hook, class... Args> static void call(const Hook& hook, const char* name, Args&&... args) {
        if (hook)
            hook(std::forward<Args>(args)...);
        else
            logMissing(name);
    }
    static void logMissing(const char* name);

    // The kind and id of the current map layer; 0 when the map side has not said.
    static int mapKind();
    static int mapId();

    // Fills the hooks of GameHelper::Services and GlobalHandlerViews that the quest manager, the guide overlay and
    // the goal screen answer.
    static void install();
};
