/*
 * Measures what a scene costs as it ticks, changes and idles. Ticking 10,000 components is set
 * beside as many bare virtual calls, and replacing one object is timed among 1,000 and among
 * 100,000. The idle case gives a hundred components a routine that never finishes and counts the
 * allocations of its frames. The worlds run a frame before the timed loop, so that the work of
 * starting new objects is left out.
 */
#include "bench/engine/allocations.hpp"
#include "tests/support/test_world.hpp"

#include <benchmark/benchmark.h>

namespace Vessa
{
namespace
{

constexpr int TickerCount = 10'000;

struct Ticker : Component
{
    int Ticks = 0;
    void OnTick() override { ++Ticks; }
};

struct Plain
{
    virtual ~Plain() = default;
    virtual void Tick() {}
};

struct PlainTicker : Plain
{
    int Ticks = 0;
    void Tick() override { ++Ticks; }
};

void TickBaselineVirtualCalls(benchmark::State& state)
{
    // Were they all of one class, the compiler would know it, and the loop would make no calls at all.
    std::vector<std::unique_ptr<Plain>> tickers;
    // The one object of the base class; the loop below starts at 1 to keep the total at
    // TickerCount.
    tickers.push_back(std::make_unique<Plain>());
    for (int i = 1; i < TickerCount; ++i)
        tickers.push_back(std::make_unique<PlainTicker>());
    for (auto _ : state)
    {
        for (const auto& ticker : tickers)
            ticker->Tick();
        // Makes the compiler treat the counters as read, so it cannot merge or drop their
        // increments.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TickBaselineVirtualCalls)->Unit(benchmark::kMicrosecond);

void TickComponents(benchmark::State& state)
{
    Testing::TestWorld world;
    for (int i = 0; i < TickerCount; ++i)
        world.Spawn<Ticker>();
    world.RunFrames();
    for (auto _ : state)
        world.RunFrames();
}
BENCHMARK(TickComponents)->Unit(benchmark::kMicrosecond);

struct Marker : Component
{
};

/// Replaces one of the objects each time, taking them in turn, and runs the frame that frees it.
void CreateAndDestroyAmong(benchmark::State& state)
{
    Testing::TestWorld world;
    std::vector<Ref<Marker>> markers(static_cast<std::size_t>(state.range(0)));
    for (Ref<Marker>& marker : markers)
        marker = world.Spawn<Marker>();
    world.RunFrames();

    std::size_t next = 0;
    for (auto _ : state)
    {
        // The new object is spawned before the old one is destroyed, so the scene briefly holds
        // one more than the argument says.
        std::exchange(markers[next++ % markers.size()], world.Spawn<Marker>())->GetObject().Destroy();
        world.RunFrames();
    }
}
BENCHMARK(CreateAndDestroyAmong)->Arg(1'000)->Arg(100'000);

Routine WaitForEver()
{
    co_await Until([] { return false; });
}

void IdleFrame(benchmark::State& state)
{
    Testing::TestWorld world;
    for (int i = 0; i < 100; ++i)
        world.Spawn<Ticker>()->StartRoutine(WaitForEver());
    world.RunFrames();

    const std::int64_t before = Testing::AllocationCount();
    for (auto _ : state)
        world.RunFrames();
    // Read before the counter is stored, since adding an entry to state.counters can itself
    // allocate. It is the total over all iterations, on this thread alone.
    const std::int64_t made = Testing::AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(IdleFrame);

} // namespace
} // namespace Vessa
