#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One destiny star, or one slot of a ring. In a ring an id of 0 is a locked slot, 1 an open empty
// slot and anything above 1 a star; in the bag 0 is an empty cell.
class TianMingObject : public XDataObject {
public:
    TianMingObject() = default;
    explicit TianMingObject(const game::MTianMObj& message);

    TianMingObject* copy() const;
    void copyFrom(const TianMingObject* other);

    int id = 0;
    int level = 0;
    int exp = 0;
    int strength = 0;
};
