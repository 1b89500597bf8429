/*
 * Prepares the shared engine objects for a test and puts them back afterwards. File paths and
 * caches are reset before the scene starts, so that pictures are looked up in this test's folder
 * alone; the destructor stops the director first and resets the file paths last.
 */
#pragma once

#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/world/RoleSheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running scene over a package folder and a writable folder of a temporary folder, with the frame loop driven by
// hand.
class RoleFixture : public ::testing::Test {
protected:
    RoleFixture() {
        engine::FileUtils& files = engine::FileUtils::shared();
        files.resetForTests();
        // The empty files make both folders exist before their paths are handed over.
        folder.write("package/.keep", "");
        folder.write("writable/.keep", "");
        files.setSearchPaths({folder.path() + "package/"});
        files.setWritablePath(folder.path() + "writable/");
        engine::TextureLibrary::shared().resetForTests();
        engine::FrameAtlas::shared().resetForTests();
        scene_ = engine::Scene::create();
        engine::Director::shared().start(scene_.get());
        driver.step();
    }
    ~RoleFixture() override {
        engine::Director::shared().resetForTests();
        scene_.reset();
        // Drained once the scene is let go and before the caches are cleared, so that objects
        // waiting for release don't outlive the test.
        engine::ReleasePool::shared().drain();
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        GlobalDataHelper::purgeGlobalData();
        LocalizeUtil::resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    // The name is relative to the package folder and must end in ".plist": "role/a.plist" is
    // written as package/role/a.plist with its picture package/role/a.png.
    void sheet(const std::string& plist, const std::vector<std::string>& frames) {
        rolesheets::write(folder, "package/" + plist, frames);
    }
    engine::Scene* scene() const { return scene_.get(); }

    testsupport::LogCapture log;
    testsupport::TempFolder folder;
    testsupport::FrameDriver driver;

private:
    engine::Retained<engine::Scene> scene_;
};
