/*
 * Owns the client's copy of the boss event's state: three heap objects made together in the
 * constructor, refreshed by copyFrom and freed in the destructor.
 */
#include "activities/WorldBossData.h"

#include "activities/BossDamageObject.h"
#include "activities/BossObject.h"
#include "activities/RoleBossRecord.h"
#include "app/RecordLists.h"

WorldBossData::WorldBossData()
    : damageList(new XDataArray()), bossObject(new BossObject()), roleRecord(new RoleBossRecord()) {}

WorldBossData::~WorldBossData() {
    // The entries go first, while the list that holds them still exists.
    recordlists::clear(damageList);
    delete damageList;
    delete bossObject;
    delete roleRecord;
}

void WorldBossData::copyFrom(const game::MBoss::Msg_290_0_& message) {
    bossObject->copyFrom(message.bossdata());
    roleRecord->copyFrom(message.rolebossrecord());
    recordlists::refill<BossDamageObject>(damageList, message.damageorder());
    order = message.order();
    bossEndTime = message.bossendtime();
}
