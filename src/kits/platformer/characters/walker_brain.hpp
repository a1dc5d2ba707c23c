// A monster that walks to and fro, and turns at walls and ledges. It needs a CharacterWalk.
#pragma once

#include "kits/platformer/characters/character_brain.hpp"

#include <optional>

namespace Kits
{

class WalkerBrain : public CharacterBrain
{
public:
    /// It also turns this far to either side of where it began.
    float Range = 4;
    /// Seconds that it stands still before it turns.
    float TurnDelay = 0.4f;

    CharacterIntent Think(const Character& character) override;

    static void Describe(Type<WalkerBrain>& type);

private:
    bool MustTurn(const Character& character) const;

    std::optional<float> startX;
    float heading = 1;
    float delayLeft = 0;
};

} // namespace Kits
