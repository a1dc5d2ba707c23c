#include "kits/platformer/characters/flyer_brain.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/characters/character.hpp"

namespace Kits
{
namespace
{

/// How hard it steers for each unit that it is off its wave; 1 is all it can.
constexpr float SteeringPerUnit = 2.5f;
/// Units: how far ahead of itself it looks for the one it has hurt.
constexpr float LookAhead = 0.3f;

} // namespace

CharacterIntent FlyerBrain::Think(const Character& character)
{
    const MovementState& state = character.State();
    if (!start)
    {
        start = state.Position;
        heading = static_cast<float>(state.Facing);
    }
    if (state.Events.HitWall || (state.Position.x - start->x) * heading > Range)
        heading = -static_cast<float>(state.Facing);

    if (WaveTime > 0)
        wavePhase = std::fmod(wavePhase + GetClock().DeltaTime() / WaveTime, 1.0f);
    const float height = start->y + WaveHeight * std::sin(2 * Pi * wavePhase);
    float climb = (height - state.Position.y) * SteeringPerUnit;

    // Away from the one it has hurt, and not down onto him while it passes over him.
    const Rect box = character.Box();
    if (const std::optional<Rect> keepOut = KeepOut())
    {
        if (heading != AwayFromVictim(box) && Shifted(box, {heading * LookAhead, 0}).Overlaps(*keepOut))
            heading = AwayFromVictim(box);
        if (Grown(box, LookAhead).Overlaps(*keepOut))
            climb = box.Center().y > keepOut->Center().y ? 1.0f : -1.0f;
    }
    return {.Movement = {.Move = {Range > 0 ? heading : 0, climb}}};
}

void FlyerBrain::Describe(Type<FlyerBrain>& type)
{
    type.Base<CharacterBrain>()
        .Field("Range", &FlyerBrain::Range)
        .Field("WaveHeight", &FlyerBrain::WaveHeight)
        .Field("WaveTime", &FlyerBrain::WaveTime);
}

} // namespace Kits
