#include "app/DownloadLayer.h"

#include "app/LoadResourcesScene.h"
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/YesNoDialog.h"

#include <cstdio>
#include <fstream>

namespace {

LocalizeUtil* texts() {
    return LocalizeUtil::sharedLocalizeUtil();
}

std::string shippedPackageName(int version) {
    return "zip_file/res" + std::to_string(version) + ".zip";
}

std::string copiedPackagePath(int version) {
    return engine::FileUtils::shared().writablePath() + "loaddir/res" + std::to_string(version) + ".zip";
}

// Copies a package out of the application's assets; false (with the log line) when it cannot.
bool copyShippedPackage(int version) {
    engine::FileUtils& files = engine::FileUtils::shared();
    std::string bytes;
    const std::string name = shippedPackageName(version);
    if (!files.exists(name) || !files.readAll(files.fullPathForQuietly(name), bytes)) {
        engine::log("DownloadLayer: the application has no %s", shippedPackageName(version).c_str());
        return false;
    }
    const std::string target = copiedPackagePath(version);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::log("can not open file(%s)", target.c_str());
        return false;
    }
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        engine::log("Fatal write error.");
        return false;
    }
    return true;
}

int installedResourceVersion() {
    return engine::UserDefaults::shared().getInteger(DownloadManager::kResVersionKey);
}

} // namespace

DownloadLayer* DownloadLayer::create(int unpackFlag) {
    return engine::createAutoreleased<DownloadLayer>(unpackFlag);
}

bool DownloadLayer::init(int unpackFlag) {
    unpackFlag_ = unpackFlag;
    return initScreen(unpackFlag == 1 ? "Download_2" : "Download_1");
}

void DownloadLayer::onEnterTransitionDidFinish() {
    PackageDownloadLayer::onEnterTransitionDidFinish();
    scheduleCheck();
}

void DownloadLayer::check() {
    if (unpackFlag_ == 1)
        checkShipped();
    else
        checkNetwork();
}

void DownloadLayer::checkShipped() {
    DownloadManager* manager = DownloadManager::shared();
    std::vector<VersionInfo> copied;
    engine::FileUtils& files = engine::FileUtils::shared();
    const bool checked =
        files.exists(kShippedVersionFile) && manager->checkLocalUpdate(files.fullPathForQuietly(kShippedVersionFile));
    if (checked) {
        for (const VersionInfo& package : manager->getResourceList()) {
            if (!copyShippedPackage(package.version))
                break;
            copied.push_back(package);
        }
    }
    engine::log("local checked = %d", checked ? 1 : 0);
    const int last = copied.empty() ? 0 : copied.back().version;
    setPackages(std::move(copied));
    if (packages_.empty() || installedResourceVersion() >= last) {
        scheduleOnce(
            "finish", [this](float) { finish(); }, kCheckDelay);
        return;
    }
    startCurrentPackageAfter(kStartDelay);
}

std::vector<VersionInfo> DownloadLayer::networkPackages(int installed) {
    DownloadManager* manager = DownloadManager::shared();
    std::vector<VersionInfo> packages;
    for (const VersionInfo& package : manager->getResourceList())
        if (package.version > installed)
            packages.push_back(package);
    for (const VersionInfo& package : manager->getClientVersionList())
        if (package.version > installed)
            packages.push_back(package);
    return packages;
}

void DownloadLayer::checkNetwork() {
    const std::string folder = resourceFolderUrl();
    if (folder.empty()) {
        engine::log("DownloadLayer: no resource host set; nothing to fetch");
        onNetworkChecked(true);
        return;
    }
    engine::Retained<DownloadLayer> self(this);
    DownloadManager::shared()->checkUpdate(folder + "n_version.txt", [self](bool succeeded) {
        if (self->isRunning())
            self->onNetworkChecked(succeeded);
    });
}

void DownloadLayer::onNetworkChecked(bool succeeded) {
    if (!succeeded) {
        showCheckRetryDialog("Download_3", "GangActDonate_9");
        return;
    }
    engine::log("network checked");
    const int installed = installedResourceVersion();
    setPackages(resourceFolderUrl().empty() ? std::vector<VersionInfo>() : networkPackages(installed));
    if (packages_.empty()) {
        setTip(texts()->getContentForKey("Download_6"));
        scheduleOnce(
            "finish", [this](float) { finish(); }, kCheckDelay);
        return;
    }
    const std::string text = texts()->formatContentForKey(
        "Download_5",
        {sizeText(totalKb_), installed == 0 ? std::string(texts()->getContentForKey("Download_4")) : std::string()});
    YesNoDialog* dialog = YesNoDialog::create(4, text, "", texts()->getContentForKey("GangActDonate_9"), this, nullptr,
                                              [](engine::Node* target, engine::Node*) {
                                                  if (auto* layer = dynamic_cast<DownloadLayer*>(target))
                                                      layer->startCurrentPackageAfter(kStartDelay);
                                              });
    if (dialog) {
        dialog->setTag(kConfirmTag);
        dialog->showOnLoadingLayer();
    }
}

XDownload* DownloadLayer::makeDownload(const VersionInfo& package) {
    if (unpackFlag_ == 1)
        return XDownload::create(copiedPackagePath(package.version), package);
    return XDownload::create(resourceFolderUrl() + "res" + std::to_string(package.version) + ".zip", package);
}

void DownloadLayer::startDownload(XDownload* download) {
    if (unpackFlag_ == 1)
        download->justUncompress();
    else
        download->downloadAndUncompress();
}

void DownloadLayer::packageFinished() {
    auto* scene = dynamic_cast<LoadResourcesScene*>(parent());
    if (!scene)
        return;
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(scene->childByTag(LoadResourcesScene::kResourceLabelTag)))
        label->setString(texts()->formatContentForKey("Download_11", {installedResourceVersion()}));
}

void DownloadLayer::allFinished() {
    if (unpackFlag_ == 1) {
        engine::UserDefaults::shared().setInteger(DownloadManager::kUncompressFlagKey, 1);
        engine::UserDefaults::shared().flush();
    }
    finish();
}

void DownloadLayer::finish() {
    engine::Retained<DownloadLayer> self(this);
    auto* scene = dynamic_cast<LoadResourcesScene*>(parent());
    if (unpackFlag_ == 1) {
        setTip(texts()->getContentForKey("Download_8"));
        if (scene)
            scene->checkResVersion(0);
    } else {
        setTip(texts()->getContentForKey("Download_7"));
        if (scene)
            scene->startLoadConfig();
    }
    if (!scene)
        engine::log("DownloadLayer: no resource scene to hand back to");
    removeSelf();
}
