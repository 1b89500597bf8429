#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ColorLayer;
class Sprite;
} // namespace engine

// The loading spinner of a fight and the black fades around it: the spinner while the fight
// loads, the fade that uncovers the battlefield, and the fade over the map after a fight.
class FightLoadingLayer : public engine::Layer {
public:
    enum Type { kSpinner = 0, kFade = 1 };
    static constexpr float kFadeOutSeconds = 0.8f;

    static FightLoadingLayer* create();
    static FightLoadingLayer* createFadeOut();
    ~FightLoadingLayer() override;
    using engine::Layer::init;
    bool init(Type type);

    // Stops the spinner and plays the opening animation on black, which then fades away and
    // takes the layer with it after fadeDuration() seconds.
    void fadeOutAndRemove();
    void removeSelf();
    void setLoadingNumber(int) {}

    // Seconds from fadeOutAndRemove until the layer is gone.
    float fadeDuration() const { return fadeDuration_; }
    Type type() const { return type_; }
    engine::Sprite* spinner() const { return spinner_; }

private:
    Type type_ = kSpinner;
    engine::Sprite* spinner_ = nullptr;
    engine::ColorLayer* black_ = nullptr;
    float fadeDuration_ = 0.f;
};
