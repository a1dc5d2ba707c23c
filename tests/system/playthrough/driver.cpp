/*
 * Turns one move or deed into a series of frames. Drive asks a steering function for input, hands
 * it to RunFrame, and stops when the function gives none, when time runs out, or when the hero is
 * hit or dies. RunFrame sets the controls, adds shots and interactions from Threats and Interacts,
 * and calls afterFrame, which can end everything by throwing. Longer moves are chains of such
 * drives joined with &&, so the first that fails ends the move.
 */
#include "tests/system/playthrough/driver.hpp"

#include "engine/physics/box_collider_2d.hpp"

#include <algorithm>

namespace Verdalis::Playthrough
{
namespace
{

using Steering = std::optional<MovementInput>;

// In seconds.
constexpr double LongestMove = 4;
constexpr double LongestRide = 40;
constexpr double LongestFight = 30;
constexpr double PanelOpening = 0.4;
/// An elevator that has not started by then wants the hero to step on it anew.
constexpr double ElevatorPatience = 1.5;

// In units.
/// A deck is at its stop, and a ferry is near enough to it for the hero to set out.
constexpr float AtStop = 0.02f;
constexpr float NearStop = 0.3f;
/// How far above or below a monster a shot is still worth firing.
constexpr float AimTolerance = 0.2f;

bool IsAt(const MovingPlatform& carrier, Vector2 stop)
{
    return (Survey::DeckOf(carrier) - stop).Length() < AtStop;
}

/// An elevator waits. A ferry stays only for a moment, so the time to go is just before it arrives.
bool CanBeBoarded(const MovingPlatform& carrier, Vector2 stop)
{
    if (carrier.StartsWhenRidden)
        return IsAt(carrier, stop) && !carrier.IsAuthorized();
    const Vector2 way = stop - Survey::DeckOf(carrier);
    const Vector2 motion = carrier.GetComponent<BoxCollider2D>()->Motion;
    // Still approaching: with 0.2 to go and a motion of 0.05 towards the stop, 0.15 is left, which
    // is less. A deck at rest or moving away does not pass.
    return way.Length() < NearStop && (way - motion).Length() < way.Length();
}

} // namespace

Driver::Driver(Testing::GameWorld& world, Controls& controls, std::function<void()> afterFrame)
    : world(world),
      controls(controls),
      afterFrame(std::move(afterFrame)),
      hero(LevelManager::Instance(world)->Player()),
      gameInput(InputManager::Instance(world)),
      rules(hero->Rules())
{
}

SpotId Driver::FindFooting(const Survey& land)
{
    for (;;)
    {
        const Vector2 feet = State().Position;
        if (hero->IsDead() || State().StunLeft > 0)
        {
            RunFrame({});
            continue;
        }
        if (const std::optional<SpotId> spot = State().Grounded ? land.SpotUnder(feet) : std::nullopt)
            return *spot;

        const auto ridden = std::ranges::find_if(land.Carriers(), [this](const auto& one) { return Rides(*one); });
        std::optional<Vector2> refuge;
        for (SpotId id = 0; id < land.Spots().size(); ++id)
        {
            const Vector2 spot = land.Spots()[id].Feet;
            const Ref<MovingPlatform>& carrier = land.StretchOf(id).Carrier;
            // A deck counts as footing here once it is at the spot's own stop; until then the hero
            // keeps to its middle, further down.
            if (ridden != land.Carriers().end() && carrier == *ridden && IsAt(*carrier, spot))
                return id;
            // In the air a refuge must lie below the feet; on the ground it may be up to a jump
            // higher. With feet at 5 and a jump of 3, that is below 5 or below 8.
            const bool inReach = !carrier && spot.y < feet.y + (State().Grounded ? rules.Jump.Height : 0);
            if (inReach && (!refuge || (spot - feet).Length() < (*refuge - feet).Length()))
                refuge = spot;
        }

        if (ridden != land.Carriers().end())
        {
            RunFrame(Towards(Survey::DeckOf(**ridden).x));
            continue;
        }
        // Thrown into the air, or among thorns.
        MovementInput input = Towards(refuge.value_or(feet).x);
        // On the ground the button alternates between down and up, so that another try at a jump
        // starts with a fresh press.
        input.JumpHeld = State().Grounded ? !controls.IsDown(InputAction::Jump) : State().JumpHeld;
        RunFrame(input);
    }
}

bool Driver::Make(const Move& move, const Survey& land)
{
    switch (move.By)
    {
    case Gait::Walk:
        return WalkPast(move.Aim) && land.StandsOn(land.StretchOf(move.To), State().Position);
    case Gait::Ride:
        return Ride(*land.StretchOf(move.To).Carrier, land.Spots()[move.To].Feet);
    case Gait::Leap:
        break;
    }
    return MakeLeap(move, land);
}

// Presses towards x without braking and ends within 0.4 of it, still at speed, so that the next
// walk can follow on.
bool Driver::WalkPast(float x)
{
    constexpr float NearEnough = 0.4f;
    return Drive(LongestMove,
                 [&]() -> Steering
                 {
                     const float way = x - State().Position.x;
                     return std::abs(way) < NearEnough ? Steering() : MovementInput{.Move = {way, 0}};
                 });
}

bool Driver::StandAt(float x)
{
    return ComeToRest([x] { return x; });
}

bool Driver::ComeToRest(const std::function<float()>& x)
{
    return Drive(LongestMove,
                 [&]() -> Steering
                 {
                     const MovementInput input = Towards(x());
                     const bool rests = State().Grounded && State().Velocity.x == 0 && input.Move.x == 0;
                     // Jump must be up as well: Set ignores a button that is already down, so the
                     // next leap would get no press.
                     return rests && !controls.IsDown(InputAction::Jump) ? Steering() : input;
                 });
}

bool Driver::MakeLeap(const Move& move, const Survey& land)
{
    const Stretch& goal = land.StretchOf(move.To);
    const Vector2 takeOff = land.Spots()[move.From].Feet;
    if (goal.Carrier && !AwaitDeck(move, land))
        return false;
    // A ferry may leave before the hero is ready, and must then be stayed on.
    const Ref<MovingPlatform>& underfoot = land.StretchOf(move.From).Carrier;
    // The hero follows a moving deck here, so he can be at rest and yet carried off. More than
    // 0.16 from the take-off spot, the leap as planned no longer fits.
    if (!ComeToRest([&] { return underfoot ? Survey::DeckOf(*underfoot).x : takeOff.x; }) ||
        (State().Position - takeOff).Length() > 2 * StandingTolerance)
        return false;

    Leap leap(move.How, move.Aim);
    return Drive(LongestMove, [&] { return leap.IsOver(State()) ? Steering() : leap.Next(State(), rules); }) &&
           (goal.Carrier ? Rides(*goal.Carrier) : land.StandsOn(goal, State().Position));
}

// Gets a deck to the place where the leap will land. If the deck has a lever, the hero waits
// there, else at the take-off; MakeLeap then brings him back to the take-off.
bool Driver::AwaitDeck(const Move& move, const Survey& land)
{
    const Stretch& deck = land.StretchOf(move.To);
    const auto isThere = [&] { return CanBeBoarded(*deck.Carrier, land.Spots()[move.To].Feet); };
    if (deck.Lever && isThere())
        return true;
    return StandAt(deck.Lever.value_or(land.Spots()[move.From].Feet).x) && WaitUntil(isThere, LongestRide);
}

// Keeps to the middle of the deck until it rests at the stop. The drive also ends when the hero is
// off the deck, so Rides is asked once more to tell the two apart.
bool Driver::Ride(const MovingPlatform& carrier, Vector2 stop)
{
    double idle = 0;
    const auto steer = [&]() -> Steering
    {
        // What is left of the deck's speed would go into the next leap.
        if (State().Grounded && ((IsAt(carrier, stop) && State().Drift == 0) || !Rides(carrier)))
            return std::nullopt;
        idle = carrier.IsAuthorized() || !State().Grounded ? 0 : idle + Clock::FixedStep;
        MovementInput input = Towards(Survey::DeckOf(carrier).x);
        // The jump makes him step on again. Once he is in the air idle falls back to 0, which lets
        // go of the button and starts the count of 1.5 s anew.
        input.JumpHeld = idle > ElevatorPatience;
        return input;
    };
    return Drive(LongestRide, steer) && Rides(carrier);
}

bool Driver::Rides(const MovingPlatform& carrier) const
{
    const Rect deck = carrier.GetComponent<BoxCollider2D>()->WorldBox();
    const Vector2 way = State().Position - Survey::DeckOf(carrier);
    // Some part of the body must be over the deck: one 3 wide and a body 1 wide allow 2 to either
    // side of the middle.
    return State().Grounded && std::abs(way.y) < AtStop && std::abs(way.x) < (deck.width + rules.Body.width) / 2;
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    return Drive(seconds, [&] { return condition() ? Steering() : MovementInput{}; });
}

void Driver::Wait(double seconds)
{
    WaitUntil([] { return false; }, seconds);
}

// Stands still, or jumps when the monster is above, and leaves the firing to RunFrame. That looks
// through Threats, so the monster must be listed there too.
bool Driver::Fight(const Threat& threat)
{
    const bool jumps = threat.IsAbove(State().Position.y);
    const auto steer = [&]() -> Steering
    {
        if (!threat.IsLive())
            return State().Grounded ? Steering() : MovementInput{};
        const float way = threat.Monster()->State().Position.x - State().Position.x;
        const bool takesOff = jumps && std::abs(way) < FiringRange && !controls.IsDown(InputAction::Jump);
        // Moves only to turn round: with the monster at -3 and the hero facing right, the product
        // is negative and left is pressed; once he faces left it is positive and he stands.
        return MovementInput{.Move = {way * static_cast<float>(State().Facing) < 0 ? way : 0, 0},
                             .JumpHeld = State().Grounded ? takesOff : State().JumpHeld};
    };
    return Drive(LongestFight, steer);
}

// Works the controls directly, because RunFrame would close the inventory as soon as it suspends
// the game's input. Everything is let go first so that the press on interact is a new one.
void Driver::UseEgg()
{
    controls.LetGo();
    controls.Set(InputAction::Interact, true);
    world.RunFrames();
    controls.LetGo();
    world.RunFor(PanelOpening);
    controls.Confirm("Use");
    afterFrame();
}

bool Driver::Drive(double seconds, const std::function<std::optional<MovementInput>()>& steer)
{
    for (double time = 0; time < seconds && !hero->IsDead() && State().StunLeft == 0; time += Clock::FixedStep)
    {
        const Steering input = steer();
        if (!input)
            return true;
        RunFrame(*input);
    }
    return false;
}

void Driver::RunFrame(const MovementInput& input)
{
    controls.Set(InputAction::Left, input.Move.x < 0);
    controls.Set(InputAction::Right, input.Move.x > 0);
    controls.Set(InputAction::Jump, input.JumpHeld);
    controls.Set(InputAction::Shoot, HasTarget());
    // Down for one frame, then up for one, so that each press is a new one.
    controls.Set(InputAction::Interact, !controls.IsDown(InputAction::Interact) && Interacts && Interacts());
    world.RunFrames();
    afterFrame();

    // Closing may take several tries. The frames spent here do not count towards the time limit of
    // Drive.
    while (gameInput->IsSuspended())
    {
        controls.LetGo();
        world.RunFrames();
        controls.ClosePanel();
        afterFrame();
    }
}

bool Driver::HasTarget() const
{
    const Vector2 muzzle = State().Position + Vector2{0, MuzzleHeight};
    const float ahead = static_cast<float>(State().Facing) * FiringRange;
    const Rect line = Rect::Around(muzzle + Vector2{ahead / 2, 0}, {FiringRange, 2 * AimTolerance});
    return std::ranges::any_of(Threats, [&](const Threat& threat)
                               { return threat.IsLive() && threat.Monster()->Box().Overlaps(line); });
}

MovementInput Driver::Towards(float x) const
{
    return {.Move = {SteerTo(x, State(), rules), 0}};
}

} // namespace Verdalis::Playthrough
