// One fixed step of a character's movement, as a pure function of its state, its input and the solids around it.
// Characters move by nothing else, so a route can be tried out without a scene.
#pragma once

#include "engine/physics/solid.hpp"
#include "kits/platformer/movement/movement_rules.hpp"

namespace Kits
{

struct MovementInput
{
    /// From -1 to 1 each way; only a flyer uses y.
    Vector2 Move;
    /// The button went down since the last step; the button is down.
    bool JumpPressed = false;
    bool JumpHeld = false;
};

/// What happened in the step that led to a state.
struct MovementEvents
{
    bool Jumped = false;
    bool JumpedInAir = false;
    bool HitWall = false;
    bool HitCeiling = false;
    /// Above 0 when it landed.
    float LandingSpeed = 0;

    friend bool operator==(const MovementEvents&, const MovementEvents&) = default;
};

struct MovementState
{
    /// Of the feet.
    Vector2 Position;
    Vector2 Velocity;
    /// The sideways speed of the platform last stood on, which lasts through a jump until the character steers.
    float Drift = 0;
    /// 1 to the right, -1 to the left.
    int Facing = 1;
    bool Grounded = false;
    /// In a jump whose button has not been let go, and in one that has been cut short.
    bool JumpHeld = false;
    bool JumpCut = false;
    int AirJumpsUsed = 0;

    // Counting down, in fixed steps.
    int LedgeGraceLeft = 0;
    int JumpMemoryLeft = 0;
    int StunLeft = 0;

    MovementEvents Events;

    friend bool operator==(const MovementState&, const MovementState&) = default;
};

namespace Movement
{

/// Give it at least the solids that reach into `Surroundings(state, rules)`, as they are after their own step.
MovementState Step(const MovementState& state, const MovementInput& input, const MovementRules& rules, Solids solids);

Rect Surroundings(const MovementState& state, const MovementRules& rules);

/// The character thrown off at that velocity, deaf to its input for a while.
MovementState KnockedBack(MovementState state, Vector2 velocity, float stunSeconds);

} // namespace Movement
} // namespace Kits
