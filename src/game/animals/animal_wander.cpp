#include "game/animals/animal_wander.hpp"

#include "engine/engine.hpp"
#include "game/animals/animal_nest.hpp"
#include "game/animals/character_animation.hpp"

namespace Verdalis
{
namespace
{

/// Seconds between two pastimes.
constexpr float ShortestRest = 0.6f;
constexpr float LongestRest = 2.4f;
/// Units a second, from the top of the nest to the ground.
constexpr float DropSpeed = 2;
/// Units from the nest's middle to where an animal no longer hides it.
constexpr float NestEdge = 0.8f;
/// It does one of these after each stroll, each as often as it is listed.
constexpr Acting Pastimes[] = {Acting::Eat, Acting::Eat, Acting::Jump, Acting::Jump, Acting::Idle, Acting::Sleep};

} // namespace

void AnimalWander::OnCreate()
{
    animation = GetComponent<CharacterAnimation>();
}

void AnimalWander::OnActivate()
{
    StartRoutine(Live());
}

Routine AnimalWander::Live()
{
    // By then the nest has put it in its place, and its animation has begun.
    co_await NextFrame();
    Vessa::Random& random = GetWorld().GetRandom();
    while (true)
    {
        co_await StrollTo(random.Range(NestEdge, AnimalNest::MAX_POSITION_VALUE));
        animation->SetAnimation(Pastimes[random.Next(0, std::ssize(Pastimes))]);
        while (animation->Acting() != Acting::Idle)
            co_await NextFrame();
        co_await Seconds(random.Range(ShortestRest, LongestRest));
    }
}

Routine AnimalWander::StrollTo(float x)
{
    Transform& body = GetTransform();
    const Vector3 scale = body.LocalScale();
    body.SetLocalScale({std::copysign(scale.x, x - body.LocalPosition().x), scale.y, scale.z});
    while (body.LocalPosition().XY() != Vector2{x, 0})
    {
        animation->Walk();
        const Vector3 at = body.LocalPosition();
        const float seconds = GetClock().DeltaTime();
        body.SetLocalPosition({MoveTowards(at.x, x, Speed * seconds), MoveTowards(at.y, 0, DropSpeed * seconds), at.z});
        co_await NextFrame();
    }
}

void AnimalWander::Describe(Type<AnimalWander>& type)
{
    type.Base<Component>().Field("Speed", &AnimalWander::Speed);
}

} // namespace Verdalis
