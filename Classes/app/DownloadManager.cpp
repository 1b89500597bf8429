/*
 * Turns version files into in-memory package lists. A network check goes through fetch, whose
 * reply handler hands the body to one of the two network readers and then reports the outcome; a
 * shipped file is read from disk and goes to a third reader. The readers share parseObject and
 * readList, and check the top-level lists before they change a member. Shipped and network checks
 * replace the same resource list, so it shows whichever was read last.
 */
#include "app/DownloadManager.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "ui/GameHelper.h"

#include <json/reader.h>
#include <json/value.h>

#include <memory>

namespace {

// True only for text that parses and has an object at its top level, which the readers need
// because they index root by name.
bool parseObject(const std::string& text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
        return false;
    return root.isObject();
}

// Reads an array of {"v", "m"} objects; false when the value is not such an array. Entries that
// are not objects with integer values are skipped with a log line.
bool readList(const Json::Value& list, int kind, const char* logFormat, std::vector<VersionInfo>& out) {
    if (!list.isArray())
        return false;
    // Cleared only after the array check, so a value of another type leaves the old list in place.
    out.clear();
    for (const Json::Value& entry : list) {
        // The entry is const, so a missing "v" or "m" reads as null, fails isInt and drops just
        // this entry: [{"v":3,"m":200},{"v":4}] yields one package, number 3 with 200 KB.
        if (!entry.isObject() || !entry["v"].isInt() || !entry["m"].isInt()) {
            engine::log("version file: skipped a package entry that is not {\"v\": int, \"m\": int}");
            continue;
        }
        VersionInfo info;
        info.version = entry["v"].asInt();
        info.size = entry["m"].asInt();
        info.kind = kind;
        if (logFormat)
            engine::log(logFormat, info.version, info.size);
        out.push_back(info);
    }
    return true;
}

} // namespace

DownloadManager* DownloadManager::shared() {
    // Never deleted, so the this pointer held by a pending reply in fetch stays valid until the
    // process ends.
    static DownloadManager* instance = new DownloadManager();
    return instance;
}

DownloadManager::DownloadManager() {
    resetStoragePath();
}

void DownloadManager::resetStoragePath() {
    setStoragePath(engine::FileUtils::shared().writablePath() + "loaddir");
}

void DownloadManager::setStoragePath(const std::string& path) {
    storagePath_ = path;
    if (storagePath_.empty() || storagePath_.back() != '/')
        storagePath_ += '/';
}

bool DownloadManager::createDirectory(const std::string& path) {
    return engine::FileUtils::shared().createFolder(path);
}

const char* DownloadManager::versionKeyOfKind(int kind) {
    switch (kind) {
    case 1:
        return kResVersionKey;
    case 2:
        return kMapVersionKey;
    case 3:
        return kModelVersionKey;
    default:
        return nullptr;
    }
}

bool DownloadManager::readVersionText(const std::string& text) {
    Json::Value root;
    if (!parseObject(text, root) || !root["resources"].isArray()) {
        engine::log("version file is not a JSON object with a \"resources\" list");
        return false;
    }
    const char* clientVersion = GameHelper::sharedGameHelper()->getClientVersion();
    const Json::Value& extra = root[clientVersion];
    // An absent entry for this client version reads as null and is allowed: there are no extra
    // packages then. The test stands before the first write, so a bad entry rejects the text with
    // both lists and both numbers unchanged.
    if (!extra.isNull() && !extra.isArray()) {
        engine::log("version file: the \"%s\" entry is not a list", clientVersion);
        return false;
    }
    readList(root["resources"], 1, nullptr, resources_);
    // A missing or non-integer number becomes 0; FixHelper compares the data version with 5, so
    // such a file counts as old.
    dataVersion_ = root["data_ver"].isInt() ? root["data_ver"].asInt() : 0;
    testValue_ = root["test"].isInt() ? root["test"].asInt() : 0;
    engine::log("%d", dataVersion_);
    engine::log("%d", testValue_);
    clientVersionResources_.clear();
    if (extra.isArray())
        readList(extra, 1, nullptr, clientVersionResources_);
    return true;
}

bool DownloadManager::readLocalVersionText(const std::string& text) {
    Json::Value root;
    if (!parseObject(text, root) || !root["resources"].isArray()) {
        engine::log("shipped version file is not a JSON object with a \"resources\" list");
        return false;
    }
    // Only the resource list changes; the data version, test value and client-version list keep
    // what the last network read left.
    readList(root["resources"], 1, nullptr, resources_);
    return true;
}

bool DownloadManager::readMapAndModelText(const std::string& text) {
    Json::Value root;
    if (!parseObject(text, root) || !root["map"].isArray() || (!root["model"].isNull() && !root["model"].isArray())) {
        engine::log("map and model version file is not a JSON object with a \"map\" list");
        return false;
    }
    engine::log("net version info = %s", text.c_str());
    readList(root["map"], 2, "map : v = %d, m = %d", maps_);
    // The model list is optional, unlike the map list: an absent one empties models_ instead of
    // keeping the packages of an earlier read.
    models_.clear();
    if (root["model"].isArray())
        readList(root["model"], 3, "model : v = %d, m = %d", models_);
    return true;
}

void DownloadManager::checkUpdate(const std::string& url, Completion completion) {
    fetch(url, "n_version", false, std::move(completion));
}

void DownloadManager::checkMapAndModelUpdate(const std::string& url, Completion completion) {
    fetch(url, "mm_version", true, std::move(completion));
}

void DownloadManager::fetch(const std::string& url, const char* tag, bool mapAndModel, Completion completion) {
    // An empty address ends the check before any request is made, and completion then runs inside
    // this call. Callers must be ready for an answer before checkUpdate returns.
    if (url.empty()) {
        engine::log("version file address is empty");
        if (completion)
            completion(false);
        return;
    }
    engine::log("_versionFileUrl = %s", url.c_str());
    engine::HttpRequest* request =
        engine::HttpRequest::createGet(url, tag, [this, mapAndModel, completion](engine::HttpResponse* response) {
            bool ok = false;
            if (!response->succeeded()) {
                engine::log("version file fetch failed: %s", response->errorText().c_str());
            } else {
                // The reader's verdict becomes the outcome: a fetch that succeeds but brings
                // malformed text still reports false.
                ok = mapAndModel ? readMapAndModelText(response->body()) : readVersionText(response->body());
            }
            if (completion)
                completion(ok);
        });
    request->setConnectTimeout(kConnectTimeout);
    request->setTotalTimeout(kTotalTimeout);
    engine::HttpClient::shared().send(request);
}

bool DownloadManager::checkLocalUpdate(const std::string& path) {
    if (path.empty())
        return false;
    engine::FileUtils& files = engine::FileUtils::shared();
    if (!files.exists(path)) {
        engine::log("can not find the file[%s]", path.c_str());
        return false;
    }
    std::string text;
    if (!files.readAll(path, text))
        return false;
    return readLocalVersionText(text);
}

void DownloadManager::resetForTests() {
    dataVersion_ = 0;
    testValue_ = 0;
    resources_.clear();
    clientVersionResources_.clear();
    maps_.clear();
    models_.clear();
    resetStoragePath();
}
