#pragma once

#include "data/XDataObject.h"

#include "award.pb.h"

// One daily activity counter: the activity's sort id and today's count.
class ActiveObject : public XDataObject {
public:
    ActiveObject() = default;
    explicit ActiveObject(const game::GAward::MActiveData& message);

    int sortId = 0;
    int count = 0;
};
