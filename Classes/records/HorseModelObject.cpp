/*
 * Fills an appearance record from its message and duplicates it; the kind comes from the caller,
 * not the message, so copy() passes its own.
 */
#include "records/HorseModelObject.h"

#include "engine/base/Log.h"

HorseModelObject::HorseModelObject(const game::MHorseModelData& message, int type)
    : modelId(message.id()), activateState(message.activatestate()), type(type) {}

HorseModelObject* HorseModelObject::copy() const {
    auto* result = new HorseModelObject();
    result->copyFrom(this, type);
    return result;
}

void HorseModelObject::copyFrom(const HorseModelObject* other, int type) {
    if (!other) {
        engine::log("HorseModelObject::copyFrom: no record to copy from");
        return;
    }
    modelId = other->modelId;
    activateState = other->activateState;
    // The parameter hides the member, hence this->.
    this->type = type;
}
