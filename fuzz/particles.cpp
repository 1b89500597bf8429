// Particle descriptions: read from a property list, then a second of simulation.
#include "engine/base/ObjectDictionary.h"
#include "engine/base/PropertyList.h"
#include "engine/base/RefCounted.h"
#include "engine/ui/ParticleSystem.h"
#include "fuzz/FuzzSupport.h"

// Parses the input as a property list, builds a particle system from the result and steps it,
// trapping if its particle limit exceeds kMaxParticles.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    engine::StringDictionary* description =
        engine::PropertyList::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (engine::ParticleSystem* system =
            engine::ParticleSystem::createFromDictionary(description, fuzzsupport::folder())) {
        if (system->maxParticles() > engine::ParticleSystem::kMaxParticles)
            __builtin_trap();
        for (int i = 0; i < 10; ++i)
            system->update(0.1f);
    }
    // Outside the branch, so that whatever a rejected description left in the pool is also
    // released before the next input.
    engine::ReleasePool::shared().drain();
    return 0;
}
