/*
 * Holds one gem hole, filled from its message or from another record. copy goes through copyFrom,
 * which leaves the record untouched and logs when the source is null.
 */
#include "records/EquipHoleObject.h"

#include "engine/base/Log.h"

EquipHoleObject::EquipHoleObject(const game::MEquipHole& message)
    : holeIndex(message.holeindex()), sysId(message.sysid()), bind(message.bind()) {}

EquipHoleObject* EquipHoleObject::copy() const {
    auto* result = new EquipHoleObject();
    result->copyFrom(this);
    return result;
}

void EquipHoleObject::copyFrom(const EquipHoleObject* other) {
    if (!other) {
        engine::log("EquipHoleObject::copyFrom: no record to copy from");
        return;
    }
    holeIndex = other->holeIndex;
    sysId = other->sysId;
    bind = other->bind;
}
