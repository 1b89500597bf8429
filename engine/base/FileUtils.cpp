/*
 * Finds, reads and writes files by absolute path or by relative name. Relative reads try the
 * search folders in order and take the first hit; relative writes, removals and new folders go
 * under the one writable folder. A relative read therefore looks in the writable folder only if
 * that is also a search path. Failed operations are reported by a false result, mostly with a log
 * line.
 */
#include "engine/base/FileUtils.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string currentFolder() {
    std::error_code error;
    std::string folder = std::filesystem::current_path(error).string();
    return error ? std::string("./") : folder;
}

// Absolute form of a folder, ending with "/". A relative folder is taken from
// the current folder, so that names resolved inside it come back absolute.
std::string normalisedFolder(const std::string& path) {
    // With /app as the current folder, both "data" and "data/" give "/app/data/", so equal folders
    // compare equal as strings. The empty test comes first because back() on an empty string is
    // undefined.
    std::string folder = FileUtils::isAbsolute(path) ? path : currentFolder() + "/" + path;
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool entryExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool writeEverything(int fd, const std::string& data) {
    const char* cursor = data.data();
    std::size_t left = data.size();
    // write may take only part of the data: if 4 of 10 bytes go out, the cursor moves on by 4 and
    // 6 are left. A call interrupted by a signal is repeated; after other errors errno is left for
    // the caller to report.
    while (left > 0) {
        ssize_t written = ::write(fd, cursor, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        cursor += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

FileUtils& FileUtils::shared() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() : writablePath_(normalisedFolder(std::string())) {}

void FileUtils::setWritablePath(const std::string& path) {
    std::string folder = normalisedFolder(path);
    // Naming the same folder again, with or without the final slash, does not raise the
    // generation.
    if (folder != writablePath_) {
        writablePath_ = folder;
        ++writableGeneration_;
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths)
        addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string folder = normalisedFolder(path);
    // A folder already listed keeps its place, even when front is asked for.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) != searchPaths_.end())
        return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), folder);
    else
        searchPaths_.push_back(folder);
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    std::string full = fullPathForQuietly(name);
    // A hit has its folder in front, so a relative name that comes back unchanged was not found.
    if (full == name && !isAbsolute(name) && missingFileNotice_)
        logAt(LogLevel::Error, "file not found: %s", name.c_str());
    return full;
}

std::string FileUtils::fullPathForQuietly(const std::string& name) const {
    if (isAbsolute(name))
        return name;
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder + name;
        // With an empty name the candidate would be the search folder itself, which exists.
        // Folders count as hits here, unlike in exists.
        if (!name.empty() && entryExists(candidate))
            return candidate;
    }
    return name;
}

bool FileUtils::exists(const std::string& path) const {
    if (path.empty())
        return false;
    if (isAbsolute(path))
        return isRegularFile(path);
    return std::any_of(searchPaths_.begin(), searchPaths_.end(),
                       [&path](const std::string& folder) { return isRegularFile(folder + path); });
}

bool FileUtils::folderExists(const std::string& path) const {
    if (path.empty())
        return false;
    if (isAbsolute(path))
        return isFolder(path);
    return std::any_of(searchPaths_.begin(), searchPaths_.end(),
                       [&path](const std::string& folder) { return isFolder(folder + path); });
}

bool FileUtils::readAll(const std::string& path, std::string& out) const {
    out.clear();
    std::string full = fullPathFor(path);
    if (!isAbsolute(full))
        return false; // not found; fullPathFor gave the notice
    std::FILE* file = std::fopen(full.c_str(), "rb");
    // Opening a folder for reading can succeed, so the type is checked too. When fopen fails the
    // check is skipped, which leaves errno as fopen set it for the message.
    if (!file || !isRegularFile(full)) {
        logAt(LogLevel::Error, "could not read file %s: %s", full.c_str(),
              file ? "not a regular file" : std::strerror(errno));
        if (file)
            std::fclose(file);
        return false;
    }
    char buffer[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.append(buffer, got);
    // fread returns 0 both at the end and on an error; ferror tells them apart, and a partial read
    // is dropped.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        logAt(LogLevel::Error, "could not read file %s", full.c_str());
        out.clear();
        return false;
    }
    return true;
}

bool FileUtils::writeAll(const std::string& path, const std::string& data) const {
    static std::atomic<unsigned> counter{0};
    std::string target = writableFullPath(path);
    // For target /d/a, process 812 and the first call this gives /d/a.tmp812-0. Being in the
    // target's folder keeps the rename on one file system, where it replaces the target in one
    // step, so readers see the old content or the new but not a mixture.
    std::string temporary = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        logAt(LogLevel::Error, "could not write file %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    bool written = writeEverything(fd, data);
    // Saved before close can change errno. An error from close counts only when the write itself
    // succeeded.
    int writeError = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        // If the data was written, it was rename that failed; its errno is taken before unlink can
        // overwrite it.
        if (written)
            writeError = errno;
        ::unlink(temporary.c_str());
        logAt(LogLevel::Error, "could not write file %s: %s", target.c_str(), std::strerror(writeError));
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::string target = writableFullPath(path);
    if (::unlink(target.c_str()) == 0)
        return true;
    // A file that was not there also gives false, but without a log line.
    if (errno != ENOENT)
        logAt(LogLevel::Error, "could not remove file %s: %s", target.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::createFolder(const std::string& path) const {
    std::string target = writableFullPath(path);
    std::error_code error;
    std::filesystem::create_directories(target,
                                        error); // permissions 0777 less the umask
    // create_directories returns false for a folder that already exists, so success is judged by
    // looking at the folder instead.
    if (isFolder(target))
        return true;
    logAt(LogLevel::Error, "could not create folder %s: %s", target.c_str(), error.message().c_str());
    return false;
}

std::string FileUtils::writableFullPath(const std::string& path) const {
    return isAbsolute(path) ? path : writablePath_ + path;
}

void FileUtils::resetForTests() {
    // Going through setWritablePath raises the generation when this changes the folder.
    setWritablePath(std::string());
    searchPaths_.clear();
    missingFileNotice_ = true;
}

} // namespace engine
