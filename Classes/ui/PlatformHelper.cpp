/*
 * Passes the game's requests to the host as named calls and turns the host's pause and resume
 * notices into frame-rate changes and, if needed, a reconnect. A pause stores its second in
 * pauseTime_, and the resume compares the time away with a threshold. A long enough absence
 * schedules reConnet on the running scene, which restarts the connection thread. The isInGame flag
 * of the design configuration guards the frame rate, the scheduling and the reconnect itself.
 */
#include "ui/PlatformHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/HostCalls.h"
#include "net/MessageCenter.h"
#include "net/SocketHelper.h"
#include "platform/HostBridge.h"
#include "records/GlobalDataHelper.h"
#include "records/TeamDataObject.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XWebViewLayer.h"

#include <algorithm>
#include <ctime>

using platform::HostBridge;
using platform::HostValue;

namespace {

std::function<long long()>& secondsClock() {
    // A static inside the function exists from the first use on, whatever the order in which other
    // statics are set up. It stays empty until setSecondsClock fills it.
    static std::function<long long()> clock;
    return clock;
}

constexpr const char* kUtility = HostBridge::kUtilityClass;

} // namespace

PlatformHelper* PlatformHelper::m_PlatformHelper = nullptr;

PlatformHelper* PlatformHelper::shared() {
    // The initialiser runs once, on the first call, and sets m_PlatformHelper along with the local
    // pointer. The instance is not deleted.
    static PlatformHelper* helper = m_PlatformHelper = new PlatformHelper();
    return helper;
}

void PlatformHelper::installServices() {
    GameHelper::sharedGameHelper()->services().openBrowser = [](const char* url) { shared()->openBrowser(url); };
}

long long PlatformHelper::nowSeconds() {
    // An empty clock means the system time, so setSecondsClock(nullptr) returns to it.
    if (secondsClock())
        return secondsClock()();
    return static_cast<long long>(std::time(nullptr));
}

void PlatformHelper::setSecondsClock(std::function<long long()> clock) {
    secondsClock() = std::move(clock);
}

bool PlatformHelper::isInTeamThatReconnectsAtOnce() {
    TeamDataObject* team = screenkit::store()->teamdata;
    // Having no team counts as false, which leaves the longer threshold in force.
    return team && (team->type == 1 || team->type == 2);
}

void PlatformHelper::resetForTests() {
    pauseTime_ = 0;
    rechargeScreenShown_ = false;
    setSecondsClock(nullptr);
}

int PlatformHelper::getGameInstallChannel() {
    return HostCalls::callInt(kUtility, "getGameInstallChannel");
}

std::string PlatformHelper::getPushDeviceToken() {
    return HostCalls::callText(kUtility, "getPushDeviceToken");
}

std::string PlatformHelper::getMid() {
    return HostCalls::callText(kUtility, "getMid");
}

std::string PlatformHelper::getDeviceId() {
    return HostCalls::callText(kUtility, "getDeviceId");
}

std::string PlatformHelper::getMac() {
    return HostCalls::callText(kUtility, "getMac");
}

void PlatformHelper::exitGame() {
    engine::Director::shared().end();
    HostCalls::call(kUtility, "exitGame", "()V", {});
}

void PlatformHelper::startPortal(const char* url) {
    HostCalls::call(kUtility, "startPortal", "(Ljava/lang/String;)V", {HostCalls::text(url)});
}

void PlatformHelper::openKorvaneSDKView(const char* first, int firstValue, const char* second, int secondValue,
                                        const char* third) {
    // The signature names the argument types in order (text, int, text, int, text) and a void
    // result. The list below must match it in number, order and type.
    HostCalls::call(kUtility, "openKorvaneSDKView", "(Ljava/lang/String;ILjava/lang/String;ILjava/lang/String;)V",
                    {HostCalls::text(first), HostValue::ofInt(firstValue), HostCalls::text(second),
                     HostValue::ofInt(secondValue), HostCalls::text(third)});
}

std::string PlatformHelper::downloadFolder() {
    return engine::FileUtils::shared().writablePath() + "loaddir/";
}

