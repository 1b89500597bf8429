/*
 * Builds the shared set of hooks on the first call and returns that same object afterwards.
 */
#include "net/GlobalHandlerViews.h"

GlobalHandlerViews& GlobalHandlerViews::shared() {
    static GlobalHandlerViews views;
    return views;
}
