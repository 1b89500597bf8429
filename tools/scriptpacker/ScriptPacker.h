#pragma once

#include <string>

namespace scriptpacker {

// What went into an archive.
struct PackSummary {
    int modules = 0; // files other than the order file
    int folders = 0;
};

// Packs a script archive: every file below `folder` under its path relative to the folder (with a
// folder entry for each sub-folder), then the order file as "spt_config.strings", all encrypted
// with the password. The order file must be a JSON object (the client's scripts list their modules
// in its arrays "pb", "proto" and "func"); the archive itself is never packed, even when it lies
// inside the folder. False with a message when something cannot be read or written; no archive is
// left behind then.
bool packFolder(const std::string& folder, const std::string& orderFile, const std::string& archivePath,
                const std::string& password, std::string* error, PackSummary* summary = nullptr);

} // namespace scriptpacker
