#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

class EquipAttrObject;

// An item of a ranked player, built from a goods object as a bag record is: the grid values (the
// unit id kept in 32 bits), whether it is a piece of equipment and, for equipment, its state (an
// empty state for plain items). The record owns its state.
class RankObject : public XDataObject {
public:
    RankObject();
    explicit RankObject(const game::MGoodObj& message);
    ~RankObject() override;

    // A new record with the same values and a deep copy of the equipment state.
    RankObject* copy() const;
    // Takes the other's values and a copy of its equipment state; null is logged and ignored.
    void copyFrom(const RankObject* other);

    int gridIndex = 0;
    int sysId = 0;
    int unitId = 0;
    int bind = 0;
    int num = 0;
    int type = 0;
    bool hasAddAtt = false;
    EquipAttrObject* eaObject;
};
