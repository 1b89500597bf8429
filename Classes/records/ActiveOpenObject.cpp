/*
 * Builds an open event from the server's message and duplicates it through copyFrom.
 */
#include "records/ActiveOpenObject.h"

#include "engine/base/Log.h"

ActiveOpenObject::ActiveOpenObject(const game::MOpenActiveData& message)
    : activeId(message.activeid()), activeType(message.activetype()), beginTime(message.begintime()),
      endTime(message.endtime()), beginDrawTime(message.begindrawtime()), endDrawTime(message.enddrawtime()) {}

ActiveOpenObject* ActiveOpenObject::copy() const {
    auto* result = new ActiveOpenObject();
    result->copyFrom(this);
    return result;
}

// Copies field by field, so a field added to the record must be added here too, or copy() returns
// it with its default. A null source changes nothing.
void ActiveOpenObject::copyFrom(const ActiveOpenObject* other) {
    if (!other) {
        engine::log("ActiveOpenObject::copyFrom: no record to copy from");
        return;
    }
    activeId = other->activeId;
    activeType = other->activeType;
    beginTime = other->beginTime;
    endTime = other->endTime;
    beginDrawTime = other->beginDrawTime;
    endDrawTime = other->endDrawTime;
}
