#pragma once

#include "app/DownloadManager.h"
#include "engine/base/RefCounted.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// Receives the outcome of a package transfer, on the main thread. Every call does nothing by
// default.
class XDownloadDelegateProtocol {
public:
    virtual ~XDownloadDelegateProtocol() = default;
    virtual void onError(int code) { (void)code; }
    virtual void onProgress(int percent, int totalBytes, int nowBytes) {
        (void)percent;
        (void)totalBytes;
        (void)nowBytes;
    }
    virtual void onSuccess() {}
};

// Fetches one package into "XDownload_file.zip" in the storage folder and unpacks it there (mode 0),
// or unpacks a local zip (mode 1), on a worker thread of its own. The worker reports through the
// hand-off object, which hands one message per frame to the main thread: the installed version key
// of the package's kind is raised (never lowered), the archive deleted and the delegate told.
//
// Unpacking writes only inside the storage folder: absolute names, names with a ".." component,
// names over 512 bytes and symbolic links are refused, the entry count and the unpacked bytes are
// capped, and missing parent folders of file entries are created.
class XDownload : public engine::RefCounted {
public:
    // Error codes of onError.
    static constexpr int kErrorCreateFile = 0;
    static constexpr int kErrorNetwork = 1;
    static constexpr int kErrorNoNewVersion = 2;
    static constexpr int kErrorUncompress = 3;

    static constexpr const char* kDownloadFileName = "XDownload_file.zip";
    static constexpr std::size_t kMaxEntryNameBytes = 512;

    // Limits of one archive; settable for tests.
    static constexpr std::uint64_t kDefaultMaxUnpackedBytes = 2ull * 1024 * 1024 * 1024;
    static constexpr std::uint64_t kDefaultMaxEntries = 100000;

    // Moves messages from the worker to the main thread, one per frame.
    class Helper : public engine::RefCounted {
    public:
        struct Message {
            // 0 unpacked, 1 downloaded, 2 progress, 3 error.
            int kind = 0;
            // Percent for progress, the error code for errors.
            int value = 0;
            std::int64_t totalBytes = 0;
            std::int64_t nowBytes = 0;
        };

        explicit Helper(XDownload* owner);
        ~Helper() override;
        // Any thread.
        void post(const Message& message);
        std::size_t queued() const;
        // Main thread: hands over at most one message.
        void update(float dt);
        // The owner is going away: nothing more is delivered.
        void detach();

    private:
        void handle(const Message& message);

        XDownload* owner_;
        mutable std::mutex mutex_;
        std::deque<Message> messages_;
    };

    // Takes the storage folder of DownloadManager.
    static XDownload* create(const std::string& url, const VersionInfo& info);
    XDownload(const std::string& url, const VersionInfo& info);
    ~XDownload() override;

    // Start the worker; nothing when one already runs.
    void downloadAndUncompress();
    void justUncompress();

    void setDelegate(XDownloadDelegateProtocol* delegate) { delegate_ = delegate; }
    XDownloadDelegateProtocol* getDelegate() const { return delegate_; }
    void setConnectionTimeout(int seconds) { connectionTimeout_ = seconds; }
    int getConnectionTimeout() const { return connectionTimeout_; }
    // Seconds the whole transfer may take (0 = no limit).
    void setTransferTimeout(int seconds) { transferTimeout_ = seconds; }
    void setPackageUrl(const std::string& url) { packageUrl_ = url; }
    const std::string& getPackageUrl() const { return packageUrl_; }
    const VersionInfo& getVersionInfo() const { return info_; }
    const std::string& getStoragePath() const { return storagePath_; }
    int getMode() const { return mode_; }
    bool isRunning() const { return running_.load(); }
    Helper* getHelper() const { return helper_.get(); }
    static bool createDirectory(const std::string& path);

    void setLimits(std::uint64_t maxUnpackedBytes, std::uint64_t maxEntries) {
        maxUnpackedBytes_ = maxUnpackedBytes;
        maxEntries_ = maxEntries;
    }

    // Unpacks `archive` into `folder` (which ends with "/") under the rules above; false with a log
    // line on the first failure.
    static bool uncompress(const std::string& archive, const std::string& folder, std::uint64_t maxUnpackedBytes,
                           std::uint64_t maxEntries);

private:
    friend class Helper;
    bool start(int mode);
    void run();
    bool download();
    std::string archivePath() const;
    void reportProgress(std::int64_t total, std::int64_t now);

    int mode_ = 0;
    VersionInfo info_;
    XDownloadDelegateProtocol* delegate_ = nullptr;
    int connectionTimeout_ = 10;
    int transferTimeout_ = 600;
    std::string packageUrl_;
    std::string storagePath_;
    std::uint64_t maxUnpackedBytes_ = kDefaultMaxUnpackedBytes;
    std::uint64_t maxEntries_ = kDefaultMaxEntries;

    engine::Retained<Helper> helper_;
    std::thread worker_;
    std::atomic<bool> running_{false};
    // Set when the XDownload is destroyed: the transfer is abandoned.
    std::atomic<bool> abort_{false};
};
