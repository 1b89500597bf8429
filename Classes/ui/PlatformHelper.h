#pragma once

#include <functional>
#include <string>

// The game's calls into its host (device and channel identifiers, browser, portal pages, package
// installation, exit), made through the installed platform::HostBridge, and the host's pause and
// resume notices with the reconnect they may lead to. A call the host does not offer, or made while
// no bridge is installed, logs one line and yields the empty result (0 or ""); a call with a text
// argument does nothing when the text is null. Main thread only.
class PlatformHelper {
public:
    // Away longer than this (seconds) on the host's resume: the connection is renewed.
    static constexpr int kResumeReconnectSeconds = 180;
    static constexpr float kReconnectDelay = 0.5f;
    static constexpr const char* kReconnectKey = "PlatformHelper::reConnet";

    static PlatformHelper* shared();
    // Fills the shared helper's browser hook (GameHelper's services) with openBrowser.
    static void installServices();
    // The instance shared() made (null before its first call), as scripts read it.
    static PlatformHelper* m_PlatformHelper;

    // --- Host calls ---
    int getGameInstallChannel();
    std::string getPushDeviceToken();
    std::string getMid();
    std::string getDeviceId();
    std::string getMac();
    // Ends the director first, then asks the host to exit.
    void exitGame();
    void startPortal(const char* url);
    void openKorvaneSDKView(const char* first, int firstValue, const char* second, int secondValue, const char* third);
    // The package file at `path`, relative to the download folder ("loaddir/" of the writable
    // folder): the host receives its full path there. An absolute path or one with a ".."
    // component is refused with a log line, as the path may come from a script.
    void installNewPackage(const char* path);
    // Only http and https addresses reach the host's browser (as for the web view); others are
    // refused with a log line.
    void openBrowser(const char* url);
    // The download folder that installNewPackage resolves its paths in ("<writable>loaddir/").
    static std::string downloadFolder();
    void setScreenAllwayBright() {}
    std::string getIPAddress() { return std::string(); }

    // --- Life cycle ---
    void onPauseForAndroid();
    void onResumeForAndroid();
    // The same with the second at which the host made the call (a call handed over from another
    // thread runs later than it was made).
    void onPauseForAndroidAt(long long second);
    void onResumeForAndroidAt(long long second);
    // When the game scene has been entered: the reconnect, once, 0.5 s from now on the running
    // scene (nothing when one is already pending there).
    void reConnetWhenBackFronBackground();
    // Renews the connection: drops the queued responses, closes and reopens the connection and
    // removes the reconnect dialog. Nothing before the game scene has been entered.
    void reConnet();

    // Set while the recharge screen is shown: a return from the payment kit keeps the windows.
    void setRechargeScreenShown(bool shown) { rechargeScreenShown_ = shown; }
    bool isRechargeScreenShown() const { return rechargeScreenShown_; }
    int pauseTime() const { return pauseTime_; }

    // Whole seconds of the wall clock; the clock can be replaced (tests run on a manual one).
    static long long nowSeconds();
    static void setSecondsClock(std::function<long long()> clock);
    // The team types that renew the connection after any whole second away.
    static bool isInTeamThatReconnectsAtOnce();

    void resetForTests();

private:
    PlatformHelper() = default;
    int pauseTime_ = 0;
    bool rechargeScreenShown_ = false;
};
