#pragma once

#include "app/DownloadManager.h"
#include "app/XDownload.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>
#include <vector>

class LoadingLayer;

// What the two package screens share (the resource update screen and the map and model download
// screen): a loading screen, a list of packages applied one after another with one XDownload each,
// the progress line with the downloaded kilobytes and the speed, the retry dialog of a failed
// package, and the resource host's address.
//
// Setting "resourceHost": the address of the resource host ("http://host:port/"), whose folder
// "client/" holds the version files and the packages.
class PackageDownloadLayer : public engine::Layer, public XDownloadDelegateProtocol {
public:
    static constexpr const char* kResourceHostKey = "resourceHost";
    static constexpr int kConnectionTimeout = 15;
    static constexpr int kRetryTag = 15;
    static constexpr int kCheckRetryTag = 16;
    static constexpr float kCheckDelay = 1.f;
    static constexpr float kStartDelay = 0.5f;
    static constexpr std::size_t kProgressTipBytes = 70;

    // The resource host's "client/" folder; empty when no host is set.
    static std::string resourceFolderUrl();
    // "%dK" of the kilobytes, or "%.2fM" of kilobytes / 1000 above 1000.
    static std::string sizeText(long long kilobytes);

    ~PackageDownloadLayer() override;
    void onExit() override;

    void onProgress(int percent, int totalBytes, int nowBytes) override;
    void onError(int code) override;
    void onSuccess() override;

    LoadingLayer* loadingLayer() const { return loadingLayer_; }
    const std::vector<VersionInfo>& packages() const { return packages_; }
    std::size_t currentIndex() const { return index_; }
    XDownload* currentDownload() const { return download_.get(); }
    long long finishedKilobytes() const { return finishedKb_; }
    long long totalKilobytes() const { return totalKb_; }
    int speed() const { return speed_; }

    // The milliseconds clock of the speed (tests replace it; null: the steady clock).
    static void setMillisecondsClock(std::int64_t (*clock)());

protected:
    bool initScreen(const char* tipKey);
    void setTip(const std::string& text);
    // The list to apply and its size sum.
    void setPackages(std::vector<VersionInfo> packages);
    // Starts the package at the index at once, or after a delay.
    void startCurrentPackage();
    void startCurrentPackageAfter(float delay);
    // Removes the screen with clean-up.
    void removeSelf();
    // Checks the version file after kCheckDelay.
    void scheduleCheck();
    // The dialog of a failed version check, whose button checks again.
    void showCheckRetryDialog(const char* textKey, const char* buttonKey);

    // Fetches and compares the version file; then the packages start or the screen finishes.
    virtual void check() = 0;

    // The XDownload of a package, started by the subclass (downloadAndUncompress or justUncompress).
    virtual XDownload* makeDownload(const VersionInfo& package) = 0;
    virtual void startDownload(XDownload* download) = 0;
    // After each package, before the index advances.
    virtual void packageFinished() {}
    // After the last package.
    virtual void allFinished() = 0;
    // Whether the progress counts the finished kilobytes (network transfers).
    virtual bool countsKilobytes() const { return true; }
    virtual const char* progressTipKey() const = 0;
    virtual const char* retryTextKey() const = 0;
    virtual const char* retryButtonKey() const = 0;

    LoadingLayer* loadingLayer_ = nullptr;
    std::vector<VersionInfo> packages_;
    std::size_t index_ = 0;
    long long finishedKb_ = 0;
    long long totalKb_ = 0;
    int speed_ = 0;
    int sampleBytes_ = 0;
    std::int64_t sampleMs_ = 0;
    engine::Retained<XDownload> download_;

private:
    void dropDownload();
    void showRetryDialog();
    // The one-button dialog of the text on the loading screen, tagged; its button's answer runs on
    // this layer while it lives.
    void showLoadingDialog(const char* textKey, const char* buttonKey, int tag,
                           void (*answer)(PackageDownloadLayer* layer));
};
