#pragma once

#include "data/XDataObject.h"

#include "boss.pb.h"

#include <string>

// The boss of the world-boss or guild-boss event: monster, hit points, name, level and spirit
// level.
class BossObject : public XDataObject {
public:
    BossObject() = default;
    explicit BossObject(const game::MBoss::MBossData& message);

    void copyFrom(const game::MBoss::MBossData& message);

    int monsterId = 0;
    int hp = 0;
    int maxHp = 0;
    std::string name;
    int level = 0;
    int lingQiLevel = 0;
};
