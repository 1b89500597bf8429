#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>

// One quest's state as the server reports it: id (the key of the quest table), status
// (1 available, 2 in progress, 3 finished), progress count, completion time and the bounty
// rewards.
class TaskObject : public XDataObject {
public:
    TaskObject() = default;
    explicit TaskObject(const game::MTaskObj& message);

    TaskObject* copy() const;
    void copyFrom(const TaskObject* other);

    int bId = 0;
    int status = 0;
    int finishCount = 0;
    std::int64_t finishTime = 0;
    int xuanShangExp = 0;
    int xuanShangSilver = 0;
};
