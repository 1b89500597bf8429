/*
 * Turns a goods message into a slot record and duplicates it. Each constructor allocates an
 * equipment state, so eaObject points to one even for plain items, and the destructor deletes it.
 * hasAddAtt decides in both copy and copyFrom whether that state is carried over.
 */
#include "records/BagObject.h"

#include "engine/base/Log.h"
#include "records/EquipAttrObject.h"

BagObject::BagObject() : eaObject(new EquipAttrObject()) {}

BagObject::BagObject(const game::MGoodObj& message)
    : gridIndex(message.grid().gridindex()), sysId(message.grid().sysid()), unitId(message.grid().unitid()),
      bind(message.grid().bind()), num(message.grid().num()), type(message.grid().type()),
      hasAddAtt(message.has_equipattr()),
      eaObject(message.has_equipattr() ? new EquipAttrObject(message.equipattr()) : new EquipAttrObject()) {}

BagObject::~BagObject() {
    delete eaObject;
}

BagObject* BagObject::copy() const {
    auto* result = new BagObject();
    result->gridIndex = gridIndex;
    result->sysId = sysId;
    result->unitId = unitId;
    result->bind = bind;
    result->num = num;
    result->type = type;
    result->hasAddAtt = hasAddAtt;
    if (hasAddAtt) {
        // The constructor has already allocated an empty state; it is freed before the pointer is
        // replaced, or it would leak.
        delete result->eaObject;
        result->eaObject = eaObject->copy();
    }
    return result;
}

void BagObject::copyFrom(const BagObject* other) {
    if (!other) {
        engine::log("BagObject::copyFrom: no record to copy from");
        return;
    }
    gridIndex = other->gridIndex;
    sysId = other->sysId;
    unitId = other->unitId;
    bind = other->bind;
    num = other->num;
    type = other->type;
    hasAddAtt = other->hasAddAtt;
    // The held state is filled in place rather than replaced, so pointers to it stay valid.
    if (other->hasAddAtt)
        eaObject->copyFrom(other->eaObject);
}
