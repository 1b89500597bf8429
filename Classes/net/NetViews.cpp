/*
 * Holds the one set of hooks, built on first use.
 */
#include "net/NetViews.h"

NetViews& NetViews::shared() {
    static NetViews views;
    return views;
}
