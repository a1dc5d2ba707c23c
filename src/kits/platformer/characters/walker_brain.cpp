#include "kits/platformer/characters/walker_brain.hpp"

#include "engine/engine.hpp"
#include "kits/platformer/characters/character.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

/// Units: how far ahead of its toes it feels for ground, and how far down.
constexpr float FeelAhead = 0.1f;
constexpr float FeelDown = 0.1f;

} // namespace

CharacterIntent WalkerBrain::Think(const Character& character)
{
    if (!startX)
    {
        startX = character.State().Position.x;
        heading = static_cast<float>(character.State().Facing);
    }
    if (!character.State().Grounded)
        return {};

    // One that it has hurt and who stays where he is sees it turn back as though he were a wall.
    const Rect box = character.Box();
    if (const std::optional<Rect> keepOut = KeepOut();
        keepOut && heading != AwayFromVictim(box) && Shifted(box, {heading * FeelAhead, 0}).Overlaps(*keepOut))
    {
        heading = -heading;
        delayLeft = TurnDelay;
        return {};
    }
    if (delayLeft > 0)
    {
        delayLeft -= GetClock().DeltaTime();
        return {};
    }
    if (MustTurn(character))
    {
        heading = -heading;
        delayLeft = TurnDelay;
        return {};
    }
    return {.Movement = {.Move = {heading, 0}}};
}

bool WalkerBrain::MustTurn(const Character& character) const
{
    const MovementState& state = character.State();
    if (state.Events.HitWall || (state.Position.x - *startX) * heading >= Range)
        return true;

    const Rect box = character.Box();
    const Vector2 spot{box.Center().x + heading * (box.width / 2 + FeelAhead), box.y - FeelDown};
    std::vector<Solid> solids;
    character.CollectSolids(Rect::Around(spot, {FeelAhead, FeelDown}), solids);
    return std::ranges::none_of(solids, [spot](const Solid& solid) { return solid.Box.Contains(spot); });
}

void WalkerBrain::Describe(Type<WalkerBrain>& type)
{
    type.Base<CharacterBrain>().Field("Range", &WalkerBrain::Range).Field("TurnDelay", &WalkerBrain::TurnDelay);
}

} // namespace Kits
