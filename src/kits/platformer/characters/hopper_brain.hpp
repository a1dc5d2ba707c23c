// A monster that rests and then hops, to and fro. It tries each hop out first, and so never leaves its own level of
// ground. It needs a CharacterWalk and a CharacterJump.
#pragma once

#include "kits/platformer/characters/character_brain.hpp"

#include <optional>

namespace Kits
{

class HopperBrain : public CharacterBrain
{
public:
    /// It lands no farther than this to either side of where it began.
    float Range = 4;
    /// Seconds on the ground between two hops.
    float RestTime = 0.9f;

    CharacterIntent Think(const Character& character) override;

    static void Describe(Type<HopperBrain>& type);

private:
    /// Where a hop that way comes down; not grounded where it falls or would touch what it keeps clear of.
    static MovementState Lands(const Character& character, float direction, const std::optional<Rect>& keepOut);
    bool LandsWell(const Character& character, float direction, const std::optional<Rect>& keepOut) const;

    std::optional<float> startX;
    /// -1, 1, or 0 for a hop on the spot.
    float heading = 0;
    float rested = 0;
};

} // namespace Kits
