#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// A program run as a child process, its output in files, for tests that drive the programs the
// build makes as a user would.
class ChildProcess {
public:
    struct Options {
        // Entries "NAME=VALUE" are set; an entry "NAME" alone removes the variable.
        std::vector<std::string> environment;
        // The child's working folder ("" = the test's).
        std::string workingFolder;
        // Where stdout and stderr go (the same file when equal; "" = /dev/null).
        std::string outPath;
        std::string errPath;
        // A descriptor the child keeps open (-1 = none).
        int keepOpen = -1;
    };
    struct Result {
        int code = -1; // the exit code; -1 when killed or crashed
        std::string out;
        std::string err;
    };

    // Starts `arguments[0]` with the arguments; the process id, -1 when fork fails.
    static pid_t start(const std::vector<std::string>& arguments, const Options& options);
    // Waits for the process and kills it after `seconds`: the exit code, -1 when killed or crashed.
    static int finish(pid_t pid, int seconds);
    // Runs the program to its end with stdout and stderr captured apart (in files below `folder`).
    static Result run(const std::vector<std::string>& arguments, const std::string& folder, Options options,
                      int seconds = 60);
};

} // namespace testsupport
