#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Texture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {

class StringDictionary;

// A particle emitter described by a property list in the usual keys of particle description files
// ("maxParticles", "duration", "emitterType", "particleLifespan", "angle", "speed",
// "gravityx", "startParticleSize", "startColorRed", "maxRadius", "rotatePerSecond",
// "blendFuncSource", "textureFileName" and their "...Variance" companions).
//
// Particles live in the node's space. While the emitter runs it emits maxParticles / lifespan
// particles per second up to maxParticles alive, for `duration` seconds (-1: for ever); each
// particle moves by gravity, radial and tangential acceleration (emitter type 0) or circles the
// origin (emitter type 1), and changes size, colour and rotation linearly over its life. The
// simulation runs on the node's update with the frame time; random values come from a generator
// with a fixed seed, so runs repeat.
class ParticleSystem : public Node {
public:
    ParticleSystem();
    // The most particles one emitter may keep alive; a description that asks for more is
    // refused (its particle store would be reserved up front).
    static constexpr std::size_t kMaxParticles = 10000;

    struct Particle {
        Point position;
        Point velocity;
        Color4F color;
        Color4F colorDelta;
        float size = 0.f;
        float sizeDelta = 0.f;
        float rotation = 0.f;
        float rotationDelta = 0.f;
        float timeToLive = 0.f;
        float radialAcceleration = 0.f;
        float tangentialAcceleration = 0.f;
        float angle = 0.f;
        float degreesPerSecond = 0.f;
        float radius = 0.f;
        float radiusDelta = 0.f;
    };

    // Null, with a log line, when the file is missing, describes no particles or more than
    // kMaxParticles.
    static ParticleSystem* createFromFile(const std::string& plistPath);
    static ParticleSystem* createFromDictionary(StringDictionary* description, const std::string& folder);
    bool init(StringDictionary* description, const std::string& folder);

    bool isActive() const { return active_; }
    void stopSystem();
    void resetSystem();
    // Removes itself from its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }

    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t maxParticles() const { return maxParticles_; }
    float duration() const { return duration_; }
    float emissionRate() const { return emissionRate_; }
    int emitterType() const { return emitterType_; }
    Texture* texture() const { return texture_.get(); }
    const BlendFunction& blendFunction() const { return blend_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    struct Range {
        float base = 0.f;
        float variance = 0.f;
    };
    float pick(const Range& range);
    void emit();

    std::vector<Particle> particles_;
    std::size_t maxParticles_ = 0;
    float duration_ = -1.f;
    float elapsed_ = 0.f;
    float emissionRate_ = 0.f;
    float emitCounter_ = 0.f;
    bool active_ = true;
    bool autoRemove_ = false;
    int emitterType_ = 0;
    Range life_, angle_, speed_, radialAcceleration_, tangentialAcceleration_;
    Range startSize_, endSize_, startSpin_, endSpin_, startRadius_, endRadius_, rotatePerSecond_;
    Range startColor_[4], endColor_[4];
    Point sourceVariance_;
    Point gravity_;
    BlendFunction blend_ = BlendFunction::forStraightAlpha();
    Retained<Texture> texture_;
    std::minstd_rand random_{1};
};

} // namespace engine
