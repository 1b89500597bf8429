/*
 * Transfers and unpacks a package on a worker thread and carries the outcome to the main thread
 * through a queue guarded by a mutex. start() launches run(), which in mode 0 first streams the
 * archive to disk, then calls uncompress() and posts the result to the helper. The scheduler calls
 * Helper::update, which takes one message at a time to handle(), where the version is stored and
 * the delegate told. The worker reads the address, timeouts and limits without a lock, so they are
 * to be set before the start.
 */
#include "app/XDownload.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <curl/curl.h>
#include <minizip/unzip.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Entries are unpacked in pieces of at most this size, so memory use does not grow with the size
// of a file.
constexpr std::size_t kChunkBytes = 8192;

// A name that stays inside the folder it is joined to: relative, no "." or ".." component, no
// empty component inside it, no backslash (a folder separator where archives were made on other
// systems).
bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start < name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == "..")
            return false;
        // "a//b" has an empty part ending at 2 and is refused. For "a/" the loop stops with start
        // at 2, so the final slash of a folder entry passes.
        if (part.empty() && end != name.size())
            return false;
        start = end + 1;
    }
    return true;
}

// True when the entry is a symbolic link recorded by a Unix archiver (mode in the upper half of the
// external attributes).
bool isSymbolicLink(const unz_file_info64& info) {
    // The upper byte names the system that made the entry: 0x031E gives 3. For such an entry,
    // attributes of 0xA1FF0000 give mode 0xA1FF, whose type bits 0xA000 mean a symbolic link.
    const unsigned madeBy = static_cast<unsigned>(info.version >> 8);
    if (madeBy != 3 && madeBy != 19) // Unix, OS X
        return false;
    const unsigned mode = static_cast<unsigned>(info.external_fa >> 16);
    return (mode & S_IFMT) == S_IFLNK;
}

// A folder that already exists counts as success. lstat does not follow links, so a link that
// points to a folder is not accepted as one.
bool makeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0)
        return true;
    struct stat st {};
    return errno == EEXIST && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the folders of `relative` (each component, or all but the last when it names a file)
// below `root`, refusing to pass through anything that is not a real folder.
bool makeParents(const std::string& root, const std::string& relative, bool includeLast) {
    std::size_t pos = 0;
    while (true) {
        std::size_t slash = relative.find('/', pos);
        if (slash == std::string::npos) {
            if (includeLast && pos < relative.size())
                return makeFolder(root + relative);
            return true;
        }
        // With root "/r/" and "a/b/c.txt" this makes "/r/a" and then "/r/a/b", parents first
        // because mkdir creates one level only. The root is joined as it stands and must end with
        // a slash.
        if (!makeFolder(root + relative.substr(0, slash)))
            return false;
        pos = slash + 1;
    }
}

// What the two libcurl callbacks get through their user pointer. It lives on the stack of run(),
// which is long enough because curl_easy_perform returns only when the transfer is over.
struct TransferState {
    FILE* file = nullptr;
    const std::atomic<bool>* abort = nullptr;
    std::function<void(std::int64_t, std::int64_t)> progress;
};

// Returns the bytes written. Any number other than the bytes offered makes libcurl end the
// transfer with an error, so a failed write also ends the download.
size_t writeToFile(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<TransferState*>(user);
    return std::fwrite(data, size, count, state->file) * size;
}

int onTransferProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* state = static_cast<TransferState*>(user);
    // A result other than 0 makes libcurl give up the transfer; this is how the destructor cuts a
    // download short.
    if (state->abort->load())
        return 1;
    // The total is 0 while the length is unknown. Skipping that case also keeps reportProgress
    // from dividing by zero.
    if (total > 0)
        state->progress(static_cast<std::int64_t>(total), static_cast<std::int64_t>(now));
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Helper

XDownload::Helper::Helper(XDownload* owner) : owner_(owner) {
    // The callback holds a bare pointer to this object, so it must be unscheduled before the
    // object goes; detach() and the destructor both see to that.
    engine::Director::shared().scheduler().scheduleFrameUpdate(this, 0, [this](float dt) { update(dt); });
}

XDownload::Helper::~Helper() {
    engine::Director::shared().scheduler().unscheduleFrameUpdate(this);
}

// Called once the worker has been joined, so no new message can follow. Messages still waiting are
// dropped, a success among them, and in that case its version key is not raised.
void XDownload::Helper::detach() {
    engine::Director::shared().scheduler().unscheduleFrameUpdate(this);
    std::lock_guard<std::mutex> lock(mutex_);
    owner_ = nullptr;
    messages_.clear();
}

