/*
 * Copies a pair: `copy` fills a fresh record through `copyFrom`, which logs a null source and
 * keeps the old values.
 */
#include "records/MKVObject.h"

#include "engine/base/Log.h"

MKVObject* MKVObject::copy() const {
    auto* result = new MKVObject();
    result->copyFrom(this);
    return result;
}

void MKVObject::copyFrom(const MKVObject* other) {
    if (!other) {
        engine::log("MKVObject::copyFrom: no record to copy from");
        return;
    }
    key = other->key;
    value = other->value;
}
