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
#include <vector>

namespace {

const char kUsage[] = "usage: scriptpacker <module folder> <order file> <archive> [--settings <settings.json>]\n"
                      "\n"
                      "Packs the client's script modules into the password-protected script archive the client\n"
                      "reads from \"loaddir/spt/spt.p\" in its writable folder. Every file below the module folder\n"
                      "is packed under its path relative to the folder (the archive itself is skipped when it lies\n"
                      "there), then the order file as \"spt_config.strings\".\n"
                      "\n"
                      "The order file is a JSON object whose arrays \"pb\", \"proto\" and \"func\" name the modules\n"
                      "to run, in that order; a name \"main\" is the file \"main.lua\" (in any sub-folder):\n"
                      "  {\"pb\": [\"protobuf\"], \"proto\": [\"login_pb\"], \"func\": [\"util\", \"main\"]}\n"
                      "\n"
                      "The password is the client's setting \"scriptArchivePassword\": the string of that key in the\n"
                      "settings file given with --settings (use the settings file the client reads), else the\n"
                      "environment variable GAME_SCRIPT_ARCHIVE_PASSWORD. It never goes on the command line.\n"
                      "\n"
                      "Example (modules in lua/, packed where the desktop host's client reads them):\n"
                      "  mkdir -p ~/.local/share/game-client/writable/loaddir/spt\n"
                      "  scriptpacker lua/ lua/order.json ~/.local/share/game-client/writable/loaddir/spt/spt.p \\\n"
                      "      --settings ~/.local/share/game-client/writable/settings.json\n";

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
    std::vector<std::string> positional;
    std::string settings;
    bool settingsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--settings") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "scriptpacker: --settings needs a file\n");
                return 2;
            }
            settings = argv[++i];
            settingsGiven = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            std::fprintf(stderr, "scriptpacker: unknown option \"%s\" (see scriptpacker --help)\n", argument.c_str());
            return 2;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string password;
    if (settingsGiven) {
        if (!passwordFromSettings(settings, password)) {
            std::fprintf(stderr, "scriptpacker: no scriptArchivePassword in %s\n", settings.c_str());
            return 1;
        }
    } else if (const char* fromEnvironment = std::getenv("GAME_SCRIPT_ARCHIVE_PASSWORD")) {
        password = fromEnvironment;
    } else {
        std::fprintf(stderr, "scriptpacker: set GAME_SCRIPT_ARCHIVE_PASSWORD or pass --settings\n");
        return 1;
    }
    std::string error;
    scriptpacker::PackSummary summary;
    if (!scriptpacker::packFolder(positional[0], positional[1], positional[2], password, &error, &summary)) {
        std::fprintf(stderr, "scriptpacker: %s\n", error.c_str());
        return 1;
    }
    std::printf("scriptpacker: %d module file(s), %d folder(s) and the order file written to %s\n", summary.modules,
                summary.folders, positional[2].c_str());
    return 0;
}