// Only the newest waiting message is compared, so the order of the kinds is kept. Ten reports of
// 41 percent between two frames leave one message, with the byte counts of the first.
void XDownload::Helper::post(const Message& message) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A progress message that repeats the percent of a progress message still waiting adds nothing.
    if (message.kind == 2 && !messages_.empty() && messages_.back().kind == 2 &&
        messages_.back().value == message.value)
        return;
    messages_.push_back(message);
}

std::size_t XDownload::Helper::queued() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_.size();
}

void XDownload::Helper::update(float) {
    Message message;
    {
        // The lock covers only the taking of the message. handle() runs without it because the
        // delegate may destroy the owner, whose detach() locks the same mutex and would wait
        // forever.
        std::lock_guard<std::mutex> lock(mutex_);
        if (messages_.empty() || !owner_)
            return;
        message = messages_.front();
        messages_.pop_front();
    }
    // The delegate may release the XDownload, and with it this object.
    engine::Retained<Helper> self(this);
    handle(message);
}

void XDownload::Helper::handle(const Message& message) {
    XDownload* owner = owner_;
    if (!owner)
        return;
    // In each case the delegate is called last: the call may release the owner, after which
    // neither `owner` nor `info` may be touched.
    XDownloadDelegateProtocol* delegate = owner->delegate_;
    switch (message.kind) {
    case 0: {
        const VersionInfo& info = owner->info_;
        if (const char* key = DownloadManager::versionKeyOfKind(info.kind)) {
            engine::UserDefaults& store = engine::UserDefaults::shared();
            // An older package unpacked late (a retry, a shipped copy) never moves the key back.
            if (info.version > store.getInteger(key, 0))
                store.setInteger(key, info.version);
            engine::log("XDownload::Helper::handleUpdateSucceed type = %d, version = %d", info.kind, info.version);
            store.flush();
        } else {
            engine::log("XDownload: package %d has unknown kind %d; no version key changed", info.version, info.kind);
        }
        // In mode 1 this path is the local zip the caller named, so that file too is deleted after
        // a successful unpacking. It comes after the flush, so the version is recorded before the
        // archive goes.
        std::remove(owner->archivePath().c_str());
        if (delegate)
            delegate->onSuccess();
        break;
    }
    // The end of the download is not passed on to the delegate, yet the message still uses up one
    // turn of update().
    case 1:
        break;
    case 2:
        if (delegate)
            delegate->onProgress(message.value, static_cast<int>(message.totalBytes),
                                 static_cast<int>(message.nowBytes));
        break;
    case 3:
        if (delegate)
            delegate->onError(message.value);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// XDownload

XDownload* XDownload::create(const std::string& url, const VersionInfo& info) {
    auto* download = new XDownload(url, info);
    download->autorelease();
    return download;
}

XDownload::XDownload(const std::string& url, const VersionInfo& info)
    : info_(info), packageUrl_(url), storagePath_(DownloadManager::shared()->getStoragePath()) {
    // The member takes its own reference before the one from new is released; in the other order
    // the helper would be destroyed at once.
    auto* helper = new Helper(this);
    helper_.reset(helper);
    helper->release();
}

XDownload::~XDownload() {
    // The order matters. The flag comes first so that a running transfer stops early, then the
    // join, because run() uses this object and the helper, and only then the detach. Unpacking
    // does not test the flag, so the join waits until it is finished.
    abort_ = true;
    if (worker_.joinable())
        worker_.join();
    helper_->detach();
}

bool XDownload::createDirectory(const std::string& path) {
    return DownloadManager::createDirectory(path);
}

std::string XDownload::archivePath() const {
    return mode_ == 0 ? storagePath_ + kDownloadFileName : packageUrl_;
}

void XDownload::downloadAndUncompress() {
    // ".zip" may stand anywhere, so an address with a query after it passes. A refused address is
    // only logged; no message reaches the delegate.
    if (packageUrl_.empty() || packageUrl_.find(".zip") == std::string::npos) {
        engine::log("XDownload: not a package address: %s", packageUrl_.c_str());
        return;
    }
    start(0);
}

void XDownload::justUncompress() {
    start(1);
}

bool XDownload::start(int mode) {
    if (running_.load())
        return false;
    // A finished thread stays joinable until it is joined, and assigning to a joinable std::thread
    // ends the program.
    if (worker_.joinable())
        worker_.join();
    mode_ = mode;
    // Set before the thread exists: a quick worker could otherwise clear the flag first, and it
    // would then stay true with nothing running.
    running_ = true;
    worker_ = std::thread([this] { run(); });
    return true;
}

// Runs on the worker thread. Every way out clears running_ last, after its message is posted, so
// whoever reads false from isRunning() knows the outcome has been queued. Only an abandoned run
// ends without an outcome message.
void XDownload::run() {
    Helper::Message message;
    if (mode_ == 0) {
        if (!createDirectory(storagePath_)) {
            engine::log("XDownload: cannot create the folder %s", storagePath_.c_str());
            message.kind = 3;
            message.value = kErrorCreateFile;
            helper_->post(message);
            running_ = false;
            return;
        }
        // Opening with "wb" empties a file left from an earlier attempt; a download starts from
        // its first byte and is not resumed.
        FILE* file = std::fopen(archivePath().c_str(), "wb");
        if (!file) {
            engine::log("XDownload: cannot create %s", archivePath().c_str());
            message.kind = 3;
            message.value = kErrorCreateFile;
            helper_->post(message);
            running_ = false;
            return;
        }
        TransferState state;
        state.file = file;
        state.abort = &abort_;
        state.progress = [this](std::int64_t total, std::int64_t now) { reportProgress(total, now); };
        CURL* curl = curl_easy_init();
        // Preset to a failure, so that a missing handle takes the same error path as a failed
        // transfer.
        CURLcode result = CURLE_FAILED_INIT;
        if (curl) {
            curl_easy_setopt(curl, CURLOPT_URL, packageUrl_.c_str());
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
            // Keeps libcurl from using signals for its timeouts, which is required when transfers
            // run outside the main thread.
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            // Makes a status of 400 or more a failure. Without it the server's error page would be
            // saved as the archive and the transfer reported as good.
            curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectionTimeout_));
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(transferTimeout_));
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToFile);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
            // libcurl calls the progress function only when this is 0, and the abort test depends
            // on that function.
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onTransferProgress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
            result = curl_easy_perform(curl);
            curl_easy_cleanup(curl);
        }
        // Closing writes out what is still buffered, so a full disk may show only here. It must
        // also come before uncompress() opens the same file.
        const bool written = std::fclose(file) == 0;
        if (result != CURLE_OK || !written) {
            engine::log("XDownload: transfer of package %d failed: %s", info_.version,
                        result != CURLE_OK ? curl_easy_strerror(result) : "write error");
            std::remove(archivePath().c_str());
            message.kind = 3;
            message.value = kErrorNetwork;
            helper_->post(message);
            running_ = false;
            return;
        }
        message.kind = 1;
        helper_->post(message);
    }
    // Catches a destruction that began after the last progress call, before the longer work of
    // unpacking starts.
    if (abort_.load()) {
        running_ = false;
        return;
    }
    if (uncompress(archivePath(), storagePath_, maxUnpackedBytes_, maxEntries_)) {
        message.kind = 0;
    } else {
        // A download that does not unpack is not kept: the next attempt fetches it whole again.
        if (mode_ == 0)
            std::remove(archivePath().c_str());
        message.kind = 3;
        message.value = kErrorUncompress;
    }
    helper_->post(message);
    running_ = false;
}

