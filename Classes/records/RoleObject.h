#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

class FightAttObject;

// The player's role record: the values of the protocol's role object under its field names, the
// role's combat attributes and its key-value list of experience items. The worn equipment, buffs
// and daily counters that travel with the role object are kept in records of their own. The record
// owns its strings, its attributes and its list with the records in it.
class RoleObject : public XDataObject {
public:
    // The empty record: role 66 of job 3 and sex 1, online, facing 1, speed 100, on scene 13101,
    // light 1; every other number 0, empty strings, zero attributes and an empty list.
    RoleObject();
    // Every kept field of the role object, set or not; the attributes from its fight attributes
    // (zero when absent).
    explicit RoleObject(const game::MRoleObj& message);
    ~RoleObject() override;

    // Takes every field of the other record: the strings as copies, the attributes through
    // FightAttObject::copyFrom and the list as new copies of the other's entries.
    void copyFrom(const RoleObject* other);
    RoleObject* copy() const;

    const char* getName() const { return name.c_str(); }
    const char* getGangName() const { return gangName.c_str(); }

    std::int64_t rid = 66;
    std::string name;
    int job = 3;
    int sex = 1;
    int online = 1;
    int direction = 1;
    int moveSpeed = 100;
    int sceneId = 13101;
    int level = 0;
    std::int64_t exp = 0;
    std::int64_t expMax = 0;
    int body1 = 0;
    int body2 = 0;
    int weapon = 0;
    int strength = 0;
    int hp = 0;
    int maxHp = 0;
    int silver = 0;
    int bindSilver = 0;
    int yuanBao = 0;
    int lijuan = 0;
    int shengWang = 0;
    int yueli = 0;
    int tili = 0;
    int freeTiliStatus = 0;
    int vipTiliStatus = 0;
    int xinFa = 0;
    std::string gangName;
    int title = 0;
    std::int64_t gangId = 0;
    FightAttObject* fightAttr;
    int vipLevel = 0;
    int chargeYuanbao = 0;
    std::int64_t storedExp = 0;
    int skillExp = 0;
    int fashionId = 0;
    int magicLevel = 0;
    int light = 1;
    int jijin = 0;
    int qifuPoint = 0;
    std::string specialTitle;
    int magicStatus = 0;
    int familyContribute = 0;
    int remainChargeYuanbao = 0;
    int remainSystemYuanbao = 0;
    int useChargeYuanbao = 0;
    int point = 0;
    int loginDay = 0;
    std::int64_t vipTime = 0;
    std::int64_t sevenTargetTime = 0;
    int ringId = 0;
    int xiaYi = 0;
    int wingLevel = 0;
    int wingModel = 0;
    int qiLing = 0;
    int midPoint = 0;
    int highPoint = 0;
    int worldCupPoints = 0;
    int worldCupRemainPoints = 0;
    int achievementPoint = 0;
    int vipExp = 0;
    int soulLevel = 0;
    int soulBless = 0;
    int bodyLevel = 0;
    int bodyExp = 0;
    XDataArray* experienceItems; // MKVObject
};
