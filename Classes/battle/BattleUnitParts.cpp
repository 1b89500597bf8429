/*
 * Builds the figures that make up one fighter and plays battle animations on them in step. MyInit
 * looks up the models and fills parts_, which keeps the figures alive, and then order_, which
 * holds the same pointers sorted for drawing. The play methods walk one or the other and cope with
 * absent parts. Attack and hurt animations go through playThenIdle, which uses the same layer tag
 * as the death loop, so a newer animation replaces the running one. The side given to create
 * decides frames and mirroring from then on.
 */
#include "battle/BattleUnitParts.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Animation.h"

#include <cstdio>

namespace {

constexpr int kTypeMonster = 0;
constexpr int kTypeRole = 1;
constexpr int kTypePet = 3;

// The cell of the first row whose key column holds the key; false when there is no such row.
bool designValue(XDataArray* rows, const char* keyColumn, int key, const char* valueColumn, int& value) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    XDataDictionary* row = rows ? config->findDictWithInt(rows, keyColumn, key) : nullptr;
    // The output is left untouched here, so a caller that carries on after false has to set its
    // own default, as MyInit does for the body.
    if (!row)
        return false;
    XDataDictElement* cell = row->valueForKey(valueColumn);
    // A row without this cell still counts as found and gives 0, so wings or a soul are then built
    // with model 0 rather than left out.
    value = cell ? cell->intValue() : 0;
    return true;
}

BaseRole* figure(BaseRoleType kind, int model, int sex, int job) {
    return BaseRole::create(BaseRoleDataSource::create(kind, model, sex, job, 0));
}

} // namespace

BattleUnitParts* BattleUnitParts::create(int type, int side, int sex, int job, int fashionId, int body2, int weapon,
                                         int sysId, int wingLevel, int soulLevel) {
    BattleUnitParts* parts = new BattleUnitParts();
    // A failed unit is deleted by hand because autorelease has not been called yet. On success the
    // caller gets an autoreleased unit and must retain it or add it to a parent to keep it.
    if (!parts->MyInit(type, side, sex, job, fashionId, body2, weapon, sysId, wingLevel, soulLevel)) {
        delete parts;
        return nullptr;
    }
    parts->autorelease();
    return parts;
}

BattleUnitParts::~BattleUnitParts() {
    // The key is set for roles alone; for the other types it stays empty and the texture library
    // is not touched.
    if (!weaponTexture_.empty())
        engine::TextureLibrary::shared().removeTextureByKey(weaponTexture_);
}

// Works by exclusion. On side 1 the weapon goes behind for sex 1 with job 3 and for another sex
// with job 1; on any other side it goes behind for a sex other than 1 with job 2. So sex 1 with
// job 3 gives false on side 1 and true on side 2.
bool BattleUnitParts::isWeaponUp(int sex, int job, int side) {
    if (side == 1)
        return !((sex == 1 && job == 3) || (sex != 1 && job == 1));
    return !(sex != 1 && job == 2);
}

