#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One activeness award tier as the server sends it: the goods and the amount (on the activeness
// page the amount is the tier's state: 0 already claimed).
class AwardObject : public XDataObject {
public:
    AwardObject() = default;
    explicit AwardObject(const game::MAwardData& message);

    int goodId = 0;
    int amount = 0;
};
