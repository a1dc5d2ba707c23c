/*
 * Estimates from a monster's starting place and brain the box that it may enter, and judges from
 * which spots a level shot can reach it. The constructor fixes that box and the band of heights
 * worth shooting at; neither follows the monster afterwards. FiringPosts wraps the test of a
 * single spot for the route search, and that test asks the other threats whether the hero's stance
 * would touch their boxes.
 */
#include "tests/system/playthrough/threat.hpp"

#include "kits/platformer/characters/flyer_brain.hpp"
#include "kits/platformer/characters/hopper_brain.hpp"
#include "kits/platformer/characters/walker_brain.hpp"
#include "kits/platformer/level/room.hpp"

#include <algorithm>

namespace Verdalis::Playthrough
{
namespace
{

// In units.
/// How far a monster may overshoot its range while it turns, and the distance that the hero keeps.
constexpr float Overshoot = 0.3f;
constexpr float Berth = 0.2f;
/// A line of fire must reach this far into the beat.
constexpr float FieldOfFire = 2;

} // namespace

Threat::Threat(const EnemySpawner& spawner, const Survey& land)
    : monster(spawner.GetComponentInChildren<Character>()), room(spawner.GetComponentInParent<Room>()->WorldArea())
{
    const Vector2 home = spawner.GetTransform().Position().XY();
    const MovementRules rules = monster->Rules();
    const Rect body = Shifted(rules.Body, home);
    const auto flyer = monster->GetComponent<FlyerBrain>();
    const auto hopper = monster->GetComponent<HopperBrain>();
    // A monster that neither flies nor hops must have a WalkerBrain, as its range is read without
    // a check.
    const float range = flyer ? flyer->Range : hopper ? hopper->Range : monster->GetComponent<WalkerBrain>()->Range;
    const float wave = flyer ? flyer->WaveHeight : 0;

    Vector2 least = body.Min() - Vector2{range + Overshoot, wave};
    Vector2 greatest = body.Max() + Vector2{range + Overshoot, hopper ? rules.Jump.Height : wave};
    // Walkers and hoppers are held to the floor under their home. With the body's left edge at 9.5
    // and a range of 4, the beat would start at 9.5 - 4.3 = 5.2, but a floor that begins at 7 cuts
    // it to 7.
    if (const std::optional<SpotId> ground = flyer ? std::nullopt : land.SpotUnder(home))
    {
        least.x = std::max(least.x, land.StretchOf(*ground).Floor.x);
        greatest.x = std::min(greatest.x, land.StretchOf(*ground).Floor.Max().x);
    }
    beat = Grown(Rect::FromCorners(least, greatest), Berth);
    lowestHit = body.y - wave / 2 + Berth / 2;
    highestHit = body.Max().y + wave / 2;
}

bool Threat::IsAbove(float feetY) const
{
    return feetY + MuzzleHeight < lowestHit;
}

Destination Threat::FiringPosts(const Chart& chart, std::span<const Threat> avoided) const
{
    // The threat is copied into the test, but the chart is held by reference and must outlive the
    // result too.
    return {.Area = Grown(beat, FiringRange - FieldOfFire),
            .Suits = [*this, &chart, avoided](SpotId spot) { return CanBeShotFrom(chart, spot, avoided); }};
}

bool Threat::CanBeShotFrom(const Chart& chart, SpotId spot, std::span<const Threat> avoided) const
{
    const Vector2 feet = chart.Land().Spots()[spot].Feet;
    if (!room.Contains(chart.BodyAt(spot).Center()) || feet.y + MuzzleHeight > highestHit)
        return false;

    // A shot from below needs the whole box of a hop to be clear of the other threats; where no
    // hop is possible, the spot is refused.
    const std::optional<Rect> stance = IsAbove(feet.y) ? chart.HopAt(spot) : chart.BodyAt(spot);
    if (!stance || std::ranges::any_of(avoided, [&](const Threat& threat) { return threat.Endangers(*stance); }))
        return false;

    const Vector2 muzzle{feet.x, std::max(feet.y + MuzzleHeight, lowestHit)};
    const float highestMuzzle = stance->Max().y - chart.Rules().Body.height + MuzzleHeight;
    const float depth = std::min(FieldOfFire, beat.width / 2);
    // The signed distance to the nearest point well inside the beat. For a beat from 10 to 18 the
    // targets run from 12 to 16: feet at 7 give 5, within range, and feet at 5 give 7, too far.
    // The inner max keeps the clamp's bounds in order when the beat is narrow.
    const float way = std::clamp(feet.x, beat.x + depth, beat.x + std::max(depth, beat.width - depth)) - feet.x;
    return (!IsAbove(feet.y) || muzzle.y < highestMuzzle) && std::abs(way) <= FiringRange &&
           (way == 0 || !Raycast(chart.Land().AllSolids(), muzzle, {way, 0}, std::abs(way)));
}

} // namespace Verdalis::Playthrough
