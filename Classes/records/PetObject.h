#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

class FightAttObject;

// The player's pet (or a pet shown in a ranking): its values, name, combat attributes, three inner
// pill slots, skill slots, equipment, strengthening and purity numbers, refinement and aptitude
// entries. The record owns its name, its attributes, its seven lists and every record in them.
class PetObject : public XDataObject {
public:
    // The pill slot of a pill type: type 4 slot 0, type 1 slot 1, type 2 slot 2; -1 otherwise.
    static int neidanSlotForType(int type);

    // Every number 0 but `light` 1, an empty name, zero attributes and seven empty lists.
    PetObject();
    // Every field from the message, set or not; three pill slots filled by pill type.
    explicit PetObject(const game::MPetObj& message);
    ~PetObject() override;

    // Partial update: each scalar (the name too) only when the message carries it, the attributes
    // through FightAttObject::copyFromMsg, each list replaced only when the message has entries
    // for it.
    void copyFromMsg(const game::MPetObj& message);
    PetObject* copy() const;
    void copyFrom(const PetObject* other);

    const char* getName() const { return name.c_str(); }

    std::int64_t rid = 0;
    std::string name;
    int level = 0;
    std::int64_t exp = 0;
    int quality = 0;
    int growthLevel = 0;
    int growthExp = 0;
    int strength = 0;
    int model = 0;
    bool isXilianSkillFree = false;
    std::int64_t modelTime = 0;
    int transformModel = 0;
    int vipModelState = 0;
    int light = 1;
    int huaXingId = 0;
    int nextHuaXingStrength = 0;
    XDataArray* neidanArray;         // PetNeiDanObject, three slots once built from a message
    XDataArray* skillArray;          // PetSkillObject
    XDataArray* equipDataArray;      // bare records, the number as int value
    XDataArray* equipStrength;       // bare records
    XDataArray* purityEffectRecords; // bare records
    XDataArray* jingXiuDataList;     // PetJingxiuObject
    FightAttObject* fightObj;
    int qualityLevel = 0;
    XDataArray* qualityDataArray; // PetQualityObject

private:
    void fillNeidanSlots(const game::MPetObj& message);
    void copyScalarsFrom(const PetObject* other);
    void copyListsFrom(const PetObject* other);
};
