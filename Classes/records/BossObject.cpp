/*
 * Fills the boss record from its message. copyFrom overwrites every field, so one the message
 * leaves unset takes its protobuf default.
 */
#include "records/BossObject.h"

BossObject::BossObject(const game::MBoss::MBossData& message) {
    copyFrom(message);
}

void BossObject::copyFrom(const game::MBoss::MBossData& message) {
    monsterId = message.monsterid();
    hp = message.hp();
    maxHp = message.maxhp();
    name = message.name();
    level = message.level();
    lingQiLevel = message.lingqilevel();
}
