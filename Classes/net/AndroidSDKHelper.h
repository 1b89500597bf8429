#pragma once

#include "platform/HostBridge.h"
#include "platform/KitDelegate.h"

#include <string>

namespace AndroidSDK {

// The receiver of the publisher kit's callbacks (login, payment, logout); every operation does
// nothing by default.
using AndroidSDKHelperDelegate = platform::KitDelegate;

// The game's calls into the publisher's kit (login, payment, user centre, floating button, role
// data, store page and the reports of top-ups, spending, levels and guide steps), made through the
// installed platform::HostBridge, and the one delegate that receives the kit's callbacks.
//
// The kit calls back on a thread of its own: the `post...` entries may be called from any thread
// and hand the callback to the main thread, where it reaches the delegate set at that time (or is
// only logged when there is none). Everything else is for the main thread.
class AndroidSDKHelper {
public:
    static AndroidSDKHelper* shared();

    // Null clears the slot. At most one delegate at a time; a screen sets itself when it enters and
    // clears the slot when it leaves.
    void setAndroidSDKHelperDelegate(AndroidSDKHelperDelegate* delegate) { delegate_ = delegate; }
    AndroidSDKHelperDelegate* getAndroidSDKHelperDelegate() const { return delegate_; }

    void showLogin();
    void showPay(float amount, int product, int serverId, const char* openId, const char* roleId, const char* billNo,
                 int gold, int vipLevel, int level, const char* guildName, const char* roleName,
                 const char* serverName);
    void submitExtendData(const char* roleId, const char* roleName, int level, int serverId, const char* serverName);
    void showUserCenter();
    void gotoGooglePlay();
    void showSdkFloatButton(bool shown);
    void setDebugMode();
    void showPause();
    std::string getZelkUAID();
    std::string getZelkUWID();
    int getGameAccount();
    void onTopup(int amount, int gold);
    void onConsumeCredits(int amount, int gold);
    void onAchieveLevel(int level);
    void onCompleteTutorial(int step);
    void checkGameUpdate() {}

    // --- The kit's callbacks (any thread) ---
    static void postLoginSuccess(const std::string& uid, const std::string& key, const std::string& gameId);
    static void postPaySuccess(bool ok, const std::string& text);
    static void postLogout();

    // --- Delivery on the main thread ---
    void deliverLoginSuccess(const std::string& uid, const std::string& key, const std::string& gameId);
    void deliverPaySuccess(bool ok, const std::string& text);
    void deliverLogout();

private:
    AndroidSDKHelper() = default;
    AndroidSDKHelperDelegate* delegate_ = nullptr;
};

} // namespace AndroidSDK
