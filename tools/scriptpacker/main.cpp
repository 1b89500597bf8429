// scriptpacker <module folder> <order file> <archive> [--settings <settings.json>]
// Packs the modules and the order file into a password-protected script archive. The password is
// the client's setting "scriptArchivePassword", taken from the given settings file or else from
// the environment variable GAME_SCRIPT_ARCHIVE_PASSWORD, so that it never appears on a command line.
#include "tools/scriptpacker/ScriptPacker.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The string value of "scriptArchivePassword" in a settings file.
bool passwordFromSettings(const std::string& path, std::string& password) {
    std::ifstream in(path);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    if (!in || !Json::parseFromStream(builder, in, &root, &errors) || !root.isObject() ||
        !root["scriptArchivePassword"].isString())
        return false;
    password = root["scriptArchivePassword"].asString();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 6 && std::string(argv[4]) == "--settings")) {
        std::fprintf(stderr, "usage: scriptpacker <module folder> <order file> <archive> [--settings <file>]\n");
        return 2;
    }
    std::string password;
    if (argc == 6) {
        if (!passwordFromSettings(argv[5], password)) {
            std::fprintf(stderr, "scriptpacker: no scriptArchivePassword in %s\n", argv[5]);
            return 1;
        }
    } else if (const char* fromEnvironment = std::getenv("GAME_SCRIPT_ARCHIVE_PASSWORD")) {
        password = fromEnvironment;
    } else {
        std::fprintf(stderr, "scriptpacker: set GAME_SCRIPT_ARCHIVE_PASSWORD or pass --settings\n");
        return 1;
    }
    std::string error;
    if (!scriptpacker::packFolder(argv[1], argv[2], argv[3], password, &error)) {
        std::fprintf(stderr, "scriptpacker: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
