#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class TimedAction;
}

// Holds the units of a fight and every short-lived pop over them: damage and heal numbers, the
// dodge, critical and block signs and the skill-name pops. Its origin is the battlefield's middle.
class FightRoleLayer : public engine::Layer {
public:
    static constexpr int kNumberZ = 50;
    static constexpr int kBlockFlashZ = 49;
    static constexpr int kSkillNameZ = 51;

    static FightRoleLayer* create();
    ~FightRoleLayer() override;
    bool init() override;

    // A number (or the dodge sign for status 2) that pops at the point after the delay.
    void showHpNumber(int value, float delay, const engine::Point& point, int status);
    void showPetSkiills(const engine::Point& point, int skill);
    void showRoleSkiills(const engine::Point& point, int skill);
    void gedangAnimation(const engine::Point& point);
    // The pop: wait, show small, grow, bob, wait, shrink, removed. Autoreleased.
    static engine::TimedAction* charaterAction(float delay);
    static void SpriteRemove_callback(engine::Node* node);
};
