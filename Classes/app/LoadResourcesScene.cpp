/*
 * Drives the client's start as a chain of timers and callbacks. The finished transition arms a
 * timer for checkVersion, the reply to that query ends in decide, and decide either waits on a
 * dialog or adds the update screen through checkResVersion. Table loading is a second chain that
 * begins when startLoadConfig is called, which this class does not do itself. From there
 * loadingFile runs once per tick, with doneSteps_ and totalSteps_ as its progress state, until
 * handOver replaces the scene. The start-up report runs beside all this, and its outcome changes
 * nothing here.
 */
#include "app/LoadResourcesScene.h"

#include "app/DownloadLayer.h"
#include "app/DownloadManager.h"
#include "app/FixHelper.h"
#include "app/ScriptStartup.h"
#include "data/ConfigDataHelper.h"
#include "data/GameSettings.h"
#include "data/LocalizeUtil.h"
#include "data/MD5.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/AndroidSDKHelper.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/LoadingLayer.h"
#include "ui/PlatformHelper.h"
#include "ui/TextureHelper.h"
#include "data/WindowRegistry.h"
#include "ui/YesNoDialog.h"
#include "world/ServerApi.h"
#include "ui/ScreenKit.h"

#include <json/reader.h>
#include <json/value.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

LocalizeUtil* texts() {
    return LocalizeUtil::sharedLocalizeUtil();
}

std::string content(const char* key) {
    return texts()->getContentForKey(key);
}

// The completion lines both requests log; the body only when there is one.
void logCompletion(engine::HttpResponse* response) {
    engine::log("%s completed", response->tag().c_str());
    engine::log("response code: %ld", response->responseCode());
    if (!response->succeeded()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->errorText().c_str());
        return;
    }
    engine::log("onHttpRequestCompletedpp : %s", response->body().c_str());
}

