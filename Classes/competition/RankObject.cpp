/*
 * Fills, copies and frees an item record whose equipment state is a separate heap object. Both
 * constructors allocate that state, also for plain items, so copyFrom and the destructor use
 * eaObject without a null check.
 */
#include "competition/RankObject.h"

#include "records/EquipAttrObject.h"
#include "engine/base/Log.h"

RankObject::RankObject() : eaObject(new EquipAttrObject()) {}

RankObject::RankObject(const game::MGoodObj& message)
    : gridIndex(message.grid().gridindex()), sysId(message.grid().sysid()),
      unitId(static_cast<int>(message.grid().unitid())), bind(message.grid().bind()), num(message.grid().num()),
      type(message.grid().type()), hasAddAtt(message.has_equipattr()),
      eaObject(message.has_equipattr() ? new EquipAttrObject(message.equipattr()) : new EquipAttrObject()) {}

RankObject::~RankObject() {
    delete eaObject;
}

RankObject* RankObject::copy() const {
    auto* result = new RankObject();
    result->copyFrom(this);
    return result;
}

void RankObject::copyFrom(const RankObject* other) {
    if (!other) {
        engine::log("RankObject::copyFrom: no record to copy from");
        return;
    }
    // Without this check a self-copy would delete eaObject and then copy from the deleted state.
    if (other == this)
        return;
    gridIndex = other->gridIndex;
    sysId = other->sysId;
    unitId = other->unitId;
    bind = other->bind;
    num = other->num;
    type = other->type;
    hasAddAtt = other->hasAddAtt;
    delete eaObject;
    eaObject = other->eaObject->copy();
}
