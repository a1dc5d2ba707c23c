// One message to 20 subscribers, beside a plain loop over 20 functions. It should cost at most 5 times the loop with
// monitoring off, and at most 20 times with it on.
#include "kernel/messaging/publisher.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <benchmark/benchmark.h>

#include <deque>

namespace Quor
{
namespace
{

constexpr std::size_t Listeners = 20;

void LoopOverFunctions(benchmark::State& state)
{
    std::array<std::uint64_t, Listeners> calls{};
    std::vector<std::function<void()>> functions;
    for (std::uint64_t& count : calls)
        functions.emplace_back([&count] { ++count; });
    benchmark::DoNotOptimize(functions);

    for ([[maybe_unused]] auto iteration : state)
    {
        for (const auto& function : functions)
            function();
    }
    benchmark::DoNotOptimize(calls);
}

void Publication(benchmark::State& state)
{
    const bool isMonitored = state.range(0) != 0;
    Testing::KernelWorld world(
        {.Configure = [=](FrameworkConfiguration& c) { c.Analyzer.MonitorPubSubs = isMonitored; }});
    const auto bus = world.Kernel()->Publisher();

    // Locks and shared counts are cheaper in a process that has never had a second thread, which the game is not.
    std::jthread([] {}).join();

    std::array<std::uint64_t, Listeners> calls{};
    std::deque<Subscriber> subscribers;
    for (std::uint64_t& count : calls)
        subscribers.emplace_back(bus, &world.Engine()).Subscribe("update-hud", [&count] { ++count; });

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(bus->Publish("update-hud"));
    benchmark::DoNotOptimize(calls);
}

BENCHMARK(LoopOverFunctions);
BENCHMARK(Publication)->ArgName("monitored")->Arg(0)->Arg(1);

} // namespace
} // namespace Quor