// The integer reading of a JSON value given as a number or as a decimal text; false otherwise.
bool readInteger(const Json::Value& value, int& out) {
    // The numbers 0 and "0" both read as 0. A null value, which is what an absent key gives, fails
    // both tests and leaves out untouched, so the caller's preset stays.
    if (value.isInt()) {
        out = value.asInt();
        return true;
    }
    if (value.isString()) {
        const std::string text = value.asString();
        char* end = nullptr;
        const long number = std::strtol(text.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "12a" leaves end at the 'a' and is
        // refused. Empty text needs its own test, because end then already points at the
        // terminator.
        if (text.empty() || *end != '\0')
            return false;
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

// Has the two-node signature of a dialog callback, so that decide can hand it to the
// update-required dialog as its only action.
void exitGame(engine::Node*, engine::Node*) {
    PlatformHelper::shared()->exitGame();
}

} // namespace

LoadResourcesScene* LoadResourcesScene::create() {
    return engine::createAutoreleased<LoadResourcesScene>();
}

bool LoadResourcesScene::init() {
    if (!engine::Scene::init())
        return false;
    doneSteps_ = 0;
    totalSteps_ = 0;
    engine::FileUtils& files = engine::FileUtils::shared();
    engine::UserDefaults& defaults = engine::UserDefaults::shared();

    const bool shipsPackages = files.exists("zip_file/n_version.txt");
    // The flag is 1 only when the package ships the version file and the store has no finished
    // unpacking recorded. It is read before the store may be deleted below, so it reflects the
    // store as it was found.
    unpackFlag_ = shipsPackages && defaults.getInteger(DownloadManager::kUncompressFlagKey) == 0 ? 1 : 0;

    TextureHelper::shared()->addSpriteFramesWithPVRGZFile("ui_loading");
    loadingLayer_ = LoadingLayer::create();
    if (loadingLayer_)
        addChild(loadingLayer_);

    const std::string writable = files.writablePath();
    if (defaults.getInteger(DownloadManager::kResVersionKey) == 0 &&
        files.exists(writable + "loaddir/ui/pvr/big_loading.plist")) {
        // Downloaded resources without a record of them: the store was lost.
        engine::log("now exist config!");
        // The old store file has to go before the reload, otherwise reloadFromFile would read it
        // back. The flush then writes the assumed resource version, so the next start does not
        // take this branch again.
        files.removeFile(defaults.storePath());
        defaults.reloadFromFile();
        defaults.setInteger(DownloadManager::kResVersionKey, kLostStoreResourceVersion);
        defaults.flush();
    }
    // Without this file the downloaded resources count as absent, and all three versions return to
    // 0. The test comes after the lost-store repair and overrides it: with the plist present but
    // this file gone, the version is first set to 11 and then to 0.
    if (!files.exists(writable + "loaddir/spt/spt.p")) {
        defaults.setInteger(DownloadManager::kResVersionKey, 0);
        defaults.setInteger(DownloadManager::kMapVersionKey, 0);
        defaults.setInteger(DownloadManager::kModelVersionKey, 0);
        defaults.flush();
    }

    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size size = director.visibleSize();
    const float right = origin.x + size.width - 20.f;
    const float top = origin.y + size.height;
    const std::string versionText =
        texts()->formatContentForKey("LoginScene_1", {GameHelper::sharedGameHelper()->getClientVersion()});
    if (auto* label = engine::SystemFontLabel::create(versionText, screenkit::kDefaultFont, 24.f)) {
        // Anchored at the middle of its right edge, the text grows to the left and its end stays
        // 20 units from the screen edge, however long the version is.
        label->setAnchorPoint(engine::Point(1.f, 0.5f));
        label->setPosition(right, top - 20.f);
        addChild(label, kLabelZ);
    }
    // Built only after the repairs above, so the label shows the version that the rest of the
    // start will work with.
    const std::string resourceText =
        texts()->formatContentForKey("Download_11", {defaults.getInteger(DownloadManager::kResVersionKey)});
    if (auto* label = engine::SystemFontLabel::create(resourceText, screenkit::kDefaultFont, 24.f)) {
        label->setAnchorPoint(engine::Point(1.f, 0.5f));
        label->setPosition(right, top - 45.f);
        label->setTag(kResourceLabelTag);
        addChild(label, kLabelZ);
    }
    return true;
}

void LoadResourcesScene::onEnter() {
    engine::Scene::onEnter();
}

void LoadResourcesScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    if (loadingLayer_)
        loadingLayer_->changeTipText(content("LoadResSce_5"));
    // The report below is sent at once, while the version check waits one second; neither waits
    // for the other's reply.
    scheduleOnce(
        "checkVersion", [this](float) { checkVersion(); }, kCheckDelay);
    requestZelkGameOpen();
}

void LoadResourcesScene::onExit() {
    // Stops the table ticks when the scene leaves early. After a normal run loadingFile has
    // already removed the timer.
    unschedule("loadingFile");
    engine::Scene::onExit();
}

void LoadResourcesScene::checkResVersion(int unpackFlag) {
    // The scene does not track the update screen after adding it. The next step here is
    // startLoadConfig, called once the resources are current.
    if (DownloadLayer* layer = DownloadLayer::create(unpackFlag))
        addChild(layer, kDownloadLayerZ);
    if (loadingLayer_)
        loadingLayer_->changeTipText(content("LoadResSce_6"));
}

void LoadResourcesScene::startLoadConfig() {
    scheduleOnce(
        "startLoading", [this](float) { startLoading(); }, kCheckDelay);
}

// --- Publisher start-up report ---

std::string LoadResourcesScene::gameOpenSign(const std::string& utime, const std::string& uaid, const std::string& uwid,
                                             const std::string& umacid, const std::string& uip,
                                             const std::string& salt) {
    // The order of the parts is the signature's contract: time, game id, uaid, uwid, the two "0"
    // values sent as uadid and usite, then umacid, uip and the salt. Changing a value in the query
    // of gameOpenUrl without changing it here makes the two disagree.
    return MD5::hex(utime + std::to_string(kGameId) + uaid + uwid + "0" + "0" + umacid + uip + salt);
}

std::string LoadResourcesScene::gameOpenUrl(const std::string& utime, const std::string& uaid, const std::string& uwid,
                                            const std::string& umacid, const std::string& uip) {
    const std::string host = GameSettings::shared()->getString(kPublisherHostKey, "");
    // An empty result means that no report is wanted; requestZelkGameOpen tests for it before it
    // builds a request.
    if (host.empty())
        return std::string();
    const std::string salt = GameSettings::shared()->getString(kPublisherSaltKey, "");
    const std::string sign = gameOpenSign(utime, uaid, uwid, umacid, uip, salt);
    char query[1024];
    // The sign must stay the last parameter, because requestZelkGameOpen cuts the logged address
    // at the last "&sign=" and drops what follows.
    std::snprintf(query, sizeof query, "utime=%s&gid=%d&uaid=%s&uwid=%s&uadid=%s&usite=%s&umacid=%s&uip=%s&sign=%s",
                  utime.c_str(), kGameId, uaid.c_str(), uwid.c_str(), "0", "0", umacid.c_str(), uip.c_str(),
                  sign.c_str());
    return host + "/news/get.game.gameopen.php?" + query;
}

void LoadResourcesScene::requestZelkGameOpen() {
    PlatformHelper* platformHelper = PlatformHelper::shared();
    AndroidSDK::AndroidSDKHelper* kit = AndroidSDK::AndroidSDKHelper::shared();
    const std::string utime = std::to_string(PlatformHelper::nowSeconds());
    const std::string url = gameOpenUrl(utime, kit->getZelkUAID(), kit->getZelkUWID(), platformHelper->getMac(),
                                        platformHelper->getIPAddress());
    if (url.empty()) {
        engine::log("LoadResourcesScene: no publisher host set; no start-up report");
        return;
    }
    // The signature is not written to the log.
    engine::log("url = %s", url.substr(0, url.rfind("&sign=")).c_str());
    // The handler captures nothing and only logs, so unlike the version query this request needs
    // no target to keep the scene alive.
    engine::HttpRequest* request = engine::HttpRequest::createGet(
        url, "requestZelkGameOpen", [](engine::HttpResponse* response) { logCompletion(response); });
    engine::HttpClient::shared().send(request);
}

// --- Version check ---

std::string LoadResourcesScene::versionQueryUrl() {
    // The server API of the login; without an address in the settings the check is skipped.
    if (!GameSettings::shared()->has(GameSettings::kServerApiAddressKey))
        return std::string();
    return ServerApi::address(std::string("mod=gamemsg&op=versions&versions=") +
                              GameHelper::sharedGameHelper()->getClientVersion());
}

// Both nodes are looked up on each call and either may be absent. checkVersion shows them and
// showRetryDialog hides them, so the pair follows the state of the check.
void LoadResourcesScene::showLoadingText(bool shown) {
    if (!loadingLayer_)
        return;
    if (engine::Node* tip = loadingLayer_->childByTag(LoadingLayer::kTipTag))
        tip->setVisible(shown);
    if (engine::Node* percent = loadingLayer_->percentageLabel())
        percent->setVisible(shown);
}

void LoadResourcesScene::checkVersion() {
    // Asked again from the retry dialog: the loading text is back while the check runs.
    showLoadingText(true);
    const std::string url = versionQueryUrl();
    if (url.empty()) {
        engine::log("LoadResourcesScene: no server API address set; the version check is skipped");
        // -1 stands for "no usable answer" and goes straight to the update screen without changing
        // the tip first.
        decide(-1);
        return;
    }
    engine::HttpRequest* request = engine::HttpRequest::createGet(
        url, "getversion", [this](engine::HttpResponse* response) { onVersionReply(response); });
    // The scene stays alive until the reply has been handled.
    request->setTarget(this);
    engine::HttpClient::shared().send(request);
}

void LoadResourcesScene::onVersionReply(engine::HttpResponse* response) {
    logCompletion(response);
    // A failed transfer, a reply that is not a JSON object and a refused query all end in the
    // retry dialog. Only an accepted query reaches decide.
    if (!response->succeeded()) {
        showRetryDialog();
        return;
    }
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(response->body());
    // The isObject test is needed as well as the parse: an array or a bare number is valid JSON,
    // but looking up a member by name below requires an object.
    if (!Json::parseFromStream(builder, in, &root, &errors) || !root.isObject()) {
        // Ignoring it would leave the player on the loading screen for good: offer the retry.
        engine::log("LoadResourcesScene: the version reply is not JSON");
        showRetryDialog();
        return;
    }
    int ret = -1;
    const bool hasRet = readInteger(root["ret"], ret);
    const std::string msgText = root["msg"].isString() ? root["msg"].asString()
                                : root["msg"].isInt()  ? std::to_string(root["msg"].asInt())
                                                       : std::string();
    // A missing or unreadable ret counts as a refusal, just like a non-zero one. The reply
    // {"ret":0,"msg":1} passes and leads to decide(1); {"ret":5,"msg":"x"} logs "x" and asks for a
    // retry.
    if (!hasRet || ret != 0) {
        engine::log("Result: ret = %d, msg = %s", ret, msgText.c_str());
        showRetryDialog();
        return;
    }
    int msg = -1;
    // An accepted query with an unreadable msg does not block the player: it becomes -1 and the
    // start goes on.
    if (!readInteger(root["msg"], msg)) {
        engine::log("LoadResourcesScene: version answer msg = %s is not a number; going on", msgText.c_str());
        msg = -1;
    }
    decide(msg);
}

void LoadResourcesScene::showRetryDialog() {
    // Kind 4 is used here with an empty first label and a null first callback, so the only action
    // is the second one, which runs checkVersion again. A repeated failure therefore brings the
    // dialog back.
    YesNoDialog* dialog = YesNoDialog::create(4, content("LoadResSce_8"), "", content("GangActDonate_9"), this, nullptr,
                                              [](engine::Node* target, engine::Node*) {
                                                  if (auto* scene = dynamic_cast<LoadResourcesScene*>(target))
                                                      scene->checkVersion();
                                              });
    if (!dialog)
        return;
    dialog->setTag(kRetryTag);
    // The question replaces the loading text ("connecting ... 0%"), which would read as still going on.
    showLoadingText(false);
    dialog->showOnLoadingLayer();
}

void LoadResourcesScene::decide(int msg) {
    // Takes the scene from the dialog's target instead of capturing it, and does nothing when the
    // target is not this scene.
    auto goOn = [](engine::Node* target, engine::Node*) {
        if (auto* scene = dynamic_cast<LoadResourcesScene*>(target))
            scene->checkResVersion(scene->unpackFlag());
    };
    // 0 ends the start, with leaving the game as the only choice; 1 leaves the choice to the
    // player; 2, -1 and unknown numbers go on to the update screen. A new answer from the server
    // is thus let through until it gets a case here.
    switch (msg) {
    case 0: {
        if (loadingLayer_)
            loadingLayer_->changeTipText(content("LoadResSce_17"));
        YesNoDialog* dialog =
            YesNoDialog::create(4, content("LoadResSce_17"), "", content("LoadResSce_11"), this, nullptr, exitGame);
        if (dialog) {
            dialog->setTag(kUpdateRequiredTag);
            dialog->showOnLoadingLayer();
        }
        return;
    }
    case 1: {
        if (loadingLayer_)
            loadingLayer_->changeTipText(content("LoadResSce_18"));
        auto toStore = [](engine::Node*, engine::Node*) {
            // Only the store channel opens the store page, but the game exits on every channel
            // once the player accepts the update.
            if (AndroidSDK::AndroidSDKHelper::shared()->getGameAccount() == kStoreChannel)
                AndroidSDK::AndroidSDKHelper::shared()->gotoGooglePlay();
            PlatformHelper::shared()->exitGame();
        };
        YesNoDialog* dialog = YesNoDialog::create(3, content("LoadResSce_18"), content("LoadResSce_10"),
                                                  content("LoadResSce_16"), this, toStore, goOn);
        if (dialog) {
            dialog->setTag(kUpdateOfferedTag);
            dialog->showOnLoadingLayer();
        }
        return;
    }
    case 2:
        if (loadingLayer_)
            loadingLayer_->changeTipText(content("LoadResSce_13"));
        checkResVersion(unpackFlag_);
        return;
    case -1:
        checkResVersion(unpackFlag_);
        return;
    default:
        engine::log("LoadResourcesScene: unknown version answer msg = %d; going on", msg);
        checkResVersion(unpackFlag_);
        return;
    }
}

// --- Table loading ---

void LoadResourcesScene::startLoading() {
    FixHelper::sharedFixHelper()->deleteOldDataWhenNewClientVersion();
    GameAudioManager::sharedManager()->proGameStart();
    // The three extra steps follow the tables. With 40 tables the total is 43: steps 0 to 39 read
    // one table each, step 40 loads the common pictures and starts the scripts, and steps 41 and
    // 42 only move the progress.
    totalSteps_ = ConfigDataHelper::sharedConfigDataHelper()->startOpenConfigFile() + 3;
    schedule(
        "loadingFile", [this](float) { loadingFile(); }, kLoadingTick);
    // Does the first step at once instead of waiting for the first tick.
    loadingFile();
}

void LoadResourcesScene::loadingFile() {
    const int total = totalSteps_;
    const int done = doneSteps_;
    // The total is 0 until startLoading has set it; the return also keeps the percentage below
    // from dividing by zero.
    if (total == 0)
        return;
    if (done < total && loadingLayer_) {
        if (done < total - 4)
            loadingLayer_->changeTipText(texts()->formatContentForKey("LoadResSce_14", {done + 1, total - 3}));
        else
            loadingLayer_->changeTipText(texts()->formatContentForKey("LoadResSce_15", {done - total + 4}));
    }
    if (done >= total) {
        // The timer goes first, so the closing work and the handover run once even when handOver
        // finds no login scene and this scene stays.
        unschedule("loadingFile");
        FixHelper::sharedFixHelper()->deleteDownloadFile();
        ConfigDataHelper::sharedConfigDataHelper()->endOpenConfigFile();
        handOver();
        return;
    }
    if (done < total - 3) {
        ConfigDataHelper::sharedConfigDataHelper()->readNextFile();
    } else if (done == total - 3) {
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile("com_ui1");
        TextureHelper::shared()->addSpriteFramesWithPVRGZFile("com_ui2");
        // By this step readNextFile has been called for each counted table and the common pictures
        // have been requested, so the scripts start after both.
        ScriptStartup::startScriptEngine();
    }
    // With 43 steps the first call shows about 2.3 percent and the last one 100. The handover
    // comes on the tick after that, so the full bar is set before the scene is replaced.
    doneSteps_ = done + 1;
    if (loadingLayer_)
        loadingLayer_->changeTheProgress(float(doneSteps_) / float(total) * 100.f);
}

void LoadResourcesScene::handOver() {
    // The login scene is made through the registry, so this file needs no include of its class.
    // The cast rejects both a null part and a part that is not a scene, since the director can
    // only replace one scene with another.
    engine::Node* part = WindowRegistry::shared().createPart(WindowRegistry::kLoginScene, nullptr, 0);
    auto* login = dynamic_cast<engine::Scene*>(part);
    if (!login) {
        engine::log("LoadResourcesScene: no login scene is registered; the resource scene stays");
        return;
    }
    engine::Director::shared().replace(login);
}
