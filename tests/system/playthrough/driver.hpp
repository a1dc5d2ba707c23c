// The pilot's reflexes: works the controls, frame by frame, to make one move or do one thing. Each action gives false
// when the hero has been hit or has not got where it should, and the pilot must then plan afresh.
#pragma once

#include "kits/platformer/combat/health.hpp"
#include "tests/system/playthrough/controls.hpp"
#include "tests/system/playthrough/threat.hpp"

namespace Verdalis::Playthrough
{

class Driver
{
public:
    /// `afterFrame` may throw, and must once the game's scene is gone.
    Driver(Testing::GameWorld& world, Controls& controls, std::function<void()> afterFrame);

    /// In every frame it fires at those that cross its line of fire.
    std::vector<Threat> Threats;
    /// While this is set, it taps the interact button in every frame for which it holds.
    std::function<bool()> Interacts;

    /// Waits out deaths, falls and rides until the hero stands at a spot.
    SpotId FindFooting(const Survey& land);

    /// A walk does not stop at its end.
    bool Make(const Move& move, const Survey& land);
    bool StandAt(float x);
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void Wait(double seconds);

    /// From where the hero stands, until the monster is dead.
    bool Fight(const Threat& threat);
    /// At a nest: opens the inventory, and uses what that offers.
    void UseEgg();

private:
    bool WalkPast(float x);
    bool ComeToRest(const std::function<float()>& x);
    bool MakeLeap(const Move& move, const Survey& land);
    bool AwaitDeck(const Move& move, const Survey& land);
    bool Ride(const MovingPlatform& carrier, Vector2 stop);
    bool Rides(const MovingPlatform& carrier) const;

    /// Runs frames with the inputs that `steer` gives, until it gives none; false when hit or out of time before.
    bool Drive(double seconds, const std::function<std::optional<MovementInput>()>& steer);
    void RunFrame(const MovementInput& input);
    bool HasTarget() const;
    MovementInput Towards(float x) const;
    const MovementState& State() const { return hero->State(); }

    Testing::GameWorld& world;
    Controls& controls;
    std::function<void()> afterFrame;
    Ref<Character> hero;
    Ref<InputManager> gameInput;
    /// Only walking is steered by these, and that never changes.
    MovementRules rules;
};

} // namespace Verdalis::Playthrough
