#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "boss.pb.h"

#include <cstdint>

class BossObject;
class RoleBossRecord;

// The state of the boss event: the damage ranking (an owned list of BossDamageObject, best
// first), the boss, the player's own record, the player's rank (0 = not ranked) and the end of
// the event (server milliseconds). The boss and the player's record are never null.
class WorldBossData : public XDataObject {
public:
    WorldBossData();
    ~WorldBossData() override;

    // Takes the whole reply: an absent boss or record reads all zero; the ranking is rebuilt.
    void copyFrom(const game::MBoss::Msg_290_0_& message);

    XDataArray* damageList;
    BossObject* bossObject;
    RoleBossRecord* roleRecord;
    int order = 0;
    std::int64_t bossEndTime = 0;
};
