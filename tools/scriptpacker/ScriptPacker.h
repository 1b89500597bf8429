#pragma once

#include <string>

namespace scriptpacker {

// Packs a script archive: every file below `folder` under its path relative to the folder (with a
// folder entry for each sub-folder), then the order file as "spt_config.strings", all encrypted
// with the password. False with a message when something cannot be read or written.
bool packFolder(const std::string& folder, const std::string& orderFile, const std::string& archivePath,
                const std::string& password, std::string* error);

} // namespace scriptpacker