bool BattleUnitParts::MyInit(int type, int side, int sex, int job, int fashionId, int body2, int weapon, int sysId,
                             int wingLevel, int soulLevel) {
    if (!engine::Node::init())
        return false;
    engine::log("type:%d,direction:%d,Sex:%d,job:%d,body1:%d,body2:%d,Weapon:%d", type, side, sex, job, fashionId,
                body2, weapon);
    type_ = type;
    side_ = side;
    sex_ = sex;
    job_ = job;
    if (type == kTypeRole) {
        int model = 0;
        // Fashion 0 skips the lookup, and an id without a row ends the same way: the body is built
        // with model 0.
        if (fashionId == 0 ||
            !designValue(ConfigDataHelper::sharedConfigDataHelper()->fashionInfoArray, "a", fashionId, "g", model))
            model = 0;
        parts_[kBody] = figure(kBaseRoleFightHuman, model, sex, job);
        // The variable still holds the body's model, but a figure is built only after designValue
        // has written a new one. A level without a row therefore gives no wings, not wings with
        // the body's model.
        if (wingLevel > 0 && designValue(design::table("翅膀表"), "a", wingLevel, "i", model))
            parts_[kWings] = figure(kBaseRoleFightWings, model, 0, 0);
        if (soulLevel > 0 && designValue(design::table("炼魂数据表"), "b", soulLevel, "j", model))
            parts_[kSoul] = figure(kBaseRoleFightSoul, model, 0, 0);
        parts_[kWeapon] = figure(kBaseRoleFightWeapon, 1, sex, job);
        char key[64];
        // Job 2 and sex 1 give weapon/weapon2_1_1.pvr.gz. The destructor drops the texture under
        // exactly this key.
        std::snprintf(key, sizeof key, "weapon/weapon%d_%d_%d.pvr.gz", job, sex, 1);
        weaponTexture_ = key;
        // Body and weapon in the weapon's order, with wings and soul behind them on side 2 and in
        // front of them on side 1.
        std::vector<BaseRole*> figureOrder;
        if (isWeaponUp(sex, job, side))
            figureOrder = {parts_[kBody].get(), parts_[kWeapon].get()};
        else
            figureOrder = {parts_[kWeapon].get(), parts_[kBody].get()};
        std::vector<BaseRole*> all;
        if (side == 2)
            all = {parts_[kSoul].get(), parts_[kWings].get(), figureOrder[0], figureOrder[1]};
        else
            all = {figureOrder[0], figureOrder[1], parts_[kWings].get(), parts_[kSoul].get()};
        // Without wings and soul their entries are null and a role ends with body and weapon
        // alone. Null must not get into order_, since deathAnimatiom and setDirection use its
        // entries unchecked.
        for (BaseRole* layer : all)
            if (layer)
                order_.push_back(layer);
    } else if (type == kTypePet) {
        parts_[kBody] = figure(kBaseRoleFightPet, sysId, 0, 0);
    } else if (type == kTypeMonster) {
        parts_[kBody] = sysId == 59901 ? figure(kBaseRoleFightPet, 20901, 0, 0) : figure(kBaseRoleEnemy, sysId, 0, 0);
    }
    // A type that is none of the three has no body and an empty order_, yet MyInit returns true,
    // so the methods that use the body have to check it first.
    if (type != kTypeRole && parts_[kBody])
        order_.push_back(parts_[kBody].get());
    return true;
}

BaseRole* BattleUnitParts::part(int index) const {
    return index >= 0 && index < kPartCount ? parts_[index].get() : nullptr;
}

engine::Animation* BattleUnitParts::attackOf(const BaseRole* layer, int n) const {
    // Attacks 0 to 3 are pairs of entries: attack 2 is entry 5 on side 1 and entry 4 on side 2.
    if (!layer || n < 0 || n > 3)
        return nullptr;
    // actions[2n] holds the direction-1 frames, actions[2n + 1] the direction-0 frames.
    return layer->actions[2 * n + (side_ == 1 ? 1 : 0)].get();
}

void BattleUnitParts::playThenIdle(BaseRole* layer, engine::Animation* animation, bool mirrored) {
    if (!layer || !animation)
        return;
    // The old action has to go before a new one starts under the same tag, or both would set
    // frames on the layer. The closing call can hold a plain pointer to the layer because the
    // sequence runs on that same layer.
    layer->stopActionByTag(layer->actionTag);
    layer->setFlippedX(mirrored);
    engine::SequenceAction* play = engine::SequenceAction::create(
        {engine::AnimateAction::create(animation), engine::CallAction::create([layer] { layer->playAnimation(); })});
    play->setTag(layer->actionTag);
    layer->runAction(play);
}

