#include "activities/ActivitiesWindows.h"

#include "ui/WindowRegistry.h"

void ActivitiesWindows::registerAll() {}
