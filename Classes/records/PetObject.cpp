/*
 * Builds, updates and copies the pet record together with the lists it owns. A full message goes
 * through the constructor, a partial one through `copyFromMsg`, and both place pills by type
 * through `fillNeidanSlots`. Copies between pets run in two steps, plain values with the
 * attributes first and then the lists, shared by `copy` and `copyFrom`. Records are duplicated
 * rather than shared, because the destructor deletes what each pet holds.
 */
#include "records/PetObject.h"

#include "engine/base/Log.h"
#include "records/FightAttObject.h"
#include "records/PetJingxiuObject.h"
#include "records/PetNeiDanObject.h"
#include "records/PetQualityObject.h"
#include "records/PetSkillObject.h"
#include "records/RecordLists.h"

// The slot order differs from the type order, so a type must not be used as an index: type 4 comes
// first, and type 3, for example, has no slot.
int PetObject::neidanSlotForType(int type) {
    switch (type) {
    case 4:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return -1;
    }
}

PetObject::PetObject()
    : neidanArray(new XDataArray()), skillArray(new XDataArray()), equipDataArray(new XDataArray()),
      equipStrength(new XDataArray()), purityEffectRecords(new XDataArray()), jingXiuDataList(new XDataArray()),
      fightObj(new FightAttObject()), qualityDataArray(new XDataArray()) {}

// The delegated constructor creates the lists and the attribute record that the body fills. An
// unset field yields the protobuf default, which also replaces the initial 1 of `light`.
PetObject::PetObject(const game::MPetObj& message) : PetObject() {
    rid = message.rid();
    name = message.name();
    level = message.level();
    exp = message.exp();
    quality = message.quality();
    growthLevel = message.growthlevel();
    growthExp = message.growthexp();
    strength = message.strength();
    model = message.model();
    isXilianSkillFree = message.isxilianskillfree();
    modelTime = message.modeltime();
    transformModel = message.transformmodel();
    vipModelState = message.vipmodelstate();
    light = message.light();
    huaXingId = message.huaxingid();
    nextHuaXingStrength = message.nexthuaxingstrength();
    qualityLevel = message.qualitylevel();
    // The attributes are parsed into a temporary and copied over, so `fightObj` keeps pointing to
    // the record made by the default constructor.
    const FightAttObject attributes(message.fightattr());
    fightObj->copyFrom(&attributes);
    fillNeidanSlots(message);
    recordlists::append<PetSkillObject>(skillArray, message.skilldatalist());
    recordlists::appendInts(equipDataArray, message.equipdatas());
    recordlists::appendInts(equipStrength, message.equipstrength());
    recordlists::appendInts(purityEffectRecords, message.purityeffectrecords());
    recordlists::append<PetJingxiuObject>(jingXiuDataList, message.jingxiudatalist());
    recordlists::append<PetQualityObject>(qualityDataArray, message.qualitydata());
}

PetObject::~PetObject() {
    // The records are deleted before the list that holds them. A new owned list has to be added
    // here too, or it would leak.
    for (XDataArray* list : {neidanArray, skillArray, equipDataArray, equipStrength, purityEffectRecords,
                             jingXiuDataList, qualityDataArray}) {
        recordlists::clear(list);
        delete list;
    }
    delete fightObj;
}

// Starts again from three default pills, so a slot without an entry holds type 1, level 1,
// whatever its position. Entries for types 4 and 2, for example, fill slots 0 and 2 and leave slot
// 1 at its default. If a type comes twice, the later entry wins.
void PetObject::fillNeidanSlots(const game::MPetObj& message) {
    recordlists::clear(neidanArray);
    for (int i = 0; i < 3; ++i)
        neidanArray->addObject(new PetNeiDanObject());
    for (const game::MPetDanDataObj& entry : message.dandatalist()) {
        const int slot = neidanSlotForType(entry.type());
        if (slot < 0) {
            engine::log("PetObject: pill of type %d dropped", entry.type());
            continue;
        }
        // `at` finds a record here, since the slot is 0 to 2 and three pills were just added.
        const PetNeiDanObject pill(entry);
        recordlists::at<PetNeiDanObject>(neidanArray, slot)->copyFrom(&pill);
    }
}

