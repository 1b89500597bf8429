#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>

// An open event: its id (column "a" of the design table "活动任务"), the kind of its time text, and
// its running and claiming periods (Unix milliseconds).
class ActiveOpenObject : public XDataObject {
public:
    ActiveOpenObject() = default;
    explicit ActiveOpenObject(const game::MOpenActiveData& message);

    ActiveOpenObject* copy() const;
    void copyFrom(const ActiveOpenObject* other);

    int activeId = 0;
    int activeType = 0;
    std::int64_t beginTime = 0;
    std::int64_t endTime = 0;
    std::int64_t beginDrawTime = 0;
    std::int64_t endDrawTime = 0;
};
