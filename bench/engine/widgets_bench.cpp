// A frame in which nothing changes, with a grid of labelled buttons under the mouse. Its baseline is the empty grid.
#include "bench/engine/allocations.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/text.hpp"
#include "tests/support/test_input.hpp"

#include <benchmark/benchmark.h>

namespace Vessa
{
namespace
{

// Reports allocations beside the time. The count covers this thread and the whole loop, not a
// single frame.
void IdleFrameWithButtons(benchmark::State& state)
{
    Testing::TestWorld world;
    SceneObject& canvas = world.Spawn<Canvas>()->GetObject();
    canvas.AddComponent<GridLayoutGroup>();
    for (std::int64_t i = 0; i < state.range(0); ++i)
    {
        SceneObject& button = canvas.CreateChild("Button");
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        button.CreateChild("Label").AddComponent<RichText>()->SetText("Play");
    }
    // Puts the pointer at the centre of the screen, so that finding what lies under it is part of
    // each timed frame.
    Testing::TestInput(world).PointerMove(world.ScreenSize() / 2);
    // Layout and the pointer's arrival are dealt with before counting starts.
    world.RunFrames(2);

    const std::int64_t before = Testing::AllocationCount();
    for (auto _ : state)
        world.RunFrames();
    const std::int64_t made = Testing::AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(made);
}
// With 0 the canvas, the grid and the pointer remain, so the difference from 10 and 50 is the cost
// of the buttons.
BENCHMARK(IdleFrameWithButtons)->Arg(0)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vessa
