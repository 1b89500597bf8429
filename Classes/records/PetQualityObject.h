#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One aptitude training entry of the pet: its type, the current value and a training result not yet
// taken (0 when there is none). A new entry is type 1.
class PetQualityObject : public XDataObject {
public:
    PetQualityObject() = default;
    explicit PetQualityObject(const game::MPetQualityDataObj& message);

    PetQualityObject* copy() const;
    void copyFrom(const PetQualityObject* other);

    int type = 1;
    int data = 0;
    int newData = 0;
};
