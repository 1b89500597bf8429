// Receive-path throughput: frames cut from a byte stream in memory by the reassembly buffer,
// decoded into responses and queued (the receive thread's work, in its 1024-byte reads, with each
// frame's log line written to a sink), against parsing the same envelopes directly with
// ParseFromArray. Prints both rates side by side with their ratio and the goal; with repetitions
// the medians are compared.

#include "engine/base/Log.h"
#include "main.pb.h"
#include "net/DataBuffer.h"
#include "net/MessageCenter.h"
#include "net/SocketHelper.h"
#include "tools/testserver/Frames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 256;

struct Stream {
    std::string bytes;                             // the frames back to back
    std::vector<std::pair<size_t, int>> envelopes; // offset and length of each envelope in `bytes`
};

const Stream& streamFor(int bodySize) {
    static std::map<int, Stream> streams;
    Stream& stream = streams[bodySize];
    if (stream.bytes.empty()) {
        for (int i = 0; i < kFrames; ++i) {
            const std::string frame = testserver::frame(
                20 + i % 7, i % 30, std::string(static_cast<size_t>(bodySize), 'b'), 1700000000000LL + i);
            stream.envelopes.emplace_back(stream.bytes.size() + 4, static_cast<int>(frame.size() - 4));
            stream.bytes += frame;
        }
    }
    return stream;
}

// A sink that keeps the last line, as a writer to a log would copy it.
void quietLog() {
    static char last[512];
    engine::setLogSink([](engine::LogLevel, std::string_view line) {
        const size_t n = std::min(line.size(), sizeof(last) - 1);
        std::memcpy(last, line.data(), n);
        last[n] = '\0';
        benchmark::DoNotOptimize(last);
    });
}

using Clock = std::chrono::steady_clock;

// The receive path and its anchor, timed alternately in every iteration so that both see the same
// machine: the receive thread's work on the whole stream (the queue is emptied outside the timing),
// then ParseFromArray of the same envelopes.
void BM_ReceiveAgainstParse(benchmark::State& state) {
    quietLog();
    const Stream& stream = streamFor(static_cast<int>(state.range(0)));
    MessageCenter* center = MessageCenter::shared();
    DataBuffer buffer;
    double receiveSeconds = 0;
    double parseSeconds = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        for (size_t at = 0; at < stream.bytes.size(); at += 1024) {
            const int n = static_cast<int>(std::min<size_t>(1024, stream.bytes.size() - at));
            SocketHelper::receiveBytes(buffer, stream.bytes.data() + at, n);
        }
        const auto received = Clock::now();
        for (const auto& [offset, length] : stream.envelopes) {
            game::GMsg::CMsg envelope;
            benchmark::DoNotOptimize(envelope.ParseFromArray(stream.bytes.data() + offset, length));
            benchmark::DoNotOptimize(envelope.msgbody().size());
        }
        const auto parsed = Clock::now();
        receiveSeconds += std::chrono::duration<double>(received - started).count();
        parseSeconds += std::chrono::duration<double>(parsed - received).count();
        state.PauseTiming();
        center->removeAllMessage();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(stream.bytes.size());
    state.counters["receive_fps"] = frames / receiveSeconds;
    state.counters["receive_MBps"] = bytes / receiveSeconds / 1e6;
    state.counters["parse_fps"] = frames / parseSeconds;
    state.counters["parse_MBps"] = bytes / parseSeconds / 1e6;
    state.counters["ratio"] = parseSeconds / receiveSeconds;
}

BENCHMARK(BM_ReceiveAgainstParse)->Arg(16)->Arg(256)->Arg(2048)->Arg(16384);

// The receive path's share of the direct parse rate that is aimed at, by body size.
double goalFor(int bodySize) {
    return bodySize <= 2048 ? 0.8 : 0.6;
}

// Prints the usual table, then both rates side by side, the receive path's share of the direct
// parse rate and the goal. With repetitions only the median rows count (the mean, deviation and
// variation rows are skipped); without, the single run does.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1)
                continue;
            const std::string name = run.run_name.str();
            const auto slash = name.find('/');
            const int size = slash == std::string::npos ? 0 : std::atoi(name.c_str() + slash + 1);
            Row row;
            for (auto& [key, field] :
                 std::initializer_list<std::pair<const char*, double*>>{{"receive_fps", &row.receiveFps},
                                                                        {"receive_MBps", &row.receiveMBps},
                                                                        {"parse_fps", &row.parseFps},
                                                                        {"parse_MBps", &row.parseMBps},
                                                                        {"ratio", &row.ratio}}) {
                auto counter = run.counters.find(key);
                if (counter != run.counters.end())
                    *field = counter->second.value;
            }
            rows_[size] = row;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-10s %16s %12s %16s %12s %8s %6s\n", "body bytes", "receive frames/s", "receive MB/s",
                    "parse frames/s", "parse MB/s", "ratio", "goal");
        for (const auto& [size, row] : rows_)
            std::printf("%-10d %16.0f %12.1f %16.0f %12.1f %8.2f %6.2f\n", size, row.receiveFps, row.receiveMBps,
                        row.parseFps, row.parseMBps, row.ratio, goalFor(size));
    }

private:
    struct Row {
        double receiveFps = 0, receiveMBps = 0, parseFps = 0, parseMBps = 0, ratio = 0;
    };
    std::map<int, Row> rows_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
