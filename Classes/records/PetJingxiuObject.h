#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One refinement entry of the pet: its type and id. A new entry is type 1, id 1.
class PetJingxiuObject : public XDataObject {
public:
    PetJingxiuObject() = default;
    explicit PetJingxiuObject(const game::MPetJingXiuDataObj& message);

    PetJingxiuObject* copy() const;
    void copyFrom(const PetJingxiuObject* other);

    int type = 1;
    int id = 1;
};
