#pragma once

#include "data/XDataObject.h"

#include "rank.pb.h"

#include <cstdint>
#include <string>

// One row of the pet ranking: the owner, the pet's name, fighting power and level, and the owner's
// war-soul level and state.
class RankPetObject : public XDataObject {
public:
    RankPetObject() = default;
    // Entry `index` of the reply's parallel lists; a list too short for it reads 0 or empty.
    RankPetObject(const game::GRank::Msg_180_2_& reply, int index);

    std::int64_t roleId = 0;
    std::string roleName;
    std::string petName;
    int petStrength = 0;
    int level = 0;
    int magicLevel = 0;
    int magicStatus = 0;
};

// One row of the mount ranking: the owner, the mount's fighting power, star and model (key of
// "horseXingXiang"), and the owner's war-soul level and state.
class RankPetHorseObject : public XDataObject {
public:
    RankPetHorseObject() = default;
    // Entry `index` of the reply's parallel lists; a list too short for it reads 0 or empty.
    RankPetHorseObject(const game::GRank::Msg_180_3_& reply, int index);

    std::int64_t roleId = 0;
    std::string roleName;
    int horseStrength = 0;
    int star = 0;
    int model = 0;
    int magicLevel = 0;
    int magicStatus = 0;
};

// One row of the kunlun points table: the role, its weekly points, monsters and players killed.
class RankKunLunObject : public XDataObject {
public:
    RankKunLunObject() = default;
    // Entry `index` of the reply; the caller has checked that the five lists are of one length.
    RankKunLunObject(const game::GRank::Msg_180_5_& reply, int index);

    std::int64_t roleId = 0;
    int point = 0;
    int killMonkey = 0;
    int killPlayer = 0;
    std::string roleName;
};
