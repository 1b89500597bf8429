/*
 * Climbs from a popup's parent towards the root and removes the first `BaseTipLayer` it meets,
 * popup included.
 */
#include "shop/ShopPopups.h"

#include "ui/BaseTipLayer.h"

namespace shoppopups {

bool closeFrame(engine::Node* popup) {
    for (engine::Node* up = popup ? popup->parent() : nullptr; up; up = up->parent())
        if (auto* frame = dynamic_cast<BaseTipLayer*>(up)) {
            frame->removeFromParent(true);
            return true;
        }
    return false;
}

} // namespace shoppopups
