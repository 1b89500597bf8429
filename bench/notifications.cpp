// Cost of one notification post delivered to 100 observers.
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void PostToHundredObservers(benchmark::State& state) {
    engine::NotificationCenter& center = engine::NotificationCenter::shared();
    const int observers = static_cast<int>(state.range(0));
    // Only the element addresses are used, one per observer; the vector never grows, so they stay
    // put.
    std::vector<int> targets(static_cast<std::size_t>(observers));
    long long delivered = 0;
    for (int& target : targets)
        center.addObserver(&target, "SocketEventNotification", [&delivered](engine::RefCounted*) { ++delivered; });
    // Observers of other names, as a running game has them.
    std::vector<int> others(200);
    // Ten observers per name: i = 0, 20, up to 180 all register for other_0.
    for (std::size_t i = 0; i < others.size(); ++i)
        center.addObserver(&others[i], "other_" + std::to_string(i % 20), [](engine::RefCounted*) {});

    engine::StringValue code("4");
    for (auto _ : state)
        center.post("SocketEventNotification", &code);

    benchmark::DoNotOptimize(delivered);
    state.counters["observers"] = observers;
    // Items are deliveries, not posts: 1000 iterations with 100 observers count as 100000.
    state.SetItemsProcessed(state.iterations() * observers);
    // The shared center outlives this call, but the handlers refer to the local counter; leftovers
    // would also add deliveries when the library runs the function again.
    center.removeEverything();
}
BENCHMARK(PostToHundredObservers)->Arg(100);

} // namespace
