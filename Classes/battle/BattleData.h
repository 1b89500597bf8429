#pragma once

#include "engine/base/RefCounted.h"

#include "object.pb.h"
#include "scene.pb.h"

#include <memory>
#include <string>
#include <vector>

// Outcome and rewards of one fight, as the server sent them.
struct BattleResultData {
    int result = 0; // 1: the own side won; anything else: it lost
    int dropExp = 0;
    int dropMoney = 0;
    int shengWang = 0;
    int yueli = 0;
    int xinFa = 0;
    int expValue = 0;     // experience bonus in percent (100 = none)
    int expItemId = 0;    // item giving the bonus; 0 or less when none
    std::string dropGood; // "id_count" records joined by ","; empty: none
    int lingQi = 0;
};

// One fighter. Role values (job, sex, level, looks) are 0 for a sprite without a role.
struct BattleUnitData {
    int bid = 0;       // the unit's id within this fight
    int type = 0;      // 1 player role, 3 pet, 0 monster
    int sysId = 0;     // low 32 bits of the server's model id
    int direction = 0; // side: 1 own, 2 other
    int job = 0;
    std::string name;
    int hp = 0;
    int hpMax = 0;
    int position = 0; // formation slot: tens digit row 1-3, units digit column 1-3
    int fashionId = 0;
    int body2 = 0;
    int weapon = 0;
    int sex = 0;
    int angry = 0;
    int level = 0;
    int wingLevel = 0;
    int soulLevel = 0;
};

// The unit hit by a counter-attack (normally the step's actor).
struct BattleCounterData {
    int bid = 0;
    int hp = 0;
    std::vector<int> buffs;
    int status = 0;
    int angry = 0;
};

// One unit hit by a step, with the counter-attack that follows it, if any.
struct BattleTargetData {
    int bid = 0;
    int hp = 0; // hp after the hit
    std::vector<int> buffs;
    int status = 0; // 0 hit, 1 critical, 2 dodged, 4 blocked, 5 blocked critical
    int angry = 0;
    int counterSkillId = 0;
    int hasCounter = 0;
    std::unique_ptr<BattleCounterData> counter;
};

// One action of the fight, in playing order.
struct BattleStepData {
    int turn = 0;
    int bid = 0;     // the acting unit
    int hp = 0;      // the actor's hp after the action
    int skillId = 0; // 0: the normal attack
    int angry = 0;
    std::vector<int> buffs;
    std::vector<BattleTargetData> targets;
};

// The battle model: one fight report turned into flat records the fight scene replays step by
// step. Every value is the server's; the model only carries turn numbers forward over actions
// that name none.
class BattleData : public engine::RefCounted {
public:
    // Builds the model from the report (reference count 1, owned by the caller).
    explicit BattleData(const game::GScene::Msg_70_8_& report);
    ~BattleData() override;

    // The model of a copy of the report, autoreleased.
    static BattleData* create(const game::GScene::Msg_70_8_& report);
    // A fixed demonstration fight of two units and fifty steps, autoreleased.
    static BattleData* createLocalData(int unused);

    int unitCount() const { return static_cast<int>(units.size()); }
    int stepCount() const { return static_cast<int>(steps.size()); }
    // The unit with this fight id, or null when the report has none.
    const BattleUnitData* findUnit(int bid) const;

    std::unique_ptr<BattleResultData> result;
    int battleType = 0;
    int myZhen = 0;
    int otherZhen = 0;
    std::vector<BattleUnitData> units;
    std::vector<BattleStepData> steps;
    int isVideo = 0;

private:
    BattleData();
};
