// Start-up as the player meets it: game-host, headless at 1280 x 720, from its start (the entry point's first init
// comes first thing) to the login screen drawn (the session milestone "requestServerList url=" settled for a frame,
// then the host exits), against the demo web side on 127.0.0.1 for the version file and the server list. With the
// demo package and with the same package holding a design-data file of the real size (about 12 MB: the demo's
// tables and 160 more of a million cells, half of them Chinese text). Cold: a new writable folder (a first start);
// warm: the same folder again. Each row: the median wall time of the process, its processor time (all threads), the
// frames it ran and the goal (warm under 1 s).
#include "configwriter/ConfigWriter.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::ChildProcess;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// About 12 MB of tables in the design-data file's own encoding, without the leading table count.
std::string largeTables(int& count) {
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    static const char* const pieces[] = {"天", "地", "玄", "黄", "宇", "宙", "洪", "荒", "日", "月", "剑", "刀"};
    std::string out;
    count = 160;
    const long cellsPerTable = 1000000 / count;
    for (int t = 0; t < count; ++t) {
        configwriter::Table table{"bench_" + std::to_string(t) + "_数据表", {}, {}};
        const int columns = 4 + int(next() % 49);
        for (int c = 0; c < columns; ++c)
            table.columnTypes.push_back(c % 2 == 0 ? configwriter::kIntegerColumn : configwriter::kTextColumn);
        for (long r = 0; r < cellsPerTable / columns; ++r) {
            std::vector<configwriter::Cell> row;
            for (int c = 0; c < columns; ++c) {
                if (c % 2 == 0) {
                    row.emplace_back(int(r * 7 + c));
                } else {
                    std::string text;
                    for (int i = 0, n = 3 + int(next() % 7); i < n; ++i)
                        text += pieces[next() % 12];
                    row.emplace_back(text);
                }
            }
            table.rows.push_back(std::move(row));
        }
        std::string bytes, error;
        if (!configwriter::encode({table}, bytes, &error)) {
            std::fprintf(stderr, "configwriter: %s\n", error.c_str());
            std::abort();
        }
        out.append(bytes, 4, std::string::npos);
    }
    return out;
}

// The demo package (as demopack writes it), the web side serving it, and a session script that ends at the login
// screen.
struct Stage {
    Stage() {
        const std::string build = GAME_BINARY_DIR;
        const std::string source = GAME_SOURCE_DIR;
        host = build + "/host/game-host";
        ChildProcess::Result pack = ChildProcess::run({build + "/tools/demopack/demopack", folder.path() + "demo"},
                                                      folder.path(), {});
        if (pack.code != 0) {
            std::fprintf(stderr, "demopack failed: %s\n", pack.err.c_str());
            std::abort();
        }
        // The same package with the large design-data file.
        std::filesystem::copy(folder.path() + "demo", folder.path() + "large", std::filesystem::copy_options::recursive);
        const std::string demoConfig = readFile(folder.path() + "demo/config");
        int extra = 0;
        const std::string tables = largeTables(extra);
        const auto* head = reinterpret_cast<const unsigned char*>(demoConfig.data());
        const std::uint32_t count = (std::uint32_t(head[0]) << 24 | std::uint32_t(head[1]) << 16 |
                                     std::uint32_t(head[2]) << 8 | head[3]) + std::uint32_t(extra);
        std::string large{char(count >> 24), char(count >> 16), char(count >> 8), char(count)};
        large += demoConfig.substr(4) + tables;
        configBytes = large.size();
        folder.write("large/config", large);

        folder.write("web/client/n_version.txt", readFile(folder.path() + "demo/zip_file/n_version.txt"));
        ChildProcess::Options options;
        options.outPath = options.errPath = folder.path() + "web.log";
        web = ChildProcess::start({"/usr/bin/python3", source + "/tools/demoserver/demo_http.py", "--root",
                                   folder.path() + "web", "--routes", source + "/tools/demoserver/routes.json", "--var",
                                   "GAME_PORT=1", "--port-file", folder.path() + "web.port"},
                                  options);
        std::string port;
        for (int i = 0; i < 200 && port.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the web side is a separate program
            port = readFile(folder.path() + "web.port");
            while (!port.empty() && (port.back() == '\n' || port.back() == ' '))
                port.pop_back();
        }
        const std::string address = "http://127.0.0.1:" + port;
        folder.write("settings.json", "{\"defaultServerHost\": \"127.0.0.1\", \"serverApiAddress\": \"" + address +
                                          "/api\", \"resourceHost\": \"" + address +
                                          "/\", \"kitLoginUid\": \"demo-player\", \"kitLoginKey\": \"demo-key\", "
                                          "\"kitLoginGameId\": \"1\", \"logLevel\": \"info\"}\n");
        folder.write("login.txt", "settle 1\nlimit 60\nmilestone login requestServerList url=\n");
        folder.write("shots/.keep", "");
    }
    ~Stage() {
        if (web > 0) {
            ::kill(web, SIGTERM);
            ChildProcess::finish(web, 5);
        }
    }

