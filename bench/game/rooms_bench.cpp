// What the frames of the shipped rooms cost. Each benchmark goes through all rooms and gives the processor time of the
// worst; its counters are those milliseconds for each room, and the longest time that elapsed in any.
#include "bench/game/played_game.hpp"
#include "engine/graphics/graphics.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/game_manager.hpp"

#include <benchmark/benchmark.h>

namespace Verdalis
{
namespace
{

void WorstRoom(benchmark::State& state, Cost (*measure)(PlayedGame&, Room&))
{
    for ([[maybe_unused]] auto iteration : state)
    {
        Cost worst;
        PlayedGame game;
        game.StartInWorld();
        for (const Ref<Room>& room : game.Rooms())
        {
            const Cost cost = measure(game, *room);
            state.counters[room->GetObject().Name()] = cost.Processor * 1000;
            worst = Cost::Greater(worst, cost);
        }
        state.SetIterationTime(worst.Processor);
        state.counters["elapsed_ms"] = worst.Elapsed * 1000;
    }
}

Cost MedianOf(std::size_t count, const std::function<Cost()>& measure)
{
    std::vector<Cost> costs(count);
    std::ranges::generate(costs, measure);
    std::ranges::sort(costs, {}, &Cost::Processor);
    return costs[count / 2];
}

Vector2 PlaceOf(const Component& thing)
{
    return thing.GetTransform().Position().XY();
}

/// At most 0.3 ms, with the room's litter and monsters about.
Cost Update(PlayedGame& game, Room& room)
{
    game.PutHeroAt(*room.GetComponentInChildren<Checkpoint>());
    return MedianOf(600, [&] { return Cost::Of([&] { game.RunFrames(); }); });
}

/// The same, after drawing in software has pushed the scene out of the processor's nearest caches.
Cost UpdateAfterDrawing(PlayedGame& game, Room& room)
{
    game.PutHeroAt(*room.GetComponentInChildren<Checkpoint>());
    return MedianOf(120,
                    [&]
                    {
                        game.Draw();
                        return Cost::Of([&] { game.RunFrames(); });
                    });
}

/// At most 6 ms, wherever in the room the camera is.
Cost Drawing(PlayedGame& game, Room& room)
{
    game.PutHeroAt(*room.GetComponentInChildren<Checkpoint>());
    game.RunFor(1);

    Camera& camera = *Camera::Main(game);
    const Vector2 step = camera.DrawnView().Area.Size() / 2;
    const Rect area = room.WorldArea();
    Cost worst;
    for (float y = area.y + step.y; y <= area.Max().y - step.y; y += step.y)
    {
        for (float x = area.x + step.x; x <= area.Max().x - step.x; x += step.x)
        {
            camera.GetTransform().SetPosition({x, y, camera.GetTransform().Position().z});
            game.Get<Graphics>().Compose(RasterNeed::Exact);
            worst = Cost::Greater(worst, MedianOf(9, [&] { return Cost::Of([&] { game.Draw(); }); }));
        }
    }
    return worst;
}

/// No frame longer than 33 ms. The hero leaps in from the nearest checkpoint outside, which is harder than walking in:
/// less has been rasterised ahead.
Cost Entering(PlayedGame& game, Room& room)
{
    Checkpoint& entrance = *room.GetComponentInChildren<Checkpoint>();
    const auto distance = [&](const Ref<Checkpoint>& other)
    { return room.WorldArea().Contains(PlaceOf(*other)) ? INFINITY : (PlaceOf(*other) - PlaceOf(entrance)).Length(); };
    game.PutHeroAt(*std::ranges::min(game.Level().Checkpoints(), {}, distance));
    game.PlayFor(1);

    const Cost leap = Cost::Of([&] { game.PutHeroAt(entrance); });
    const Cost frame = game.PlayFor(0.5);
    return {leap.Elapsed + frame.Elapsed, leap.Processor + frame.Processor};
}

/// No frame longer than 33 ms, from a death at one of the room's checkpoints until after the return to another.
Cost Respawning(PlayedGame& game, Room& room)
{
    const auto checkpoints = room.GetComponentsInChildren<Checkpoint>();
    game.PutHeroAt(*checkpoints.back());
    game.PlayFor(0.5);

    GameManager& manager = *GameManager::Instance(game);
    manager.CurrentLives = manager.MaximumLives;
    game.Level().CurrentCheckpoint = checkpoints.front();
    game.Level().Player()->GetComponent<Health>()->Kill();
    return game.PlayFor(game.Level().RespawnDelay + 0.3);
}

void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(WorstRoom, Update, Update)->Apply(Once);
BENCHMARK_CAPTURE(WorstRoom, UpdateAfterDrawing, UpdateAfterDrawing)->Apply(Once);
BENCHMARK_CAPTURE(WorstRoom, Drawing, Drawing)->Apply(Once);
BENCHMARK_CAPTURE(WorstRoom, Entering, Entering)->Apply(Once);
BENCHMARK_CAPTURE(WorstRoom, Respawning, Respawning)->Apply(Once);

} // namespace
} // namespace Verdalis
