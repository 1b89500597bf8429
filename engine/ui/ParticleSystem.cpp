/*
 * Simulates and draws a particle emitter set up from a property list. Creation runs through init,
 * which turns the description into base-and-variance ranges. From then on each frame's update
 * emits new particles from those ranges, ages and moves the living ones, and drops the dead. The
 * drawing function then reads the same particle list and adds one quad for each particle that has
 * a size. Random values come from one seeded generator, so the number and order of picks are part
 * of the result: an added or moved pick changes every later particle of a repeatable run.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/render/DrawContext.h"
#include "engine/render/DrawPass.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/PropertyList.h"
#include "engine/image/TextureLibrary.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 0.01745329251994329577f;

// The blending factors as the files write them (the drawing library's numbers).
BlendFactor blendFactor(int value, BlendFactor fallback) {
    // A number outside this list gives the caller's fallback. init passes fallbacks that match its
    // default numbers, so a missing key and an unknown value end in the same blending.
    switch (value) {
    case 0:
        return BlendFactor::Zero;
    case 1:
        return BlendFactor::One;
    case 0x300:
        return BlendFactor::SourceColor;
    case 0x301:
        return BlendFactor::OneMinusSourceColor;
    case 0x302:
        return BlendFactor::SourceAlpha;
    case 0x303:
        return BlendFactor::OneMinusSourceAlpha;
    case 0x304:
        return BlendFactor::DestinationAlpha;
    case 0x305:
        return BlendFactor::OneMinusDestinationAlpha;
    case 0x306:
        return BlendFactor::DestinationColor;
    case 0x307:
        return BlendFactor::OneMinusDestinationColor;
    default:
        return fallback;
    }
}

} // namespace

ParticleSystem* ParticleSystem::createFromFile(const std::string& plistPath) {
    FileUtils& files = FileUtils::shared();
    if (!files.exists(plistPath)) {
        logAt(LogLevel::Error, "particle system: %s not found", plistPath.c_str());
        return nullptr;
    }
    const std::string full = files.fullPathFor(plistPath);
    // The folder keeps its trailing slash, so init can put a texture name straight after it:
    // "fx/fire.plist" gives "fx/". A path without a slash gives an empty folder.
    const std::size_t slash = full.rfind('/');
    return createFromDictionary(PropertyList::readFile(full),
                                slash == std::string::npos ? std::string() : full.substr(0, slash + 1));
}

ParticleSystem* ParticleSystem::createFromDictionary(StringDictionary* description, const std::string& folder) {
    return createAutoreleased<ParticleSystem>(description, folder);
}

bool ParticleSystem::init(StringDictionary* d, const std::string& folder) {
    // This test also covers a null description, so the factories pass theirs on unchecked. Both
    // refusals come before Node::init and before any field is set.
    if (!d || d->intFor("maxParticles") <= 0) {
        logAt(LogLevel::Error, "particle system: the description has no particles (maxParticles)");
        return false;
    }
    const std::int64_t wanted = d->int64For("maxParticles");
    if (wanted > std::int64_t(kMaxParticles)) {
        logAt(LogLevel::Error,
              "particle system: maxParticles %lld is beyond the limit of %zu; the description is refused",
              static_cast<long long>(wanted), kMaxParticles);
        return false;
    }
    if (!Node::init())
        return false;
    // Reads a value and its variance as one pair, which pick later turns into a random number.
    auto range = [&](const char* key, const char* variance) { return Range{d->floatFor(key), d->floatFor(variance)}; };
    maxParticles_ = std::size_t(wanted);
    // A negative duration, also the default, never ends by time; update compares the elapsed time
    // only from 0 upwards. A duration of 0 stops the emitter at the end of its first emitting
    // update.
    duration_ = d->floatFor("duration", -1.f);
    emitterType_ = d->intFor("emitterType");
    life_ = range("particleLifespan", "particleLifespanVariance");
    angle_ = range("angle", "angleVariance");
    speed_ = range("speed", "speedVariance");
    radialAcceleration_ = range("radialAcceleration", "radialAccelVariance");
    tangentialAcceleration_ = range("tangentialAcceleration", "tangentialAccelVariance");
    startSize_ = range("startParticleSize", "startParticleSizeVariance");
    endSize_ = range("finishParticleSize", "finishParticleSizeVariance");
    startSpin_ = range("rotationStart", "rotationStartVariance");
    endSpin_ = range("rotationEnd", "rotationEndVariance");
    startRadius_ = range("maxRadius", "maxRadiusVariance");
    // The end radius has no variance, so pick returns its base exactly, though it still takes a
    // number from the generator.
    endRadius_ = Range{d->floatFor("minRadius"), 0.f};
    rotatePerSecond_ = range("rotatePerSecond", "rotatePerSecondVariance");
    const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        // The joined key strings are temporaries that live until the end of the statement, long
        // enough for the lookups inside range.
        startColor_[i] = range((std::string("startColor") + channels[i]).c_str(),
                               (std::string("startColorVariance") + channels[i]).c_str());
        endColor_[i] = range((std::string("finishColor") + channels[i]).c_str(),
                             (std::string("finishColorVariance") + channels[i]).c_str());
    }
    sourceVariance_ = Point(d->floatFor("sourcePositionVariancex"), d->floatFor("sourcePositionVariancey"));
    gravity_ = Point(d->floatFor("gravityx"), d->floatFor("gravityy"));
    blend_ = BlendFunction(blendFactor(d->intFor("blendFuncSource", 0x302), BlendFactor::SourceAlpha),
                           blendFactor(d->intFor("blendFuncDestination", 0x303), BlendFactor::OneMinusSourceAlpha));
    // At this rate the emitter is about full when its first particles die: 100 particles with a
    // lifespan of 2 seconds give 50 per second. A lifespan base of zero or less would break the
    // division, so the maximum itself becomes the rate per second.
    emissionRate_ = life_.base > 0.f ? float(maxParticles_) / life_.base : float(maxParticles_);
    const std::string textureFile = d->stringFor("textureFileName");
    if (textureFile.empty() && !d->stringFor("textureImageData").empty())
        logAt(LogLevel::Error, "particle system: a picture embedded in the description is not read; particles stay "
                               "invisible");
    if (!textureFile.empty()) {
        Texture* texture = TextureLibrary::shared().loadTexture(
            FileUtils::isAbsolute(textureFile) ? textureFile : folder + textureFile);
        if (!texture)
            logAt(LogLevel::Error, "particle system: texture %s does not load; particles stay invisible",
                  textureFile.c_str());
        texture_.reset(texture);
    }
    // update emits only below maxParticles_, so after this reservation the list never has to grow
    // its storage while running.
    particles_.reserve(maxParticles_);
    return true;
}

float ParticleSystem::pick(const Range& range) {
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    // The result is spread evenly around the base: base 2 with variance 0.5 gives values from 1.5
    // up to 2.5.
    return range.base + range.variance * unit(random_);
}

void ParticleSystem::emit() {
    Particle p;
    // A variance larger than the base can pick a negative life. Such a particle is dropped here,
    // which also protects the divisions by timeToLive below. update still charges the emission
    // interval for it, so its loop ends even if no particle is ever added.
    p.timeToLive = std::max(0.f, pick(life_));
    if (p.timeToLive <= 0.f)
        return;
    p.position = Point(sourceVariance_.x * pick(Range{0.f, 1.f}), sourceVariance_.y * pick(Range{0.f, 1.f}));
    float start[4], end[4];
    for (int i = 0; i < 4; ++i) {
        start[i] = std::clamp(pick(startColor_[i]), 0.f, 1.f);
        end[i] = std::clamp(pick(endColor_[i]), 0.f, 1.f);
    }
    p.color = Color4F(start[0], start[1], start[2], start[3]);
    // Changes are stored per second of life: red going from 1 to 0 over 2 seconds gets -0.5.
    // update then only multiplies by the frame time.
    p.colorDelta = Color4F((end[0] - start[0]) / p.timeToLive, (end[1] - start[1]) / p.timeToLive,
                           (end[2] - start[2]) / p.timeToLive, (end[3] - start[3]) / p.timeToLive);
    p.size = std::max(0.f, pick(startSize_));
    // A finish size of -1 keeps the start size.
    const float endSize = endSize_.base == -1.f ? p.size : std::max(0.f, pick(endSize_));
    p.sizeDelta = (endSize - p.size) / p.timeToLive;
    p.rotation = pick(startSpin_);
    p.rotationDelta = (pick(endSpin_) - p.rotation) / p.timeToLive;
    const float angle = pick(angle_) * kRadiansPerDegree;
    // Type 1 moves on a circle with angle and radius; any other type moves by velocity and
    // acceleration. update makes the same choice, so only the fields of the chosen branch are
    // filled.
    if (emitterType_ == 1) {
        p.radius = pick(startRadius_);
        p.radiusDelta = (pick(endRadius_) - p.radius) / p.timeToLive;
        p.angle = angle;
        // The stored rate is in radians per second, as update adds it directly to the angle, which
        // is in radians too.
        p.degreesPerSecond = pick(rotatePerSecond_) * kRadiansPerDegree;
        // The circle lies around the node's origin, so this replaces the scattered position set
        // above.
        p.position = Point(std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius);
    } else {
        const float speed = pick(speed_);
        p.velocity = Point(std::cos(angle) * speed, std::sin(angle) * speed);
        p.radialAcceleration = pick(radialAcceleration_);
        p.tangentialAcceleration = pick(tangentialAcceleration_);
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0.f) {
        // Unspent time carries over to later frames, which keeps the rate independent of the frame
        // length. At 50 per second the interval is 0.02; a frame of 0.05 emits two particles and
        // leaves about 0.01.
        emitCounter_ += dt;
        const float every = 1.f / emissionRate_;
        while (particles_.size() < maxParticles_ && emitCounter_ > every) {
            emit();
            emitCounter_ -= every;
        }
        // While the list is full no more than one interval is saved up. Otherwise a long full
        // phase would be followed by a burst as soon as particles died.
        if (particles_.size() >= maxParticles_)
            emitCounter_ = std::min(emitCounter_, every);
        elapsed_ += dt;
        if (duration_ >= 0.f && elapsed_ >= duration_)
            stopSystem();
    }
    // Particles emitted above take part in this pass too, so they age by the whole frame at once.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // The last particle fills the gap, which removes in constant time but does not keep
            // the order. The index stays put so that the moved particle gets its own step.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (emitterType_ == 1) {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.radiusDelta * dt;
            p.position = Point(std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius);
        } else {
            const float length = p.position.length();
            // Radial means away from the node's origin. A particle exactly there has no direction,
            // so it gets zero instead of a division by zero.
            const Point radial = length > 0.f ? p.position / length : Point();
            // This is the radial direction turned a quarter counter-clockwise: (1, 0) becomes (0,
            // 1).
            const Point tangential(-radial.y, radial.x);
            const Point acceleration = gravity_ + radial * p.radialAcceleration + tangential * p.tangentialAcceleration;
            // The position uses the velocity already changed in this frame: from rest, gravity -10
            // and a frame of 0.1 give velocity -1 and a move of -0.1.
            p.velocity += acceleration * dt;
            p.position += p.velocity * dt;
        }
        p.color = Color4F(p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                          p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt);
        p.size = std::max(0.f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        ++i;
    }
    // Removal waits until the emitter has stopped and the list is empty. It stays the last step
    // because the parent may hold the last reference to this node.
    if (!active_ && particles_.empty() && autoRemove_ && parent()) {
        unscheduleFrameUpdate();
        removeFromParent(true);
    }
}

void ParticleSystem::stopSystem() {
    // Only emission ends here. Living particles stay in the list, and update goes on moving them
    // until they die.
    active_ = false;
    elapsed_ = duration_ >= 0.f ? duration_ : elapsed_;
    emitCounter_ = 0.f;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.f;
    emitCounter_ = 0.f;
    // Restarts with no particles but does not reseed the generator, so the next run differs from
    // the first unless setRandomSeed is called.
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleFrameUpdate();
}

void ParticleSystem::onExit() {
    // Off the stage the particles freeze rather than vanish; the list is kept, and onEnter resumes
    // the updates.
    unscheduleFrameUpdate();
    Node::onExit();
}

namespace {

constexpr float kPi = 3.14159265358979f;

void drawParticles(Node& node, DrawContext& context) {
    auto& system = static_cast<ParticleSystem&>(node);
    const Texture* texture = system.texture();
    const bool premultiplied = texture && texture->hasPremultipliedAlpha();
    // Only the alpha of the node's colour is used, so the node's opacity fades the particles but
    // its colour does not tint them.
    const float opacity = context.nodeColor(false).a;
    const BlendFunction blend = context.blendOr(system.blendFunction());
    const Rect whole(Point(), texture ? texture->pixelSize() : Size());
    for (const ParticleSystem::Particle& particle : system.particles()) {
        if (!(particle.size > 0.f))
            continue;
        // update adds colour changes without limits, so a long last frame or rounding can leave
        // 0..1; the values are brought back here.
        auto unit = [](float v) { return std::min(1.f, std::max(0.f, v)); };
        // A premultiplied texture needs its colour channels scaled by the final alpha as well. Red
        // 1, alpha 0.5 and opacity 0.5 give alpha 0.25, with red 0.25 when premultiplied and 1
        // otherwise.
        const float a = unit(particle.color.a) * opacity, k = premultiplied ? a : 1.f;
        const Color4F color(unit(particle.color.r) * k, unit(particle.color.g) * k, unit(particle.color.b) * k, a);
        // A square of the particle's size around its position, turned clockwise by its rotation.
        const float half = particle.size * 0.5f, angle = -particle.rotation * kPi / 180.f;
        const float cs = std::cos(angle) * half, sn = std::sin(angle) * half;
        // These are half-side vectors. Size 10 without rotation gives (5, 0) and (0, 5); a
        // rotation of 90 gives (0, -5) and (5, 0), which takes the top-left corner to the top
        // right.
        const Point right(cs, sn), up(-sn, cs);
        DrawQuad quad;
        quad.corners[DrawQuad::BottomLeft] = particle.position - right - up;
        quad.corners[DrawQuad::BottomRight] = particle.position + right - up;
        quad.corners[DrawQuad::TopLeft] = particle.position - right + up;
        quad.corners[DrawQuad::TopRight] = particle.position + right + up;
        if (texture) {
            // Texture coordinates are in pixels with y growing downwards, so the bottom corners
            // take the full height.
            quad.texCoords[DrawQuad::BottomLeft] = Point(0.f, whole.size.height);
            quad.texCoords[DrawQuad::BottomRight] = Point(whole.size.width, whole.size.height);
            quad.texCoords[DrawQuad::TopLeft] = Point(0.f, 0.f);
            quad.texCoords[DrawQuad::TopRight] = Point(whole.size.width, 0.f);
            quad.texture = texture;
        }
        quad.color = color;
        quad.blend = blend;
        context.addQuad(std::move(quad));
    }
}

NodeDrawer makeDrawer() {
    return NodeDrawer::self(drawParticles);
}

} // namespace

ParticleSystem::ParticleSystem() {
    DrawPass::registerOnce<ParticleSystem>(makeDrawer);
}

} // namespace engine
