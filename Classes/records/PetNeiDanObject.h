#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One inner pill of the pet: its type, level and experience. A new pill is type 1, level 1.
class PetNeiDanObject : public XDataObject {
public:
    PetNeiDanObject() = default;
    explicit PetNeiDanObject(const game::MPetDanDataObj& message);

    PetNeiDanObject* copy() const;
    void copyFrom(const PetNeiDanObject* other);

    int type = 1;
    int level = 1;
    int exp = 0;
};
