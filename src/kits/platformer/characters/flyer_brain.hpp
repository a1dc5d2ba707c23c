// A monster that flies to and fro in waves, and turns at walls. It needs a CharacterFly.
#pragma once

#include "kits/platformer/characters/character_brain.hpp"

#include <optional>

namespace Kits
{

class FlyerBrain : public CharacterBrain
{
public:
    /// It turns this far to either side of where it began, and swings this far above and below.
    float Range = 3;
    float WaveHeight = 0.6f;
    /// Seconds for one wave.
    float WaveTime = 2.4f;

    CharacterIntent Think(const Character& character) override;

    static void Describe(Type<FlyerBrain>& type);

private:
    std::optional<Vector2> start;
    float heading = 1;
    /// From 0 to 1.
    float wavePhase = 0;
};

} // namespace Kits
