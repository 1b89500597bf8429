/*
 * Fills the boss-event record; construction goes through copyFrom, which overwrites all three
 * values, set or not.
 */
#include "records/RoleBossRecord.h"

RoleBossRecord::RoleBossRecord(const game::MBoss::MRoleBossRecord& message) {
    copyFrom(message);
}

void RoleBossRecord::copyFrom(const game::MBoss::MRoleBossRecord& message) {
    damage = message.damage();
    reliveTime = message.relivetime();
    attackAdd = message.attackadd();
}
