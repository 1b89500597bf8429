/*
 * Merges partner messages into the held record. Both overloads use one template, which requires
 * the two message types to share the same field accessors.
 */
#include "records/CouplesObject.h"

namespace {

// Presence is tested, not value: a rid sent as 0 overwrites the held id, while an absent one keeps
// it.
template <class Message> void takePresent(CouplesObject& couple, const Message& message) {
    if (message.has_rid())
        couple.rid = message.rid();
    if (message.has_name())
        couple.name = message.name();
    if (message.has_ringid())
        couple.ringId = message.ringid();
    if (message.has_intimacy())
        couple.intimacy = message.intimacy();
    if (message.has_job())
        couple.job = message.job();
    if (message.has_sex())
        couple.sex = message.sex();
}

} // namespace

void CouplesObject::copyFromMsg(const game::GMarry::Msg_270_14_& message) {
    takePresent(*this, message);
}

void CouplesObject::copyFromMsg(const game::MPartnerData& message) {
    takePresent(*this, message);
}
