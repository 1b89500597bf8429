#pragma once

#include <functional>
#include <string>
#include <vector>

// One package of a version file: its number, its size in kilobytes (1 KB = 1000 bytes) and its
// kind (1 resource, 2 map, 3 model package).
struct VersionInfo {
    int version = 0;
    int size = 0;
    int kind = 0;
};

// Fetches and reads the version files that list the resource, map and model packages, and holds
// the storage folder ("loaddir/" in the writable folder) that packages are unpacked into.
//
// The network copies are fetched off the main thread through the engine's HTTP client (with
// connect and total time-outs), so the screen keeps drawing; the completion runs on the main
// thread with the outcome. A version text that is not a JSON object, or that lacks its package
// list, is a failure and leaves the lists as they were. Main thread only.
class DownloadManager {
public:
    using Completion = std::function<void(bool succeeded)>;

    static constexpr const char* kResVersionKey = "Key_Curr_Res_Version";
    static constexpr const char* kMapVersionKey = "Key_Curr_Map_Version";
    static constexpr const char* kModelVersionKey = "Key_Curr_Model_Version";
    static constexpr const char* kUncompressFlagKey = "Key_UncompressFlag";

    static DownloadManager* shared();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;
    virtual ~DownloadManager() = default;

    // Fetches an "n_version.txt" and fills the resource and client-version lists.
    virtual void checkUpdate(const std::string& url, Completion completion);
    // Reads a shipped "n_version.txt" and fills the resource list.
    virtual bool checkLocalUpdate(const std::string& path);
    // Fetches an "mm_version.txt" and fills the map and model lists.
    virtual void checkMapAndModelUpdate(const std::string& url, Completion completion);

    // The readers behind the calls above, for text already at hand.
    bool readVersionText(const std::string& text);
    bool readLocalVersionText(const std::string& text);
    bool readMapAndModelText(const std::string& text);

    const std::string& getStoragePath() const { return storagePath_; }
    // Appends "/" when missing.
    void setStoragePath(const std::string& path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool createDirectory(const std::string& path);

    // The storage folder of the writable folder as it is now ("<writable>loaddir/").
    void resetStoragePath();

    int getDataVersion() const { return dataVersion_; }
    int getTestValue() const { return testValue_; }
    const std::vector<VersionInfo>& getResourceList() const { return resources_; }
    const std::vector<VersionInfo>& getClientVersionList() const { return clientVersionResources_; }
    const std::vector<VersionInfo>& getMapList() const { return maps_; }
    const std::vector<VersionInfo>& getModelList() const { return models_; }

    // The key of the user-defaults store that holds the installed number of a kind; null for an
    // unknown kind.
    static const char* versionKeyOfKind(int kind);

    // Empty lists, zero values, the storage folder of the current writable folder.
    void resetForTests();

    // Seconds allowed for connecting and for the whole fetch of a version file.
    static constexpr double kConnectTimeout = 10.0;
    static constexpr double kTotalTimeout = 30.0;

protected:
    DownloadManager();

private:
    void fetch(const std::string& url, const char* tag, bool mapAndModel, Completion completion);

    int dataVersion_ = 0;
    int testValue_ = 0;
    std::string storagePath_;
    std::vector<VersionInfo> resources_;
    std::vector<VersionInfo> clientVersionResources_;
    std::vector<VersionInfo> maps_;
    std::vector<VersionInfo> models_;
};
