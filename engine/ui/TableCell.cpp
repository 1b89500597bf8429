/*
 * Creates table cells whose anchor point is at their lower-left corner.
 */
#include "engine/ui/TableCell.h"

namespace engine {

TableCell* TableCell::create() {
    return createAutoreleased<TableCell>();
}

bool TableCell::init() {
    if (!Node::init())
        return false;
    setAnchorPoint(Point());
    return true;
}

} // namespace engine
