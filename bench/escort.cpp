// Escort figures: one dispatch tick of the full state of 300 carts (the reply 260/1 decoded, the
// store's cart list replaced, the shuffle and 251 figures drawn, the panel and strips rebuilt) on
// the escort screen in a running scene; and one director step of the road with those 251 carts
// running their moves and wheel animations. The counter figures is the number drawn.
#include "activities/DartLayer.h"
#include "data/ConfigDataHelper.h"
#include "data/ServerClock.h"
#include "delivery.pb.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/GCResponseHelper.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "object.pb.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// In milliseconds. The arrival times add seconds times 1000 to it: cart 0 arrives 3,000,000 s
// later (about 35 days), cart 299 after 6,289,000 s.
constexpr std::int64_t kNow = 1'800'000'000'000LL;

struct Setup {
    Setup() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::FileUtils::shared().setWritablePath(folder.path());
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        config->resetForTests();
        // Rows 1 to 4 span the same range as the cart types that i % 4 + 1 gives below.
        for (int q = 1; q <= 4; ++q)
            testsupport::designRow(
                "运镖加速表",
                {{"a", std::to_string(q)}, {"b", "100000"}, {"c", "10"}, {"d", "20"}, {"e", "40"}, {"f", "50"}});
        ServerClock::set(kNow);
        // The player's own id. Cart 150 carries it too, so one of the 300 carts is the player's;
        // the others use 1000 to 1299 and cannot clash with it.
        GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->rid = 66;
        game::GDelivery::Msg_260_1_ state;
        for (int i = 0; i < 300; ++i) {
            game::MDeliveryDataObj* cart = state.add_deliverylist();
            cart->set_rid(i == 150 ? 66 : 1000 + i);
            cart->set_rolename("车主" + std::to_string(i));
            cart->set_type(i % 4 + 1);
            // Long trips: the moves outlast every frame the benchmark runs.
            cart->set_arrivaltime(kNow + (3'000'000LL + i * 11'000LL) * 1000LL);
            cart->set_strength(2000 + i);
            cart->set_winexpreward(500);
            cart->set_winbindsilverreward(800);
        }
        for (int i = 0; i < 20; ++i) {
            game::GDelivery::MRobRecord* record = state.add_worldrobrecordlist();
            record->set_robbername("甲");
            record->set_robbeename("乙");
            record->set_battleresult(1);
            record->set_color(i % 4 + 1);
        }
        // Encoded once here, so the benchmarks pay for decoding the reply but not for building it.
        state.SerializeToString(&wire);
        GCResponseHelper::installPreDispatch();
        engine::Director& director = engine::Director::shared();
        director.resetForTests();
        director.setDesignResolution(1280, 720, engine::FitPolicy::Cover);
        scene = engine::Scene::create();
        director.start(scene);
        screen = DartLayer::create(false);
        scene->addChild(screen);
        director.step(1.f / 60.f);
    }
    // Members are built before the constructor's body runs, so the folder exists by the time its
    // path goes to FileUtils.
    testsupport::TempFolder folder;
    std::string wire;
    engine::Scene* scene = nullptr;
    DartLayer* screen = nullptr;
};

// Built at the first call and shared by both benchmarks. Each calls it before its timed loop, so
// the building is not measured.
Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_FullStateOf300Carts(benchmark::State& state) {
    Setup& s = setup();
    MessageCenter* center = MessageCenter::shared();
    // One message goes in and one is dispatched in each round, so the queue does not grow however
    // many rounds run. Each round needs a message of its own.
    for (auto _ : state) {
        center->addMessage(new ResponseData(260, 1, 0, s.wire));
        center->dispatchOne();
    }
    state.counters["figures"] = s.screen->carCount();
}
BENCHMARK(BM_FullStateOf300Carts)->Unit(benchmark::kMicrosecond);

void BM_RoadFrameWith251Carts(benchmark::State& state) {
    Setup& s = setup();
    // The road is filled here as well, so this benchmark does not depend on the other one having
    // run first, for example under a name filter.
    MessageCenter::shared()->addMessage(new ResponseData(260, 1, 0, s.wire));
    MessageCenter::shared()->dispatchOne();
    engine::Director& director = engine::Director::shared();
    director.startAnimation();
    // A step that returns false did no frame's work. Without this check a stopped director would
    // pass for a very fast one.
    for (auto _ : state)
        if (!director.step(1.f / 60.f))
            state.SkipWithError("the director does not run");
    state.counters["figures"] = s.screen->carCount();
    state.counters["actions"] = static_cast<double>(director.actionRunner().totalActionCount());
}
BENCHMARK(BM_RoadFrameWith251Carts)->Unit(benchmark::kMicrosecond);

} // namespace
