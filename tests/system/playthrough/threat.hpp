// A live monster as the pilot sees it: the beat that it keeps to, and the places from which it can be shot.
#pragma once

#include "game/rooms/enemy_spawner.hpp"
#include "kits/platformer/characters/character.hpp"
#include "tests/system/playthrough/route.hpp"

namespace Verdalis::Playthrough
{

/// Units: how far off a monster is worth a shot, and how far above the feet a shot flies.
inline constexpr float FiringRange = 6.2f;
inline constexpr float MuzzleHeight = 0.35f;

class Threat
{
public:
    /// Its monster must be live.
    Threat(const EnemySpawner& spawner, const Survey& land);

    const Ref<Character>& Monster() const { return monster; }
    bool IsLive() const { return monster && monster->IsActiveAndEnabled(); }

    /// Whether the monster may ever come into that box.
    bool Endangers(const Rect& box) const { return IsLive() && beat.Overlaps(box); }

    /// Whether a shot from feet at that height must be fired in a jump.
    bool IsAbove(float feetY) const;

    /// The spots in its room with a clear shot that are out of the way of those threats, which must outlive the result.
    Destination FiringPosts(const Chart& chart, std::span<const Threat> avoided) const;

private:
    bool CanBeShotFrom(const Chart& chart, SpotId spot, std::span<const Threat> avoided) const;

    Ref<Character> monster;
    Rect room;
    Rect beat;
    /// The heights between which a shot will hit it sooner or later.
    float lowestHit;
    float highestHit;
};

} // namespace Verdalis::Playthrough
