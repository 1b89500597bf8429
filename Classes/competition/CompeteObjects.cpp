/*
 * Turns arena protocol messages into plain records, so the screens depend on these and not on the
 * message classes. Both role constructors share one template, because their message types are
 * separate classes with the same getters, while the fight record and the first-place news copy
 * their fields in initializer lists.
 */
#include "competition/CompeteObjects.h"

#include "compete.pb.h"
#include "kfCompete.pb.h"

namespace {

// Matches members and getters by name at compile time: a field added here must exist in both role
// records and both role messages.
template <class Object, class Role> void copyRole(Object& to, const Role& from) {
    to.id = from.id();
    to.name = from.name();
    to.order = from.order();
    to.level = from.level();
    to.strength = from.strength();
    to.job = from.job();
    to.sex = from.sex();
    to.magicLevel = from.magiclevel();
    to.magicStatus = from.magicstatus();
    to.fashionId = from.fashionid();
    to.wingModel = from.wingmodel();
    to.soulLevel = from.soullevel();
}

} // namespace

CompeteRoleObject::CompeteRoleObject(const game::GCompete::MCompeteRole& role) {
    copyRole(*this, role);
}

MKFCompeteRoleObject::MKFCompeteRoleObject(const game::GKFCompete::MKFCompeteRole& role) {
    copyRole(*this, role);
}

CompeteRecordObject::CompeteRecordObject(const game::GCompete::MCompeteRecord& record)
    : challgenTime(record.challgentime()), targetName(record.targetname()), orderStatus(record.orderstatus()),
      order(record.order()), type(record.type()), targetId(record.targetid()), battleResult(record.battleresult()),
      battleFileId(record.battlefileid()) {}

CompeteFirstRObject::CompeteFirstRObject(const game::GCompete::MCompeteFirstRecord& record)
    : challengeId(record.challengeid()), challengeName(record.challengename()), targetId(record.targetid()),
      targetName(record.targetname()) {}
