/*
 * Downloads the map or model packages that are newer than the installed version, on top of the
 * shared package screen. Entering the screen schedules check, whose answer goes to onChecked; that
 * starts the first missing package or closes the screen when there is none. After the last package
 * allFinished reports the version reached to the server. The kind chosen at creation selects the
 * package list, the file names and the report field.
 */
#include "app/MMDownloadLayer.h"

#include "data/LocalizeUtil.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "net/SocketHelper.h"
#include "ui/GameHelper.h"
#include "world/MapManager.h"

#include "ResourcesUpdate.pb.h"

namespace {

LocalizeUtil* texts() {
    return LocalizeUtil::sharedLocalizeUtil();
}

const char* packagePrefix(int kind) {
    return kind == MMDownloadLayer::kModelKind ? "model" : "map";
}

} // namespace

MMDownloadLayer* MMDownloadLayer::create(int kind) {
    return engine::createAutoreleased<MMDownloadLayer>(kind);
}

bool MMDownloadLayer::init(int kind) {
    // Refused here because the code below treats every kind other than the model kind as maps.
    if (kind != kMapKind && kind != kModelKind) {
        engine::log("MMDownloadLayer: unknown package kind %d", kind);
        return false;
    }
    kind_ = kind;
    return initScreen("MMDownloadLayer_1");
}

void MMDownloadLayer::onEnter() {
    PackageDownloadLayer::onEnter();
    // Other players' roles are removed while models are being replaced; onExit sets the flag to
    // load them again and refreshes the horse and pet, also when the download was not completed.
    if (kind_ == kModelKind)
        MapManager::sharedMapManager()->deleteOthersRoleInBigMap();
}

void MMDownloadLayer::onEnterTransitionDidFinish() {
    PackageDownloadLayer::onEnterTransitionDidFinish();
    scheduleCheck();
}

void MMDownloadLayer::onExit() {
    if (kind_ == kModelKind) {
        MapManager::sharedMapManager()->setLoadAllOthersRoleFlag();
        SceneManager* scenes = SceneManager::sharedSceneManager();
        scenes->changeHorseModel();
        scenes->changePetModel();
    }
    PackageDownloadLayer::onExit();
}

std::vector<VersionInfo> MMDownloadLayer::missingPackages(int kind) {
    DownloadManager* manager = DownloadManager::shared();
    // The manager's kinds are numbered one above those of this screen, hence the + 1.
    const int installed = engine::UserDefaults::shared().getInteger(DownloadManager::versionKeyOfKind(kind + 1));
    std::vector<VersionInfo> missing;
    for (const VersionInfo& package : kind == kModelKind ? manager->getModelList() : manager->getMapList())
        if (package.version > installed)
            missing.push_back(package);
    return missing;
}

void MMDownloadLayer::check() {
    const std::string folder = resourceFolderUrl();
    if (folder.empty()) {
        engine::log("MMDownloadLayer: no resource host set");
        onChecked(false);
        return;
    }
    // The reference keeps the layer alive until the answer arrives, and the isRunning test ignores
    // an answer that comes after it has left the screen.
    engine::Retained<MMDownloadLayer> self(this);
    DownloadManager::shared()->checkMapAndModelUpdate(folder + "mm_version.txt", [self](bool succeeded) {
        if (self->isRunning())
            self->onChecked(succeeded);
    });
}

void MMDownloadLayer::onChecked(bool succeeded) {
    if (!succeeded) {
        showCheckRetryDialog("MMDownloadLayer_2", "MMDownloadLayer_3");
        return;
    }
    engine::log("network checked");
    setPackages(missingPackages(kind_));
    if (packages_.empty()) {
        setTip(texts()->getContentForKey("MMDownloadLayer_4"));
        // Nothing was missing, so the screen closes after a short delay without passing through
        // allFinished, and no report is sent.
        scheduleOnce(
            "finish", [this](float) { finish(); }, kCheckDelay);
        return;
    }
    startCurrentPackage();
}

XDownload* MMDownloadLayer::makeDownload(const VersionInfo& package) {
    // Version 5 gives "model5.zip" or "map5.zip". The name is appended directly, so the folder
    // address must end with a slash.
    return XDownload::create(resourceFolderUrl() + packagePrefix(kind_) + std::to_string(package.version) + ".zip",
                             package);
}

void MMDownloadLayer::allFinished() {
    game::GResources::Msg_590_1 report;
    // -1 marks the kind that this run did not touch. After model packages 4 and 5 the report
    // carries scene version 5 and map version -1.
    report.set_mapversionnum(-1);
    report.set_sceneversionnum(-1);
    const int reached = packages_.empty() ? -1 : packages_.back().version;
    if (kind_ == kModelKind)
        report.set_sceneversionnum(reached);
    else
        report.set_mapversionnum(reached);
    SocketHelper::sharedSocketHelper()->sendMessage(590, 1, report);
    finish();
}

void MMDownloadLayer::finish() {
    setTip(texts()->getContentForKey("MMDownloadLayer_5"));
    removeSelf();
}