    // The processor seconds of the children that have ended.
    static double childCpuSeconds() {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }

    // One start of the host with the package into the writable folder: seconds, and the frames it ran and the
    // processor seconds it took (all its threads).
    double start(const std::string& package, const std::string& writable, int& frames, double* cpu = nullptr) {
        const double cpuBefore = childCpuSeconds();
        std::filesystem::create_directories(folder.path() + writable);
        ChildProcess::Options options;
        options.outPath = options.errPath = folder.path() + "host.log";
        const auto started = std::chrono::steady_clock::now();
        const pid_t pid = ChildProcess::start({host, "--headless", "--assets", folder.path() + package + "/",
                                               "--writable", folder.path() + writable + "/", "--settings",
                                               folder.path() + "settings.json", "--session", folder.path() + "login.txt",
                                               "--session-shots", folder.path() + "shots"},
                                              options);
        const int code = ChildProcess::finish(pid, 120);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (cpu)
            *cpu = childCpuSeconds() - cpuBefore;
        const std::string log = readFile(folder.path() + "host.log");
        const std::size_t at = log.find("(login) after ");
        frames = at == std::string::npos ? -1 : std::atoi(log.c_str() + at + 14);
        if (code != 0 || frames < 0)
            std::fprintf(stderr, "game-host did not reach the login screen (exit %d):\n%s\n", code, log.c_str());
        return seconds;
    }

    testsupport::TempFolder folder;
    std::string host;
    pid_t web = -1;
    std::size_t configBytes = 0;
};

Stage& stage() {
    static Stage shared;
    return shared;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// range(0): 0 the demo package, 1 the large design-data file; range(1): 0 cold, 1 warm.
void BM_StartToLoginScreen(benchmark::State& state) {
    Stage& s = stage();
    const std::string package = state.range(0) ? "large" : "demo";
    const bool warm = state.range(1) != 0;
    std::vector<double> seconds, cpu;
    int frames = 0, round = 0;
    for (auto _ : state) {
        const std::string writable = "writable-" + package + (warm ? "-warm" : "-cold-" + std::to_string(round++));
        if (warm && seconds.empty())
            s.start(package, writable, frames); // the first start fills the folder
        double used = 0;
        seconds.push_back(s.start(package, writable, frames, &used));
        cpu.push_back(used);
    }
    state.counters["start_to_login_s"] = median(seconds);
    state.counters["cpu_s"] = median(cpu);
    state.counters["frames"] = frames;
    state.counters["config_MB"] = state.range(0) ? double(s.configBytes) / 1e6 : 0.0;
    state.counters["goal_s"] = warm ? 1.0 : 0.0;
}
BENCHMARK(BM_StartToLoginScreen)
    ->ArgNames({"large_design_data", "warm"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
