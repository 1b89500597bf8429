/*
 * Holds the boss event's state in sub-records created once and refilled by each reply, so pointers
 * to them stay valid until destruction.
 */
#include "records/WorldBossData.h"

#include "records/BossDamageObject.h"
#include "records/BossObject.h"
#include "records/RecordLists.h"
#include "records/RoleBossRecord.h"

WorldBossData::WorldBossData()
    : damageList(new XDataArray()), bossObject(new BossObject()), roleRecord(new RoleBossRecord()) {}

WorldBossData::~WorldBossData() {
    recordlists::clear(damageList);
    delete damageList;
    delete bossObject;
    delete roleRecord;
}

void WorldBossData::copyFrom(const game::MBoss::Msg_290_0_& message) {
    // Protobuf returns a default instance for an unset submessage, so no presence check is needed
    // here.
    bossObject->copyFrom(message.bossdata());
    roleRecord->copyFrom(message.rolebossrecord());
    recordlists::refill<BossDamageObject>(damageList, message.damageorder());
    order = message.order();
    bossEndTime = message.bossendtime();
}
