#pragma once

#include "platform/HostBridge.h"

#include <jni.h>

// The bridge of the Android host: static methods of the host's utility class and of the publisher
// kit's class, called through JNI. The classes are looked up once, when the library is loaded (on
// the host's own thread, where the application's classes can be found); a method is looked up at
// each call, and a missing one calls nothing. Any thread that calls is attached to the VM first.
class JniHostBridge : public platform::HostBridge {
public:
    // Looks the two classes up with the loading thread's environment.
    JniHostBridge(JavaVM* vm, JNIEnv* env);
    ~JniHostBridge() override;
    JniHostBridge(const JniHostBridge&) = delete;
    JniHostBridge& operator=(const JniHostBridge&) = delete;

    bool displayWebView(int x, int y, int width, int height) override;
    bool updateURL(const std::string& url) override;
    bool removeWebView() override;
    bool callStatic(const std::string& className, const std::string& method, const std::string& signature,
                    const std::vector<platform::HostValue>& arguments, platform::HostValue* result) override;

    // A new UTF-8 text of a Java string ("" for null).
    static std::string toText(JNIEnv* env, jstring text);

private:
    JNIEnv* environment();
    jclass classNamed(const std::string& className) const;

    JavaVM* vm_;
    jclass utility_ = nullptr;
    jclass kit_ = nullptr;
};
