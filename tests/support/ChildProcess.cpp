/*
 * Runs a program in a forked child and collects its exit code and output. The child redirects its
 * output, closes other descriptors, sets its environment and folder, and then becomes the program.
 * The parent polls until it ends or its time is up. Each started process should be finished once,
 * or it stays unreaped.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace testsupport {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int openOutput(const std::string& path) {
    return ::open(path.empty() ? "/dev/null" : path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

} // namespace

pid_t ChildProcess::start(const std::vector<std::string>& arguments, const Options& options) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // The child. Tests fork before they start threads of their own, so it may use the C library.
    const int out = openOutput(options.outPath);
    // Equal paths share one descriptor and so one write position; two separate ones would
    // overwrite each other's text.
    const int err = options.errPath == options.outPath ? out : openOutput(options.errPath);
    if (out >= 0)
        ::dup2(out, 1);
    if (err >= 0)
        ::dup2(err, 2);
    // Also closes the two originals just duplicated; -1 matches no descriptor.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != options.keepOpen)
            ::close(fd);
    for (const std::string& entry : options.environment) {
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos)
            ::unsetenv(entry.c_str());
        else
            ::setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
    if (!options.workingFolder.empty() && ::chdir(options.workingFolder.c_str()) != 0)
        ::_exit(126);
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    // execv needs the closing null. It takes argv[0] as a path and does not search PATH.
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

int ChildProcess::finish(pid_t pid, int seconds) {
    if (pid < 0)
        return -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    // With WNOHANG, 0 means still running.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The blocking wait after the kill reaps the child.
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ChildProcess::Result ChildProcess::run(const std::vector<std::string>& arguments, const std::string& folder,
                                       Options options, int seconds) {
    // The folder is joined without a separator, so it must end in a slash. Paths the caller set
    // are replaced.
    options.outPath = folder + "child.out";
    options.errPath = folder + "child.err";
    Result result;
    result.code = finish(start(arguments, options), seconds);
    result.out = readFile(options.outPath);
    result.err = readFile(options.errPath);
    return result;
}

} // namespace testsupport
