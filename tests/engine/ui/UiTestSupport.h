#pragma once

// Shared set-up of the widget tests: a running scene on the manual clock, a temporary asset
// folder on the search path, and empty texture, frame and font caches.

#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontLibrary.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TouchInjector.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine {

// Readable values in test failures.
inline void PrintTo(const Size& s, std::ostream* out) {
    *out << "(" << s.width << " x " << s.height << ")";
}
inline void PrintTo(const Point& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{(" << r.origin.x << ", " << r.origin.y << "), " << r.size.width << " x " << r.size.height << "}";
}

} // namespace engine

namespace uitest {

// A PNG file of the size, opaque white.
inline std::string pngFile(int width, int height) {
    engine::Image picture(width, height);
    picture.fill(engine::Color4(255, 255, 255, 255));
    return picture.encodePng();
}

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine::FileUtils::shared().resetForTests();
        engine::FileUtils::shared().setSearchPaths({assets.path()});
        engine::TextureLibrary::shared().resetForTests();
        engine::FrameAtlas::shared().resetForTests();
        engine::FontLibrary::shared().resetForTests();
        engine::BitmapFont::clearCache();
        scene_ = engine::Scene::create();
        engine::Director::shared().start(scene_.get());
        driver.step();
    }
    ~UiTest() override {
        engine::Director::shared().resetForTests();
        engine::BitmapFont::clearCache();
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::FontLibrary::shared().resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    engine::Scene* scene() const { return scene_.get(); }
    // Writes a picture of the size into the asset folder and returns its name.
    std::string picture(const std::string& name, int width, int height) {
        assets.write(name, pngFile(width, height));
        return name;
    }
    // Registers a sprite frame that covers a whole picture of the size.
    engine::SpriteFrame* frame(const std::string& name, int width, int height) {
        engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(picture(name, width, height));
        engine::SpriteFrame* f = engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(width), float(height)));
        engine::FrameAtlas::shared().addFrame(f, name);
        return f;
    }
    // The screen point of a design point (design and frame sizes are equal in these tests).
    static engine::Point at(float x, float y) { return testsupport::TouchInjector::screenPointFor({x, y}); }

    testsupport::TempFolder assets;
    testsupport::FrameDriver driver;
    testsupport::TouchInjector touch;

private:
    engine::Retained<engine::Scene> scene_;
};

} // namespace uitest
