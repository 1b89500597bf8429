#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"

namespace engine {
class Animation;
class Node;
} // namespace engine

class BattleUnit;

// Plays the sprite-sheet effects of skills: the release and hit effects on a unit, and the few
// full-field effects on the fight's role layer. Effect sheets are "effect/<id>.plist" with frames
// "<id>_<direction>_<n>.png"; each sheet's frames leave the frame cache once its animation is built.
class SkillEffectManager : public engine::RefCounted {
public:
    static constexpr int kUnitEffectZ = 6;
    static constexpr int kLayerEffectZ = 40;
    static constexpr float kEffectScale = 2.5f;

    explicit SkillEffectManager(engine::Node* layer);

    // The frames of the id in the direction the side looks (1 for side 2 when the sheet has
    // direction-1 frames, else 0), up to the first missing one; null without frames. Autoreleased.
    static engine::Animation* animationFormCache(int id, int side, int capacity, float frameDelay);

    // Plays the effect on the unit and returns its length in seconds (0 for id 0).
    float createWithID(int id, BattleUnit* unit);
    // The hit effect at the unit's home on the role layer.
    void createBeAttackEffect(int id, BattleUnit* unit);
    // The full-field effects of a few skills, around the point.
    void createEffect(int skill, int side, const engine::Point& point);
    void createPetEffect(int, int, const engine::Point&) {}
    static void removeHeself(engine::Node* node);

    engine::Node* layer() const { return layer_; }

private:
    engine::Node* layer_; // the role layer, which outlives the manager's use
};
