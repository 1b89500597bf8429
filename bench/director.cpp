// One director step over a large tree: 5,000 nodes, 200 running actions, 500 schedules; and
// destroying 8,000 nodes that each have a timer.
#include "engine/scene/Director.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Moves its node a little each step and never finishes.
class DriftAction : public engine::IntervalAction {
public:
    static DriftAction* create() { return engine::createAutoreleased<DriftAction>(); }
    // One billion seconds, far more than the benchmark can step through, so the 200 actions
    // counted at the end are still the ones started during set-up.
    bool init() { return initWithDuration(1.0e9f); }
    void update(float progress) override { target()->setPosition(progress, progress); }
};

void DirectorStep(benchmark::State& state) {
    engine::Director& director = engine::Director::shared();
    director.resetForTests();
    director.setDesignResolution(1280, 960, engine::FitPolicy::Cover);
    engine::Scene* scene = engine::Scene::create();
    director.start(scene);
    director.step(1.f / 30.f);

    // The scene, 50 groups and 4,949 children: 5,000 nodes.
    constexpr int kGroups = 50;
    constexpr int kPerGroup = 99;
    // 50 groups of 99 would make 4,950 children, so the made < kChildren test stops the last group
    // at 98 and the total comes to exactly 5,000.
    constexpr int kChildren = 4949;
    int made = 0;
    long long fired = 0;
    for (int g = 0; g < kGroups; ++g) {
        engine::Node* group = engine::Node::create();
        scene->addChild(group, g % 7, g);
        for (int i = 0; i < kPerGroup && made < kChildren; ++i, ++made) {
            engine::Node* node = engine::Node::create();
            node->setPosition(static_cast<float>(i), static_cast<float>(g));
            group->addChild(node, i % 5, i);
            // The first 200 children are the two full groups before it (198) and two nodes of the
            // third.
            if (made < 200)
                node->runAction(DriftAction::create());
            // Picks made = 0, 9, 18 up to 4491, which is 500 nodes. The callback holds a reference
            // to the local fired, so no step may run it after this function returns.
            if (made % 9 == 0 && made / 9 < 500)
                node->schedule(
                    "tick", [&fired](float) { ++fired; }, (made % 3) * 0.05f);
        }
    }
    // One step outside the loop keeps what a fresh tree costs once out of the measured time.
    director.step(1.f / 30.f);

    for (auto _ : state)
        director.step(1.f / 30.f);

    state.counters["nodes"] = static_cast<double>(made + kGroups + 1);
    state.counters["actions"] = static_cast<double>(director.actionRunner().totalActionCount());
    state.counters["schedules"] = static_cast<double>(director.scheduler().timerCount());
    benchmark::DoNotOptimize(fired);
    director.resetForTests();
}
BENCHMARK(DirectorStep)->Unit(benchmark::kMicrosecond);

// Destroying 8,000 nodes with one timer each: every destructor drops its node's timers.
void DestroyScheduledNodes(benchmark::State& state) {
    engine::Director& director = engine::Director::shared();
    director.resetForTests();
    constexpr int kNodes = 8000;
    std::vector<engine::Node*> nodes;
    nodes.reserve(kNodes);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kNodes; ++i) {
            // Made with new, not create(), so the vector's reference is the one that release()
            // drops: the destructor runs right there, inside the timed part.
            auto* node = new engine::Node();
            node->init();
            node->schedule(
                "tick", [](float) {}, 0.1f);
            nodes.push_back(node);
        }
        state.ResumeTiming();
        for (engine::Node* node : nodes)
            node->release();
        // The pointers are dead now. clear() keeps the capacity, so the next round's pushes do not
        // reallocate.
        nodes.clear();
    }
    state.counters["nodes"] = kNodes;
    // Read before the reset, so a timer that outlived its node would show up here.
    state.counters["timers left"] = static_cast<double>(director.scheduler().timerCount());
    director.resetForTests();
}
BENCHMARK(DestroyScheduledNodes)->Unit(benchmark::kMillisecond);

} // namespace
