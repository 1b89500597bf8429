#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One inner-power entry. The hundreds of `neigongId` (neigongId / 100) tell which entry it is:
// a newer entry with the same quotient takes the place of the older one.
class NeigongObject : public XDataObject {
public:
    NeigongObject() = default;
    explicit NeigongObject(const game::MNeiGong& message);

    // Whether both ids name the same inner-power entry.
    static bool isSameEntry(int neigongId, int otherNeigongId) { return neigongId / 100 == otherNeigongId / 100; }

    int neigongId = 0;
    int exp = 0;
};
