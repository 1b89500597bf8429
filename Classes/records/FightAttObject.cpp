/*
 * Turns the protocol's combat attributes into whole numbers. The message constructor and
 * copyFromMsg() both run through apply(), which differs for them only in how absent fields are
 * treated, and the real-valued fields pass through toWhole() on the way.
 */
#include "records/FightAttObject.h"

#include "engine/base/Log.h"

#include <climits>
#include <cmath>

FightAttObject::FightAttObject(const game::MFightAttrObj& message) {
    apply(message, false);
}

int FightAttObject::toWhole(float value) {
    // Tested first because every comparison with NaN is false, so it would fall through to the
    // cast.
    if (std::isnan(value))
        return 0;
    // The bound is 2^31, since INT_MAX has no exact float. The next float below, 2147483520, still
    // fits and is cast unchanged; casting anything from 2^31 up would be undefined.
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

void FightAttObject::apply(const game::MFightAttrObj& message, bool presentOnly) {
    // With presentOnly false an absent field is still read and yields the message's default,
    // replacing the old value; with true it leaves the member alone.
    if (!presentOnly || message.has_hp())
        hp = message.hp();
    if (!presentOnly || message.has_hpmax())
        hpMax = message.hpmax();
    if (!presentOnly || message.has_atk())
        atk = message.atk();
    if (!presentOnly || message.has_def())
        def = message.def();
    if (!presentOnly || message.has_atkspeed())
        atkSpeed = message.atkspeed();
    if (!presentOnly || message.has_hit())
        hit = toWhole(message.hit());
    if (!presentOnly || message.has_dodge())
        dodge = toWhole(message.dodge());
    if (!presentOnly || message.has_bomb())
        bomb = toWhole(message.bomb());
    if (!presentOnly || message.has_bombdamg())
        bombDamg = toWhole(message.bombdamg());
    if (!presentOnly || message.has_block())
        block = toWhole(message.block());
    if (!presentOnly || message.has_damgreduce())
        damgReduce = toWhole(message.damgreduce());
    if (!presentOnly || message.has_damgadd())
        damgAdd = toWhole(message.damgadd());
}

FightAttObject* FightAttObject::copy() const {
    auto* result = new FightAttObject();
    result->copyFrom(this);
    return result;
}

void FightAttObject::copyFrom(const FightAttObject* other) {
    if (!other) {
        engine::log("FightAttObject::copyFrom: no record to copy from");
        return;
    }
    hp = other->hp;
    hpMax = other->hpMax;
    atk = other->atk;
    def = other->def;
    hit = other->hit;
    dodge = other->dodge;
    bomb = other->bomb;
    bombDamg = other->bombDamg;
    block = other->block;
    atkSpeed = other->atkSpeed;
    damgReduce = other->damgReduce;
    damgAdd = other->damgAdd;
}
