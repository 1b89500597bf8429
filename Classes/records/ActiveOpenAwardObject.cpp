/*
 * Builds an award's claim state from the server's message and duplicates it field by field.
 */
#include "records/ActiveOpenAwardObject.h"

#include "engine/base/Log.h"

ActiveOpenAwardObject::ActiveOpenAwardObject(const game::MActiveAwardData& message)
    : awardId(message.awardid()), status(message.status()) {}

ActiveOpenAwardObject* ActiveOpenAwardObject::copy() const {
    auto* result = new ActiveOpenAwardObject();
    result->copyFrom(this);
    return result;
}

// A null source is logged and leaves this record's values as they were.
void ActiveOpenAwardObject::copyFrom(const ActiveOpenAwardObject* other) {
    if (!other) {
        engine::log("ActiveOpenAwardObject::copyFrom: no record to copy from");
        return;
    }
    awardId = other->awardId;
    status = other->status;
}
