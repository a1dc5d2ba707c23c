// Contacts among moving triggers at equal density. 1,000 should cost at most 15 times what 100 do.
#include "engine/physics/box_collider_2d.hpp"
#include "tests/support/test_world.hpp"

#include <benchmark/benchmark.h>

namespace Vessa
{
namespace
{

// The field's side is the square root of count times this: about 28 for 100 triggers and 89 for
// 1,000. The number of neighbours near a trigger thus stays about the same at both sizes.
constexpr float AreaPerTrigger = 8;
constexpr float FastestPerStep = 0.1f;

class Crowd
{
public:
    // World comes first among the members, so it is ready before the body spawns into it.
    explicit Crowd(std::int64_t count) : side(std::sqrt(static_cast<float>(count) * AreaPerTrigger))
    {
        Random& random = World.GetRandom();
        for (std::int64_t i = 0; i < count; ++i)
        {
            const auto trigger = World.Spawn<BoxCollider2D>();
            trigger->IsTrigger = true;
            trigger->GetTransform().SetLocalPosition({random.Range(0, side), random.Range(0, side)});
            Triggers.push_back(trigger.Get());
            paces.push_back(Vector2{random.Range(-1, 1), random.Range(-1, 1)} * FastestPerStep);
        }
    }

    void Move()
    {
        for (std::size_t i = 0; i < Triggers.size(); ++i)
        {
            Transform& transform = Triggers[i]->GetTransform();
            const Vector2 place = transform.LocalPosition().XY() + paces[i];
            // A trigger that lands outside is still placed there, but its whole pace is reversed,
            // so its next move leads back the way it came. With a side of 28.3, x goes from 28.25
            // to 28.35 and then back.
            if (!Rect{0, 0, side, side}.Contains(place))
                paces[i] = -paces[i];
            transform.SetLocalPosition(place);
        }
    }

    Testing::TestWorld World;
    // Plain pointers to objects that live in World; the index is shared with paces.
    std::vector<BoxCollider2D*> Triggers;

private:
    float side;
    std::vector<Vector2> paces;
};

void ContactsAmongMovingTriggers(benchmark::State& state)
{
    Crowd crowd(state.range(0));
    for (auto _ : state)
    {
        crowd.Move();
        // Raises this one phase instead of running a whole frame, which keeps other frame work out
        // of the time.
        crowd.World.Phase(FramePhase::Contacts).Raise();
    }
}
BENCHMARK(ContactsAmongMovingTriggers)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void ContactsBaselineComparingEveryPair(benchmark::State& state)
{
    Crowd crowd(state.range(0));
    std::vector<Rect> boxes;
    for (auto _ : state)
    {
        crowd.Move();
        boxes.clear();
        int overlaps = 0;
        for (const BoxCollider2D* trigger : crowd.Triggers)
        {
            // Each box meets just those before it, so a pair is compared once: 4,950 comparisons
            // for 100 triggers and 499,500 for 1,000, about 101 times as many.
            const Rect box = trigger->WorldBox();
            for (const Rect& other : boxes)
                overlaps += box.Overlaps(other) ? 1 : 0;
            boxes.push_back(box);
        }
        benchmark::DoNotOptimize(overlaps);
    }
}
BENCHMARK(ContactsBaselineComparingEveryPair)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vessa
