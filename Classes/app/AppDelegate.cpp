#include "app/AppDelegate.h"

#include "data/ConfigDataHelper.h"
#include "app/GameWindows.h"
#include "app/LoadResourcesScene.h"
#include "data/ConfigDataHelper.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "ui/GameHelper.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"
#include "ui/XTextImageSprite.h"

AppDelegate::~AppDelegate() {
    engine::AudioEngine::shared().end();
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::shared();
    ConfigDataHelper::sharedConfigDataHelper()->frameSize = director.frameSize();
    director.setContentScaleFactor(1.f);
    director.setDesignResolution(kDesignWidth, kDesignHeight, engine::FitPolicy::Cover);
    director.setFrameInterval(kForegroundFrameInterval);
    engine::TextureLibrary::shared().setPvrAlphaPremultiplied(true);
    engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGBA4444);

    // The windows, tabs and scenes of every subsystem and the hooks their owners fill.
    GameWindows::registerAll();

    LoadResourcesScene* scene = LoadResourcesScene::create();
    if (!scene) {
        engine::logAt(engine::LogLevel::Error, "AppDelegate: the resource scene could not be made");
        return false;
    }
    director.start(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director& director = engine::Director::shared();
    director.stopAnimation();
    engine::AudioEngine::shared().pauseBackgroundMusic();
    engine::AudioEngine::shared().pauseAllEffects();
    director.setFrameInterval(kBackgroundFrameInterval);
    if (ConfigDataHelper::sharedConfigDataHelper()->isInGame)
        SceneManager::sharedSceneManager()->closeLayerWhenReconnect();
    backgroundTime_ = static_cast<int>(PlatformHelper::nowSeconds());
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director& director = engine::Director::shared();
    director.startAnimation();
    engine::AudioEngine::shared().resumeBackgroundMusic();
    engine::AudioEngine::shared().resumeAllEffects();
    director.setFrameInterval(kForegroundFrameInterval);
    const long long now = PlatformHelper::nowSeconds();
    const long long threshold = PlatformHelper::isInTeamThatReconnectsAtOnce() ? 0 : kForegroundReconnectSeconds;
    if (now - backgroundTime_ > threshold)
        PlatformHelper::shared()->reConnetWhenBackFronBackground();
    backgroundTime_ = static_cast<int>(now);
}
