#pragma once

#include "app/PackageDownloadLayer.h"

// The map and model download screen on the game scene: fetches and unpacks every map (kind 1) or
// model (kind 2) package above the installed version, one after another, then reports the version
// reached to the server with (590, 1) and removes itself. While models download, the world map
// shows no other players.
class MMDownloadLayer : public PackageDownloadLayer {
public:
    static constexpr int kMapKind = 1;
    static constexpr int kModelKind = 2;

    static MMDownloadLayer* create(int kind);
    using engine::Layer::init;
    virtual bool init(int kind);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    int kind() const { return kind_; }
    // The packages of the kind above the installed version, in file order.
    static std::vector<VersionInfo> missingPackages(int kind);

protected:
    XDownload* makeDownload(const VersionInfo& package) override;
    void startDownload(XDownload* download) override { download->downloadAndUncompress(); }
    void allFinished() override;
    const char* progressTipKey() const override { return "MMDownloadLayer_7"; }
    const char* retryTextKey() const override { return "MMDownloadLayer_6"; }
    const char* retryButtonKey() const override { return "MMDownloadLayer_3"; }

    void check() override;

private:
    void onChecked(bool succeeded);
    void finish();

    int kind_ = kMapKind;
};
