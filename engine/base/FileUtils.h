#pragma once

#include <string>
#include <vector>

namespace engine {

// File access for the game: name resolution through an ordered list of search
// paths, and the writable folder where downloads, copies and the user-defaults
// store live. Relative names are looked up through the search paths when
// reading; when writing, removing or creating folders they are taken relative
// to the writable folder, so that a relative name never changes a package file.
// Main thread only.
class FileUtils {
public:
    static FileUtils& shared();

    // The writable folder; the value always ends with "/". An empty path restores
    // the default (the process's current folder).
    void setWritablePath(const std::string& path);
    const std::string& writablePath() const { return writablePath_; }
    // Counts changes of the writable folder, so that caches of paths inside it
    // can notice.
    unsigned writablePathGeneration() const { return writableGeneration_; }

    // Folders searched in order for relative names; each kept with a trailing "/"
    // (an empty entry means the current folder). Adding a path that is already
    // listed does nothing.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Absolute names come back unchanged. Otherwise the first search path that
    // holds a file of that name gives the result; when none does, the name itself
    // comes back and the missing-file notice "file not found: %s" is logged
    // unless it is silenced.
    std::string fullPathFor(const std::string& name) const;
    // The same without the missing-file notice, whatever the switch says.
    std::string fullPathForQuietly(const std::string& name) const;
    // True for an existing regular file; relative names go through the search
    // paths (silently).
    bool exists(const std::string& path) const;
    // True for an existing folder; relative names go through the search paths.
    bool folderExists(const std::string& path) const;

    // Reads a whole file (resolved as fullPathFor does) as bytes. False, with a
    // log line, when it is missing or unreadable; `out` is then empty.
    bool readAll(const std::string& path, std::string& out) const;
    // Replaces the file with `data`: written beside it and renamed over it, so
    // that a failed write leaves the old contents. The folder must exist. False
    // with a log line on failure.
    bool writeAll(const std::string& path, const std::string& data) const;
    // Removes one file; false when there was none or it could not be removed
    // (logged).
    bool removeFile(const std::string& path) const;
    // Creates the folder and its missing parents (mode 0777 before the umask);
    // true when it exists afterwards.
    bool createFolder(const std::string& path) const;

    // Switches the missing-file notice of fullPathFor (and of readAll) on or off.
    void setMissingFileNotice(bool enabled) { missingFileNotice_ = enabled; }
    bool missingFileNotice() const { return missingFileNotice_; }

    static bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }
    // A relative name joined to the writable folder; absolute names unchanged.
    std::string writableFullPath(const std::string& path) const;

    // Back to the start-up state: default writable folder, no search paths,
    // notice on.
    void resetForTests();

private:
    FileUtils();

    std::string writablePath_;
    unsigned writableGeneration_ = 0;
    std::vector<std::string> searchPaths_;
    bool missingFileNotice_ = true;
};

} // namespace engine
