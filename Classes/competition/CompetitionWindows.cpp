#include "competition/CompetitionWindows.h"

#include "ui/WindowRegistry.h"

void CompetitionWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();
    (void)registry;
}
