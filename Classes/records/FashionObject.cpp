/*
 * Fills a fashion record from a protocol message or from another record; copy() starts from a
 * default record and leaves the values to copyFrom(), so a new field must be added there too.
 */
#include "records/FashionObject.h"

#include "engine/base/Log.h"

FashionObject::FashionObject(const game::MFashionData& message)
    : fashionId(message.fashionid()), lightUpState(message.lightupstate()), fashionRank(message.qualitylevel()) {}

FashionObject* FashionObject::copy() const {
    auto* result = new FashionObject();
    result->copyFrom(this);
    return result;
}

void FashionObject::copyFrom(const FashionObject* other) {
    if (!other) {
        engine::log("FashionObject::copyFrom: no record to copy from");
        return;
    }
    fashionId = other->fashionId;
    lightUpState = other->lightUpState;
    fashionRank = other->fashionRank;
}
