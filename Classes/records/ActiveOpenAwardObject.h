#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// The claim state of one event award (column "a" of the design table "活动礼包"; award 1 is the
// first-recharge bonus): 0 claimable, 1 claimed, any other value not claimable.
class ActiveOpenAwardObject : public XDataObject {
public:
    ActiveOpenAwardObject() = default;
    explicit ActiveOpenAwardObject(const game::MActiveAwardData& message);

    ActiveOpenAwardObject* copy() const;
    void copyFrom(const ActiveOpenAwardObject* other);

    int awardId = 0;
    int status = 0;
};
