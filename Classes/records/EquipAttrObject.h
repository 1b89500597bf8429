#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>

// The equipment state of one item: strengthening, refining, the body slot it is worn in (-1 when
// the server names none), its extra attributes and gem holes (owned lists of EquipAddAttrObject
// and EquipHoleObject) and the worn flag that the global handlers set on worn items.
class EquipAttrObject : public XDataObject {
public:
    EquipAttrObject();
    explicit EquipAttrObject(const game::MEquipAttr& message);
    ~EquipAttrObject() override;

    // A deep copy; the copy is not marked worn.
    EquipAttrObject* copy() const;
    // Takes every value and copies of both lists; the worn flag keeps its value.
    void copyFrom(const EquipAttrObject* other);

    int strengthLevel = 0;
    int strengthProgress = 0;
    int jinglianLevel = 0;
    int xilianSkillId = 0;
    int bodyIndex = -1;
    int strength = 0;
    std::int64_t fashionCDTime = 0;
    int breakthroughLevel = 0;
    XDataArray* addArray;
    XDataArray* holeArray;
    bool isEquiping = false;
};
