#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One equipment slot of the mount: its type (1, 4 or 2), level and experience towards the next
// level. A new slot is type 1, level 1.
class HorseForgeObject : public XDataObject {
public:
    HorseForgeObject() = default;
    explicit HorseForgeObject(const game::MHorseForgeDataObj& message);

    HorseForgeObject* copy() const;
    void copyFrom(const HorseForgeObject* other);

    int type = 1;
    int level = 1;
    int exp = 0;
};
