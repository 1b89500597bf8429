/*
 * Fills a mount slot record from its message and duplicates it. copy() goes through copyFrom, so a
 * field added to the record must be added there as well.
 */
#include "records/HorseForgeObject.h"

#include "engine/base/Log.h"

HorseForgeObject::HorseForgeObject(const game::MHorseForgeDataObj& message)
    : type(message.type()), level(message.level()), exp(message.exp()) {}

HorseForgeObject* HorseForgeObject::copy() const {
    auto* result = new HorseForgeObject();
    result->copyFrom(this);
    return result;
}

void HorseForgeObject::copyFrom(const HorseForgeObject* other) {
    if (!other) {
        engine::log("HorseForgeObject::copyFrom: no record to copy from");
        return;
    }
    type = other->type;
    level = other->level;
    exp = other->exp;
}
