#include "app/GameWindows.h"

#include "battle/BattleWindows.h"
#include "main/MainWindows.h"
#include "ui/UiWindows.h"
#include "world/WorldWindows.h"

void GameWindows::registerAll() {
    UiWindows::registerAll();
    WorldWindows::registerAll();
    MainWindows::registerAll();
    BattleWindows::registerAll();
}
