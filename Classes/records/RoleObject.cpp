/*
 * Builds the role record from a protocol message and copies it between records. Both constructors
 * end up with one attributes object and one item list allocated by the default constructor, and
 * those two allocations stay with the record until the destructor. Later copies write into them
 * instead of swapping pointers. A new field has to be added to the message constructor and to
 * copyFrom; copy() picks it up through copyFrom.
 */
#include "records/RoleObject.h"

#include "engine/base/Log.h"
#include "records/FightAttObject.h"
#include "records/MKVObject.h"
#include "records/RecordLists.h"

RoleObject::RoleObject() : fightAttr(new FightAttObject()), experienceItems(new XDataArray()) {}

// Delegating first means that fightAttr and experienceItems already exist when the body uses them.
RoleObject::RoleObject(const game::MRoleObj& message) : RoleObject() {
    // The starting values of the empty record do not survive here: each assignment runs even for
    // an unset field, so without an id in the message rid becomes the protocol default instead of
    // staying 66.
    rid = message.id();
    name = message.name();
    job = message.job();
    sex = message.sex();
    online = message.online();
    direction = message.direction();
    moveSpeed = message.movespeed();
    sceneId = message.sceneid();
    level = message.level();
    exp = message.exp();
    expMax = message.expmax();
    body1 = message.body1();
    body2 = message.body2();
    weapon = message.weapon();
    strength = message.strength();
    hp = message.hp();
    maxHp = message.maxhp();
    silver = message.silver();
    bindSilver = message.bindsilver();
    yuanBao = message.yuanbao();
    lijuan = message.lijuan();
    shengWang = message.shengwang();
    yueli = message.yueli();
    tili = message.tili();
    freeTiliStatus = message.freetilistatus();
    vipTiliStatus = message.freetilistatus();
    xinFa = message.xinfa();
    // An unset gang name becomes the empty string, whatever default the protocol field may
    // declare.
    gangName = message.has_gangname() ? message.gangname() : std::string();
    title = message.title();
    gangId = message.gangid();
    // The attributes are parsed into a local object and copied over, so the object allocated by
    // the default constructor is kept and nothing has to be freed.
    const FightAttObject attributes(message.fightattr());
    fightAttr->copyFrom(&attributes);
    vipLevel = message.viplevel();
    chargeYuanbao = message.chargeyuanbao();
    storedExp = message.storedexp();
    skillExp = message.skillexp();
    fashionId = message.fashionid();
    magicLevel = message.magiclevel();
    light = message.light();
    jijin = message.jijin();
    qifuPoint = message.qifupoint();
    specialTitle = message.specialtitle();
    magicStatus = message.magicstatus();
    familyContribute = message.familycontribute();
    remainChargeYuanbao = message.remainchargeyuanbao();
    remainSystemYuanbao = message.remainsystemyuanbao();
    useChargeYuanbao = message.usechargeyuanbao();
    point = message.point();
    loginDay = message.loginday();
    vipTime = message.viptime();
    sevenTargetTime = message.seventargettime();
    ringId = message.ringid();
    xiaYi = message.xiayi();
    wingLevel = message.winglevel();
    wingModel = message.wingmodel();
    qiLing = message.qiling();
    midPoint = message.middlepoint();
    highPoint = message.highpoint();
    worldCupPoints = message.worldcuppoints();
    worldCupRemainPoints = message.worldcupremainpoints();
    achievementPoint = message.achievementpoint();
    vipExp = message.vipexp();
    soulLevel = message.soullevel();
    soulBless = message.soulbless();
    bodyLevel = message.bodylevel();
    bodyExp = message.bodyexp();
    // The list is still empty at this point, so appending leaves just the message's items in it.
    recordlists::append<MKVObject>(experienceItems, message.experienceitems());
}

RoleObject::~RoleObject() {
    // The list must be emptied while it still exists; deleting it first would leave this call
    // working on freed memory.
    recordlists::clear(experienceItems);
    delete experienceItems;
    delete fightAttr;
}

void RoleObject::copyFrom(const RoleObject* other) {
    if (!other) {
        engine::log("RoleObject::copyFrom: no record to copy from");
        return;
    }
    // Copying onto itself would change nothing, and the list step below would get the same list as
    // source and target.
    if (other == this)
        return;
    rid = other->rid;
    name = other->name;
    job = other->job;
    sex = other->sex;
    online = other->online;
    direction = other->direction;
    moveSpeed = other->moveSpeed;
    sceneId = other->sceneId;
    level = other->level;
    exp = other->exp;
    expMax = other->expMax;
    body1 = other->body1;
    body2 = other->body2;
    weapon = other->weapon;
    strength = other->strength;
    hp = other->hp;
    maxHp = other->maxHp;
    silver = other->silver;
    bindSilver = other->bindSilver;
    yuanBao = other->yuanBao;
    lijuan = other->lijuan;
    shengWang = other->shengWang;
    yueli = other->yueli;
    tili = other->tili;
    freeTiliStatus = other->freeTiliStatus;
    vipTiliStatus = other->vipTiliStatus;
    xinFa = other->xinFa;
    gangName = other->gangName;
    title = other->title;
    gangId = other->gangId;
    // Copies the values, not the pointer. If two records shared one attributes object, both
    // destructors would delete it.
    fightAttr->copyFrom(other->fightAttr);
    vipLevel = other->vipLevel;
    chargeYuanbao = other->chargeYuanbao;
    storedExp = other->storedExp;
    skillExp = other->skillExp;
    fashionId = other->fashionId;
    magicLevel = other->magicLevel;
    light = other->light;
    jijin = other->jijin;
    qifuPoint = other->qifuPoint;
    specialTitle = other->specialTitle;
    magicStatus = other->magicStatus;
    familyContribute = other->familyContribute;
    remainChargeYuanbao = other->remainChargeYuanbao;
    remainSystemYuanbao = other->remainSystemYuanbao;
    useChargeYuanbao = other->useChargeYuanbao;
    point = other->point;
    loginDay = other->loginDay;
    vipTime = other->vipTime;
    sevenTargetTime = other->sevenTargetTime;
    ringId = other->ringId;
    xiaYi = other->xiaYi;
    wingLevel = other->wingLevel;
    wingModel = other->wingModel;
    qiLing = other->qiLing;
    midPoint = other->midPoint;
    highPoint = other->highPoint;
    worldCupPoints = other->worldCupPoints;
    worldCupRemainPoints = other->worldCupRemainPoints;
    achievementPoint = other->achievementPoint;
    vipExp = other->vipExp;
    soulLevel = other->soulLevel;
    soulBless = other->soulBless;
    bodyLevel = other->bodyLevel;
    bodyExp = other->bodyExp;
    // Fills this record's own list with new entries, so either record can later be changed or
    // destroyed without touching the other's items.
    recordlists::copyInto<MKVObject>(experienceItems, other->experienceItems);
}

// Returns a separately allocated record with its own attributes and list entries; it stays valid
// after this one is gone.
RoleObject* RoleObject::copy() const {
    auto* result = new RoleObject();
    result->copyFrom(this);
    return result;
}
