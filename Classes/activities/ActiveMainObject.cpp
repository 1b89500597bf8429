/*
 * Makes autoreleased list rows: create returns null when allocation fails, and a caller that keeps
 * a row must hold its own reference.
 */
#include "activities/ActiveMainObject.h"

#include <new>

ActiveMainObject* ActiveMainObject::create(int id, int openLevel, char const* desc) {
    auto* made = new (std::nothrow) ActiveMainObject();
    if (made && made->initWithObject(id, openLevel, desc)) {
        made->autorelease();
        return made;
    }
    delete made;
    return nullptr;
}

bool ActiveMainObject::initWithObject(int rowId, int level, char const* text) {
    id = rowId;
    openLevel = level;
    // A null text becomes an empty description.
    desc = text ? text : "";
    return true;
}
