#pragma once

// Set-up of the toolkit tests: a 1280 x 960 design shown in a frame of the same size, a running
// scene on the manual clock, a temporary asset folder on the search path with the toolkit's
// pictures, empty caches, and a fresh scene manager and design-data holder.

#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/FontLibrary.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LayerHooks.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TouchInjector.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace toolkit {

inline std::string pngOf(int width, int height, engine::Color4 colour = engine::Color4(255, 255, 255, 255)) {
    engine::Image picture(width, height);
    picture.fill(colour);
    return picture.encodePng();
}

class ToolkitTest : public ::testing::Test {
protected:
    ToolkitTest() {
        SceneManager::purgeSceneManager();
        WindowRegistry::shared().resetForTests();
        engine::FileUtils::shared().resetForTests();
        engine::FileUtils::shared().setSearchPaths({assets.path()});
        engine::FileUtils::shared().setWritablePath(writable.path());
        engine::TextureLibrary::shared().resetForTests();
        engine::FrameAtlas::shared().resetForTests();
        engine::FontLibrary::shared().resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->frameSize = engine::Size(1280.f, 960.f);
        ConfigDataHelper::sharedConfigDataHelper()->isInGame = false;
        testsupport::fillLayerHooks();
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(1280.f, 960.f);
        director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
        scene_ = engine::Scene::create();
        director.start(scene_.get());
        driver.step();
    }
    ~ToolkitTest() override {
        SceneManager::purgeSceneManager();
        WindowRegistry::shared().resetForTests();
        engine::Director::shared().resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::FontLibrary::shared().resetForTests();
        engine::FileUtils::shared().resetForTests();
        LocalizeUtil::resetForTests();
    }

    engine::Scene* scene() const { return engine::Director::shared().runningScene(); }
    // Writes a picture into the asset folder and returns its name.
    std::string picture(const std::string& name, int width, int height,
                        engine::Color4 colour = engine::Color4(255, 255, 255, 255)) {
        assets.write(name, pngOf(width, height, colour));
        return name;
    }
    // A sprite frame covering a whole picture of the size.
    engine::SpriteFrame* frame(const std::string& name, int width, int height,
                               engine::Color4 colour = engine::Color4(255, 255, 255, 255)) {
        engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(picture(name, width, height, colour));
        engine::SpriteFrame* f = engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(width), float(height)));
        engine::FrameAtlas::shared().addFrame(f, name);
        return f;
    }
    // Replaces the running scene and lets the switch happen.
    engine::Scene* switchScene() {
        engine::Scene* next = engine::Scene::create();
        engine::Director::shared().replace(next);
        driver.step();
        return next;
    }
    static engine::Point at(float x, float y) { return testsupport::TouchInjector::screenPointFor({x, y}); }

    testsupport::TempFolder assets;
    testsupport::TempFolder writable;
    testsupport::FrameDriver driver;
    testsupport::TouchInjector touch;

private:
    engine::Retained<engine::Scene> scene_;
};

} // namespace toolkit
