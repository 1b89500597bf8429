#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// One extra attribute of a piece of equipment: its kind, value, star and lock.
class EquipAddAttrObject : public XDataObject {
public:
    EquipAddAttrObject() = default;
    explicit EquipAddAttrObject(const game::MEquipAddAttr& message);

    EquipAddAttrObject* copy() const;
    void copyFrom(const EquipAddAttrObject* other);

    int type = 0;
    int value = 0;
    int star = 0;
    int lock = 0;
};
