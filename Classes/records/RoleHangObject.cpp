/*
 * Copies the idle state field by field; a null source is logged and leaves the record as it was.
 */
#include "records/RoleHangObject.h"

#include "engine/base/Log.h"

void RoleHangObject::copyFrom(const RoleHangObject* other) {
    if (!other) {
        engine::log("RoleHangObject::copyFrom: no record to copy from");
        return;
    }
    hangState = other->hangState;
    lqType = other->lqType;
    hangExp = other->hangExp;
    leftHangTime = other->leftHangTime;
    // The four-argument constructor leaves this rate at 0, so copying such a record resets it.
    totalAdd = other->totalAdd;
}
