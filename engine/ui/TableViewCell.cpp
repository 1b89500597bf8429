/*
 * Creates an autoreleased node anchored at its origin; init fails when Node's does.
 */
#include "engine/ui/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    return createAutoreleased<TableViewCell>();
}

bool TableViewCell::init() {
    if (!Node::init())
        return false;
    setAnchorPoint(Point());
    return true;
}

} // namespace engine
