#pragma once

#include "data/XDataObject.h"

#include "object.pb.h"

#include <cstdint>
#include <string>

// Another player's role as the map shows it: identity, looks, position, speed, guild, title, pet
// and mount models and the figure's effects. An empty record stands at (985, 443).
class SceneRoleObject : public XDataObject {
public:
    SceneRoleObject() = default;
    explicit SceneRoleObject(const game::MSceneRole& message);

    SceneRoleObject* copy() const;
    void copyFrom(const SceneRoleObject* other);

    std::int64_t id = 0;
    std::string name;
    int job = 1;
    int sex = 1;
    int posX = 985;
    int posY = 443;
    int moveSpeed = 100;
    std::string gangName;
    int title = 0;
    int petModel = 0;
    int horseModel = 0;
    std::string petName;
    int hangType = 0;
    int lqType = 0;
    int level = 0;
    int strength = 0;
    int zqModel = 0;
    int fashionId = 0;
    int light = 0;
    int magicLevel = 0;
    int petLight = 0;
    int magicStatus = 0;
    int wingLevel = 0;
    int soulLevel = 0;
};
