/*
 * Builds and duplicates refinement entries. `copy` starts from a default record (type 1, id 1) and
 * `copyFrom` overwrites both values; a null source changes nothing.
 */
#include "records/PetJingxiuObject.h"

#include "engine/base/Log.h"

PetJingxiuObject::PetJingxiuObject(const game::MPetJingXiuDataObj& message) : type(message.type()), id(message.id()) {}

PetJingxiuObject* PetJingxiuObject::copy() const {
    auto* result = new PetJingxiuObject();
    result->copyFrom(this);
    return result;
}

void PetJingxiuObject::copyFrom(const PetJingxiuObject* other) {
    if (!other) {
        engine::log("PetJingxiuObject::copyFrom: no record to copy from");
        return;
    }
    type = other->type;
    id = other->id;
}
