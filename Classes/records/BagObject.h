#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>

class EquipAttrObject;

// One bag, depot or equipment slot: the grid values of the goods object, whether the goods are a
// piece of equipment, and their equipment state (an empty one for plain items). The record owns
// its equipment state.
class BagObject : public XDataObject {
public:
    // Every number 0, not equipment, an empty equipment state.
    BagObject();
    // The grid values (all 0 when the goods object has no grid) and, for equipment, its state.
    explicit BagObject(const game::MGoodObj& message);
    ~BagObject() override;

    // A new record with the same grid values; equipment gets a deep copy of the state, a plain
    // item an empty one.
    BagObject* copy() const;
    // Takes the other's grid values and equipment flag; when the other is equipment this record's
    // state takes the other's (its worn flag kept), otherwise the state is left as it was.
    void copyFrom(const BagObject* other);

    int gridIndex = 0;
    int sysId = 0;
    std::int64_t unitId = 0;
    int bind = 0;
    int num = 0;
    int type = 0;
    bool hasAddAtt = false;
    EquipAttrObject* eaObject;
};
