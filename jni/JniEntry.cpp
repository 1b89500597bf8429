// Entry points that the Android host calls: the library's load, the renderer's calls (first init,
// one frame, touches, keys, text, the engine's background and foreground), the host utility class's
// pause and resume notices, and the publisher kit's callbacks. Each one only translates its
// arguments into a call of ClientEntry, PlatformHelper or AndroidSDKHelper.
#include "JniHostBridge.h"

#include "app/ClientEntry.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "net/AndroidSDKHelper.h"
#include "ui/PlatformHelper.h"

#include <jni.h>

#include <memory>

namespace {
JavaVM* gJavaVm = nullptr;
std::unique_ptr<JniHostBridge> gBridge;

// Android's key codes of the back and menu keys.
constexpr int kBackKeyCode = 4;
constexpr int kMenuKeyCode = 82;
} // namespace

// Records the Java VM, installs the host bridge and asks for JNI 1.4.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    gJavaVm = vm;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK && env) {
        gBridge = std::make_unique<JniHostBridge>(vm, env);
        platform::HostBridge::install(gBridge.get());
    }
    return JNI_VERSION_1_4;
}

// --- The renderer (the thread that drives the engine) ---

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                                      jint height) {
    ClientEntry::shared().nativeInit(width, height);
}

extern "C" JNIEXPORT jboolean JNICALL Java_com_korvanegame_helper_GameRenderer_nativeRender(JNIEnv*, jclass,
                                                                                            jfloat seconds) {
    return ClientEntry::shared().frame(seconds) ? JNI_TRUE : JNI_FALSE;
}

// Phase 0 began, 1 moved, 2 ended, 3 cancelled; surface pixels.
extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_GameRenderer_nativeTouch(JNIEnv*, jclass, jint phase,
                                                                                       jint id, jfloat x, jfloat y) {
    if (phase < 0 || phase > 3) {
        engine::log("nativeTouch: unknown phase %d", int(phase));
        return;
    }
    ClientEntry::shared().touch(static_cast<engine::TouchPhase>(phase), id, x, y);
}

extern "C" JNIEXPORT jboolean JNICALL Java_com_korvanegame_helper_GameRenderer_nativeKeyDown(JNIEnv*, jclass,
                                                                                             jint keyCode) {
    if (keyCode == kBackKeyCode)
        ClientEntry::shared().backKey();
    else if (keyCode == kMenuKeyCode)
        ClientEntry::shared().menuKey();
    else
        return JNI_FALSE;
    return JNI_TRUE;
}

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_GameRenderer_nativeInsertText(JNIEnv* env, jclass,
                                                                                            jstring text) {
    ClientEntry::shared().insertText(JniHostBridge::toText(env, text));
}

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_GameRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    ClientEntry::shared().deleteBackward();
}

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    ClientEntry::shared().enterBackground();
}

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    ClientEntry::shared().enterForeground();
}

// --- The host utility class (the host's own thread): handed to the main thread with the second
// at which the host made the call ---

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_GameHostHelper_onPauseForAndroid(JNIEnv*, jclass) {
    const long long second = PlatformHelper::nowSeconds();
    engine::MainThreadQueue::shared().post([second] { PlatformHelper::shared()->onPauseForAndroidAt(second); });
}

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_GameHostHelper_onResumeForAndroid(JNIEnv*, jclass) {
    const long long second = PlatformHelper::nowSeconds();
    engine::MainThreadQueue::shared().post([second] { PlatformHelper::shared()->onResumeForAndroidAt(second); });
}

// --- The publisher kit's callbacks (any thread) ---

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_QuDaoSDKHelper_doSDKLoginSuccess(JNIEnv* env, jclass,
                                                                                               jstring uid, jstring key,
                                                                                               jstring gameId) {
    AndroidSDK::AndroidSDKHelper::postLoginSuccess(JniHostBridge::toText(env, uid), JniHostBridge::toText(env, key),
                                                   JniHostBridge::toText(env, gameId));
}

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_QuDaoSDKHelper_doSDKPaySuccess(JNIEnv* env, jclass,
                                                                                             jboolean ok,
                                                                                             jstring text) {
    AndroidSDK::AndroidSDKHelper::postPaySuccess(ok == JNI_TRUE, JniHostBridge::toText(env, text));
}

extern "C" JNIEXPORT void JNICALL Java_com_korvanegame_helper_QuDaoSDKHelper_doSDKLogoutSuccess(JNIEnv*, jclass) {
    AndroidSDK::AndroidSDKHelper::postLogout();
}
