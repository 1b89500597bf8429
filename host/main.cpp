// game-host: drives the client as the Android activity would.
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr float kFrameWidth = 1280.f;
constexpr float kFrameHeight = 960.f;
constexpr float kFrameInterval = 1.f / 30.f;

} // namespace

int main(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            long value = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || value < 0 || value > 100000000L) {
                engine::logAt(engine::LogLevel::Error, "game-host: bad frame count \"%s\"", argv[i]);
                return 2;
            }
            frames = static_cast<int>(value);
        }
    }

    engine::Director& director = engine::Director::shared();
    director.setFrameSize(kFrameWidth, kFrameHeight);
    director.setDesignResolution(1280.f, 960.f, engine::ResolutionPolicy::NoBorder);
    director.setAnimationInterval(kFrameInterval);
    engine::Scene* scene = engine::Scene::create();
    if (!scene) {
        engine::logAt(engine::LogLevel::Error, "game-host: could not create the scene");
        return 1;
    }
    director.runWithScene(scene);

    engine::log("game-host: headless, frame %gx%g, %d frame(s) at %g s", static_cast<double>(kFrameWidth),
                static_cast<double>(kFrameHeight), frames, static_cast<double>(kFrameInterval));
    int ran = 0;
    for (int i = 0; i < frames; ++i)
        if (director.step(kFrameInterval))
            ++ran;
    engine::log("game-host: ran %d frame(s)", ran);
    director.end();
    director.step(kFrameInterval);
    return 0;
}
