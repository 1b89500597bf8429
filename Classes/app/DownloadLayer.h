#pragma once

#include "app/PackageDownloadLayer.h"

// The resource update screen of the resource scene (its parent): first the unpacking of the
// packages shipped in the application (unpack flag 1), else the network update of the resource
// packages above "Key_Curr_Res_Version". It hands back through the parent's checkResVersion(0)
// after unpacking and startLoadConfig() once the resources are current, and removes itself.
//
// Only the packages actually copied out of the application are unpacked. Without a resource host
// (setting "resourceHost") the network update has nothing to fetch.
class DownloadLayer : public PackageDownloadLayer {
public:
    static constexpr const char* kShippedVersionFile = "zip_file/n_version.txt";
    static constexpr int kConfirmTag = 15;

    static DownloadLayer* create(int unpackFlag);
    using engine::Layer::init;
    virtual bool init(int unpackFlag);
    void onEnterTransitionDidFinish() override;

    int unpackFlag() const { return unpackFlag_; }
    // The resource packages to fetch over the network for the installed version: the listed ones
    // above it, then the client-version ones above it (file order, duplicates kept).
    static std::vector<VersionInfo> networkPackages(int installed);

protected:
    XDownload* makeDownload(const VersionInfo& package) override;
    void startDownload(XDownload* download) override;
    void packageFinished() override;
    void allFinished() override;
    bool countsKilobytes() const override { return unpackFlag_ == 0; }
    const char* progressTipKey() const override { return "Download_10"; }
    const char* retryTextKey() const override { return "Download_9"; }
    const char* retryButtonKey() const override { return "GangActDonate_9"; }

    void check() override;

private:
    void checkShipped();
    void checkNetwork();
    void onNetworkChecked(bool succeeded);
    void finish();

    int unpackFlag_ = 0;
};
