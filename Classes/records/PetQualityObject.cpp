/*
 * Builds and duplicates aptitude entries. `copyFrom` takes the pending result along with the
 * current value, so a copied pet still shows an untaken training result; a null source changes
 * nothing.
 */
#include "records/PetQualityObject.h"

#include "engine/base/Log.h"

PetQualityObject::PetQualityObject(const game::MPetQualityDataObj& message)
    : type(message.type()), data(message.data()), newData(message.newdata()) {}

PetQualityObject* PetQualityObject::copy() const {
    auto* result = new PetQualityObject();
    result->copyFrom(this);
    return result;
}

void PetQualityObject::copyFrom(const PetQualityObject* other) {
    if (!other) {
        engine::log("PetQualityObject::copyFrom: no record to copy from");
        return;
    }
    type = other->type;
    data = other->data;
    newData = other->newData;
}
