/*
 * Turns a folder of scripts and a separate order file into one encrypted archive. The inputs are
 * checked and the folder listed before the archive is created, so a bad order file leaves an
 * existing archive untouched. The sorted entries then go through ScriptArchiveWriter one by one,
 * with the order file last, and later failures pass through one clean-up path that removes the
 * output.
 */
#include "tools/scriptpacker/ScriptPacker.h"

#include "tools/scriptpacker/ScriptArchiveWriter.h"

#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace scriptpacker {

namespace {

// Binary mode keeps the bytes unchanged. An empty file counts as read and gives an empty string.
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

// The client reads the order file as JSON with comments allowed.
bool isOrderFile(const std::string& text) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    Json::Value root;
    std::string errors;
    std::istringstream in(text);
    // A valid JSON array or number parses too, so the object check is what turns those away.
    return Json::parseFromStream(builder, in, &root, &errors) && root.isObject();
}

} // namespace

bool packFolder(const std::string& folder, const std::string& orderFile, const std::string& archivePath,
                const std::string& password, std::string* error, PackSummary* summary) {
    namespace fs = std::filesystem;
    std::error_code code;
    if (!fs::is_directory(folder, code))
        return failWith(error, "no folder " + folder);
    std::string order;
    if (!readFile(orderFile, order))
        return failWith(error, "can not read " + orderFile);
    if (!isOrderFile(order))
        return failWith(error, orderFile + " is not a JSON object (expected {\"func\": [\"main\"], ...})");

    std::vector<fs::path> entries;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        entries.push_back(it->path());
    if (code)
        return failWith(error, "can not list " + folder);
    // Directory iteration has no fixed order; sorting makes the entry order repeatable and puts a
    // folder before its contents, as "a" sorts before "a/b".
    std::sort(entries.begin(), entries.end());

    ScriptArchiveWriter writer;
    if (!writer.open(archivePath))
        return failWith(error, writer.error());
    // A failure leaves no half-written archive behind.
    auto abandon = [&](const std::string& text) {
        writer.close();
        std::error_code ignored;
        fs::remove(archivePath, ignored);
        return failWith(error, text);
    };
    // Canonical forms let two spellings of one file, such as "x/../spt.p" and "spt.p", compare
    // equal in the loop.
    const fs::path orderPath = fs::weakly_canonical(orderFile, code);
    const fs::path ownPath = fs::weakly_canonical(archivePath, code);
    PackSummary packed;
    for (const fs::path& path : entries) {
        // The generic form uses "/" between the parts on any platform, as zip names require.
        const std::string name = fs::relative(path, folder, code).generic_string();
        if (fs::is_directory(path, code)) {
            if (!writer.addFolder(name))
                return abandon(writer.error());
            ++packed.folders;
            continue;
        }
        const fs::path canonical = fs::weakly_canonical(path, code);
        if (canonical == orderPath || canonical == ownPath)
            continue; // the order file is added once, under its own name, below
        std::string bytes;
        if (!readFile(path, bytes))
            return abandon("can not read " + path.string());
        if (!writer.addFile(name, bytes, password))
            return abandon(writer.error());
        ++packed.modules;
    }
    // Closing is part of the success test because the archive is unfinished until its directory is
    // written.
    if (!writer.addFile("spt_config.strings", order, password) || !writer.close())
        return abandon(writer.error());
    // Copied out at the very end, so a failed run leaves the caller's summary as it was.
    if (summary)
        *summary = packed;
    return true;
}

} // namespace scriptpacker
