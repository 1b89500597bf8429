#include "net/GlobalHandlerViews.h"

#include "engine/base/Log.h"

GlobalHandlerViews& GlobalHandlerViews::shared() {
    static GlobalHandlerViews views;
    return views;
}

void GlobalHandlerViews::logMissing(const char* name) {
    engine::log("%s: no owner has filled this view yet", name);
}