void XDownload::reportProgress(std::int64_t total, std::int64_t now) {
    Helper::Message message;
    message.kind = 2;
    // Multiplying first keeps the fraction: 3 of 8 bytes gives 300 / 8 = 37, while 3 / 8 in
    // integers would give 0.
    message.value = static_cast<int>(now * 100 / total);
    message.totalBytes = total;
    message.nowBytes = now;
    helper_->post(message);
}

// Works through the entries in archive order and stops at the first failure. Files written up to
// then stay in the folder, and existing files of the same name are overwritten.
bool XDownload::uncompress(const std::string& archive, const std::string& folder, std::uint64_t maxUnpackedBytes,
                           std::uint64_t maxEntries) {
    unzFile zip = unzOpen64(archive.c_str());
    if (!zip) {
        engine::log("XDownload: cannot open the archive %s", archive.c_str());
        return false;
    }
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
        engine::log("XDownload: cannot read the directory of %s", archive.c_str());
        unzClose(zip);
        return false;
    }
    // The count the archive declares is tested before anything is written; the loop below also
    // counts the entries it visits.
    if (global.number_entry > maxEntries) {
        engine::log("XDownload: %s holds %llu entries, more than %llu", archive.c_str(),
                    static_cast<unsigned long long>(global.number_entry), static_cast<unsigned long long>(maxEntries));
        unzClose(zip);
        return false;
    }
    std::uint64_t unpacked = 0;
    std::uint64_t entries = 0;
    std::vector<char> buffer(kChunkBytes);
    bool ok = true;
    int step = unzGoToFirstFile(zip);
    while (ok && step == UNZ_OK) {
        if (++entries > maxEntries) {
            engine::log("XDownload: %s holds more than %llu entries", archive.c_str(),
                        static_cast<unsigned long long>(maxEntries));
            ok = false;
            break;
        }
        // One byte more than the limit leaves room for the closing zero of a name of exactly 512
        // bytes.
        char nameBuffer[kMaxEntryNameBytes + 1];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, nameBuffer, sizeof nameBuffer, nullptr, 0, nullptr, 0) != UNZ_OK) {
            engine::log("XDownload: cannot read an entry of %s", archive.c_str());
            ok = false;
            break;
        }
        // size_filename is the full length even when the buffer holds less, so this test must come
        // before the string is built: a length of 600 would read past the 513 bytes.
        if (info.size_filename > kMaxEntryNameBytes) {
            engine::log("XDownload: refused an entry name of %lu bytes",
                        static_cast<unsigned long>(info.size_filename));
            ok = false;
            break;
        }
        // Built from the length and not up to a zero byte, so a zero inside the name is kept and
        // isSafeEntryName can refuse it.
        const std::string name(nameBuffer, info.size_filename);
        if (!isSafeEntryName(name)) {
            engine::log("XDownload: refused the entry \"%s\" (absolute or leaving the folder)", name.c_str());
            ok = false;
            break;
        }
        if (isSymbolicLink(info)) {
            engine::log("XDownload: refused the symbolic link \"%s\"", name.c_str());
            ok = false;
            break;
        }
        // A final slash marks a folder: "maps/" is passed on as "maps" with the last component
        // included. The name cannot be empty here, since isSafeEntryName has refused that.
        if (name.back() == '/') {
            if (!makeParents(folder, name.substr(0, name.size() - 1), true)) {
                engine::log("XDownload: cannot create the folder %s%s", folder.c_str(), name.c_str());
                ok = false;
            }
        } else if (!makeParents(folder, name, false)) {
            engine::log("XDownload: cannot create the folders of %s%s", folder.c_str(), name.c_str());
            ok = false;
        } else if (unzOpenCurrentFile(zip) != UNZ_OK) {
            engine::log("XDownload: cannot open the entry %s", name.c_str());
            ok = false;
        } else {
            const std::string path = folder + name;
            // An existing link in place of the file is replaced, never followed.
            struct stat st {};
            // Opening with "wb" would write through a link to its target, so the link itself is
            // removed first.
            if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
                ::unlink(path.c_str());
            FILE* out = std::fopen(path.c_str(), "wb");
            if (!out) {
                engine::log("XDownload: cannot create %s", path.c_str());
                ok = false;
            }
            while (ok) {
                const int read = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
                if (read < 0) {
                    engine::log("XDownload: read error %d in the entry %s", read, name.c_str());
                    ok = false;
                    break;
                }
                if (read == 0)
                    break;
                // Counts the bytes really unpacked, over all entries together, and tests them
                // before the write. With a limit of 10000 a first piece of 8192 is written; a
                // second one makes 16384 and is refused.
                unpacked += static_cast<std::uint64_t>(read);
                if (unpacked > maxUnpackedBytes) {
                    engine::log("XDownload: %s unpacks to more than %llu bytes", archive.c_str(),
                                static_cast<unsigned long long>(maxUnpackedBytes));
                    ok = false;
                    break;
                }
                if (std::fwrite(buffer.data(), 1, static_cast<size_t>(read), out) != static_cast<size_t>(read)) {
                    engine::log("XDownload: write error in %s", path.c_str());
                    ok = false;
                }
            }
            // The file is closed after a failure too; `ok` comes last so that only the first
            // failure is logged.
            if (out && std::fclose(out) != 0 && ok) {
                engine::log("XDownload: write error in %s", path.c_str());
                ok = false;
            }
            // minizip reports a wrong checksum only on this call, once the entry has been read to
            // its end. It also runs after a failure, to release the open entry.
            if (unzCloseCurrentFile(zip) != UNZ_OK && ok) {
                engine::log("XDownload: the entry %s is damaged", name.c_str());
                ok = false;
            }
        }
        if (ok)
            step = unzGoToNextFile(zip);
    }
    // Reaching the end of the list is the one normal way out of the loop; another code means that
    // entries may have been left unvisited.
    if (ok && step != UNZ_END_OF_LIST_OF_FILE) {
        engine::log("XDownload: cannot step to the next entry of %s", archive.c_str());
        ok = false;
    }
    unzClose(zip);
    return ok;
}
