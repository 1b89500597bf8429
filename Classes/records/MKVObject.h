#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

// A key and a value (an item and its count, an attribute and its amount: each list says which).
class MKVObject : public XDataObject {
public:
    MKVObject() = default;
    explicit MKVObject(const game::MK_VObj& message) : key(message.key()), value(message.value()) {}

    MKVObject* copy() const;
    void copyFrom(const MKVObject* other);

    int key = 0;
    int value = 0;
};
