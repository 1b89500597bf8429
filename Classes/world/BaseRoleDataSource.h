#pragma once

#include "engine/base/RefCounted.h"

// The facing of a figure; "down" is toward the viewer.
enum Direction { Down = 0, Up = 1, Left = 2, Right = 3, Down_Left = 4, Up_Left = 5, Down_Right = 6, Up_Right = 7 };

// What a figure does.
enum ActionState { Idle = 0, Run = 1 };

// What a role sprite shows; the kind chooses its sprite sheet and the animations built from it.
enum BaseRoleType {
    kBaseRoleMapBody = 0,
    kBaseRoleMapPet = 1,
    kBaseRoleFightHuman = 2,
    kBaseRoleFightPet = 3,
    kBaseRoleNpc = 4,
    kBaseRoleEnemy = 5,
    kBaseRoleFightWeapon = 6,
    kBaseRoleMount = 7,
    kBaseRoleMapWeapon = 8,
    kBaseRoleMapWings = 9,
    kBaseRoleFightWings = 10,
    kBaseRoleMapSoul = 11,
    kBaseRoleFightSoul = 12,
    kBaseRoleSprite = 13,
    kBaseRoleSprite2 = 14,
};

// Describes one role sprite: its kind, model, sex and job (and an extra value the sprite does not read).
class BaseRoleDataSource : public engine::RefCounted {
public:
    static BaseRoleDataSource* create(BaseRoleType type, int model, int sex, int job, int extra);
    // Sex, job and extra 0.
    static BaseRoleDataSource* createWithId(BaseRoleType type, int model);

    bool init() { return true; }
    virtual bool initWithType(BaseRoleType type, int model, int sex, int job, int extra);

    BaseRoleType type = kBaseRoleMapBody;
    int model = 0;
    int sex = 0;
    int job = 0;
    int extra = 0;
};
