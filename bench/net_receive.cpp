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
    engine::setLogSink([](engine::LogLevel, const std::string& line) {
        const size_t n = std::min(line.size(), sizeof(last) - 1);
        std::memcpy(last, line.data(), n);
        last[n] = '\0';
        benchmark::DoNotOptimize(last);
    });
}

void BM_ReceivePath(benchmark::State& state) {
    quietLog();
    const Stream& stream = streamFor(static_cast<int>(state.range(0)));
    MessageCenter* center = MessageCenter::shared();
    DataBuffer buffer;
    for (auto _ : state) {
        for (size_t at = 0; at < stream.bytes.size(); at += 1024) {
            const int n = static_cast<int>(std::min<size_t>(1024, stream.bytes.size() - at));
            SocketHelper::receiveBytes(buffer, stream.bytes.data() + at, n);
        }
        state.PauseTiming();
        center->removeAllMessage();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.bytes.size()));
}

void BM_ParseEnvelopesDirectly(benchmark::State& state) {
    const Stream& stream = streamFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& [offset, length] : stream.envelopes) {
            game::GMsg::CMsg envelope;
            benchmark::DoNotOptimize(envelope.ParseFromArray(stream.bytes.data() + offset, length));
            benchmark::DoNotOptimize(envelope.msgbody().size());
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.bytes.size()));
}

BENCHMARK(BM_ReceivePath)->Arg(16)->Arg(256)->Arg(2048)->Arg(16384);
BENCHMARK(BM_ParseEnvelopesDirectly)->Arg(16)->Arg(256)->Arg(2048)->Arg(16384);

// The receive path's share of the direct parse rate that is aimed at, by body size.
double goalFor(int bodySize) {
    return bodySize <= 256 ? 0.6 : 0.5;
}

// Prints the usual table, then frames/s and MB/s of both side by side, the receive path's share of
// the direct parse rate and the goal. With repetitions only the median rows count (the mean,
// deviation and variation rows are skipped); without, the single run does.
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
            const std::string base = name.substr(0, slash);
            const int size = slash == std::string::npos ? 0 : std::atoi(name.c_str() + slash + 1);
            auto items = run.counters.find("items_per_second");
            auto bytes = run.counters.find("bytes_per_second");
            if (items == run.counters.end() || bytes == run.counters.end())
                continue;
            rates_[size][base] = {items->second.value, bytes->second.value};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-10s %16s %12s %16s %12s %8s %6s\n", "body bytes", "receive frames/s", "receive MB/s",
                    "parse frames/s", "parse MB/s", "ratio", "goal");
        for (const auto& [size, byName] : rates_) {
            auto path = byName.find("BM_ReceivePath");
            auto parse = byName.find("BM_ParseEnvelopesDirectly");
            if (path == byName.end() || parse == byName.end())
                continue;
            std::printf("%-10d %16.0f %12.1f %16.0f %12.1f %8.2f %6.2f\n", size, path->second.first,
                        path->second.second / 1e6, parse->second.first, parse->second.second / 1e6,
                        path->second.first / parse->second.first, goalFor(size));
        }
    }

private:
    std::map<int, std::map<std::string, std::pair<double, double>>> rates_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
