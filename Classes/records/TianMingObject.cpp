/*
 * Fills a destiny star or slot from its message and copies it.
 */
#include "records/TianMingObject.h"

#include "engine/base/Log.h"

TianMingObject::TianMingObject(const game::MTianMObj& message)
    : id(message.id()), level(message.level()), exp(message.exp()), strength(message.strengthvalue()) {}

TianMingObject* TianMingObject::copy() const {
    auto* result = new TianMingObject();
    result->copyFrom(this);
    return result;
}

// A null source is logged and changes nothing, so the target keeps its earlier star rather than
// turning into an empty slot.
void TianMingObject::copyFrom(const TianMingObject* other) {
    if (!other) {
        engine::log("TianMingObject::copyFrom: no record to copy from");
        return;
    }
    id = other->id;
    level = other->level;
    exp = other->exp;
    strength = other->strength;
}
