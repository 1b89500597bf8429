#pragma once

#include <string>

// Removes downloaded files that have gone stale: the files the design data lists for deletion, and
// the downloaded copies of the design data, texts and fonts of an older client. Only files inside
// the writable folder's "loaddir/" are ever removed. Stateless; main thread only.
class FixHelper {
public:
    static FixHelper* sharedFixHelper();
    FixHelper(const FixHelper&) = delete;
    FixHelper& operator=(const FixHelper&) = delete;

    // When the global switch isDeleteDownloadFile is set: removes "loaddir/" + column "a" of every row
    // of the design table "deleteFilePath". Names that are absolute, hold a ".." component or lead
    // out of "loaddir/" through a link are refused with a log line.
    void deleteDownloadFile();
    // Removes the downloaded design data, texts and fonts.
    void deleteOldData();
    // deleteOldData unless the data version of the version file is above 5.
    void deleteOldDataWhenNewClientVersion();

    // The path of "loaddir/" + `name` when it stays inside "loaddir/" (its folders resolved), else
    // empty.
    static std::string confinedDownloadPath(const std::string& name);

private:
    FixHelper() = default;
    // Removes one file of the writable folder when it is there.
    static void removeIfPresent(const std::string& path);
};
