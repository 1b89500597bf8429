// Entry points that the Android host calls when it loads the library.
#include <jni.h>

namespace {
JavaVM* gJavaVm = nullptr;
}

// Records the Java VM for later calls into the host and asks for JNI 1.4.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    gJavaVm = vm;
    return JNI_VERSION_1_4;
}
