/*
 * Holds one extra attribute, filled from its message or from another record. copy allocates a
 * record and delegates to copyFrom, so a new field needs adding only there for both; a null source
 * is logged and ignored.
 */
#include "records/EquipAddAttrObject.h"

#include "engine/base/Log.h"

EquipAddAttrObject::EquipAddAttrObject(const game::MEquipAddAttr& message)
    : type(message.type()), value(message.value()), star(message.star()), lock(message.lock()) {}

EquipAddAttrObject* EquipAddAttrObject::copy() const {
    auto* result = new EquipAddAttrObject();
    result->copyFrom(this);
    return result;
}

void EquipAddAttrObject::copyFrom(const EquipAddAttrObject* other) {
    if (!other) {
        engine::log("EquipAddAttrObject::copyFrom: no record to copy from");
        return;
    }
    type = other->type;
    value = other->value;
    star = other->star;
    lock = other->lock;
}
