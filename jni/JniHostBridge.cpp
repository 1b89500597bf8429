/*
 * Turns calls from the engine into static JNI calls on two Java classes, whose global references
 * are taken in the constructor and released in the destructor. The web view methods are
 * fixed-signature wrappers around callStatic, which does the work: it checks the signature against
 * the arguments, gets the calling thread's environment, finds the method, converts the arguments,
 * calls and converts the answer. The signature text therefore drives both conversions and must
 * agree with the Java declaration.
 */
#include "JniHostBridge.h"

#include "engine/base/Log.h"

namespace {

// The result outlives the native call and may be used on other threads, which a local reference
// from FindClass may not. The caller owns it and has to delete it.
jclass globalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) {
        // A failed lookup leaves a Java exception pending, and most JNI functions must not be
        // called until it is cleared.
        env->ExceptionClear();
        engine::log("JniHostBridge: the host has no class %s", name);
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// The parameter codes of a signature ("I", "F", "Z", "S" for a string) and its result code; false
// for a signature of other kinds.
bool parseSignature(const std::string& signature, std::string& parameters, char& result) {
    if (signature.empty() || signature[0] != '(')
        return false;
    // Walks the text between the brackets, adding one letter per parameter:
    // "(ILjava/lang/String;)Z" gives parameters "IS" and result 'Z'. Letters are appended, so the
    // caller passes in an empty string.
    std::size_t at = 1;
    const std::string text = "Ljava/lang/String;";
    while (at < signature.size() && signature[at] != ')') {
        const char code = signature[at];
        if (code == 'I' || code == 'F' || code == 'Z') {
            parameters += code;
            ++at;
        } else if (signature.compare(at, text.size(), text) == 0) {
            parameters += 'S';
            at += text.size();
        } else {
            return false;
        }
    }
    // The text ended before a closing bracket.
    if (at >= signature.size())
        return false;
    const std::string rest = signature.substr(at + 1);
    if (rest == "V" || rest == "I" || rest == "F" || rest == "Z")
        result = rest[0];
    else if (rest == text)
        result = 'S';
    else
        return false;
    return true;
}

} // namespace

// A class that is not found leaves its member null, and later calls on it return false instead of
// failing here.
JniHostBridge::JniHostBridge(JavaVM* vm, JNIEnv* env) : vm_(vm) {
    utility_ = globalClass(env, kUtilityClass);
    kit_ = globalClass(env, kKitClass);
}

JniHostBridge::~JniHostBridge() {
    if (JNIEnv* env = environment()) {
        if (utility_)
            env->DeleteGlobalRef(utility_);
        if (kit_)
            env->DeleteGlobalRef(kit_);
    }
}

// An environment belongs to one thread, so it is asked for at each use and not kept in a member.
// GetEnv fails on a thread the VM does not know, which is then attached; null means that attaching
// failed too.
JNIEnv* JniHostBridge::environment() {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK)
        return env;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return nullptr;
    return env;
}

// Null stands both for a name that is neither class and for a class the host lacks; callStatic
// treats the two alike.
jclass JniHostBridge::classNamed(const std::string& className) const {
    if (className == kUtilityClass)
        return utility_;
    if (className == kKitClass)
        return kit_;
    return nullptr;
}

std::string JniHostBridge::toText(JNIEnv* env, jstring text) {
    if (!text)
        return std::string();
    // The characters belong to the VM until released, hence the copy first. A null here means the
    // VM could not supply them, and the result is then empty.
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy = chars ? chars : "";
    if (chars)
        env->ReleaseStringUTFChars(text, chars);
    return copy;
}

bool JniHostBridge::displayWebView(int x, int y, int width, int height) {
    using platform::HostValue;
    return callStatic(kUtilityClass, "displayWebView", "(IIII)V",
                      {HostValue::ofInt(x), HostValue::ofInt(y), HostValue::ofInt(width), HostValue::ofInt(height)},
                      nullptr);
}

bool JniHostBridge::updateURL(const std::string& url) {
    return callStatic(kUtilityClass, "updateURL", "(Ljava/lang/String;)V", {platform::HostValue::ofText(url)}, nullptr);
}

bool JniHostBridge::removeWebView() {
    return callStatic(kUtilityClass, "removeWebView", "()V", {}, nullptr);
}

// True means that the method was found and called, even if it threw; false means that no call was
// made and result was not touched. For a 'V' signature a non-null result receives a default
// HostValue.
bool JniHostBridge::callStatic(const std::string& className, const std::string& method, const std::string& signature,
                               const std::vector<platform::HostValue>& arguments, platform::HostValue* result) {
    std::string parameters;
    char resultCode = 'V';
    // There is one letter per parameter, so comparing the lengths compares the counts, and the
    // loop below can use one index for both.
    if (!parseSignature(signature, parameters, resultCode) || parameters.size() != arguments.size()) {
        engine::log("JniHostBridge: %s%s does not match its arguments", method.c_str(), signature.c_str());
        return false;
    }
    JNIEnv* env = environment();
    jclass target = classNamed(className);
    if (!env || !target)
        return false;
    jmethodID id = env->GetStaticMethodID(target, method.c_str(), signature.c_str());
    if (!id) {
        // A missing method also leaves an exception pending, which would disturb the thread's next
        // JNI call.
        env->ExceptionClear();
        return false;
    }
    std::vector<jvalue> values(arguments.size());
    std::vector<jstring> strings;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const platform::HostValue& argument = arguments[i];
        switch (parameters[i]) {
        case 'I':
            values[i].i = argument.intValue;
            break;
        case 'F':
            values[i].f = argument.floatValue;
            break;
        case 'Z':
            values[i].z = argument.boolValue ? JNI_TRUE : JNI_FALSE;
            break;
        // Only 'S' reaches this case, as parseSignature yields no other letter. A null argument
        // becomes a Java null, distinct from an empty string.
        default: {
            jstring text = argument.isNull ? nullptr : env->NewStringUTF(argument.text.c_str());
            strings.push_back(text);
            values[i].l = text;
            break;
        }
        }
    }
    const jvalue* pointer = values.empty() ? nullptr : values.data();
    platform::HostValue answer;
    switch (resultCode) {
    case 'V':
        env->CallStaticVoidMethodA(target, id, pointer);
        break;
    case 'I':
        answer = platform::HostValue::ofInt(env->CallStaticIntMethodA(target, id, pointer));
        break;
    case 'F':
        answer = platform::HostValue::ofFloat(env->CallStaticFloatMethodA(target, id, pointer));
        break;
    case 'Z':
        answer = platform::HostValue::ofBool(env->CallStaticBooleanMethodA(target, id, pointer) == JNI_TRUE);
        break;
    default: {
        auto text = static_cast<jstring>(env->CallStaticObjectMethodA(target, id, pointer));
        answer = platform::HostValue::ofText(toText(env, text));
        // toText gives "" for null as well, so this flag is what tells the two apart.
        answer.isNull = text == nullptr;
        if (text)
            env->DeleteLocalRef(text);
        break;
    }
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        engine::log("JniHostBridge: %s threw", method.c_str());
    }
    // Local references are otherwise freed only when control returns to Java, which on a natively
    // attached thread may be much later, so they would pile up.
    for (jstring text : strings)
        if (text)
            env->DeleteLocalRef(text);
    if (result)
        *result = answer;
    return true;
}
