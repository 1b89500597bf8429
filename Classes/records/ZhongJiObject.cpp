/*
 * Builds a goal with its own list of quest records and frees them with it.
 */
#include "records/ZhongJiObject.h"

#include "records/RecordLists.h"
#include "records/TaskObject.h"

ZhongJiObject::ZhongJiObject(const game::MTargetData& message)
    : DataId(message.id()), Status(message.status()), TaskArray(new XDataArray()) {
    recordlists::append<TaskObject>(TaskArray, message.taskdatalist());
}

ZhongJiObject::~ZhongJiObject() {
    // Empties the list before the array holding the pointers goes.
    recordlists::clear(TaskArray);
    delete TaskArray;
}