namespace {

// A path that names something inside the folder it is taken relative to: not empty, not absolute,
// no "." or ".." component, no backslash (a separator on some hosts).
bool staysInsideFolder(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos)
        return false;
    std::size_t start = 0;
    // Running up to and including the size lets a trailing slash show up as an empty last part, so
    // "a/b/" is refused just like "a//b".
    while (start <= path.size()) {
        // The last part has no slash after it; find then returns npos and min cuts that to the
        // length. "v2/app.apk" gives "v2" and "app.apk", after which start is 11, past the length
        // of 10, and the loop ends.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

void PlatformHelper::installNewPackage(const char* path) {
    // A null path skips this check and is passed on as a null text, not as the bare download
    // folder.
    if (path && !staysInsideFolder(path)) {
        engine::log("PlatformHelper: refused to install a package outside the download folder: %s", path);
        return;
    }
    const std::string fullPath = path ? downloadFolder() + path : std::string();
    HostCalls::call(kUtility, "installNewPackage", "(Ljava/lang/String;)V",
                    {HostCalls::text(path ? fullPath.c_str() : nullptr)});
}

void PlatformHelper::openBrowser(const char* url) {
    // Null is let through to the call below, which receives it as a null text.
    if (url && !XWebViewLayer::isWebAddress(url)) {
        engine::log("PlatformHelper: refused to open an address that is not http or https in the browser");
        return;
    }
    HostCalls::call(kUtility, "openBrowser", "(Ljava/lang/String;)V", {HostCalls::text(url)});
}

void PlatformHelper::onPauseForAndroid() {
    onPauseForAndroidAt(nowSeconds());
}

void PlatformHelper::onResumeForAndroid() {
    onResumeForAndroidAt(nowSeconds());
}

void PlatformHelper::onPauseForAndroidAt(long long second) {
    // In the game the loop drops to two frames a second while paused. The pause second is stored
    // in either case.
    if (design::config()->isInGame)
        engine::Director::shared().setFrameInterval(0.5);
    pauseTime_ = static_cast<int>(second);
}

void PlatformHelper::onResumeForAndroidAt(long long second) {
    if (design::config()->isInGame) {
        // Back to 30 frames a second, undoing the half-second interval set on pause.
        engine::Director::shared().setFrameInterval(1.0 / 30.0);
        if (!rechargeScreenShown_)
            SceneManager::sharedSceneManager()->closeLayerWhenReconnect();
    }
    const long long threshold = isInTeamThatReconnectsAtOnce() ? 0 : kResumeReconnectSeconds;
    // The comparison is strict. Away for 180 s keeps the connection and 181 s renews it; in a team
    // of type 1 or 2 a single second is enough, while a return within the same second is not.
    if (second - pauseTime_ > threshold)
        reConnetWhenBackFronBackground();
    // A second resume without a pause in between measures from this one, so the same absence is
    // not counted twice.
    pauseTime_ = static_cast<int>(second);
}

void PlatformHelper::reConnetWhenBackFronBackground() {
    if (!design::config()->isInGame)
        return;
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) {
        engine::log("PlatformHelper: no running scene to schedule the reconnect on");
        return;
    }
    // Two resumes in quick succession lead to one reconnect, as the pending one is left to run.
    if (engine::Director::shared().scheduler().isScheduled(scene, kReconnectKey))
        return;
    scene->scheduleOnce(
        kReconnectKey, [](float) { PlatformHelper::shared()->reConnet(); }, kReconnectDelay);
}

void PlatformHelper::reConnet() {
    ConfigDataHelper* config = design::config();
    // Checked again because the scheduled call runs half a second later and the flag may have
    // changed by then.
    if (!config->isInGame)
        return;
    config->isReconnecting = true;
    // The queue is emptied before the new thread starts; doing it afterwards could discard the
    // first responses of the new connection.
    MessageCenter::shared()->removeAllMessage();
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    // The old thread is told to exit before another is started, so the two do not serve the
    // connection side by side.
    socket->exitConnectThread();
    socket->startConnectThread();
    if (engine::Scene* scene = engine::Director::shared().runningScene())
        scene->removeChildByTag(SceneManager::kReconnectDialogTag, true);
}
