// Global handler figures: one dispatch tick that takes the login reply carrying the large login
// snapshot of the store benchmark (about 17.9 KB) and runs it through the pre-dispatch and the
// login handler into a fresh store; and one tick of a small push (a chat line) for comparison.
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "records/GlobalDataHelper.h"

#include "tests/records/LoginSnapshotFixture.h"
#include "tests/support/TempFolder.h"

#include "chat.pb.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Setup {
    Setup() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::FileUtils::shared().setWritablePath(folder.path());
        game::GAccount::Msg_10_1_ reply;
        *reply.mutable_logindata() = loginsnapshot::makeSnapshot();
        reply.SerializeToString(&login);
        game::GChat::Msg_60_1_ chat;
        chat.set_type(1);
        chat.set_name("路人");
        chat.set_chatdata("大家好");
        chat.SerializeToString(&line);
        GCResponseHelper::installPreDispatch();
        GCResponseHelper::sharedGCResponseHelper();
        GlobalDataHelper::purgeGlobalData();
    }
    testsupport::TempFolder folder;
    std::string login;
    std::string line;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_DispatchLoginSnapshot(benchmark::State& state) {
    const std::string& wire = setup().login;
    MessageCenter* center = MessageCenter::shared();
    for (auto _ : state) {
        state.PauseTiming();
        GlobalDataHelper::purgeGlobalData();
        GlobalDataHelper::sharedGlobalDataHelper();
        center->addMessage(new ResponseData(10, 1, 0, wire));
        state.ResumeTiming();
        center->dispatchOne();
    }
    state.counters["payload_bytes"] = static_cast<double>(wire.size());
    GlobalDataHelper::purgeGlobalData();
}
BENCHMARK(BM_DispatchLoginSnapshot)->Unit(benchmark::kMicrosecond);

void BM_DispatchChatLine(benchmark::State& state) {
    const std::string& wire = setup().line;
    MessageCenter* center = MessageCenter::shared();
    for (auto _ : state) {
        state.PauseTiming();
        center->addMessage(new ResponseData(60, 1, 0, wire));
        state.ResumeTiming();
        center->dispatchOne();
    }
    GlobalDataHelper::purgeGlobalData();
}
BENCHMARK(BM_DispatchChatLine)->Unit(benchmark::kMicrosecond);

} // namespace
