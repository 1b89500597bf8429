#pragma once

#include "data/XDataObject.h"

#include "boss.pb.h"

#include <string>

// One line of the boss damage ranking: the player's name and the damage dealt.
class BossDamageObject : public XDataObject {
public:
    BossDamageObject() = default;
    explicit BossDamageObject(const game::MBoss::MDamageOrder& message);

    void copyFrom(const game::MBoss::MDamageOrder& message);

    std::string name;
    int damage = 0;
};
