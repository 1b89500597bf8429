/*
 * Fills a share record from its protobuf message or from another record.
 */
#include "records/ShareTaskObject.h"

#include "engine/base/Log.h"

ShareTaskObject::ShareTaskObject(const game::MShareData& message)
    : shareId(message.shareid()), shareState(message.sharestate()) {}

// Keeps no pointer to the new record, so releasing it is up to the caller.
ShareTaskObject* ShareTaskObject::copy() const {
    auto* result = new ShareTaskObject();
    result->copyFrom(this);
    return result;
}

void ShareTaskObject::copyFrom(const ShareTaskObject* other) {
    // A null source leaves both fields as they were.
    if (!other) {
        engine::log("ShareTaskObject::copyFrom: no record to copy from");
        return;
    }
    shareId = other->shareId;
    shareState = other->shareState;
}
