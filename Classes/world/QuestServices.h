#pragma once

#include "ui/GameHelper.h"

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

    // The kind and id of the current map layer (the map manager's; 0 while no map is shown).
    static int mapKind();
    static int mapId();

    // Fills the hooks of GameHelper::Services and GlobalHandlerViews that the quest manager, the guide overlay and
    // the goal screen answer.
    static void install();
};