void BattleUnitParts::attackAnimatiom(int n) {
    BaseRole* body = parts_[kBody].get();
    if (!body)
        return;
    // The fallback to attack 0 is settled on the body before the weapon is asked, so both layers
    // play the same number. A weapon without those frames keeps its current animation, because
    // playThenIdle returns on null.
    if (n < 1 || n > 3 || !attackOf(body, n))
        n = 0;
    const bool mirrored = side_ == 1;
    playThenIdle(body, attackOf(body, n), mirrored);
    if (BaseRole* weapon = parts_[kWeapon].get())
        playThenIdle(weapon, attackOf(weapon, n), mirrored);
}

float BattleUnitParts::getTime(int n) const {
    const BaseRole* body = parts_[kBody].get();
    if (!body)
        return 0.f;
    if (n > 3)
        n = 3;
    // A negative n also ends at attack 0. The length comes from the even entry of the pair,
    // whichever side the unit is on.
    engine::Animation* animation = n >= 0 ? body->actions[2 * n].get() : nullptr;
    if (!animation)
        animation = body->actions[0].get();
    return animation ? animation->duration() : 0.f;
}

void BattleUnitParts::beAttackAnimatiom() {
    const bool mirrored = side_ == 1;
    for (int index : {kBody, kWeapon})
        if (BaseRole* layer = parts_[index].get())
            playThenIdle(layer, mirrored ? layer->hitB.get() : layer->hitA.get(), mirrored);
}

void BattleUnitParts::deathAnimatiom() {
    const bool mirrored = side_ == 1;
    for (BaseRole* layer : order_) {
        // Stopping comes before the frame check, so a layer without death frames halts as well
        // instead of idling on. The loop started below runs until the layer's tagged action is
        // stopped.
        layer->stopActionByTag(layer->actionTag);
        engine::Animation* death = mirrored ? layer->deathB.get() : layer->deathA.get();
        if (!death)
            continue;
        layer->setFlippedX(mirrored);
        engine::LoopAction* loop = engine::LoopAction::create(engine::AnimateAction::create(death));
        loop->setTag(layer->actionTag);
        layer->runAction(loop);
    }
}

void BattleUnitParts::jianyimianmian() {
    BaseRole* body = parts_[kBody].get();
    if (!body)
        return;
    if (type_ != kTypeRole) {
        attackAnimatiom(0);
        return;
    }
    // The sword lights are built only for a body of job 2.
    const bool mirrored = side_ == 1;
    // Index 0 goes with side 1 here, the reverse of the offset in attackOf. When the light is
    // missing, playThenIdle returns and the body keeps what it was playing.
    playThenIdle(body, body->swordLight[mirrored ? 0 : 1].get(), mirrored);
}

void BattleUnitParts::runAnimatiom() {
    for (int index : {kBody, kWeapon}) {
        BaseRole* layer = parts_[index].get();
        if (layer)
            layer->playAnimation(Run);
    }
}

void BattleUnitParts::setDirection(Direction direction) {
    for (BaseRole* layer : order_)
        layer->setDirection(direction);
}

void BattleUnitParts::hideWings() {
    // The soul is tied to the wings here, so showWings also brings back a soul that hideSoul had
    // hidden.
    showPart(kWings, false);
    showPart(kSoul, false);
}

void BattleUnitParts::showWings() {
    showPart(kWings, true);
    showPart(kSoul, true);
}

void BattleUnitParts::showPart(int index, bool visible) {
    if (BaseRole* layer = part(index))
        layer->setVisible(visible);
}

void BattleUnitParts::hideAll() {
    for (int index = 0; index < kPartCount; ++index)
        showPart(index, false);
}

bool BattleUnitParts::isPartVisible(int index) const {
    const BaseRole* layer = part(index);
    return layer && layer->isVisible();
}

void BattleUnitParts::fadeOutAction() {
    // The one-second fade runs on the body alone; the other layers get no fade from this call.
    if (BaseRole* body = parts_[kBody].get())
        body->runAction(engine::FadeAction::out(1.f));
}
