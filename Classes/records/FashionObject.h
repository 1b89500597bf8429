#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One owned fashion: its id, whether it is lit up, and its quality rank.
class FashionObject : public XDataObject {
public:
    FashionObject() = default;
    explicit FashionObject(const game::MFashionData& message);

    FashionObject* copy() const;
    void copyFrom(const FashionObject* other);

    int fashionId = 0;
    int lightUpState = 0;
    int fashionRank = 0;
};
