#pragma once

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/scriptpacker/ScriptArchiveWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct lua_State;

namespace scripttest {

// The password the fixtures write into their settings file.
constexpr const char* kTestPassword = "test-archive-password-0451";

// One entry of a test archive: a file (bytes) or, with `folder`, a folder entry.
struct ArchiveEntry {
    std::string name;
    std::string bytes;
    bool folder = false;
    scriptpacker::ScriptArchiveWriter::Method method = scriptpacker::ScriptArchiveWriter::Method::Deflate;
};

// A writable folder of its own with a settings file, the real script start-up, and a clean script
// engine, director and file state afterwards.
class ScriptFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "loaddir/spt/spt.p" under the writable folder.
    void writeArchive(const std::vector<ArchiveEntry>& entries, const std::string& password = kTestPassword);
    // Writes the settings file of the writable folder (and rereads the settings).
    void writeSettings(const std::string& json);
    // Starts the script engine through the game's start-up (which loads the archive, if any).
    lua_State* start();
    lua_State* state() const;

    // Runs a chunk in the engine's state; the error message, or empty when it ran.
    std::string run(const std::string& code);
    // The value of a Lua expression, converted with tostring ("nil" for nil).
    std::string eval(const std::string& expression);

    testsupport::TempFolder folder_;
    testsupport::LogCapture log_;
};

} // namespace scripttest
