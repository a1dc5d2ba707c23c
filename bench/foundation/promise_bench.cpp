// Making a promise, chaining one callback and resolving it should cost at most half of a std::promise's set and get.
#include "foundation/promises/promise.hpp"

#include <benchmark/benchmark.h>

#include <future>
#include <thread>

namespace Quor
{
namespace
{

/// The C library skips atomic operations until a process has had a second thread, and the game always has.
void BecomeMultiThreaded(const benchmark::State&)
{
    std::thread([] {}).join();
}

void PromiseCreateThenResolve(benchmark::State& state)
{
    int sum = 0;
    for (auto _ : state)
    {
        const Promise<int> promise;
        promise.Then([&sum](int value) { sum += value; });
        promise.Resolve(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(PromiseCreateThenResolve)->Setup(BecomeMultiThreaded);

void BaselineStdPromiseSetGet(benchmark::State& state)
{
    int sum = 0;
    for (auto _ : state)
    {
        std::promise<int> promise;
        std::future<int> future = promise.get_future();
        promise.set_value(1);
        sum += future.get();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BaselineStdPromiseSetGet)->Setup(BecomeMultiThreaded);

} // namespace
} // namespace Quor
