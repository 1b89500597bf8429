/*
 * Takes over a quest's state from the server message and makes independent copies of it.
 */
#include "records/TaskObject.h"

#include "engine/base/Log.h"

TaskObject::TaskObject(const game::MTaskObj& message)
    : bId(message.id()), status(message.status()), finishCount(message.finishcount()), finishTime(message.finishtime()),
      xuanShangExp(message.xuanshangexp()), xuanShangSilver(message.xuanshangsilver()) {}

// Starts from a default record and relies on copyFrom for each value, so a new field has to be
// listed there and in the message constructor.
TaskObject* TaskObject::copy() const {
    auto* result = new TaskObject();
    result->copyFrom(this);
    return result;
}

void TaskObject::copyFrom(const TaskObject* other) {
    if (!other) {
        engine::log("TaskObject::copyFrom: no record to copy from");
        return;
    }
    bId = other->bId;
    status = other->status;
    finishCount = other->finishCount;
    finishTime = other->finishTime;
    xuanShangExp = other->xuanShangExp;
    xuanShangSilver = other->xuanShangSilver;
}
