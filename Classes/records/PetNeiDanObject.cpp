/*
 * Builds and duplicates pills. PetObject also uses `copyFrom` to overwrite a default pill in its
 * slot, so the slot's record stays the same object; a null source changes nothing.
 */
#include "records/PetNeiDanObject.h"

#include "engine/base/Log.h"

PetNeiDanObject::PetNeiDanObject(const game::MPetDanDataObj& message)
    : type(message.type()), level(message.level()), exp(message.exp()) {}

PetNeiDanObject* PetNeiDanObject::copy() const {
    auto* result = new PetNeiDanObject();
    result->copyFrom(this);
    return result;
}

void PetNeiDanObject::copyFrom(const PetNeiDanObject* other) {
    if (!other) {
        engine::log("PetNeiDanObject::copyFrom: no record to copy from");
        return;
    }
    type = other->type;
    level = other->level;
    exp = other->exp;
}
