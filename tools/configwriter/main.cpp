// configwriter: writes a design-data file from JSON table descriptions.
//   configwriter <output file> <table.json | folder>...
// Tables are written in the order given; a folder contributes its .json files in name order.
#include "configwriter/ConfigWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output file> <table.json | folder>...\n", argv[0]);
        return 2;
    }
    std::vector<std::string> sources;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (std::filesystem::is_directory(argv[i], ec)) {
            std::vector<std::string> found;
            for (const auto& entry : std::filesystem::directory_iterator(argv[i], ec)) {
                if (entry.is_regular_file() && entry.path().extension() == ".json")
                    found.push_back(entry.path().string());
            }
            std::sort(found.begin(), found.end());
            sources.insert(sources.end(), found.begin(), found.end());
        } else {
            sources.emplace_back(argv[i]);
        }
    }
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
    if (!configwriter::writeFile(argv[1], tables, &error)) {
        std::fprintf(stderr, "configwriter: %s\n", error.c_str());
        return 1;
    }
    std::printf("configwriter: %zu tables written to %s\n", tables.size(), argv[1]);
    return 0;
}
