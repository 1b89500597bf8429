#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One gem hole of a piece of equipment: its position, the gem's item id and its bind flag.
class EquipHoleObject : public XDataObject {
public:
    EquipHoleObject() = default;
    explicit EquipHoleObject(const game::MEquipHole& message);

    EquipHoleObject* copy() const;
    void copyFrom(const EquipHoleObject* other);

    int holeIndex = 0;
    int sysId = 0;
    int bind = 0;
};
