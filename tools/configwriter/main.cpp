// configwriter: writes a design-data file from JSON table descriptions.
//   configwriter <output file> <table.json | folder>...
// Tables are written in the order given; a folder contributes its .json files in name order.
#include "configwriter/ConfigWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Goes to stdout with exit code 0 when asked for, and to stderr with exit code 2 when arguments
// are missing.
const char kUsage[] = "usage: configwriter <output file> <table.json | folder>...\n"
                      "\n"
                      "Writes the game's design-data file (the \"config\" file of the package) from JSON table\n"
                      "descriptions, in the order given; a folder gives its .json files in name order.\n"
                      "\n"
                      "Each .json file describes one table:\n"
                      "  {\n"
                      "    \"name\": \"401Item\",\n"
                      "    \"columns\": [\"int\", \"text\", 2],\n"
                      "    \"rows\": [\n"
                      "      [40001, \"item_40001\", null],\n"
                      "      [40002, \"item_40002\", null]\n"
                      "    ]\n"
                      "  }\n"
                      "A column is \"int\" (a 32-bit integer), \"text\" (UTF-8, at most 32767 bytes) or a number from\n"
                      "-128 to 127 giving the type byte itself (types other than 0 and 1 hold no bytes; their cells\n"
                      "are written as nothing, null is the usual value). Every row lists one value per column. The\n"
                      "game names the columns \"a\", \"b\", \"c\", ... in order.\n"
                      "\n"
                      "Example (the tables of the tests, into the host's default asset folder):\n"
                      "  mkdir -p ~/.local/share/game-client/assets\n"
                      "  configwriter ~/.local/share/game-client/assets/config tests/fixtures/config\n";

} // namespace

// Works in stages: check the arguments, expand folders into a list of files, read every table,
// then write once. Exit code 2 means a wrong command line, 1 a table or file that failed, and 0
// success.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Every argument is scanned before any file is touched, so an option is noticed in any
    // position. The first match decides: "-x --help" reports -x. A lone "-" passes as a file name.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // An option is never taken for a file name (it would be overwritten or read as a table).
        if (argument.size() > 1 && argument[0] == '-') {
            std::fprintf(stderr, "configwriter: unknown option \"%s\" (see configwriter --help)\n", argument.c_str());
            return 2;
        }
    }
    // The output file and at least one source are required.
    if (arguments.size() < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::vector<std::string> sources;
    // Starts at 1 because arguments[0] is the output file.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::error_code ec;
        // With an error code, a path that does not exist gives false instead of throwing. It then
        // joins the list as a plain file, and readTableFile() reports it.
        if (std::filesystem::is_directory(arguments[i], ec)) {
            std::vector<std::string> found;
            for (const auto& entry : std::filesystem::directory_iterator(arguments[i], ec)) {
                // Only files directly in the folder count, and the extension must match exactly:
                // "a.JSON" is skipped.
                if (entry.is_regular_file() && entry.path().extension() == ".json")
                    found.push_back(entry.path().string());
            }
            // Directory iteration has no defined order, so sorting keeps the output repeatable.
            // The comparison is by character: "10.json" comes before "2.json". Each folder is
            // sorted on its own and keeps its place among the arguments.
            std::sort(found.begin(), found.end());
            sources.insert(sources.end(), found.begin(), found.end());
        } else {
            sources.push_back(arguments[i]);
        }
    }
    // All tables are read before the output is opened, so a faulty description ends the run with
    // the old output file still in place.
    std::vector<configwriter::Table> tables;
    for (const std::string& source : sources) {
        configwriter::Table table;
        std::string error;
        if (!configwriter::readTableFile(source, table, &error)) {
            std::fprintf(stderr, "configwriter: %s\n", error.c_str());
            return 1;
        }
        tables.push_back(std::move(table));
    }
    std::string error;
    if (!configwriter::writeFile(arguments[0], tables, &error)) {
        std::fprintf(stderr, "configwriter: %s\n", error.c_str());
        return 1;
    }
    std::printf("configwriter: %zu tables written to %s\n", tables.size(), arguments[0].c_str());
    return 0;
}
