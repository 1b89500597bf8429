#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Sprite;
}

enum FightFontAnimateType { kFightStart = 0, kFightVictory = 1, kFightDefeat = 2 };

// The big animated words of a fight: its start, a victory or a defeat. Plays once and then
// removes itself; its duration is what the fight waits for.
class FightFontAnimateLayer : public engine::Layer {
public:
    static FightFontAnimateLayer* create(FightFontAnimateType type, float frameDelay);
    ~FightFontAnimateLayer() override;
    using engine::Layer::init;
    bool init(FightFontAnimateType type, float frameDelay);

    void removeSelf();
    // The animation's time + 0.1 s.
    float duration() const { return duration_; }
    FightFontAnimateType type() const { return type_; }
    engine::Sprite* sprite() const { return sprite_; }

private:
    FightFontAnimateType type_ = kFightStart;
    engine::Sprite* sprite_ = nullptr;
    std::string textureKey_;
    float duration_ = 0.1f;
};
