#pragma once

#include "engine/base/Color.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A director with a frame of its own, a scene, a temporary folder for pictures, and the renderer
// with either back end. Every shared cache is emptied before and after.
class RenderFixture : public ::testing::Test {
protected:
    testsupport::FrameDriver driver;
    testsupport::TempFolder folder;
    engine::Retained<engine::Scene> scene;

    void SetUp() override {
        resetShared();
        useFrame(64, 48);
        scene.reset(engine::Scene::create());
        engine::Director::shared().start(scene.get());
        driver.step();
    }

    void TearDown() override {
        scene.reset();
        resetShared();
    }

    static void resetShared() {
        engine::Renderer::shared().resetForTests();
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    // A frame of width x height pixels with the same design size (one unit per pixel).
    static void useFrame(int width, int height) { useFrame(width, height, float(width), float(height)); }
    static void useFrame(int width, int height, float designWidth, float designHeight,
                         engine::FitPolicy policy = engine::FitPolicy::Cover) {
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(float(width), float(height));
        director.setDesignResolution(designWidth, designHeight, policy);
    }

    // Draws the running scene with the software rasteriser and returns the frame.
    engine::Image renderFrame(const engine::Color4& clear = engine::Color4(0, 0, 0, 255)) {
        auto rasterizer = std::make_unique<engine::SoftwareRasterizer>();
        rasterizer->setClearColor(clear);
        engine::SoftwareRasterizer* raw = rasterizer.get();
        engine::Renderer::shared().setBackend(std::move(rasterizer));
        engine::Renderer::shared().drawFrame();
        engine::Image frame = raw->frame();
        engine::Renderer::shared().setBackend(nullptr);
        return frame;
    }

    // Draws the running scene headless and returns what was recorded.
    const engine::RecordingBackend& recordFrame() {
        engine::Renderer::shared().setBackend(nullptr);
        engine::Renderer::shared().drawFrame();
        return *engine::Renderer::shared().backendAs<engine::RecordingBackend>();
    }

    // Writes a PNG picture into the temporary folder and returns its full path.
    std::string writePng(const std::string& name, const engine::Image& picture) {
        return folder.write(name, picture.encodePng());
    }
};
