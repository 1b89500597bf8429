// Loads libgame.so in a JVM (Debian's JDK) and drives it through its JNI entry points with the Java
// classes of tests/jni/java, which print what the library asked of the host and the kit.
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The JDK's java program: $JAVA_HOME/bin/java, else the one of the system.
std::string javaProgram() {
    if (const char* home = std::getenv("JAVA_HOME"); home && *home && exists(std::string(home) + "/bin/java"))
        return std::string(home) + "/bin/java";
    for (const char* candidate : {"/usr/bin/java", "/usr/lib/jvm/default-java/bin/java"})
        if (exists(candidate))
            return candidate;
    return std::string();
}

TEST(JniEntryTest, AJvmLoadsTheLibraryAndDrivesItsEntryPointsAndKitCallbacks) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer build of libgame.so cannot be loaded by a plain JVM";
#endif
    const std::string build =
        std::filesystem::absolute(std::getenv("GAME_BUILD_DIR") ? std::getenv("GAME_BUILD_DIR") : ".").string();
    const std::string java = javaProgram();
    const std::string classes = build + "/jni/classes";
    if (java.empty() || !exists(classes + "/JniSmoke.class") || !exists(build + "/jni/libgame.so"))
        GTEST_SKIP() << "no JDK installed (or libgame.so and the test classes not built): the JNI test is skipped";

    testsupport::TempFolder folder;
    testsupport::ChildProcess::Options options;
    options.outPath = options.errPath = folder.path() + "jvm.log";
    options.workingFolder = folder.path();
    const pid_t pid = testsupport::ChildProcess::start(
        {java, "-Djava.library.path=" + build + "/jni", "-cp", classes, "JniSmoke"}, options);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(testsupport::ChildProcess::finish(pid, 60), 0) << readFile(folder.path() + "jvm.log");
    const std::string log = readFile(folder.path() + "jvm.log");
    // The resource scene's start-up report asks the kit and the host; the back key is handled,
    // another key is not; the kit's callbacks from its own thread arrive on the main thread with no
    // delegate set; the second first init reports the lost drawing context. (The JVM's and the
    // library's lines share the file but not a buffer, so only their presence is checked.)
    const char* const expected[] = {
        "kit: sdkGetZelkuaid()",
        "host: getMac()",
        "LoadResourcesScene: no server API address set; the version check is skipped",
        "back key handled: true",
        "other key handled: false",
        "Java_com_korvanegame_helper_QuDaoSDKHelper_doSDKLogoutSuccess",
        "getAndroidSDKHelperDelegate = false",
        "ClientEntry: the drawing context was made again (640 x 480)",
        "smoke done",
    };
    for (const char* line : expected)
        EXPECT_NE(log.find(line), std::string::npos) << "missing: " << line << "\n" << log;
    // The login callback carried the player's credentials: they are not logged.
    EXPECT_EQ(log.find("key-1"), std::string::npos) << log;
    EXPECT_EQ(log.find("uid-1"), std::string::npos) << log;
}

} // namespace
