#include "main/MainWindows.h"

#include "ui/WindowRegistry.h"

void MainWindows::registerAll() {}
