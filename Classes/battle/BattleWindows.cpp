#include "battle/BattleWindows.h"

#include "ui/WindowRegistry.h"

void BattleWindows::registerAll() {}
