#pragma once

#include "data/XDataObject.h"

#include "boss.pb.h"

#include <cstdint>

// The player's own record in the boss event: damage dealt, the time at which a dead player comes
// back (server milliseconds) and the attack bonus in percent.
class RoleBossRecord : public XDataObject {
public:
    RoleBossRecord() = default;
    explicit RoleBossRecord(const game::MBoss::MRoleBossRecord& message);

    void copyFrom(const game::MBoss::MRoleBossRecord& message);

    int damage = 0;
    std::int64_t reliveTime = 0;
    int attackAdd = 0;
};
