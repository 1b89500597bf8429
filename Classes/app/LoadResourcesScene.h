#pragma once

#include "engine/scene/Scene.h"

#include <string>

class LoadingLayer;
namespace engine {
class HttpResponse;
}

// The first scene: over a loading screen it shows the client and resource versions, sends the
// publisher's start-up report, asks the server API whether this client version may still play,
// hands over to the resource update screen (first-run unpacking or the network update), then reads
// the design data one table per 0.05 s tick, starts the scripts near the end and hands over to the
// login scene of the window registry.
//
// Settings: the server API of the login (GameSettings: "serverApiAddress", "serverApiKey",
// "randnum"), "publisherReportHost" (as "http://host") and "publisherSalt". Without a server API
// address in the settings file the version check is skipped (logged) and the start goes on; without a
// publisher host no report is sent. The key, the number and the salt are never logged.
class LoadResourcesScene : public engine::Scene {
public:
    static constexpr int kGameId = 5;
    static constexpr float kLoadingTick = 0.05f;
    static constexpr float kCheckDelay = 1.f;
    static constexpr int kResourceLabelTag = 8989;
    static constexpr int kDownloadLayerZ = 100;
    static constexpr int kLabelZ = 400;
    // Dialog tags: update required, update offered, no answer / refused.
    static constexpr int kUpdateRequiredTag = 10;
    static constexpr int kUpdateOfferedTag = 11;
    static constexpr int kRetryTag = 15;
    static constexpr int kStoreChannel = 10001;
    static constexpr int kLostStoreResourceVersion = 11;

    static constexpr const char* kPublisherHostKey = "publisherReportHost";
    static constexpr const char* kPublisherSaltKey = "publisherSalt";

    static LoadResourcesScene* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Adds the update screen (unpacking when the flag is 1) and sets the tip "LoadResSce_6".
    void checkResVersion(int unpackFlag);
    // The resources are current: the table loading starts in 1 s.
    void startLoadConfig();
    void requestZelkGameOpen();
    void checkVersion();

    // The address of the version query (with the API key: never logged) and of the start-up report
    // for the time and ids given (with its signature).
    static std::string versionQueryUrl();
    static std::string gameOpenUrl(const std::string& utime, const std::string& uaid, const std::string& uwid,
                                   const std::string& umacid, const std::string& uip);
    // The signature of the start-up report.
    static std::string gameOpenSign(const std::string& utime, const std::string& uaid, const std::string& uwid,
                                    const std::string& umacid, const std::string& uip, const std::string& salt);

    LoadingLayer* loadingLayer() const { return loadingLayer_; }
    int unpackFlag() const { return unpackFlag_; }
    int totalSteps() const { return totalSteps_; }
    int doneSteps() const { return doneSteps_; }

private:
    void startLoading();
    void loadingFile();
    void handOver();
    void onVersionReply(engine::HttpResponse* response);
    void decide(int msg);
    // Shows or hides the loading screen's tip and percentage.
    void showLoadingText(bool shown);
    void showRetryDialog();
    void showDialog(int kind, int tag, const char* text, const char* yesText, const char* noText, bool yesExits,
                    bool noExits);

    LoadingLayer* loadingLayer_ = nullptr;
    int unpackFlag_ = 0;
    int totalSteps_ = 0;
    int doneSteps_ = 0;
};
