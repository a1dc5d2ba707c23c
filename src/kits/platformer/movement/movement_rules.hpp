// The numbers that make a character move as it does. Lengths are units (a tile is one) and times are seconds; the
// defaults are the hero's.
#pragma once

#include "engine/core/math.hpp"
#include "kits/kits.hpp"

namespace Kits
{

struct WalkRules
{
    float Speed = 5.5f;
    float Acceleration = 55;
    float Braking = 75;
    float AirAcceleration = 42;
    float AirBraking = 34;
    /// A ledge that the feet miss by no more than this is stepped on.
    float StepHeight = 0.2f;

    static void Describe(Type<WalkRules>& type);
};

struct JumpRules
{
    /// With the button held, from the ground and from the air.
    float Height = 2.45f;
    float AirHeight = 2.1f;
    /// How long a jump is still allowed after leaving a ledge, and how long a press is remembered before landing.
    float LedgeGrace = 0.1f;
    float Memory = 0.15f;
    /// Multiply gravity: once the button is let go on the way up, and near the top while it is held.
    float ReleasedGravity = 3;
    float ApexGravity = 0.6f;
    /// The vertical speed below which a jump is near its top.
    float ApexSpeed = 2;
    /// A head that clips a corner by no more than this slides past.
    float CornerSlide = 0.3f;

    static void Describe(Type<JumpRules>& type);
};

struct GravityRules
{
    float Rising = 34;
    float Falling = 50;
    float TopSpeed = 15;

    static void Describe(Type<GravityRules>& type);
};

struct FlightRules
{
    float Speed = 2;
    float Acceleration = 8;

    static void Describe(Type<FlightRules>& type);
};

struct MovementRules
{
    /// The character's box, from its feet.
    Rect Body{-0.275f, 0, 0.55f, 0.9f};
    GravityRules Gravity;

    bool Walks = false;
    WalkRules Walk;

    /// Between two landings; all but the first are made in the air.
    int NumberOfJumps = 0;
    JumpRules Jump;

    /// Flying replaces walking, jumping and gravity.
    bool Flies = false;
    FlightRules Flight;
};

} // namespace Kits
