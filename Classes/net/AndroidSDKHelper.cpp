/*
 * Carries the game's requests to the publisher's kit and brings the kit's answers back to the
 * current delegate. Outgoing methods pack their arguments into host values and name a method of
 * the kit class together with its JNI signature. Answers take two steps: a static post method
 * queues a copy of the data, and the matching deliver method later runs from that queue and calls
 * the delegate. Both directions share the single helper object returned by shared().
 */
#include "net/AndroidSDKHelper.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "net/HostCalls.h"
#include "platform/HostBridge.h"

using platform::HostValue;

namespace AndroidSDK {

namespace {
// The outgoing calls below all go to this class. Method names and signatures are plain strings, so
// the compiler cannot notice when they no longer match the kit.
constexpr const char* kKit = platform::HostBridge::kKitClass;

// For kit methods that take nothing and return nothing, which is what "()V" says.
void callVoid(const char* method) {
    HostCalls::call(kKit, method, "()V", {});
}
} // namespace

AndroidSDKHelper* AndroidSDKHelper::shared() {
    // Created on first use and never deleted, so a queued callback can always reach it.
    static AndroidSDKHelper* helper = new AndroidSDKHelper();
    return helper;
}

void AndroidSDKHelper::showLogin() {
    callVoid("sdkLogin");
}

void AndroidSDKHelper::showPay(float amount, int product, int serverId, const char* openId, const char* roleId,
                               const char* billNo, int gold, int vipLevel, int level, const char* guildName,
                               const char* roleName, const char* serverName) {
    HostCalls::call(kKit, "sdkPay",
                    "(FIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;IIILjava/lang/String;Ljava/lang/"
                    "String;Ljava/lang/String;)V",
                    {HostValue::ofFloat(amount), HostValue::ofInt(product), HostValue::ofInt(serverId),
                     HostCalls::text(openId), HostCalls::text(roleId), HostCalls::text(billNo), HostValue::ofInt(gold),
                     HostValue::ofInt(vipLevel), HostValue::ofInt(level), HostCalls::text(guildName),
                     HostCalls::text(roleName), HostCalls::text(serverName)});
}

void AndroidSDKHelper::submitExtendData(const char* roleId, const char* roleName, int level, int serverId,
                                        const char* serverName) {
    // Two texts, two ints and a text; level and serverId are both ints, so swapping them would go
    // unnoticed.
    HostCalls::call(kKit, "sdkSubmitExtendData", "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;)V",
                    {HostCalls::text(roleId), HostCalls::text(roleName), HostValue::ofInt(level),
                     HostValue::ofInt(serverId), HostCalls::text(serverName)});
}

void AndroidSDKHelper::showUserCenter() {
    callVoid("sdkShowUserCenter");
}

void AndroidSDKHelper::gotoGooglePlay() {
    callVoid("gotoGooglePlayInfoPage");
}

void AndroidSDKHelper::showSdkFloatButton(bool shown) {
    HostCalls::call(kKit, "sdkShowFloatButton", "(Z)V", {HostValue::ofBool(shown)});
}

void AndroidSDKHelper::setDebugMode() {
    callVoid("sdkSetDebugMode");
}

void AndroidSDKHelper::showPause() {
    callVoid("sdkPause");
}

std::string AndroidSDKHelper::getZelkUAID() {
    return HostCalls::callText(kKit, "sdkGetZelkuaid");
}

std::string AndroidSDKHelper::getZelkUWID() {
    return HostCalls::callText(kKit, "sdkGetZelkuwid");
}

int AndroidSDKHelper::getGameAccount() {
    return HostCalls::callInt(kKit, "sdkGetGameAcount");
}

void AndroidSDKHelper::onTopup(int amount, int gold) {
    HostCalls::call(kKit, "onTouup", "(II)V", {HostValue::ofInt(amount), HostValue::ofInt(gold)});
}

void AndroidSDKHelper::onConsumeCredits(int amount, int gold) {
    HostCalls::call(kKit, "onConsumeCredits", "(II)V", {HostValue::ofInt(amount), HostValue::ofInt(gold)});
}

void AndroidSDKHelper::onAchieveLevel(int level) {
    HostCalls::call(kKit, "onAchieveLevel", "(I)V", {HostValue::ofInt(level)});
}

void AndroidSDKHelper::onCompleteTutorial(int step) {
    HostCalls::call(kKit, "onCompleteTutorial", "(I)V", {HostValue::ofInt(step)});
}

// The strings are captured by value because the caller's references may be gone by the time the
// queue runs the function.
void AndroidSDKHelper::postLoginSuccess(const std::string& uid, const std::string& key, const std::string& gameId) {
    engine::MainThreadQueue::shared().post(
        [uid, key, gameId] { AndroidSDKHelper::shared()->deliverLoginSuccess(uid, key, gameId); });
}

void AndroidSDKHelper::postPaySuccess(bool ok, const std::string& text) {
    engine::MainThreadQueue::shared().post([ok, text] { AndroidSDKHelper::shared()->deliverPaySuccess(ok, text); });
}

void AndroidSDKHelper::postLogout() {
    engine::MainThreadQueue::shared().post([] { AndroidSDKHelper::shared()->deliverLogout(); });
}

// The uid and the key are the player's credentials: neither is logged.
void AndroidSDKHelper::deliverLoginSuccess(const std::string& uid, const std::string& key, const std::string& gameId) {
    // Looked up at delivery and not when posting, so a screen that left in between is not called.
    // Without a delegate the login is dropped, not kept for the next one.
    AndroidSDKHelperDelegate* delegate = getAndroidSDKHelperDelegate();
    if (!delegate) {
        engine::log("getAndroidSDKHelperDelegate = false");
        return;
    }
    delegate->onAndroidLoginSuccess(uid, key, gameId);
}

// Passes ok on unchanged: despite the name, a payment that did not succeed also arrives here, with
// ok false.
void AndroidSDKHelper::deliverPaySuccess(bool ok, const std::string& text) {
    AndroidSDKHelperDelegate* delegate = getAndroidSDKHelperDelegate();
    if (!delegate) {
        engine::log("getAndroidSDKHelperDelegate = false");
        return;
    }
    delegate->onAndroidPaySuccess(ok, text);
}

void AndroidSDKHelper::deliverLogout() {
    engine::log("Java_com_korvanegame_helper_QuDaoSDKHelper_doSDKLogoutSuccess");
    AndroidSDKHelperDelegate* delegate = getAndroidSDKHelperDelegate();
    if (!delegate) {
        engine::log("getAndroidSDKHelperDelegate = false");
        return;
    }
    engine::log("getAndroidSDKHelperDelegate = true");
    delegate->onAndroidLogoutCallback();
}

} // namespace AndroidSDK
