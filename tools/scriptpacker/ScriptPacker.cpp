#include "tools/scriptpacker/ScriptPacker.h"

#include "tools/scriptpacker/ScriptArchiveWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace scriptpacker {

namespace {

bool readFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    out = content.str();
    return true;
}

bool failWith(std::string* error, const std::string& text) {
    if (error)
        *error = text;
    return false;
}

} // namespace

bool packFolder(const std::string& folder, const std::string& orderFile, const std::string& archivePath,
                const std::string& password, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code code;
    if (!fs::is_directory(folder, code))
        return failWith(error, "no folder " + folder);
    std::string order;
    if (!readFile(orderFile, order))
        return failWith(error, "can not read " + orderFile);

    std::vector<fs::path> entries;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        entries.push_back(it->path());
    if (code)
        return failWith(error, "can not list " + folder);
    std::sort(entries.begin(), entries.end());

    ScriptArchiveWriter writer;
    if (!writer.open(archivePath))
        return failWith(error, writer.error());
    const fs::path orderPath = fs::weakly_canonical(orderFile, code);
    for (const fs::path& path : entries) {
        const std::string name = fs::relative(path, folder, code).generic_string();
        if (fs::is_directory(path, code)) {
            if (!writer.addFolder(name))
                return failWith(error, writer.error());
            continue;
        }
        if (fs::weakly_canonical(path, code) == orderPath)
            continue; // added once, under its own name, below
        std::string bytes;
        if (!readFile(path, bytes))
            return failWith(error, "can not read " + path.string());
        if (!writer.addFile(name, bytes, password))
            return failWith(error, writer.error());
    }
    if (!writer.addFile("spt_config.strings", order, password) || !writer.close())
        return failWith(error, writer.error());
    return true;
}

} // namespace scriptpacker
