// Setting up a component must not get dearer as the scene fills: compare each case at 100 with the same at 10,000.
#include "foundation/random/random_generator.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Quor
{
namespace
{

/// The baseline: what the engine takes for an object with a component that knows nothing of the kernel.
struct Plain : Component
{
};

struct WithService : CoreBaseBehaviour
{
    std::shared_ptr<IRandomGenerator> Dice;

    static void Describe(Type<WithService>& type)
    {
        type.Base<CoreBaseBehaviour>().Field("Dice", &WithService::Dice, InjectAttribute{});
    }
};

struct WithSceneComponent : CoreBaseBehaviour
{
    Ref<Plain> Partner;

    static void Describe(Type<WithSceneComponent>& type)
    {
        type.Base<CoreBaseBehaviour>().Field("Partner", &WithSceneComponent::Partner, InjectAttribute{});
    }
};

/// Times the making of one more component in a scene that has that many already.
template <class Subject>
void SetUpComponent(benchmark::State& state)
{
    Testing::KernelWorld world;

    // The injected component stands behind all the others, where a search comes to it last.
    SceneObject& crowd = world.Scenes().CreateObject("Crowd");
    world.Spawn<Plain>("Partner");
    for (std::int64_t i = 1; i < state.range(0); ++i)
        crowd.CreateChild("Member").AddComponent<Subject>();
    world.RunFrames();

    constexpr int Batch = 10;
    while (state.KeepRunningBatch(Batch))
    {
        std::array<SceneObject*, Batch> made{};
        const auto start = std::chrono::steady_clock::now();
        for (SceneObject*& object : made)
            object = &crowd.CreateChild("Member").AddComponent<Subject>()->GetObject();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        for (SceneObject* object : made)
            object->Destroy();
        world.Step(0);
    }
}

void SmallAndLargeScene(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100)->Arg(10'000)->UseManualTime()->Iterations(20'000);
}

BENCHMARK(SetUpComponent<Plain>)->Apply(SmallAndLargeScene);
BENCHMARK(SetUpComponent<WithService>)->Apply(SmallAndLargeScene);
BENCHMARK(SetUpComponent<WithSceneComponent>)->Apply(SmallAndLargeScene);

void RebuildKernel(benchmark::State& state)
{
    Testing::KernelWorld world;
    world.LoadWithKernel("[]", "Level");
    for ([[maybe_unused]] auto iteration : state)
    {
        world.Scenes().LoadNow("Level");
        world.Step(0);
    }
}
BENCHMARK(RebuildKernel)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quor
