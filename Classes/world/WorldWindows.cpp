#include "world/WorldWindows.h"

#include "ui/WindowRegistry.h"

void WorldWindows::registerAll() {}