// The presence checks tell a value that was sent as 0 from one that was not sent: the first is
// stored, the second leaves the held value.
void PetObject::copyFromMsg(const game::MPetObj& message) {
    if (message.has_rid())
        rid = message.rid();
    if (message.has_name())
        name = message.name();
    if (message.has_level())
        level = message.level();
    if (message.has_exp())
        exp = message.exp();
    if (message.has_quality())
        quality = message.quality();
    if (message.has_growthlevel())
        growthLevel = message.growthlevel();
    if (message.has_growthexp())
        growthExp = message.growthexp();
    if (message.has_strength())
        strength = message.strength();
    if (message.has_model())
        model = message.model();
    if (message.has_isxilianskillfree())
        isXilianSkillFree = message.isxilianskillfree();
    if (message.has_modeltime())
        modelTime = message.modeltime();
    if (message.has_transformmodel())
        transformModel = message.transformmodel();
    if (message.has_vipmodelstate())
        vipModelState = message.vipmodelstate();
    if (message.has_light())
        light = message.light();
    if (message.has_huaxingid())
        huaXingId = message.huaxingid();
    if (message.has_nexthuaxingstrength())
        nextHuaXingStrength = message.nexthuaxingstrength();
    if (message.has_qualitylevel())
        qualityLevel = message.qualitylevel();
    // Needs no presence check: protobuf returns a default message when the field is unset.
    fightObj->copyFromMsg(message.fightattr());
    // Repeated fields have no presence flag, so an empty list counts as "not sent". A non-empty
    // pill list rebuilds the three slots: sending one pill resets the other two to defaults.
    if (message.dandatalist_size() > 0)
        fillNeidanSlots(message);
    if (message.skilldatalist_size() > 0)
        recordlists::refill<PetSkillObject>(skillArray, message.skilldatalist());
    if (message.equipdatas_size() > 0) {
        recordlists::clear(equipDataArray);
        recordlists::appendInts(equipDataArray, message.equipdatas());
    }
    if (message.equipstrength_size() > 0) {
        recordlists::clear(equipStrength);
        recordlists::appendInts(equipStrength, message.equipstrength());
    }
    if (message.purityeffectrecords_size() > 0) {
        recordlists::clear(purityEffectRecords);
        recordlists::appendInts(purityEffectRecords, message.purityeffectrecords());
    }
    if (message.jingxiudatalist_size() > 0)
        recordlists::refill<PetJingxiuObject>(jingXiuDataList, message.jingxiudatalist());
    if (message.qualitydata_size() > 0)
        recordlists::refill<PetQualityObject>(qualityDataArray, message.qualitydata());
}

// Expects a non-null source; `copyFrom` checks for that before calling.
void PetObject::copyScalarsFrom(const PetObject* other) {
    rid = other->rid;
    name = other->name;
    level = other->level;
    exp = other->exp;
    quality = other->quality;
    growthLevel = other->growthLevel;
    growthExp = other->growthExp;
    strength = other->strength;
    model = other->model;
    isXilianSkillFree = other->isXilianSkillFree;
    modelTime = other->modelTime;
    // Copies the values, not the pointer: two pets sharing one attribute record would both delete
    // it.
    fightObj->copyFrom(other->fightObj);
    transformModel = other->transformModel;
    huaXingId = other->huaXingId;
    nextHuaXingStrength = other->nextHuaXingStrength;
    vipModelState = other->vipModelState;
    light = other->light;
    qualityLevel = other->qualityLevel;
}

// Each target list is emptied before its source is read, so the two pets must not be the same
// object. Typed records are duplicated through their own `copy`, the bare number records through
// `copyBareInto`.
void PetObject::copyListsFrom(const PetObject* other) {
    recordlists::copyInto<PetNeiDanObject>(neidanArray, other->neidanArray);
    recordlists::copyInto<PetSkillObject>(skillArray, other->skillArray);
    recordlists::copyBareInto(equipDataArray, other->equipDataArray);
    recordlists::copyBareInto(equipStrength, other->equipStrength);
    recordlists::copyBareInto(purityEffectRecords, other->purityEffectRecords);
    recordlists::copyInto<PetJingxiuObject>(jingXiuDataList, other->jingXiuDataList);
    recordlists::copyInto<PetQualityObject>(qualityDataArray, other->qualityDataArray);
}

PetObject* PetObject::copy() const {
    auto* result = new PetObject();
    result->copyScalarsFrom(this);
    result->copyListsFrom(this);
    return result;
}

void PetObject::copyFrom(const PetObject* other) {
    if (!other) {
        engine::log("PetObject::copyFrom: no record to copy from");
        return;
    }
    // Copying a pet onto itself would empty its lists before they could be read.
    if (other == this)
        return;
    copyScalarsFrom(other);
    copyListsFrom(other);
}
