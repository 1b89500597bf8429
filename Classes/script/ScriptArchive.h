#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One script module read from the script archive: its name (for the logs) and its source text.
struct LuaModule {
    std::string name;
    std::string text;
};

// The script archive: "loaddir/spt/spt.p" under the writable folder, a zip archive whose entries
// are encrypted with the archive password (the setting "scriptArchivePassword") by the traditional
// zip encryption; an entry is only used when it decrypts, inflates and matches its CRC. Entries are
// known by their base name only (folders are skipped); the entry "spt_config.strings" is the order
// file, a JSON object with the arrays "pb", "proto" and "func" of module names, each naming the
// entry "<name>.lua". Entry names are only ever used as module names, never as paths.
constexpr const char* kScriptArchivePath = "loaddir/spt/spt.p";
constexpr const char* kScriptOrderFileName = "spt_config.strings";
// Bounds of what a downloaded archive may make the loader hold: an entry's size (as it declares it,
// and it never inflates beyond its declaration) and the sizes of all its entries together.
constexpr std::size_t kMaxScriptEntrySize = 16u << 20;
constexpr std::size_t kMaxScriptArchiveSize = 64u << 20;

// Reads the archive: the modules of "pb", then "proto", then "func", each in array order (a name
// listed twice comes twice). Any read error, no order file or an order file that does not parse
// discards the whole archive (empty list), and so does an entry beyond the bounds above; a listed module without an
// entry is skipped. Only logs.
std::vector<LuaModule> getDataFromZip();
