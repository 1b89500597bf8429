// The chat window's all tab at a raised cap of 100 lines: a refill from 100 mixed lines (players of four
// channels with name links and emotes, system lines), and one line appended once the window is full,
// which reuses the oldest node.
#include "data/ConfigDataHelper.h"
#include "data/GlobalDataObject.h"
#include "data/XDataArray.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "records/ChatObject.h"
#include "records/GlobalDataHelper.h"
#include "social/ChatMainLayer.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLines = 100;

ChatObject* mixedLine(int i) {
    if (i % 10 == 9)
        return new ChatObject(3, "</cred 世界首领已刷新, 速去击杀!>");
    auto* line = new ChatObject();
    line->rid = 5000 + i;
    line->type = 1 + i % 4;
    line->name = i % 2 ? "侠客行" : "xX_Blade_Xx";
    line->chatData = "收 Lv60 装备, 出价 5000 银两 </e00" + std::to_string(1 + i % 9) + "> <3 >_<";
    return line;
}

// A running scene, the cap raised to 100 and the all list filled, as the push handlers leave it.
struct ChatBench {
    ChatBench() {
        engine::Director::shared().resetForTests();
        engine::FileUtils::shared().setSearchPaths({folder.path()});
        ConfigDataHelper::sharedConfigDataHelper()->frameSize = engine::Size(1280.f, 960.f);
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(1280.f, 960.f);
        director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
        scene.reset(engine::Scene::create());
        director.start(scene.get());
        GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
        store->globalDataObject->maxChatNum = kLines;
        store->chatInfoAllArray->removeAllObjects(true);
        for (int i = 0; i < kLines; ++i)
            store->chatInfoAllArray->addObject(mixedLine(i));
        chat.reset(ChatMainLayer::create(false, 0));
        scene->addChild(chat.get());
    }
    ~ChatBench() {
        chat->removeFromParent(true);
        GlobalDataHelper::sharedGlobalDataHelper()->chatInfoAllArray->removeAllObjects(true);
        engine::ReleasePool::shared().drain();
        engine::Director::shared().resetForTests();
    }
    testsupport::TempFolder folder;
    engine::Retained<engine::Scene> scene;
    engine::Retained<ChatMainLayer> chat;
};

void ChatRefillAllTab(benchmark::State& state) {
    ChatBench bench;
    for (auto _ : state) {
        bench.chat->updateSelectTab();
        engine::ReleasePool::shared().drain();
    }
    benchmark::DoNotOptimize(bench.chat->linesAdded());
    state.counters["refills"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ChatRefillAllTab)->Unit(benchmark::kMicrosecond);

void ChatAppendAtCapacity(benchmark::State& state) {
    ChatBench bench;
    std::unique_ptr<ChatObject> line(mixedLine(3));
    for (auto _ : state) {
        bench.chat->updateOneLine(line.get());
        engine::ReleasePool::shared().drain();
    }
    benchmark::DoNotOptimize(bench.chat->linesAdded());
    state.counters["lines"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ChatAppendAtCapacity)->Unit(benchmark::kMicrosecond);

} // namespace
