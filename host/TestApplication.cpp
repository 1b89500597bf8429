/*
 * Starts the test scene on the shared director and throttles drawing and sound while the
 * application is in the background. The design resolution is set before the scene is created,
 * because the scene's init lays itself out from it. Entering the foreground undoes the background
 * steps one for one.
 */
#include "host/TestApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "host/TestScene.h"

namespace host {

bool TestApplication::launch(const LaunchContext&) {
    engine::Director& director = engine::Director::shared();
    director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
    director.setFrameInterval(1.0 / 30.0);
    TestScene* scene = TestScene::create();
    if (!scene)
        return false;
    director.start(scene);
    engine::log("game-host: running the test scene");
    return true;
}

void TestApplication::enterBackground() {
    engine::Director::shared().stopAnimation();
    engine::AudioEngine::shared().pauseBackgroundMusic();
    engine::AudioEngine::shared().pauseAllEffects();
    // Two frames a second instead of thirty.
    engine::Director::shared().setFrameInterval(0.5);
}

void TestApplication::enterForeground() {
    engine::Director::shared().startAnimation();
    engine::AudioEngine::shared().resumeBackgroundMusic();
    engine::AudioEngine::shared().resumeAllEffects();
    engine::Director::shared().setFrameInterval(1.0 / 30.0);
}

} // namespace host
