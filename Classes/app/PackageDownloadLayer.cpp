/*
 * Works through a list of packages one at a time, with this layer as the delegate of the current
 * download. A subclass hands over the list with setPackages and begins with startCurrentPackage;
 * each success advances the index and starts the next package, until allFinished is called. An
 * error leaves the index alone, so the retry button starts the same package again. The methods
 * here give up a download through dropDownload, which detaches the layer before letting go.
 */
#include "app/PackageDownloadLayer.h"

#include "data/GameSettings.h"
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Utf8.h"
#include "ui/LoadingLayer.h"
#include "ui/YesNoDialog.h"

#include <chrono>
#include <cstdio>

namespace {

// Null means the steady clock, which never jumps back when the system time is changed.
std::int64_t (*millisecondsClock)() = nullptr;

std::int64_t nowMs() {
    if (millisecondsClock)
        return millisecondsClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void PackageDownloadLayer::setMillisecondsClock(std::int64_t (*clock)()) {
    millisecondsClock = clock;
}

std::string PackageDownloadLayer::resourceFolderUrl() {
    std::string host = GameSettings::shared()->getString(kResourceHostKey, "");
    // Must come before back(), which is undefined on an empty string. A setting of "h" and one of
    // "h/" both give "h/client/".
    if (host.empty())
        return host;
    if (host.back() != '/')
        host += '/';
    return host + "client/";
}

std::string PackageDownloadLayer::sizeText(long long kilobytes) {
    char text[48];
    // Exactly 1000 still prints as "1000K"; 1500 prints as "1.50M".
    if (kilobytes > 1000)
        std::snprintf(text, sizeof text, "%.2fM", double(kilobytes) / 1000.0);
    else
        std::snprintf(text, sizeof text, "%lldK", kilobytes);
    return text;
}

// Covers a layer destroyed without onExit; after an earlier drop this does nothing.
PackageDownloadLayer::~PackageDownloadLayer() {
    dropDownload();
}

void PackageDownloadLayer::onExit() {
    dropDownload();
    engine::Layer::onExit();
}

void PackageDownloadLayer::dropDownload() {
    // Another holder can keep the download alive past this point, as onSuccess does, so the
    // delegate is cleared first; otherwise it could call back into a layer that has moved on or is
    // gone.
    if (download_)
        download_->setDelegate(nullptr);
    download_.reset();
}

bool PackageDownloadLayer::initScreen(const char* tipKey) {
    if (!engine::Layer::init())
        return false;
    loadingLayer_ = LoadingLayer::create();
    if (loadingLayer_)
        addChild(loadingLayer_);
    setTip(LocalizeUtil::sharedLocalizeUtil()->getContentForKey(tipKey));
    const std::string folder = engine::FileUtils::shared().writablePath() + "loaddir";
    // A folder that cannot be created is only logged; the screen still opens.
    if (!engine::FileUtils::shared().folderExists(folder) && !DownloadManager::createDirectory(folder))
        engine::log("PackageDownloadLayer: cannot create %s", folder.c_str());
    return true;
}

// Does nothing when the loading screen could not be created.
void PackageDownloadLayer::setTip(const std::string& text) {
    if (loadingLayer_)
        loadingLayer_->changeTipText(text);
}

// Replaces the whole list and starts counting from its first package. It starts no download
// itself.
void PackageDownloadLayer::setPackages(std::vector<VersionInfo> packages) {
    packages_ = std::move(packages);
    index_ = 0;
    finishedKb_ = 0;
    totalKb_ = 0;
    for (const VersionInfo& package : packages_)
        totalKb_ += package.size;
}

void PackageDownloadLayer::startCurrentPackage() {
    if (index_ >= packages_.size())
        return;
    // Detaches any earlier download, so a retry cannot receive callbacks from the failed one.
    dropDownload();
    XDownload* download = makeDownload(packages_[index_]);
    if (!download)
        return;
    download_.reset(download);
    // The delegate is set before the start, so no early callback is lost.
    download->setDelegate(this);
    download->setConnectionTimeout(kConnectionTimeout);
    startDownload(download);
}

void PackageDownloadLayer::startCurrentPackageAfter(float delay) {
    scheduleOnce(
        "startPackage", [this](float) { startCurrentPackage(); }, delay);
}

void PackageDownloadLayer::removeSelf() {
    // Dropped before the removal, since leaving the parent may release this layer.
    dropDownload();
    removeFromParent(true);
}

void PackageDownloadLayer::onSuccess() {
    packageFinished();
    if (index_ < packages_.size()) {
        if (countsKilobytes()) {
            // Summed afresh up to and including the package just finished, while the index still
            // points at it. With sizes 300, 200 and 500, the second success (index 1) gives 500.
            finishedKb_ = 0;
            for (std::size_t i = 0; i <= index_; ++i)
                finishedKb_ += packages_[i].size;
            // Byte counts belong to a single package, so a sample from the finished one would
            // distort the next speed. Zero marks no sample.
            sampleBytes_ = 0;
            sampleMs_ = 0;
        }
        // The finished download is released once its own delivery has returned.
        engine::Retained<XDownload> finished = download_;
        dropDownload();
        ++index_;
    }
    if (index_ < packages_.size()) {
        startCurrentPackage();
        return;
    }
    allFinished();
}

void PackageDownloadLayer::onProgress(int, int, int nowBytes) {
    if (index_ >= packages_.size())
        return;
    // A kilobyte is 1000 bytes here: 500 finished and 2500 bytes received give (500000 + 2500) /
    // 1000 = 502. The cap keeps the count from passing the listed total.
    long long doneKb = (finishedKb_ * 1000 + nowBytes) / 1000;
    if (doneKb > totalKb_)
        doneKb = totalKb_;
    const std::int64_t now = nowMs();
    const bool hasSample = sampleBytes_ != 0 && sampleMs_ != 0;
    // Speed in floating point; a sample taken at this very millisecond gives none.
    if (hasSample && now != sampleMs_)
        speed_ = int(double(nowBytes - sampleBytes_) / (double(now - sampleMs_) / 1000.0));
    // The sample is kept for up to a second, so the speed is averaged over that span rather than
    // over each callback.
    if (!hasSample || now == sampleMs_ || now - sampleMs_ > 1000) {
        sampleBytes_ = nowBytes;
        sampleMs_ = now;
    }
    // The tip holds at most kProgressTipBytes - 1 bytes, cut between characters.
    const std::string format = LocalizeUtil::sharedLocalizeUtil()->formatContentForKey(
        progressTipKey(), {double(doneKb), double(totalKb_), double(speed_) / 1000.0});
    // Text after an embedded NUL is dropped; if there is none, find gives npos and substr keeps it
    // all.
    setTip(engine::Utf8::prefix(format.substr(0, format.find('\0')), kProgressTipBytes - 1));
    // An empty or zero-sized list would divide by zero here.
    if (totalKb_ > 0 && loadingLayer_) {
        const int percent = int(double(doneKb) / double(totalKb_) * 100.0);
        if (percent >= 0 && percent <= 100)
            loadingLayer_->changeTheProgress(float(percent));
    }
}

void PackageDownloadLayer::onError(int code) {
    switch (code) {
    case XDownload::kErrorNoNewVersion:
        engine::log("no new version");
        // Not treated as a failure, so no retry dialog appears.
        return;
    case XDownload::kErrorNetwork:
        engine::log("network error");
        break;
    case XDownload::kErrorCreateFile:
        engine::log("PackageDownloadLayer: the package file could not be created");
        break;
    case XDownload::kErrorUncompress:
        engine::log("PackageDownloadLayer: the package could not be unpacked");
        break;
    default:
        engine::log("PackageDownloadLayer: download error %d", code);
        break;
    }
    showRetryDialog();
}

void PackageDownloadLayer::scheduleCheck() {
    scheduleOnce(
        "check", [this](float) { check(); }, kCheckDelay);
}

void PackageDownloadLayer::showCheckRetryDialog(const char* textKey, const char* buttonKey) {
    showLoadingDialog(textKey, buttonKey, kCheckRetryTag, [](PackageDownloadLayer* layer) { layer->scheduleCheck(); });
}

void PackageDownloadLayer::showRetryDialog() {
    engine::Node* scene = engine::Director::shared().runningScene();
    // Several errors in a row keep the dialog already on the running scene instead of stacking
    // another.
    if (scene && scene->childByTag(kRetryTag))
        return;
    showLoadingDialog(retryTextKey(), retryButtonKey(), kRetryTag,
                      [](PackageDownloadLayer* layer) { layer->startCurrentPackageAfter(kStartDelay); });
}

void PackageDownloadLayer::showLoadingDialog(const char* textKey, const char* buttonKey, int tag,
                                             void (*answer)(PackageDownloadLayer* layer)) {
    LocalizeUtil* texts = LocalizeUtil::sharedLocalizeUtil();
    YesNoDialog* dialog =
        YesNoDialog::create(4, texts->getContentForKey(textKey), "", texts->getContentForKey(buttonKey), this, nullptr,
                            [answer](engine::Node* target, engine::Node*) {
                                // The cast also yields null for a null target, so the answer runs
                                // only on a real layer of this type.
                                if (auto* layer = dynamic_cast<PackageDownloadLayer*>(target))
                                    answer(layer);
                            });
    if (!dialog)
        return;
    dialog->setTag(tag);
    dialog->showOnLoadingLayer();
}
