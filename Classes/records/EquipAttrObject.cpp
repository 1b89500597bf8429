/*
 * Holds an item's equipment state along with two owned lists, one of extra attributes and one of
 * gem holes. Both lists are allocated by the default constructor, which the message constructor
 * and copy build on. copy then relies on copyFrom for the values and list contents.
 */
#include "records/EquipAttrObject.h"

#include "engine/base/Log.h"
#include "records/EquipAddAttrObject.h"
#include "records/EquipHoleObject.h"
#include "records/RecordLists.h"

EquipAttrObject::EquipAttrObject() : addArray(new XDataArray()), holeArray(new XDataArray()) {}

// Delegating to the default constructor makes both arrays exist before the appends below.
EquipAttrObject::EquipAttrObject(const game::MEquipAttr& message) : EquipAttrObject() {
    strengthLevel = message.strengthlevel();
    strengthProgress = message.strengthprogress();
    // Without this sub-message, jinglianLevel and xilianSkillId keep their default of 0.
    if (message.has_orangedataobj()) {
        jinglianLevel = message.orangedataobj().orangejinglianlevel();
        xilianSkillId = message.orangedataobj().orangexilianskillid();
    }
    // Presence is checked so that an absent slot becomes -1 instead of reading as the message's
    // default.
    bodyIndex = message.has_bodyindex() ? message.bodyindex() : -1;
    strength = message.strength();
    fashionCDTime = message.fashioncdtime();
    breakthroughLevel = message.breakthroughlevel();
    recordlists::append<EquipAddAttrObject>(addArray, message.addattr());
    recordlists::append<EquipHoleObject>(holeArray, message.holelist());
}

EquipAttrObject::~EquipAttrObject() {
    // The lists are cleared while their arrays still exist; deleting the arrays first would leave
    // clear with dangling pointers.
    recordlists::clear(addArray);
    recordlists::clear(holeArray);
    delete addArray;
    delete holeArray;
}

EquipAttrObject* EquipAttrObject::copy() const {
    auto* result = new EquipAttrObject();
    result->copyFrom(this);
    result->isEquiping = false;
    return result;
}

void EquipAttrObject::copyFrom(const EquipAttrObject* other) {
    if (!other) {
        engine::log("EquipAttrObject::copyFrom: no record to copy from");
        return;
    }
    // Copying onto itself would make copyInto read from the very list it writes to.
    if (other == this)
        return;
    strengthLevel = other->strengthLevel;
    strengthProgress = other->strengthProgress;
    jinglianLevel = other->jinglianLevel;
    xilianSkillId = other->xilianSkillId;
    bodyIndex = other->bodyIndex;
    strength = other->strength;
    fashionCDTime = other->fashionCDTime;
    breakthroughLevel = other->breakthroughLevel;
    recordlists::copyInto<EquipAddAttrObject>(addArray, other->addArray);
    recordlists::copyInto<EquipHoleObject>(holeArray, other->holeArray);
}
